#pragma once

#include "utils/temporaryfolder.h"

#include <filesystem>

namespace chronark::testing {

// A fresh folder under the system's temporary folder, removed with its contents when the
// object goes away.
class TempDir : public TemporaryFolder {
  public:
    TempDir() : TemporaryFolder("chronark-test-") {}

    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path() / name;
    }
};

}  // namespace chronark::testing
