/*
 * Checks the pages of the event editor that each edit one property: text, icon, alert, hyperlinks,
 * progress and colour. A test makes a page from the shared EditorFields, fills it with set_data(),
 * take_file() or clicks on its named controls, and compares get_data() with the expected
 * EventData, whose empty value means that the property is not set. The fixture owns the dialog
 * that holds the pages and fixes the clock, which the alert page reads. Message boxes are answered
 * by expectations, and the browser is replaced by a function that records addresses.
 */
#include "calendar/clock.h"
#include "calendar/generic/timepicker/datetimepicker.h"
#include "canvas/data/memorydb/db.h"
#include "config/dotfile.h"
#include "support/file_contents.h"
#include "support/gregorian_dates.h"
#include "support/temp_dir.h"
#include "wxgui/components/propertyeditors/alerteditor.h"
#include "wxgui/components/propertyeditors/coloreditor.h"
#include "wxgui/components/propertyeditors/descriptioneditor.h"
#include "wxgui/components/propertyeditors/hyperlinkeditor.h"
#include "wxgui/components/propertyeditors/iconeditor.h"
#include "wxgui/components/propertyeditors/progresseditor.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/support/message_box.h"
#include "wxgui/support/user_input.h"
#include "wxgui/utils/browser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace chronark {
namespace {

using ::testing::ElementsAre;
using testing::ExpectMessageBox;
using testing::gregorian;
using ::testing::HasSubstr;
using testing::SeenMessageBox;

// Finds a control by its window name. The cast gives null when there is no such window and also
// when it has another type, so both end in the same message; the exception fails the test before a
// null pointer can be used.
template <class Window>
Window& child(wxWindow& page, const char* name) {
    auto* found = dynamic_cast<Window*>(page.FindWindow(name));
    if (found == nullptr) {
        throw std::runtime_error(std::string("no control ") + name);
    }
    return *found;
}

void click(wxWindow& page, const char* name) {
    testing::press(child<wxButton>(page, name));
}

class PropertyPagesTest : public ::testing::Test {
  protected:
    PropertyPagesTest() {
        // Fixes the present at noon on 1 May 2024. The clock is shared by the whole process, hence
        // the reset in the destructor.
        set_clock([] { return WallClockTime{2024, 5, 1, 12, 0, 0}; });
        fields.chronark = &db;
        fields.config = &config;
    }
    ~PropertyPagesTest() override {
        parent->Destroy();
        set_clock({});
    }

    template <class Page>
    Page& make() {
        // Not deleted here: the page is a child of parent, and wxWidgets deletes children with
        // their parent. Tests set the fields before they call this.
        return *new Page(parent, fields);
    }

    MemoryDB db;
    Config config{ApplicationArguments("", false, {})};
    EditorFields fields;
    wxDialog* parent = new wxDialog(nullptr, wxID_ANY, "pages");
};

TEST_F(PropertyPagesTest, UntouchedPagesGiveTheirEmptyValues) {
    EXPECT_EQ(make<DescriptionEditor>().get_data(), EventData{});
    EXPECT_EQ(make<IconEditor>().get_data(), EventData{});
    EXPECT_EQ(make<AlertEditor>().get_data(), EventData{});
    EXPECT_EQ(make<HyperlinkEditor>().get_data(), EventData{});
    // Progress and colour have no empty state: untouched, they give 0 and a light grey.
    EXPECT_EQ(make<ProgressEditor>().get_data(), EventData{std::int64_t{0}});
    EXPECT_EQ(make<ColorEditor>().get_data(), EventData{(Color{192, 192, 192})});
}

TEST_F(PropertyPagesTest, TheTextPageTrimsAndGivesNoneForBlanks) {
    auto& page = make<DescriptionEditor>();
    page.set_data(std::string(" \n  \t\n"));
    EXPECT_EQ(page.get_data(), EventData{});
    page.set_data(std::string("  word \n"));
    EXPECT_EQ(page.get_data(), EventData{std::string("word")});
    page.clear_data();
    EXPECT_EQ(page.get_data(), EventData{});
}

TEST_F(PropertyPagesTest, ProgressAndColourKeepTheirRanges) {
    auto& progress = make<ProgressEditor>();
    progress.set_data(std::int64_t{40});
    EXPECT_EQ(progress.get_data(), EventData{std::int64_t{40}});
    // A hand-edited file may hold any number; the spin field shows it within 0 to 100.
    progress.set_data(std::int64_t{250});
    EXPECT_EQ(progress.get_data(), EventData{std::int64_t{100}});
    progress.clear_data();
    EXPECT_EQ(progress.get_data(), EventData{std::int64_t{0}});

    auto& colour = make<ColorEditor>();
    colour.set_data(Color{10, 20, 30});
    EXPECT_EQ(colour.get_data(), EventData{(Color{10, 20, 30})});
    colour.clear_data();
    EXPECT_EQ(colour.get_data(), EventData{(Color{192, 192, 192})});
}

class IconPageTest : public PropertyPagesTest {
  protected:
    // Writes a PNG of one colour. A second call with the same name overwrites the file, and a
    // failed save is reported but still returns the path.
    std::filesystem::path image_file(const char* name, int width, int height) {
        wxImage image(width, height);
        image.SetRGB(wxRect(0, 0, width, height), 200, 30, 30);
        const auto path = folder / name;
        EXPECT_TRUE(image.SaveFile(wxString(path.string()), wxBITMAP_TYPE_PNG));
        return path;
    }

    testing::TempDir folder;
};

TEST_F(IconPageTest, ScalesAChosenImageIntoTheBox) {
    // The icon has to fit into 128 by 128 and keep its proportions: 640 by 1280 shrinks tenfold to
    // 64 by 128. For 161 by 100 the factor is 128 / 161, about 0.795; the height of 79.5 loses its
    // fraction, and the expected width is 127, one below the limit.
    const struct {
        int width, height, icon_width, icon_height;
    } cases[] = {{128, 128, 128, 128}, {161, 100, 127, 79}, {640, 1280, 64, 128}};
    auto& page = make<IconEditor>();
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
        page.take_file(image_file("image.png", row.width, row.height));
        const EventData data = page.get_data();
        const auto* icon = std::get_if<Icon>(&data);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->width(), row.icon_width);
        EXPECT_EQ(icon->height(), row.icon_height);
        EXPECT_EQ(FileToBitmapConverter::convert(folder / "image.png")->GetWidth(), row.icon_width);
    }
}

TEST_F(IconPageTest, AFileThatGivesNoIconRemovesTheShownOneAndSaysWhy) {
    // Has the ending of an image but holds plain text, so the content must decide and not the
    // name.
    testing::write_file(folder / "notes.png", "no image here");
    // A JPEG header declaring 20000 by 20000 pixels; nothing may decode it.
    testing::write_file(
        folder / "wide.jpg",
        std::string("\xFF\xD8\xFF\xC0\0\x11\x08\x4E\x20\x4E\x20", 11) + std::string(12, '\0'));
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"notes.png", "notes.png is not an image file that Chronark can read."},
        {"wide.jpg", "wide.jpg is too large for an icon: 20000 by 20000 pixels."},
        {"missing.png", "missing.png could not be read."},
    };
    auto& page = make<IconEditor>();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.file);
        // Each row starts with a good icon on the page; without it, the empty result below would
        // not show that the failure removed anything.
        page.take_file(image_file("good.png", 16, 16));
        ASSERT_TRUE(std::holds_alternative<Icon>(page.get_data()));
        SeenMessageBox seen;
        // The message box is modal and would wait for a click; the expectation answers it with OK
        // and keeps its title and text in seen.
        wxTEST_DIALOG(page.take_file(folder / row.file), ExpectMessageBox(wxID_OK, &seen));
        EXPECT_EQ(seen.title, "Error");
        EXPECT_EQ(seen.message, row.message);
        EXPECT_EQ(page.get_data(), EventData{});
        // Called without an expected dialog: the converter reports failure by its empty result,
        // and the page shows the message.
        EXPECT_FALSE(FileToBitmapConverter::convert(folder / row.file).has_value());
    }
}

TEST_F(PropertyPagesTest, TheAlertStartsAtTheEventsStartOrTheEditorsStart) {
    auto& without_start = make<AlertEditor>();
    // Neither an event nor a start is given, so the alert takes the time of the fixed clock.
    click(without_start, "add");
    EXPECT_EQ(without_start.get_data(), EventData{(Alert{gregorian(2024, 5, 1, 12, 0), ""})});

    fields.start = gregorian(2020, 3, 4);
    auto& with_start = make<AlertEditor>();
    click(with_start, "add");
    EXPECT_EQ(with_start.get_data(), EventData{(Alert{gregorian(2020, 3, 4), ""})});

    // fields.start still holds the date of 2020, so the result also shows that the event's own
    // start goes before it.
    fields.event = db.new_event(
        {.time_period = TimePeriod(gregorian(2019, 1, 2, 10, 0), gregorian(2019, 1, 3))});
    auto& for_event = make<AlertEditor>();
    EXPECT_EQ(for_event.get_data(), EventData{});
    click(for_event, "add");
    // ChangeValue() sends no text event, so the page has to read the field itself when get_data()
    // is called.
    child<wxTextCtrl>(for_event, "alert_text").ChangeValue("call back");
    EXPECT_EQ(for_event.get_data(), EventData{(Alert{gregorian(2019, 1, 2, 10, 0), "call back"})});

    for_event.clear_data();
    EXPECT_EQ(for_event.get_data(), EventData{});
    // After clearing, a new alert starts afresh: the event's start again, and no trace of the text
    // typed before.
    click(for_event, "add");
    EXPECT_EQ(for_event.get_data(), EventData{(Alert{gregorian(2019, 1, 2, 10, 0), ""})});
}

TEST_F(PropertyPagesTest, AnAlertTimeThePickerCannotReadIsReportedNeverGiven) {
    auto& page = make<AlertEditor>();
    page.set_data(Alert{gregorian(2024, 6, 1), "text"});
    auto& date = child<DateTimePicker>(page, "time_picker").date_picker();
    // A day that does not exist, and one long before the calendar's first day.
    const std::string before_first_day = std::string(60, '9') + "-01-01";
    for (const auto& [text, bc] : {std::pair<std::string, bool>{"2024-02-30", false},
                                   std::pair<std::string, bool>{before_first_day, true}}) {
        SCOPED_TRACE(text);
        date.SetText(text);
        date.SetIsBc(bc);
        // get_data() is empty both for no alert and for an unreadable time; only
        // has_unreadable_time() tells the two apart, so it has to be asked before the data is
        // saved.
        EXPECT_TRUE(page.has_unreadable_time());
        EXPECT_EQ(page.get_data(), EventData{});
    }
    // A hidden page holds no alert, whatever its picker shows.
    click(page, "clear");
    date.SetText("2024-02-30");
    EXPECT_FALSE(page.has_unreadable_time());
}

TEST_F(PropertyPagesTest, HyperlinksKeepTheirOrderAndDropBlankEntries) {
    auto& page = make<HyperlinkEditor>();
    // The text is split at its semicolons. The empty entry in the middle is shown in the list but
    // left out by get_data().
    page.set_data(std::string("http://a;;http://b"));
    auto& list = child<wxListBox>(page, "list");
    EXPECT_EQ(list.GetCount(), 3U);
    EXPECT_EQ(list.GetString(1), "");
    EXPECT_EQ(page.get_data(), EventData{std::string("http://a;http://b")});

    auto& url = child<wxTextCtrl>(page, "url");
    url.ChangeValue("   ");
    click(page, "append");
    EXPECT_EQ(list.GetCount(), 3U);
    url.ChangeValue(" http://c ");
    // Blanks around an address are kept as typed, in the list and in the data; only an entry of
    // nothing but blanks is refused. Appending empties the field.
    click(page, "append");
    EXPECT_EQ(list.GetString(3), " http://c ");
    EXPECT_EQ(url.GetValue(), "");

    list.SetSelection(0);
    // The blank entry is now the first one, and the joined text still begins without a semicolon.
    click(page, "remove");
    EXPECT_EQ(page.get_data(), EventData{std::string("http://b; http://c ")});

    page.set_data(EventData{});
    EXPECT_EQ(page.get_data(), EventData{});
    page.clear_data();
    click(page, "add");
    EXPECT_EQ(list.GetCount(), 0U);
    EXPECT_EQ(page.get_data(), EventData{});
}

TEST_F(PropertyPagesTest, TestOpensWebAddressesAndAsksBeforeAnyOther) {
    std::vector<std::string> launched;
    // The recorder holds launched by reference, so the previous launcher must be back in place
    // before this test ends.
    const BrowserLauncher previous = set_browser_launcher([&](const std::string& address) {
        launched.push_back(address);
        return true;
    });
    auto& page = make<HyperlinkEditor>();
    page.set_data(std::string("https://example.org/x;file:///etc/passwd"));
    auto& list = child<wxListBox>(page, "list");

    list.SetSelection(0);
    // No message box is expected here: a web address goes straight to the launcher.
    click(page, "test");
    SeenMessageBox seen;
    list.SetSelection(1);
    wxTEST_DIALOG(click(page, "test"), ExpectMessageBox(wxID_NO, &seen));
    EXPECT_THAT(seen.message, HasSubstr("file:///etc/passwd"));
    wxTEST_DIALOG(click(page, "test"), ExpectMessageBox(wxID_YES, &seen));
    // The second address was tested twice but appears once, so the answer No launched nothing.
    EXPECT_THAT(launched, ElementsAre("https://example.org/x", "file:///etc/passwd"));
    set_browser_launcher(previous);
}

// Builds the key event by hand, to be passed straight to the control, so the test needs neither
// the focus nor a shown window.
wxKeyEvent control_key(wxEventType type, int code, wxWindow& target) {
    wxKeyEvent event(type);
    event.m_keyCode = code;
    event.m_controlDown = true;
    event.SetEventObject(&target);
    return event;
}

TEST_F(PropertyPagesTest, ControlKeysSelectAllAndResizeOnlyTheFieldsFont) {
    auto& page = make<DescriptionEditor>();
    page.set_data(std::string("some words"));
    auto& text = child<wxTextCtrl>(page, "text");
    const int size = text.GetFont().GetPointSize();

    // Control with A arrives as character code 1. The selection must then cover the 10 characters
    // of the text.
    auto select_all = control_key(wxEVT_CHAR, 1, text);
    text.ProcessWindowEvent(select_all);
    long from = 0;
    long to = 0;
    text.GetSelection(&from, &to);
    EXPECT_EQ(to - from, 10);

    auto larger = control_key(wxEVT_KEY_DOWN, '+', text);
    text.ProcessWindowEvent(larger);
    EXPECT_GT(text.GetFont().GetPointSize(), size);
    auto smaller = control_key(wxEVT_KEY_DOWN, '-', text);
    text.ProcessWindowEvent(smaller);
    // Sent twice: the first undoes the enlargement, and the second has to go below the size at the
    // start.
    text.ProcessWindowEvent(smaller);
    EXPECT_LT(text.GetFont().GetPointSize(), size);
    EXPECT_EQ(page.get_data(), EventData{std::string("some words")});
}

}  // namespace
}  // namespace chronark
