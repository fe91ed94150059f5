/*
 * Converts between the single hyperlink text and its list of addresses, and decides from the
 * scheme whether an address opens without a question. Splitting keeps empty parts while joining
 * drops blank ones, so a round trip may shorten the list.
 */
#include "components/propertyeditors/hyperlinks.h"

#include "utils/text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace chronark {

std::vector<std::string> split_hyperlinks(std::string_view hyperlinks) {
    std::vector<std::string> parts;
    for (const auto part : split(hyperlinks, ';')) {
        parts.emplace_back(part);
    }
    return parts;
}

std::optional<std::string> join_hyperlinks(const std::vector<std::string>& entries) {
    std::optional<std::string> joined;
    for (const auto& entry : entries) {
        if (trim(entry).empty()) {
            continue;
        }
        // The untrimmed entry is added, and a separator goes in once there is something before it:
        // " a", "" and "b" give " a;b".
        joined = joined ? *joined + ";" + entry : entry;
    }
    return joined;
}

bool opens_without_asking(std::string_view address) {
    const std::string_view text = trim(address);
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    std::string scheme(text.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array<std::string_view, 4> direct = {"http", "https", "ftp", "mailto"};
    if (std::find(direct.begin(), direct.end(), scheme) == direct.end()) {
        return false;
    }
    // A web address names a host: "http:" alone or "http:/x" is not one.
    return scheme == "mailto" || text.substr(colon + 1).starts_with("//");
}

}  // namespace chronark
