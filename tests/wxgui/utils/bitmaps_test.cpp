/*
 * Writes small image files into a temporary folder and checks what load_bitmap and
 * load_icon_bundle make of them. Readable files must keep their size and colour. Unreadable ones
 * must lead to the stock picture or be left out of the bundle, in both cases without a message in
 * the captured log.
 */
#include "wxgui/utils/bitmaps.h"

#include "support/file_contents.h"
#include "support/temp_dir.h"
#include "wxgui/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/artprov.h>
#include <wx/image.h>

#include <string>

namespace chronark {
namespace {

// Bitmaps give no direct access to their pixels, so both are converted to images first. The size
// check must come before std::equal, which reads width x height x 3 bytes from both.
bool same_pixels(const wxBitmap& a, const wxBitmap& b) {
    const wxImage first = a.ConvertToImage();
    const wxImage second = b.ConvertToImage();
    return first.GetSize() == second.GetSize() &&
           std::equal(first.GetData(), first.GetData() + first.GetWidth() * first.GetHeight() * 3,
                      second.GetData());
}

TEST(LoadBitmapTest, ReadsAnImageFile) {
    const testing::TempDir folder;
    wxImage image(7, 5);
    image.SetRGB(wxRect(0, 0, 7, 5), 10, 20, 30);
    ASSERT_TRUE(image.SaveFile((folder / "square.png").string(), wxBITMAP_TYPE_PNG));

    const wxBitmap bitmap = load_bitmap(folder / "square.png");
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(bitmap.GetSize(), wxSize(7, 5));
    // The whole 7 x 5 image has one colour, so any pixel would do; its red part is 10.
    EXPECT_EQ(bitmap.ConvertToImage().GetRed(3, 3), 10);
}

// A missing, damaged or absurdly large icon never stops the program and never opens the
// toolkit's log window: the stock picture stands in.
TEST(LoadBitmapTest, GivesTheStockPictureQuietlyForAFileThatDoesNotRead) {
    const testing::TempDir folder;
    // This file begins with a PNG signature and then breaks off into text, so it passes a check of
    // the first bytes and fails later; text.png fails that check already.
    testing::write_file(folder / "corrupt.png", "\x89PNG\r\n\x1a\nthis is no image at all");
    testing::write_file(folder / "text.png", "plain text");
    // A valid header that declares 100000 x 100000 pixels.
    static constexpr char huge_header[] =
        "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0\0\0\0\0";
    // The length is given because the header contains zero bytes: built from the pointer alone,
    // the string would end at the first one, after the 8 signature bytes. The 1 taken off is the
    // literal's own terminator.
    testing::write_file(folder / "huge.png", std::string(huge_header, sizeof huge_header - 1));
    const wxBitmap stock = wxArtProvider::GetBitmap(wxART_MISSING_IMAGE, wxART_MENU);
    ASSERT_TRUE(stock.IsOk());

    // The empty name makes the path the folder itself, so a directory is tried as well as missing
    // and damaged files.
    for (const char* name : {"missing.png", "corrupt.png", "text.png", "huge.png", ""}) {
        SCOPED_TRACE(name);
        // A new capture for each name keeps one file's messages from being blamed on the next.
        const testing::LogCapture log;
        const wxBitmap bitmap = load_bitmap(folder / name);
        // Pending events are handled before the checks, so a message or window that comes late is
        // noticed too.
        testing::pump_events();
        EXPECT_TRUE(same_pixels(bitmap, stock));
        EXPECT_TRUE(log.messages().empty());
    }
}

// The icons come from the icon folder; a damaged one is left out, the others stay.
TEST(LoadIconBundleTest, MakesTheWindowIconsOfTheIconFolder) {
    const testing::TempDir folder;
    std::filesystem::create_directories(folder / "icons");
    for (int size : {16, 32}) {
        ASSERT_TRUE(wxImage(size, size)
                        .SaveFile((folder / "icons" / (std::to_string(size) + ".png")).string(),
                                  wxBITMAP_TYPE_PNG));
    }
    testing::write_file(folder / "icons" / "48.png", "damaged");
    const testing::LogCapture log;
    const wxIconBundle icons = load_icon_bundle(folder / "icons");

    // Three files lie in the folder, but 48.png is damaged, which leaves the icons of 16 and 32
    // pixels, in that order.
    ASSERT_EQ(icons.GetIconCount(), 2u);
    EXPECT_EQ(icons.GetIconByIndex(0).GetWidth(), 16);
    EXPECT_EQ(icons.GetIconByIndex(1).GetWidth(), 32);
    EXPECT_TRUE(log.messages().empty());
}

}  // namespace
}  // namespace chronark
