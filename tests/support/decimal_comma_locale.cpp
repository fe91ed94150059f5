/*
 * Runs a callback under a generated German locale to show whether its texts depend on the decimal
 * sign, and puts the "C" locale back on each way out.
 */
#include "support/decimal_comma_locale.h"

#include "support/temp_dir.h"

#include <clocale>
#include <cstdlib>
#include <string_view>

namespace chronark::testing {

std::optional<std::vector<std::string>> texts_under_decimal_comma_locale(
    const std::function<std::vector<std::string>()>& make_texts) {
    const TempDir locales;
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    // LOCPATH has to be set before setlocale, which looks there for the new locale.
    setenv("LOCPATH", locales.path().c_str(), 1);
    if (std::system(command.c_str()) != 0 || !std::setlocale(LC_ALL, "de_DE.UTF-8") ||
        std::string_view(std::localeconv()->decimal_point) != ",") {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> texts;
    // The locale is process-wide, so an exception must not leave it switched for later tests.
    try {
        texts = make_texts();
    } catch (...) {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
        throw;
    }
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    return texts;
}

}  // namespace chronark::testing
