/*
 * Tests the builder that turns layout text into wxWidgets windows and sizers and binds their
 * events to named controller operations. LayoutDialog builds itself from a layout, and describe()
 * writes the resulting sizer tree as one line of text that the table cases compare. Other tests
 * send hand-made events and read what RecordingController noted, or register components of their
 * own. The last table feeds in faulty layouts and checks both the LayoutError message and that no
 * window survives.
 */
#include "drassel/builder.h"

#include "drassel/layouttree.h"

#include "wxgui/framework/dialog.h"
#include "wxgui/support/gui_test.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <ostream>
#include <string>
#include <vector>

namespace chronark::drassel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The dialog holds the controller and the controller points back to the dialog. The controller's
// constructor is therefore defined further down, where LayoutDialog is complete and its children
// can be counted.
class LayoutDialog;

// Records what reached it, and what the view held when it was made.
class RecordingController : public Controller<LayoutDialog> {
  public:
    explicit RecordingController(LayoutDialog* view);

    std::vector<std::string> calls;
    std::size_t children_when_made = 0;

  private:
    // The number from the event is kept, so a checked box is recorded as "on_show 1".
    void on_show(wxCommandEvent& event) {
        calls.push_back("on_show " + std::to_string(event.GetInt()));
    }
    void on_ok(wxCommandEvent&) { calls.push_back("on_ok"); }
    void on_ping(wxEvent&) { calls.push_back("on_ping"); }
};

class LayoutDialog : public Dialog {
  public:
    LayoutDialog(std::string_view layout, const Variables& variables = {})
        : Dialog(nullptr, "Layout") {
        // Runs after the controller member has been made, as build() needs its operations to bind
        // events. If the layout is faulty, the exception leaves this constructor and the base
        // class is destroyed on the way out.
        build(layout, controller, variables);
    }

    // Gets this while the dialog is still under construction: the Dialog base is ready, but no
    // widget exists yet.
    RecordingController controller{this};
};

RecordingController::RecordingController(LayoutDialog* driven) : Controller(driven) {
    children_when_made = view->GetChildren().GetCount();
    // These names are what the event attributes of a layout refer to; a name not registered here
    // makes the build fail.
    operation("on_show", &RecordingController::on_show);
    operation("on_ok", &RecordingController::on_ok);
    operation("on_ping", &RecordingController::on_ping);
}

// Destroys the dialog at the end of a test.
struct Built {
    // If the layout throws, this constructor does not finish and the destructor does not run, so
    // Destroy() is called only on a dialog that was fully built.
    explicit Built(std::string_view layout, const Variables& variables = {})
        : dialog(new LayoutDialog(layout, variables)) {}
    // Destroy() and not delete, because wxWidgets defers the deletion of a top-level window until
    // pending events are handled.
    ~Built() { dialog->Destroy(); }
    LayoutDialog* operator->() const { return dialog; }
    LayoutDialog* dialog;
};

// The sizer tree as text: V( ... ), H( ... ), Grid rows x columns, Box "label", each item
// with [flags;border;proportion].
std::string describe(wxSizer* sizer);

std::string flags_text(int flags) {
    // The order of this table fixes the order of the names in the output, whatever order the
    // layout used. A border of ALL has no name of its own and comes out as LEFT,RIGHT,TOP,BOTTOM.
    static const std::pair<int, const char*> names[] = {
        {wxEXPAND, "EXPAND"},
        {wxALIGN_CENTER_VERTICAL, "ALIGN_CENTER_VERTICAL"},
        {wxALIGN_CENTER_HORIZONTAL, "ALIGN_CENTER_HORIZONTAL"},
        {wxALIGN_RIGHT, "ALIGN_RIGHT"},
        {wxALIGN_BOTTOM, "ALIGN_BOTTOM"},
        {wxLEFT, "LEFT"},
        {wxRIGHT, "RIGHT"},
        {wxTOP, "TOP"},
        {wxBOTTOM, "BOTTOM"},
    };
    std::string text;
    for (const auto& [flag, name] : names) {
        // Compares with the whole flag, so a value made of several bits counts only when all of
        // them are set.
        if ((flags & flag) == flag) {
            text += (text.empty() ? "" : ",") + std::string(name);
        }
    }
    return text;
}

std::string describe(wxWindow* window) {
    // Drops the "wx" prefix, so wxStaticText reads StaticText. LayoutDialog declares no class info
    // of its own and is reported as Dialog.
    std::string text = wxString(window->GetClassInfo()->GetClassName()).Mid(2).utf8_string();
    if (auto* box = dynamic_cast<wxStaticBox*>(window)) {
        return text + "\"" + box->GetLabel().utf8_string() + "\"";
    }
    if (!window->GetLabel().empty()) {
        text += "\"" + window->GetLabel().utf8_string() + "\"";
    }
    // wxWidgets gives windows default names, which would clutter every tree. Only names that begin
    // with "my_" are shown, so a case that wants to check a name has to use that prefix.
    if (window->GetName() != "" && window->GetName().StartsWith("my_")) {
        text += "#" + window->GetName().utf8_string();
    }
    // Pages belong to the book and not to a sizer, so they are listed here with their labels, as
    // in {"One": Panel V(...), "Second": Panel}.
    if (auto* book = dynamic_cast<wxBookCtrlBase*>(window)) {
        text += "{";
        for (std::size_t page = 0; page < book->GetPageCount(); ++page) {
            text += (page == 0 ? "\"" : ", \"") + book->GetPageText(page).utf8_string() +
                    "\": " + describe(book->GetPage(page));
        }
        text += "}";
    }
    // Children are reached through the sizer and not through the window's child list, so a widget
    // that was created but not added to any sizer is missing from the text.
    if (window->GetSizer() != nullptr) {
        text += " " + describe(window->GetSizer());
    }
    return text;
}

std::string describe(wxSizer* sizer) {
    std::string text;
    // Asked first because wxStaticBoxSizer is itself a wxBoxSizer; in the last branch it would
    // lose its frame and label.
    if (auto* box = dynamic_cast<wxStaticBoxSizer*>(sizer)) {
        text = "Box\"" + box->GetStaticBox()->GetLabel().utf8_string() + "\"(";
    } else if (auto* grid = dynamic_cast<wxFlexGridSizer*>(sizer)) {
        // Prints the counts as they were set, so a grid given only its columns reads "Grid 0x2".
        text = "Grid " + std::to_string(grid->GetRows()) + "x" + std::to_string(grid->GetCols());
        // The effective count also works for a grid that was given only its rows, where the number
        // of columns follows from the items.
        for (std::size_t column = 0; column < std::size_t(grid->GetEffectiveColsCount());
             ++column) {
            if (grid->IsColGrowable(column)) {
                text += " grows column " + std::to_string(column);
            }
        }
        text += "(";
    } else {
        // The cast is not checked, so this branch takes box sizers only. A further kind of sizer
        // needs its own branch before it.
        text = dynamic_cast<wxBoxSizer*>(sizer)->GetOrientation() == wxVERTICAL ? "V(" : "H(";
    }
    bool first = true;
    for (wxSizerItem* item : sizer->GetChildren()) {
        text += first ? "" : " ";
        first = false;
        // A spacer has no window or sizer to describe. One with a proportion is a stretch spacer,
        // any other shows its width, as in Spacer20, and the brackets with flags are left out for
        // both.
        if (item->IsSpacer()) {
            text += item->GetProportion() > 0 ? "Stretch"
                                              : "Spacer" + std::to_string(item->GetSize().x);
            continue;
        }
        text += item->IsWindow() ? describe(item->GetWindow()) : describe(item->GetSizer());
        // For example [EXPAND,LEFT,RIGHT;6;0] is an item that expands, with a border of 6 on two
        // sides and no proportion.
        text += "[" + flags_text(item->GetFlag()) + ";" + std::to_string(item->GetBorder()) + ";" +
                std::to_string(item->GetProportion()) + "]";
    }
    return text + ")";
}

// One layout and the text describe() must give for it, without the leading dialog. The field what
// serves only to name the case in a failure.
struct TreeCase {
    const char* what;
    const char* layout;
    const char* tree;
};

// GoogleTest finds this through the parameter's namespace and prints the case by its purpose;
// without it the struct would appear as raw bytes.
void PrintTo(const TreeCase& c, std::ostream* out) {
    *out << c.what;
}

class LayoutTreeTest : public ::testing::TestWithParam<TreeCase> {};

TEST_P(LayoutTreeTest, BuildsTheTreeTheLayoutDescribes) {
    // Every case gets the same variables. The variable word holds the text "no", which is not the
    // truth value false, so an element that uses it has to stay.
    const Built built(GetParam().layout,
                      {{"on", true}, {"off", false}, {"word", "no"}, {"first", "One"}});
    EXPECT_EQ(describe(built.dialog), std::string("Dialog\"Layout\" ") + GetParam().tree);
}

// The raw strings end in )~" because layouts contain )" themselves, as in use="$(on)". The border
// number is printed even where no side is set: 12 is then only the default width and takes no
// room, and SMALL makes it 6. An empty use attribute keeps its element.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutTreeTest,
    ::testing::Values(
        TreeCase{"without align an element expands with the wide border",
                 R"~(<BoxSizerVertical><StaticText label="Hi" border="ALL"/></BoxSizerVertical>)~",
                 R"~(V(StaticText"Hi"[EXPAND,LEFT,RIGHT,TOP,BOTTOM;12;0]))~"},
        TreeCase{"align replaces expanding",
                 R"~(<BoxSizerHorizontal>
                      <StaticText label="a" align="ALIGN_CENTER_VERTICAL"/>
                      <StaticText label="b"/>
                    </BoxSizerHorizontal>)~",
                 R"~(H(StaticText"a"[ALIGN_CENTER_VERTICAL;12;0] StaticText"b"[EXPAND;12;0]))~"},
        TreeCase{"a small border on two sides, a proportion",
                 R"~(<BoxSizerVertical>
                      <StaticText label="a" border="LEFT|RIGHT" borderType="SMALL"/>
                      <StaticText label="b" border="TOP" proportion="2"/>
                    </BoxSizerVertical>)~",
                 R"~(V(StaticText"a"[EXPAND,LEFT,RIGHT;6;0] StaticText"b"[EXPAND,TOP;12;2]))~"},
        TreeCase{"spacers",
                 R"~(<BoxSizerHorizontal><Spacer/><Spacer size="20"/><StretchSpacer/>
                    </BoxSizerHorizontal>)~",
                 "H(Spacer6 Spacer20 Stretch)"},
        TreeCase{"a grid with a growing column and nested sizers",
                 R"~(<FlexGridSizer columns="2" growableColumns="1">
                      <StaticText label="Name:" align="ALIGN_CENTER_VERTICAL"/>
                      <TextCtrl name="my_name"/>
                      <StaticText label="Both:"/>
                      <BoxSizerHorizontal><CheckBox label="x"/></BoxSizerHorizontal>
                    </FlexGridSizer>)~",
                 R"~(Grid 0x2 grows column 1(StaticText"Name:"[ALIGN_CENTER_VERTICAL;12;0] )~"
                 R"~(TextCtrl#my_name[EXPAND;12;0] StaticText"Both:"[EXPAND;12;0] )~"
                 R"~(H(CheckBox"x"[EXPAND;12;0])[EXPAND;12;0]))~"},
        TreeCase{"a framed box takes the label, its children the dialog as parent",
                 R"~(<StaticBoxSizerVertical label="Frame">
                      <CheckBox label="inside" border="ALL" borderType="SMALL"/>
                    </StaticBoxSizerVertical>)~",
                 R"~(Box"Frame"(CheckBox"inside"[EXPAND,LEFT,RIGHT,TOP,BOTTOM;6;0]))~"},
        TreeCase{
            "notebook pages labelled from variables and text, a panel gets its sizer",
            R"~(<BoxSizerVertical><Notebook style="BK_DEFAULT" proportion="1">
                      <Panel notebookLabel="$(first)">
                        <BoxSizerVertical><StaticText label="p1"/></BoxSizerVertical>
                      </Panel>
                      <Panel notebookLabel="Second"/>
                      <Panel use="$(off)" notebookLabel="Never"/>
                    </Notebook></BoxSizerVertical>)~",
            R"~(V(Notebook{"One": Panel V(StaticText"p1"[EXPAND;12;0]), "Second": Panel}[EXPAND;12;1]))~"},
        TreeCase{"use removes a whole subtree only for a false variable",
                 R"~(<BoxSizerVertical>
                      <BoxSizerHorizontal use="$(off)"><CheckBox label="gone" name="my_gone"/>
                      </BoxSizerHorizontal>
                      <StaticText label="on" use="$(on)"/>
                      <StaticText label="word" use="$(word)"/>
                      <StaticText label="empty" use=""/>
                    </BoxSizerVertical>)~",
                 R"~(V(StaticText"on"[EXPAND;12;0] StaticText"word"[EXPAND;12;0] )~"
                 R"~(StaticText"empty"[EXPAND;12;0]))~"}));

TEST(LayoutBuilderTest, NamesElementsAndSkipsWhatUseRemoved) {
    const Built built(R"~(
        <BoxSizerVertical name="column">
            <CheckBox name="show" label="Show"/>
            <TextCtrl name="note" style="TE_MULTILINE|TE_READONLY" width="200"/>
            <CheckBox name="extra" label="Extra" use="$(with_extra)"/>
        </BoxSizerVertical>)~",
                      {{"with_extra", false}});
    EXPECT_EQ(built->get<wxCheckBox>("show").GetLabel(), "Show");
    // A sizer can be named like a widget, and the outermost one becomes the dialog's own sizer.
    EXPECT_EQ(&built->get<wxSizer>("column"), built->GetSizer());
    const auto& note = built->get<wxTextCtrl>("note");
    EXPECT_TRUE(note.IsMultiLine());
    EXPECT_FALSE(note.IsEditable());
    EXPECT_EQ(note.GetSize().x, 200);
    // find() gives null for a name that use removed and also for a name of another type, as with
    // the check box asked for as a text control. get() throws for the missing name instead.
    EXPECT_EQ(built->find<wxCheckBox>("extra"), nullptr);
    EXPECT_EQ(built->find<wxTextCtrl>("show"), nullptr);
    EXPECT_THROW(built->get<wxCheckBox>("extra"), LayoutError);
}

TEST(LayoutBuilderTest, MakesTheControllerBeforeAnyWidget) {
    const Built built(R"~(<BoxSizerVertical><CheckBox name="show"/></BoxSizerVertical>)~");
    // Zero children when the controller was made and one now: the check box came after the
    // controller.
    EXPECT_EQ(built->controller.children_when_made, 0u);
    EXPECT_EQ(built->GetChildren().GetCount(), 1u);
}

TEST(LayoutBuilderTest, BindsEventsToTheControllersOperations) {
    const Built built(R"~(
        <BoxSizerVertical>
            <CheckBox name="show" event_EVT_CHECKBOX="on_show"/>
            <CheckBox name="silent" use="$(off)" event_EVT_CHECKBOX="on_show"/>
            <Button name="ok_button" label="OK"/>
            <BoxSizerHorizontal event_EVT_BUTTON__ID_OK="on_ok"/>
        </BoxSizerVertical>)~",
                      {{"off", false}});
    // The event is made by hand, with the id and object a click on the box would carry, and
    // handled at once without an event loop.
    auto& show = built->get<wxCheckBox>("show");
    wxCommandEvent checked(wxEVT_CHECKBOX, show.GetId());
    checked.SetEventObject(&show);
    checked.SetInt(1);
    show.HandleWindowEvent(checked);

    // The OK binding is by id: any window of the view with the OK id reaches on_ok.
    wxCommandEvent pressed(wxEVT_BUTTON, wxID_OK);
    // Sent to the dialog itself, since the layout puts this binding on a sizer, which receives no
    // events of its own.
    built->HandleWindowEvent(pressed);
    // The button is called ok_button and labelled OK, but the layout gives it no OK id. Its event
    // must not reach on_ok, which is why the list below ends after two entries.
    wxCommandEvent other(wxEVT_BUTTON, built->get<wxWindow>("ok_button").GetId());
    built->HandleWindowEvent(other);

    EXPECT_THAT(built->controller.calls, ElementsAre("on_show 1", "on_ok"));
}

// A component of the test's own that publishes an event of its own.
wxDEFINE_EVENT(TEST_PING, wxCommandEvent);

// Deriving from PublishesEvents lets a component tell the builder which event type belongs to a
// binder name. It answers for EVT_PING alone and returns no value for other names.
class Pinger : public wxPanel, public PublishesEvents {
  public:
    explicit Pinger(wxWindow* parent) : wxPanel(parent) {}
    std::optional<wxEventType> published_event(std::string_view binder) const override {
        return binder == "EVT_PING" ? std::optional<wxEventType>(TEST_PING) : std::nullopt;
    }
};

// Records the attributes a component was given.
struct SeenAttributes {
    std::string label;
    bool flag = false;
    std::string value;
    std::optional<std::pair<int, int>> size;
    std::string name;
};

// Adds two components to the list shared by all layouts for as long as the object lives. That list
// keeps a pointer to set_, and the Recorder function captures this, so the object must stay in
// place until the last layout that uses it is built.
class TestComponents {
  public:
    TestComponents() {
        set_["Pinger"] = [](wxWindow* parent, Attributes& attributes) -> Created {
            // The value is not used here, but an attribute that nobody takes is a fault of the
            // layout, as the colour case further down shows.
            attributes.take_text("name");
            return new Pinger(parent);
        };
        set_["Recorder"] = [this](wxWindow* parent, Attributes& attributes) -> Created {
            seen.label = attributes.take_text("label");
            seen.flag = attributes.take_truth("flag", false);
            seen.value = attributes.take_text("value");
            seen.name = attributes.take_text("name");
            seen.size = attributes.size();
            return new wxPanel(parent);
        };
        // Put at the front, and the destructor removes the front entry again. Two such objects
        // alive at once therefore have to end in the reverse order of their creation.
        component_modules().insert(component_modules().begin(), &set_);
    }
    ~TestComponents() { component_modules().erase(component_modules().begin()); }

    SeenAttributes seen;

  private:
    ComponentSet set_;
};

TEST(LayoutBuilderTest, BindsAComponentsOwnEventsOnTheComponent) {
    // Declared before the dialog, so the components are registered when the layout is read and are
    // removed only after Built has ended.
    const TestComponents components;
    const Built built(
        R"~(<BoxSizerVertical><Pinger name="pinger" event_EVT_PING="on_ping"/></BoxSizerVertical>)~");
    wxCommandEvent ping(TEST_PING);
    // Sent to the component and not to the dialog, because the binding belongs to the Pinger
    // itself.
    built->get<Pinger>("pinger").HandleWindowEvent(ping);
    EXPECT_THAT(built->controller.calls, ElementsAre("on_ping"));
}

TEST(LayoutBuilderTest, PassesVariablesTruthValuesAndTextsToComponents) {
    TestComponents components;
    const Built built(
        R"~(<BoxSizerVertical>
             <Recorder label="$(to_label)" flag="True" value="42" name="rec" height="30"/>
           </BoxSizerVertical>)~",
        {{"to_label", "from a variable"}});
    EXPECT_EQ(components.seen.label, "from a variable");
    EXPECT_TRUE(components.seen.flag);
    // Stays a text although it looks like a number, while "True" was passed on as a truth value.
    EXPECT_EQ(components.seen.value, "42");
    EXPECT_EQ(components.seen.name, "rec");
    // Only the height was given, so the width is -1, the wxWidgets value for a default size.
    EXPECT_EQ(components.seen.size, std::make_pair(-1, 30));
}

// A faulty layout and the beginning of the message it must give; the quoted layout that belongs to
// the message is checked apart from it.
struct FaultCase {
    const char* layout;
    const char* message;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.layout;
}

class LayoutFaultTest : public ::testing::TestWithParam<FaultCase> {};

// A fault of a layout names the element and quotes the text, and the half-built dialog is
// gone: no top-level window is left.
TEST_P(LayoutFaultTest, FailsTheViewWithAMessageThatNamesTheFault) {
    const FaultCase& fault = GetParam();
    try {
        const Built built(fault.layout, {{"off", false}});
        // Reached only when the layout built without an exception, which would otherwise let the
        // case pass unnoticed.
        ADD_FAILURE() << "the layout built";
    } catch (const LayoutError& error) {
        // Compares the beginning only, so a case can leave out the detail that follows, such as
        // the rest of the parser's text after "mismatched tag".
        EXPECT_THAT(error.what(), StartsWith(fault.message));
        EXPECT_THAT(error.what(), HasSubstr("In the layout: " + quote_layout(fault.layout)));
    }
    // Windows closed with Destroy(), including those of earlier tests, leave the top-level list
    // only when their deferred deletion has run, so pending events are handled before the check.
    testing::pump_events();
    EXPECT_TRUE(wxTopLevelWindows.IsEmpty());
}

// The cases need no variable except off, and $(nope) is missing on purpose. Columns count from 0,
// so a grid of two columns can grow 0 or 1 and the value 2 is refused. The label "True" fails
// because it is read as a truth value and not as a text.
INSTANTIATE_TEST_SUITE_P(
    Faults, LayoutFaultTest,
    ::testing::Values(
        FaultCase{R"~(<BoxSizerVertical><CheckBox/><Frobnicator/></BoxSizerVertical>)~",
                  "Component Frobnicator not found."},
        FaultCase{R"~(<BoxSizerVertical><StaticText use="$(nope)"/></BoxSizerVertical>)~",
                  "Variable nope not found (StaticText)."},
        FaultCase{R"~(<StaticText label="$(nope)"/>)~", "Variable nope not found (StaticText)."},
        FaultCase{R"~(<BoxSizerVertical><StaticText border="ALL|SIDEWAYS"/></BoxSizerVertical>)~",
                  "Unknown constant SIDEWAYS in the attribute border of StaticText."},
        FaultCase{R"~(<BoxSizerVertical><StaticText align="MIDDLE"/></BoxSizerVertical>)~",
                  "Unknown constant MIDDLE in the attribute align of StaticText."},
        FaultCase{R"~(<TextCtrl style="TE_WIGGLY"/>)~",
                  "Unknown constant TE_WIGGLY in the attribute style of TextCtrl."},
        FaultCase{R"~(<BoxSizerVertical><StaticText proportion="one"/></BoxSizerVertical>)~",
                  "The attribute proportion of StaticText is not a whole number: \"one\"."},
        FaultCase{R"~(<StaticText width="wide"/>)~",
                  "The attribute width of StaticText is not a whole number: \"wide\"."},
        FaultCase{R"~(<BoxSizerVertical><Spacer size="big"/></BoxSizerVertical>)~",
                  "The attribute size of Spacer is not a whole number: \"big\"."},
        FaultCase{R"~(<FlexGridSizer/>)~", "FlexGridSizer needs a number of rows or of columns."},
        FaultCase{R"~(<FlexGridSizer columns="2" growableColumns="2"/>)~",
                  "FlexGridSizer has no column 2 to grow."},
        FaultCase{R"~(<CheckBox event_EVT_CHECKBOX="on_missing"/>)~",
                  "The controller has no operation on_missing (CheckBox)."},
        FaultCase{R"~(<CheckBox event_EVT_WIGGLE="on_show"/>)~",
                  "Unknown event EVT_WIGGLE (CheckBox)."},
        FaultCase{R"~(<BoxSizerVertical event_EVT_BUTTON__ID_MAYBE="on_ok"/>)~",
                  "Unknown id ID_MAYBE (BoxSizerVertical)."},
        FaultCase{R"~(<BoxSizerVertical event_EVT_BUTTON="on_ok"/>)~",
                  "Events of BoxSizerVertical can only be bound by id."},
        FaultCase{R"~(<BoxSizerVertical><StaticText colour="red"/></BoxSizerVertical>)~",
                  "Component StaticText does not take the attribute colour."},
        FaultCase{R"~(<StaticText label="True"/>)~",
                  "The attribute label of StaticText must be a text."},
        FaultCase{R"~(<Notebook><BoxSizerVertical/></Notebook>)~",
                  "BoxSizerVertical must be a window here, not a sizer."},
        FaultCase{R"~(<BoxSizerVertical><CheckBox></BoxSizerVertical>)~",
                  "Malformed layout text (mismatched tag"}));

}  // namespace
}  // namespace chronark::drassel
