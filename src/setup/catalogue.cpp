/*
 * Finds the translation catalogue for the user's language. The environment gives a list of
 * language names, each name is widened to its shorter forms, and the search takes the first form
 * that has a catalogue file, so the order of the list is the order of preference. The lookup is a
 * parameter, so the variables need not come from the process itself.
 */
#include "setup/catalogue.h"

#include "utils/text.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace chronark {
namespace {

// The name and its shorter forms, longest first: language, then optional territory
// ("_"), codeset (".") and modifier ("@"), each of the three left out in every way.
std::vector<std::string> expanded(std::string_view name) {
    // The parts are cut off from the end, each with its separator, so that joining them restores
    // the name: "de_DE.UTF-8@euro" leaves "de" and the parts "_DE", ".UTF-8" and "@euro".
    std::string_view modifier;
    if (const auto at = name.find('@'); at != std::string_view::npos) {
        modifier = name.substr(at);
        name = name.substr(0, at);
    }
    std::string_view codeset;
    if (const auto dot = name.find('.'); dot != std::string_view::npos) {
        codeset = name.substr(dot);
        name = name.substr(0, dot);
    }
    std::string_view territory;
    if (const auto underscore = name.find('_'); underscore != std::string_view::npos) {
        territory = name.substr(underscore);
        name = name.substr(0, underscore);
    }
    const std::string_view parts[] = {territory, codeset, modifier};
    std::vector<std::string> forms;
    // Bit 2 keeps the territory, bit 1 the codeset, bit 0 the modifier.
    for (int keep = 7; keep >= 0; --keep) {
        bool all_there = true;
        std::string form(name);
        for (int part = 0; part < 3; ++part) {
            // The mask is 4, 2, 1 for the three parts; keep = 5 takes the territory and the
            // modifier, giving "de_DE@euro".
            if ((keep & (4 >> part)) != 0) {
                // A form that would keep an absent part is dropped, as it would repeat a shorter
                // one: "de_DE" yields just "de_DE" and "de".
                all_there = all_there && !parts[part].empty();
                form += parts[part];
            }
        }
        if (all_there) {
            forms.push_back(std::move(form));
        }
    }
    return forms;
}

}  // namespace

std::optional<std::string> process_environment(std::string_view name) {
    // The copy supplies the terminating null that getenv needs and a view may lack.
    const char* value = std::getenv(std::string(name).c_str());
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

std::vector<std::string> catalogue_languages(const EnvironmentLookup& environment) {
    std::vector<std::string_view> names;
    // The names are views into this string, so it lives outside the loop and must not change once
    // they are split from it.
    std::optional<std::string> value;
    for (const std::string_view variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        value = environment(variable);
        if (value && !value->empty()) {
            names = split(*value, ':');
            break;
        }
    }
    std::vector<std::string> languages;
    for (const std::string_view name : names) {
        if (name == "C" || name == "POSIX") {
            // What follows is ignored and what came before stays: "fr:C:de" gives "fr" alone.
            break;
        }
        if (name.empty()) {
            continue;
        }
        for (std::string& form : expanded(name)) {
            // A repeated form keeps its first, better place: "de_DE:de" lists "de" once.
            if (std::find(languages.begin(), languages.end(), form) == languages.end()) {
                languages.push_back(std::move(form));
            }
        }
    }
    return languages;
}

std::optional<std::filesystem::path> find_catalogue(const std::filesystem::path& folder,
                                                    std::string_view domain,
                                                    const std::vector<std::string>& languages) {
    for (const std::string& language : languages) {
        // A name from the environment never leads out of the folder.
        if (language.find('/') != std::string::npos || language == "." || language == "..") {
            continue;
        }
        const auto path = folder / language / "LC_MESSAGES" / (std::string(domain) + ".mo");
        // With an error code, a path that cannot be examined counts as not found instead of
        // throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) {
            return path;
        }
    }
    return std::nullopt;
}

}  // namespace chronark
