#pragma once

#include <string_view>

namespace chronark {

// The service of the painters of event boxes, chosen in the View menu.
inline constexpr std::string_view EVENTBOX_DRAWER = "eventboxdrawer";

}  // namespace chronark
