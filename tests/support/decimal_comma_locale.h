#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace chronark::testing {

// The texts that `make_texts` gives while the process runs under a de_DE.UTF-8 locale
// (decimal comma), generated with localedef into a temporary folder; the "C" locale is
// back afterwards. Nothing when such a locale can't be made here (localedef and the de_DE
// source come with the Debian package "locales").
std::optional<std::vector<std::string>> texts_under_decimal_comma_locale(
    const std::function<std::vector<std::string>()>& make_texts);

}  // namespace chronark::testing
