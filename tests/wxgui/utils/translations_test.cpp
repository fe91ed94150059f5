#include "wxgui/utils/translations.h"

#include "calendar/gregorian/monthnames.h"
#include "general/translation.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"
#include "wxgui/framework/controller.h"
#include "wxgui/framework/dialog.h"
#include "wxgui/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/stattext.h>

#include <cstdlib>
#include <string>

namespace chronark {
namespace {

class TranslationsTest : public ::testing::Test {
  protected:
    void TearDown() override { remove_translations(); }
};

constexpr std::string_view WEEK_LAYOUT = R"~(
<BoxSizerVertical>
    <StaticText name="week" label="$(week_label)" border="ALL"/>
    <Button name="go" label="$(go_label)" border="LEFT|RIGHT|BOTTOM"/>
</BoxSizerVertical>
)~";

// A dialog whose title and labels are the program's texts, translated as it is built.
class WeekDialog : public Dialog {
  public:
    WeekDialog() : Dialog(nullptr, tr("Go to Date")) {
        const std::string week =
            fill(tr("Week %s (%s)"), {"10", gregorian::abbreviated_name_of_month(3)});
        build(WEEK_LAYOUT, controller_, {{"week_label", week}, {"go_label", tr("Go to &Date...")}});
    }

  private:
    Controller<WeekDialog> controller_{this};
};

TEST_F(TranslationsTest, AnInstalledCatalogueTranslatesTheTextsOfABuiltDialog) {
    ASSERT_TRUE(install_translations(CHRONARK_TEST_TRANSLATIONS_DIR, "de"));

    auto* dialog = new WeekDialog();
    EXPECT_EQ(dialog->GetTitle().utf8_string(), "Gehe zu Datum");
    EXPECT_EQ(dialog->get<wxStaticText>("week").GetLabel().utf8_string(), "Woche 10 (Mär)");
    EXPECT_EQ(dialog->get<wxButton>("go").GetLabel().utf8_string(), "Gehe zu &Datum...");
    testing::save_png(*dialog, "translated_dialog");
    dialog->Destroy();

    // The name tables look up both ways through the catalogue; a text it lacks stays.
    EXPECT_EQ(gregorian::month_of_abbreviated_name("Mär"), 3);
    EXPECT_EQ(tr("Go to &Today"), "Go to &Today");
}

// Without a language named, the user's preferred language chooses among the catalogues.
TEST_F(TranslationsTest, TheUsersLanguageChoosesTheCatalogue) {
    const char* before = std::getenv("LANGUAGE");
    const std::string kept = before == nullptr ? "" : before;
    setenv("LANGUAGE", "fr:de", 1);
    const bool found = install_translations(CHRONARK_TEST_TRANSLATIONS_DIR);
    before == nullptr ? unsetenv("LANGUAGE") : setenv("LANGUAGE", kept.c_str(), 1);

    EXPECT_TRUE(found);
    EXPECT_EQ(tr("Hours"), "Stunden");
}

TEST_F(TranslationsTest, WithoutAUsableCatalogueTextsStayAsWritten) {
    const testing::TempDir damaged;
    std::filesystem::create_directories(damaged / "de" / "LC_MESSAGES");
    testing::write_file(damaged / "de" / "LC_MESSAGES" / "chronark.mo", "no catalogue at all");
    struct Case {
        const char* name;
        std::filesystem::path folder;
        const char* language;
    };
    const Case cases[] = {
        {"missing folder", damaged / "missing", "de"},
        {"no catalogue for the language", CHRONARK_TEST_TRANSLATIONS_DIR, "fr"},
        {"damaged catalogue", damaged.path(), "de"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const testing::LogCapture log;
        EXPECT_FALSE(install_translations(row.folder, row.language));
        EXPECT_EQ(tr("Hours"), "Hours");
        EXPECT_EQ(gregorian::abbreviated_name_of_month(3), "Mar");
        remove_translations();
    }
}

}  // namespace
}  // namespace chronark
