/*
 * Checks how a translation file is picked, in two steps: environment variables give an ordered
 * list of language names, and the first of these that has a catalogue on disk gives the path. The
 * first test hands in made-up variables through a lookup function in place of the process
 * environment; the second builds a small folder tree.
 */
#include "setup/catalogue.h"

#include "support/file_contents.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace chronark {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

EnvironmentLookup environment(std::map<std::string, std::string, std::less<>> variables) {
    return [variables = std::move(variables)](std::string_view name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        // An unset variable gives nothing, while one set to an empty text gives that text, so the
        // table can hold both cases.
        return found == variables.end() ? std::nullopt : std::optional(found->second);
    };
}

TEST(CatalogueLanguages, AreChosenAsGettextChoosesThem) {
    // LANGUAGE goes before LANG, and LC_ALL before LC_MESSAGES. A C entry ends the list, so
    // fr:C:de leaves just fr.
    const struct {
        std::map<std::string, std::string, std::less<>> variables;
        Strings languages;
    } cases[] = {
        {{}, {}},
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8", "de_DE", "de.UTF-8", "de"}},
        {{{"LANG", "sv_SE@euro"}}, {"sv_SE@euro", "sv_SE", "sv@euro", "sv"}},
        {{{"LANGUAGE", "fr:de_AT"}, {"LANG", "es_ES"}}, {"fr", "de_AT", "de"}},
        {{{"LANGUAGE", ""}, {"LC_MESSAGES", "pt_BR"}, {"LANG", "es_ES"}}, {"pt_BR", "pt"}},
        {{{"LC_ALL", "it_IT"}, {"LC_MESSAGES", "pt_BR"}}, {"it_IT", "it"}},
        {{{"LANGUAGE", "fr:C:de"}}, {"fr"}},
        {{{"LC_ALL", "C"}, {"LANG", "de_DE"}}, {}},
        {{{"LANG", "POSIX"}}, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(::testing::PrintToString(row.languages));
        EXPECT_EQ(catalogue_languages(environment(row.variables)), row.languages);
    }
}

TEST(FindCatalogue, TakesTheFirstLanguageThatHasOne) {
    testing::TempDir dir;
    fs::create_directories(dir / "de" / "LC_MESSAGES");
    testing::write_file(dir / "de" / "LC_MESSAGES" / "chronark.mo", "catalogue");
    fs::create_directories(dir / "fr" / "LC_MESSAGES" / "chronark.mo");
    EXPECT_EQ(find_catalogue(dir.path(), "chronark", {"de_DE.UTF-8", "de_DE", "de"}),
              dir / "de" / "LC_MESSAGES" / "chronark.mo");
    EXPECT_EQ(find_catalogue(dir.path(), "chronark", {"fr"}), std::nullopt) << "a folder";
    // Seen from the folder, this name leads back to the existing de catalogue, so finding nothing
    // shows that the name itself is refused.
    EXPECT_EQ(find_catalogue(dir.path(), "chronark",
                             {"sv", "../" + dir.path().filename().string() + "/de"}),
              std::nullopt);
    EXPECT_EQ(find_catalogue(dir / "missing", "chronark", {"de"}), std::nullopt);
}

}  // namespace
}  // namespace chronark
