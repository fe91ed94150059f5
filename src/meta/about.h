#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace chronark {

// The application's name: the window title's last part; in lower case, the domain of the
// message catalogues.
inline constexpr std::string_view APPLICATION_NAME = "Chronark";

// The main window title: the application name alone without a document, else
// "plan.chronark (/home/user/docs) - Chronark", the folder made absolute against the
// working folder.
std::string get_title(const std::optional<std::string>& path);

}  // namespace chronark
