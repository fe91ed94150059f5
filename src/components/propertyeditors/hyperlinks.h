#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chronark {

// An event's hyperlinks are one text of addresses joined by ";".

// Every part between the ";", empty parts included, in order.
std::vector<std::string> split_hyperlinks(std::string_view hyperlinks);
// The entries that hold something other than white space, unchanged, joined by ";";
// nothing when there is none.
std::optional<std::string> join_hyperlinks(const std::vector<std::string>& entries);

// Whether the address may go to the web browser without asking: http, https, ftp and
// mailto. Any other scheme (a local file, a program's own handler) needs the user's yes.
bool opens_without_asking(std::string_view address);

}  // namespace chronark
