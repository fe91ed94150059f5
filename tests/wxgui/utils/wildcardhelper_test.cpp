/*
 * Checks how a list of file extensions becomes a file-dialog filter, completes a chosen path and
 * finds the data kept with an extension. The second part covers confirm_save_path, which compares
 * the path the user chose with the path to be written and asks about overwriting only when they
 * differ and the latter exists. Real files in a temporary folder and scripted message boxes supply
 * both conditions.
 */
#include "wxgui/utils/wildcardhelper.h"

#include "support/file_contents.h"
#include "support/temp_dir.h"
#include "wxgui/support/message_box.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace chronark {
namespace {

using testing::ExpectMessageBox;
using testing::SeenMessageBox;

// Each extension is paired with its data. The order counts: it is the order in the filter, and the
// first entry, png, is the one added to a path without a known extension.
const WildcardHelper<std::string> images("Image files", {{"png", "PNG"}, {"svg", "SVG"}});

TEST(WildcardHelperTest, FilterNamesEveryExtensionInOrder) {
    EXPECT_EQ(images.wildcard_string(), "Image files (*.png, *.svg)|*.png;*.svg");
    EXPECT_EQ(WildcardHelper<>("Chronark files", {"chronark"}).wildcard_string(),
              "Chronark files (*.chronark)|*.chronark");
}

// The match is case-sensitive and looks at the end of the whole path. So "report.PNG" still gets
// ".png" added, and the ".svg" in the folder name of "/x.svg/report" does not count.
TEST(WildcardHelperTest, PathGetsTheFirstExtensionUnlessItEndsInOneOfThem) {
    const struct {
        const char* chosen;
        const char* path;
    } cases[] = {
        {"report", "report.png"},
        {"report.svg", "report.svg"},
        {"report.png", "report.png"},
        {"report.PNG", "report.PNG.png"},
        {"/x.svg/report", "/x.svg/report.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(images.get_path(c.chosen), c.path);
    }
}

TEST(WildcardHelperTest, ExtensionDataComesFromTheTextAfterTheLastDot) {
    // Here csv comes with data and txt without, so a lookup must tell an extension that has data
    // from one that is merely listed: out.txt gives nullopt.
    const WildcardHelper<std::string> csv("export files", {{"csv", ""}, "txt"});
    EXPECT_EQ(images.get_extension_data("a.svg"), "SVG");
    EXPECT_EQ(images.get_extension_data("a.b.png"), "PNG");
    EXPECT_EQ(images.get_extension_data("noext"), std::nullopt);
    // The last dot is in the folder name, so the text after it is "y/report", which matches no
    // extension.
    EXPECT_EQ(images.get_extension_data("/x.y/report"), std::nullopt);
    EXPECT_EQ(images.get_extension_data("a.PNG"), std::nullopt);
    EXPECT_EQ(csv.get_extension_data("out.csv"), "");
    EXPECT_EQ(csv.get_extension_data("out.txt"), std::nullopt);
}

// The file dialog asked about "plan", not "plan.chronark": the existing document must not be
// replaced without a question.
TEST(ConfirmSavePathTest, AsksBeforeAnAppendedExtensionReplacesAFile) {
    const testing::TempDir folder;
    const std::string chosen = (folder / "plan").string();
    const std::string path = chosen + ".chronark";
    testing::write_file(path, "kept");

    SeenMessageBox seen;
    std::optional<std::string> answer;
    wxTEST_DIALOG(answer = confirm_save_path(chosen, path, nullptr),
                  ExpectMessageBox(wxID_NO, &seen));
    // An empty optional means that the user refused and nothing may be written.
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_EQ(seen.message, "File '" + path + "' exists. Overwrite?");
    EXPECT_TRUE(seen.style & wxNO_DEFAULT);

    // The same question comes up again because confirm_save_path only asks and leaves the file in
    // place; this time Yes returns the full path with its extension.
    wxTEST_DIALOG(answer = confirm_save_path(chosen, path, nullptr),
                  ExpectMessageBox(wxID_YES, &seen));
    EXPECT_EQ(answer, path);
}

TEST(ConfirmSavePathTest, AsksNothingWhenThePathWasChosenAsItIsOrIsNew) {
    const testing::TempDir folder;
    const std::string existing = (folder / "plan.chronark").string();
    testing::write_file(existing, "kept");
    // The file exists, but both paths are equal, so the file dialog has already had its chance to
    // ask about this very name.
    EXPECT_EQ(confirm_save_path(existing, existing, nullptr), existing);
    const std::string fresh = (folder / "new").string();
    // Here the extension was added, so the paths differ, but no file has the new name and there is
    // nothing to overwrite.
    EXPECT_EQ(confirm_save_path(fresh, fresh + ".chronark", nullptr), fresh + ".chronark");
}

}  // namespace
}  // namespace chronark
