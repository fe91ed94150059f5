/*
 * Installs the German test catalogue and builds a dialog from a layout, then reads the translated
 * texts back from its title, label and button. The order matters: the texts are looked up while
 * WeekDialog is constructed, so the catalogue must be in place before that.
 */
#include "wxgui/setup/translations.h"

#include "calendar/gregorian/monthnames.h"
#include "general/translation.h"
#include "wxgui/framework/controller.h"
#include "wxgui/framework/dialog.h"
#include "wxgui/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/stattext.h>

#include <optional>
#include <string>

namespace chronark {
namespace {

class TranslatedDialogTest : public ::testing::Test {
  protected:
    // The translator is shared by the whole program, so it is reset here, which GoogleTest does
    // even after a failed ASSERT; otherwise later tests would see German texts.
    void TearDown() override { set_translator(nullptr); }
};

// Takes the place of the environment lookup and knows LANG alone, so the language settings of the
// machine running the test have no influence.
std::optional<std::string> german(std::string_view name) {
    return name == "LANG" ? std::optional<std::string>("de_DE.UTF-8") : std::nullopt;
}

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
        // The arguments fill the %s places in order. With the catalogue, the pattern gives "Woche
        // %s (%s)" and month 3 gives "Mär", so the label reads "Woche 10 (Mär)".
        const std::string week =
            fill(tr("Week %s (%s)"), {"10", gregorian::abbreviated_name_of_month(3)});
        // The keys match the $(...) names in the layout; the values arrive already translated.
        build(WEEK_LAYOUT, controller_, {{"week_label", week}, {"go_label", tr("Go to &Date...")}});
    }

  private:
    Controller<WeekDialog> controller_{this};
};

TEST_F(TranslatedDialogTest, AnInstalledCatalogueTranslatesTheTextsOfABuiltDialog) {
    ASSERT_TRUE(install_translations(CHRONARK_TEST_TRANSLATIONS_DIR, german));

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

}  // namespace
}  // namespace chronark
