/*
 * Checks that a compiled catalogue is chosen by the environment's language and that texts stay as
 * written when none fits or loads. The fixture builds a catalogue in a temporary folder, and a
 * fake environment lookup stands in for the process environment. The installed translator is
 * global, so the fixture removes it after each test.
 */
#include "wxgui/setup/translations.h"

#include "general/translation.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace chronark {
namespace {

namespace fs = std::filesystem;

// Answers LANG alone and reports other variables as unset. The value is moved into the closure, so
// the lookup doesn't depend on the caller's string.
EnvironmentLookup language(std::string value) {
    return [value = std::move(value)](std::string_view name) -> std::optional<std::string> {
        return name == "LANG" ? std::optional(value) : std::nullopt;
    };
}

class CatalogueInstallTest : public ::testing::Test {
  protected:
    ~CatalogueInstallTest() override { set_translator(nullptr); }

    // Compiles a German catalogue into translations/de/LC_MESSAGES/chronark.mo.
    void write_german_catalogue() {
        const fs::path folder = translations / "de" / "LC_MESSAGES";
        fs::create_directories(folder);
        // The entry with the empty msgid is the catalogue header; its charset tells how the "ö" is
        // encoded.
        testing::write_file(dir / "chronark.po",
                            "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                            "msgid \"No chronark opened.\"\nmsgstr \"Keine Chronik geöffnet.\"\n");
        // The quotes keep paths with spaces whole in the shell.
        const std::string command = "msgfmt -c -o '" + (folder / "chronark.mo").string() + "' '" +
                                    (dir / "chronark.po").string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    testing::TempDir dir;
    // Must stay below dir, from which it is initialised.
    fs::path translations = dir / "translations";
};

TEST_F(CatalogueInstallTest, WithoutACatalogueTextsStayAsWritten) {
    // At this point the translations folder doesn't exist at all.
    EXPECT_FALSE(install_translations(translations, language("de_DE.UTF-8")));
    EXPECT_EQ(tr("No chronark opened."), "No chronark opened.");
    write_german_catalogue();
    EXPECT_FALSE(install_translations(translations, language("fr_FR.UTF-8")));
    EXPECT_EQ(tr("No chronark opened."), "No chronark opened.");
}

TEST_F(CatalogueInstallTest, TheCatalogueOfTheEnvironmentsLanguageIsUsed) {
    write_german_catalogue();
    // The folder is named "de", so "de_DE.UTF-8" has to match without its region and charset.
    ASSERT_TRUE(install_translations(translations, language("de_DE.UTF-8")));
    EXPECT_EQ(tr("No chronark opened."), "Keine Chronik geöffnet.");
    // A text the catalogue lacks comes back unchanged.
    EXPECT_EQ(tr("First time using Chronark?"), "First time using Chronark?");
}

TEST_F(CatalogueInstallTest, ADamagedCatalogueLeavesTheTextsAsWritten) {
    fs::create_directories(translations / "de" / "LC_MESSAGES");
    testing::write_file(translations / "de" / "LC_MESSAGES" / "chronark.mo", "not a catalogue");
    EXPECT_FALSE(install_translations(translations, language("de")));
    EXPECT_EQ(tr("No chronark opened."), "No chronark opened.");
}

}  // namespace
}  // namespace chronark
