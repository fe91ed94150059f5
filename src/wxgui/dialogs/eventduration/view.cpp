/*
 * Shows the window that measures the duration of events and connects it to its controller. Control
 * events and picker callbacks go through Bindings, which drops them until the document is loaded
 * and afterwards calls the controller; the controller reads its input and writes its result
 * through the view methods here. Opening runs in a fixed order: build the layout, fill the
 * precision list, initialise the controller, then let events through. Text crosses between the
 * program and the toolkit as UTF-8.
 */
#include "wxgui/dialogs/eventduration/view.h"

#include "canvas/data/memorydb/db.h"
#include "general/translation.h"
#include "wxgui/components/pickerwindows.h"
#include "wxgui/frames/mainframe/mainframe.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/stattext.h>

#include <functional>

namespace chronark {

namespace {

// Each text equals its own index, so an index doubles as the number of decimals: index 2 is "2".
// SelectPrecision and GetPrecision rely on this, so the list must stay gapless and start at 0.
const std::vector<std::string> PRECISION_CHOICES = {"0", "1", "2", "3", "4", "5"};

// Replaces the old entries and leaves nothing selected; callers select afterwards. Entry positions
// equal positions in texts, which lets indexes be passed back and forth.
void fill_choice(wxChoice& choice, const std::vector<std::string>& texts) {
    choice.Clear();
    for (const auto& text : texts) {
        choice.Append(wxString::FromUTF8(text));
    }
}

// An index outside the list is ignored and the present selection stays. With six entries, 0 to 5
// are accepted while -1 and 6 do nothing; with an empty list every index is ignored.
void select(wxChoice& choice, int index) {
    if (index >= 0 && static_cast<unsigned>(index) < choice.GetCount()) {
        choice.SetSelection(index);
    }
}

}  // namespace

void WxTextClipboard::put_text(const std::string& text) {
    // Opens the clipboard and closes it again on leaving the function. If it can't be opened, for
    // example because another program holds it, the text is dropped silently.
    wxClipboardLocker locker;
    if (!locker) {
        return;
    }
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
}

// The operations the layout names, forwarded to the controller once it has the document:
// the pickers report their first value while the layout is still being built.
class EventDurationDialog::Bindings : public drassel::ControllerBase {
  public:
    explicit Bindings(EventsDurationController& controller) : controller_(controller) {
        forward("recalculate", [this] { controller_.recalculate(); });
        forward("on_use_start_period", [this] { controller_.on_use_start_period(); });
        forward("on_use_end_period", [this] { controller_.on_use_end_period(); });
        forward("on_copy", [this] { controller_.on_copy(); });
    }

    // The pickers report through a plain callback and not through a named layout operation, so
    // this path needs its own check of ready.
    void picker_changed() {
        if (ready) {
            controller_.recalculate();
        }
    }

    // Set once, at the end of the dialog's constructor, so reports raised while on_init fills the
    // controls are dropped as well.
    bool ready = false;

  private:
    // Wraps a call without arguments as an event handler. ready is tested when the event arrives,
    // not at registration, so handlers registered early start working as soon as the flag is set.
    // The handler keeps this, so the Bindings object must live as long as the controls can send
    // events.
    void forward(const char* name, std::function<void()> call) {
        operation(name, [this, call = std::move(call)](wxEvent&) {
            if (ready) {
                call();
            }
        });
    }

    EventsDurationController& controller_;
};

// Operation names such as recalculate have to match those registered in Bindings, and control
// names those used by the view methods. Both pickers share one on_change callback. cbx_copy has no
// event: its state is read when asked for. The four stretch spacers in a row fill two grid rows of
// two cells, which sets the result apart from the input.
const char* const EventDurationDialog::LAYOUT = R"~(
<BoxSizerVertical>
  <FlexGridSizer rows="12" columns="2" growableColumns="1" proportion="1" border="ALL">
    <StaticText label="$(category_label)" align="ALIGN_CENTER_VERTICAL"/>
    <Choice name="category_choice" align="ALIGN_CENTER_VERTICAL" event_EVT_CHOICE="recalculate"/>
    <StaticText label="$(start_label)" align="ALIGN_CENTER_VERTICAL"/>
    <BoxSizerHorizontal>
      <CheckBox name="cbx_use_start_period" align="ALIGN_CENTER_VERTICAL"
                event_EVT_CHECKBOX="on_use_start_period"/>
      <Spacer size="6"/>
      <TimePicker name="start_time" time_type="$(time_type)" config="$(config)"
                  show_time="False" on_change="$(on_change)"/>
      <StretchSpacer/>
    </BoxSizerHorizontal>
    <StaticText label="$(stop_label)" align="ALIGN_CENTER_VERTICAL"/>
    <BoxSizerHorizontal>
      <CheckBox name="cbx_use_end_period" align="ALIGN_CENTER_VERTICAL"
                event_EVT_CHECKBOX="on_use_end_period"/>
      <Spacer size="6"/>
      <TimePicker name="end_time" time_type="$(time_type)" config="$(config)"
                  show_time="False" on_change="$(on_change)"/>
      <StretchSpacer/>
    </BoxSizerHorizontal>
    <StaticText label="$(duration_type_label)" align="ALIGN_CENTER_VERTICAL"/>
    <Choice name="duration_type_choices" event_EVT_CHOICE="recalculate"/>
    <StaticText label="$(precision_label)" align="ALIGN_CENTER_VERTICAL"/>
    <Choice name="precision_choices" event_EVT_CHOICE="recalculate"/>
    <StaticText label="$(copy_label)" align="ALIGN_CENTER_VERTICAL"/>
    <CheckBox name="cbx_copy"/>
    <StretchSpacer/>
    <StretchSpacer/>
    <StretchSpacer/>
    <StretchSpacer/>
    <StaticText label="$(duration_label)" align="ALIGN_CENTER_VERTICAL"/>
    <BoxSizerHorizontal>
      <StaticText name="duration_result" width="150" align="ALIGN_CENTER_VERTICAL"/>
      <Spacer size="6"/>
      <Spacer size="6"/>
      <Spacer size="6"/>
      <BitmapButton name="btn_copy" bitmap="$(copy_bitmap)" event_EVT_BUTTON="on_copy"/>
      <Spacer size="6"/>
    </BoxSizerHorizontal>
    <StretchSpacer/>
    <StretchSpacer/>
  </FlexGridSizer>
  <DialogButtonsCloseSizer border="LEFT|BOTTOM|RIGHT"/>
</BoxSizerVertical>
)~";

// time_type and config are passed as pointers, so both objects must outlive the controls.
// on_change is an empty function here because a static method has no dialog to call; the
// constructor puts the real callback in its place.
Variables EventDurationDialog::layout_variables(const TimeType& time_type, const Config& config) {
    return {{"category_label", tr("Category:")},
            {"start_label", tr("Start at:")},
            {"stop_label", tr("Stop at:")},
            {"duration_type_label", tr("Duration Type:")},
            {"precision_label", tr("Number of Decimals:")},
            {"copy_label", tr("Autocopy result to Clipboard:")},
            {"duration_label", tr("Duration:")},
            {"time_type", Value::object(&time_type)},
            {"config", Value::object(&config)},
            {"on_change", Value::object(std::function<void()>())},
            {"copy_bitmap", Value::object(wxArtProvider::GetBitmap(wxART_COPY, wxART_MENU))}};
}

// bindings_ is initialised from *controller_, so controller_ has to stay declared before it in the
// class: members are initialised in declaration order, not in the order written here.
EventDurationDialog::EventDurationDialog(wxWindow* parent, const std::string& title, MemoryDB& db,
                                         const Config& config,
                                         const std::optional<std::string>& preferred_category,
                                         TextClipboard& clipboard)
    : Dialog(parent, title, wxDEFAULT_DIALOG_STYLE, wxSize(100, -1)),
      controller_(std::make_unique<EventsDurationController>(*this, clipboard)),
      bindings_(std::make_unique<Bindings>(*controller_)) {
    Variables variables = layout_variables(db.get_time_type(), config);
    // insert_or_assign is needed because the key already exists: a plain insert would keep the
    // empty function, and changes in the pickers would never reach the controller.
    variables.insert_or_assign(
        "on_change", Value::object(std::function<void()>([this] { bindings_->picker_changed(); })));
    build(LAYOUT, *bindings_, variables);
    // Filled before on_init, since SelectPrecision ignores its index while the list is still
    // empty.
    fill_choice(get<wxChoice>("precision_choices"), PRECISION_CHOICES);
    auto& copy = get<wxBitmapButton>("btn_copy");
    copy.SetToolTip("Copy to clipboard");
    get<wxStaticText>("duration_result")
        .SetFont(wxFont(16, wxFONTFAMILY_DECORATIVE, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL));
    controller_->on_init(db, config, preferred_category);
    // From here on the controller has its document and may be called from events.
    bindings_->ready = true;
    Fit();
}

void EventDurationDialog::PopulateCategories(const std::vector<std::string>& texts) {
    fill_choice(get<wxChoice>("category_choice"), texts);
}

void EventDurationDialog::SelectCategory(int index) {
    select(get<wxChoice>("category_choice"), index);
}

// Gives -1 when no category is selected, so callers must check before using it as an index.
int EventDurationDialog::GetCategoryIndex() const {
    return get<wxChoice>("category_choice").GetSelection();
}

bool EventDurationDialog::GetUseStartTime() const {
    return get<wxCheckBox>("cbx_use_start_period").GetValue();
}

// Changes just the tick and sends no checkbox event, so on_use_start_period does not run; the
// picker has to be switched separately through EnableStartTime. The end time works the same way.
void EventDurationDialog::SetUseStartTime(bool use) {
    get<wxCheckBox>("cbx_use_start_period").SetValue(use);
}

bool EventDurationDialog::GetUseEndTime() const {
    return get<wxCheckBox>("cbx_use_end_period").GetValue();
}

void EventDurationDialog::SetUseEndTime(bool use) {
    get<wxCheckBox>("cbx_use_end_period").SetValue(use);
}

TimePickerWindow& EventDurationDialog::picker(const char* name) const {
    return get<TimePickerWindow>(name);
}

// A disabled picker counts as no time, even though it keeps and shows its value. Callers thus see
// one empty result both for a time switched off and for a picker without a value.
std::optional<Time> EventDurationDialog::enabled_time(const char* name) const {
    const auto& time_picker = picker(name);
    return time_picker.IsEnabled() ? time_picker.get_value() : std::nullopt;
}

void EventDurationDialog::EnableStartTime(bool enable) {
    picker("start_time").Enable(enable);
}

// Works whether or not the picker is enabled; a value set while it is disabled is returned by
// GetStartTime once it is enabled.
void EventDurationDialog::SetStartTime(const std::optional<Time>& time) {
    picker("start_time").set_value(time);
}

std::optional<Time> EventDurationDialog::GetStartTime() const {
    return enabled_time("start_time");
}

void EventDurationDialog::EnableEndTime(bool enable) {
    picker("end_time").Enable(enable);
}

void EventDurationDialog::SetEndTime(const std::optional<Time>& time) {
    picker("end_time").set_value(time);
}

std::optional<Time> EventDurationDialog::GetEndTime() const {
    return enabled_time("end_time");
}

void EventDurationDialog::SelectPrecision(int decimals) {
    select(get<wxChoice>("precision_choices"), decimals);
}

int EventDurationDialog::GetPrecision() const {
    // Without a selection the control reports -1, which becomes 0 decimals; a selected index such
    // as 3 is returned unchanged.
    return std::max(0, get<wxChoice>("precision_choices").GetSelection());
}

void EventDurationDialog::SetDurationTypeChoices(const std::vector<std::string>& labels) {
    auto& choice = get<wxChoice>("duration_type_choices");
    fill_choice(choice, labels);
    // Refilling discards the earlier selection, so the first label is chosen again. An empty list
    // leaves nothing selected, and GetDurationType then returns an empty string.
    select(choice, 0);
}

// Returns the label itself and not its index, so the text has to be matched with the labels given
// to SetDurationTypeChoices.
std::string EventDurationDialog::GetDurationType() const {
    return get<wxChoice>("duration_type_choices").GetStringSelection().utf8_string();
}

void EventDurationDialog::SetCopyToClipboard(bool copy) {
    get<wxCheckBox>("cbx_copy").SetValue(copy);
}

bool EventDurationDialog::GetCopyToClipboard() const {
    return get<wxCheckBox>("cbx_copy").GetValue();
}

void EventDurationDialog::SetDurationResult(const std::string& text) {
    get<wxStaticText>("duration_result").SetLabel(wxString::FromUTF8(text));
}

std::string EventDurationDialog::GetDurationResult() const {
    // Read back from the label, so it is the text on display at that moment.
    return get<wxStaticText>("duration_result").GetLabel().utf8_string();
}

void open_measure_duration_dialog(MainFrame& main_frame,
                                  const std::optional<std::string>& preferred_category) {
    MemoryDB* db = main_frame.chronark();
    if (db == nullptr) {
        return;
    }
    // The dialog's controller is given this local object by reference. That works because
    // ShowModal returns only after the dialog is closed; a modeless dialog would outlive it.
    WxTextClipboard clipboard;
    auto* dialog = new EventDurationDialog(&main_frame, tr("Measure Duration of Events"), *db,
                                           main_frame.config(), preferred_category, clipboard);
    dialog->ShowModal();
    // Closing a modal dialog just hides it, so the window has to be destroyed explicitly or it
    // would remain until its parent is destroyed.
    dialog->Destroy();
}

}  // namespace chronark
