/*
 * Stands in for FileMenuFrame with Google Mock methods, so a test can decide what the frame's
 * accessors answer and check which open, create and close requests reach it.
 */
#pragma once

#include "wxgui/frames/mainframe/menus/filemenuframe.h"

#include <gmock/gmock.h>

namespace chronark::testing {

class MockFileMenuFrame : public FileMenuFrame {
  public:
    MOCK_METHOD(std::optional<std::string>, GetChronarkPath, (), (const, override));
    MOCK_METHOD(MemoryDB*, chronark, (), (override));
    // Google Mock has no built-in default for a returned reference, so a test that reaches this
    // method or edit_controller must first give it an action such as ReturnRef.
    MOCK_METHOD(const ViewProperties&, view_properties, (), (const, override));
    MOCK_METHOD(EditController&, edit_controller, (), (override));
    MOCK_METHOD(void, open_or_create_a_chronark,
                (const std::string& path, const TimeType* timetype, bool save_current_view),
                (override));
    MOCK_METHOD(void, open_chronark_if_exists, (const std::string& path), (override));
    MOCK_METHOD(void, close_window, (), (override));
};

}  // namespace chronark::testing
