#pragma once

#include "setup/catalogue.h"

#include <filesystem>

namespace chronark {

// Makes the catalogue of the domain "chronark" that the environment's language chooses,
// from the folder, the program's translation function; answers whether one was found and
// read. Without one every text stays as written.
bool install_translations(const std::filesystem::path& folder,
                          const EnvironmentLookup& environment = process_environment);

}  // namespace chronark
