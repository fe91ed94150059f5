#pragma once

#include <string_view>

namespace chronark {

// The service of the File menu's export commands.
inline constexpr std::string_view EXPORTER = "exporter";

}  // namespace chronark
