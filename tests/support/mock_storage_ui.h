/*
 * Stands in for the user's side of storage, so that file choices, import options and warnings can
 * be scripted and checked.
 */
#pragma once

#include "db/storageui.h"

#include <gmock/gmock.h>

namespace chronark::testing {

class MockStorageUi : public StorageUi {
  public:
    MOCK_METHOD(void, display_warning_message, (const std::string& text), (override));
    // Gives nullopt unless a test returns a path.
    MOCK_METHOD(std::optional<std::filesystem::path>, choose_directory, (), (override));
    MOCK_METHOD(std::optional<std::filesystem::path>, choose_new_file,
                (const std::filesystem::path& current_path), (override));
    MOCK_METHOD(IcsImportOptions, ask_ics_import_options, (), (override));
};

}  // namespace chronark::testing
