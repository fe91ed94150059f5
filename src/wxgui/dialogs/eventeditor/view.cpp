/*
 * Builds the event editing dialog from a text layout whose rows follow the configured tab order,
 * and gives the controller getters and setters over its widgets. A click travels from an event
 * attribute in the layout to the operation of that name and on to the controller, which works back
 * through the view; enlarging and reducing stay within the view. Controls can be looked up only
 * after build has run, so the constructor builds before it lets the controller fill anything. The
 * functions at the end open an editor inside an edit gate, and an existing item is looked up again
 * by its id first.
 */
#include "wxgui/dialogs/eventeditor/view.h"

#include "canvas/data/container.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "config/dotfile.h"
#include "db/utils.h"
#include "general/font.h"
#include "general/translation.h"
#include "utils/text.h"
#include "wxgui/components/categorychoice.h"
#include "wxgui/components/containerchoice.h"
#include "wxgui/components/pickerwindows.h"
#include "wxgui/components/propertyeditors/alerteditor.h"
#include "wxgui/components/propertyeditors/descriptioneditor.h"
#include "wxgui/components/textctrl.h"
#include "wxgui/dialogs/duplicateevent/view.h"
#include "wxgui/dialogs/editcontainer/view.h"
#include "wxgui/frames/mainframe/mainframe.h"
#include "wxgui/utils/windows.h"

#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/notebook.h>

#include <algorithm>
#include <map>

namespace chronark {
namespace {

// The $(rows) mark is replaced as plain text before the layout is built. The other $(...) names
// are keys of layout_variables and the event values are names registered in Operations, so a
// rename has to be made in both places.
const char* const LAYOUT_TEMPLATE = R"~(
<BoxSizerVertical>
  <StaticBoxSizerVertical label="$(properties_label)" border="ALL" proportion="1">
    <FlexGridSizer name="grid_sizer" columns="2" growableColumns="1" border="ALL" proportion="1">
      $(rows)
    </FlexGridSizer>
  </StaticBoxSizerVertical>
  <CheckBox name="add_more_checkbox" label="$(add_more_label)" border="LEFT|RIGHT|BOTTOM"/>
  <BoxSizerHorizontal border="LEFT|RIGHT|BOTTOM">
    <TwoStateButton initial_state_label="$(enlarge_label)" second_state_label="$(reduce_label)"
                    event_EVT_INITIAL_STATE_CLICKED="on_enlarge_click"
                    event_EVT_SECOND_STATE_CLICKED="on_reduce_click"/>
    <Spacer/>
    <Button name="duplicate" label="$(duplicate_label)"
            event_EVT_BUTTON="on_duplicate"/>
    <StretchSpacer/>
    <DialogButtonsOkCancelSizer event_EVT_BUTTON__ID_OK="on_ok_clicked"/>
  </BoxSizerHorizontal>
</BoxSizerVertical>
)~";

// The six rows by key: each fills the grid's two cells.
const std::map<char, std::string_view>& row_texts() {
    // Built on the first call and kept for the whole run; the views point at string literals, so
    // they stay valid. Each text must supply exactly two cells, with a Spacer where there is no
    // label, or the rows after it would slip across the columns. The page names in the ':' row
    // also have to equal the ids in DATA_PAGE_ORDER, because page() finds them by that id.
    static const std::map<char, std::string_view> rows = {
        {'0', R"~(
      <StaticText label="$(when_label)" align="ALIGN_CENTER_VERTICAL"/>
      <BoxSizerHorizontal>
        <PeriodPicker name="period_picker" time_type="$(time_type)" config="$(config)"/>
      </BoxSizerHorizontal>)~"},
        {'1', R"~(
      <Spacer/>
      <FlexGridSizer rows="1" columns="4">
        <CheckBox name="fuzzy_start_checkbox" label="$(fuzzy_start_label)"/>
        <CheckBox name="fuzzy_end_checkbox" label="$(fuzzy_end_label)"/>
        <CheckBox name="locked_checkbox" label="$(locked_label)"
                  event_EVT_CHECKBOX="on_locked_checkbox_changed"/>
        <CheckBox name="ends_today_checkbox" label="$(ends_today_label)"/>
      </FlexGridSizer>)~"},
        {'2', R"~(
      <StaticText label="$(text_label)" align="ALIGN_CENTER_VERTICAL"/>
      <TextCtrl name="name"/>)~"},
        {'3', R"~(
      <StaticText label="$(category_label)" align="ALIGN_CENTER_VERTICAL"/>
      <CategoryChoice name="category_choice" chronark="$(db)" allow_add="True"
                      align="ALIGN_LEFT"/>)~"},
        {'4', R"~(
      <StaticText label="$(container_label)" align="ALIGN_CENTER_VERTICAL"/>
      <ContainerChoice name="container_choice" db="$(db)" align="ALIGN_LEFT"
                       event_EVT_CONTAINER_CHANGED="on_container_changed"/>)~"},
        {':', R"~(
      <Spacer/>
      <Notebook name="notebook" proportion="1">
        <DescriptionEditor name="description" notebookLabel="$(description_tab)"
                           editor="$(editor)" proportion="1"/>
        <DescriptionEditor name="labels" notebookLabel="$(labels_tab)" editor="$(editor)"
                           proportion="1"/>
        <IconEditor name="icon" notebookLabel="$(icon_tab)" editor="$(editor)" proportion="1"/>
        <AlertEditor name="alert" notebookLabel="$(alert_tab)" editor="$(editor)"
                     proportion="1"/>
        <HyperlinkEditor name="hyperlink" notebookLabel="$(hyperlink_tab)" editor="$(editor)"
                         proportion="1"/>
        <ProgressEditor name="progress" notebookLabel="$(progress_tab)" editor="$(editor)"
                        proportion="1"/>
        <ColorEditor name="default_color" notebookLabel="$(default_color_tab)"
                     editor="$(editor)" proportion="1"/>
      </Notebook>)~"},
    };
    return rows;
}

constexpr int MIN_WIDTH = 800;

// The editor of the item as the document holds it now: the container editor for a
// container, the event editor for an event; nothing when it is gone or is a milestone,
// which has an editor of its own.
void edit_stored_event(wxWindow* parent, Config& config, MemoryDB& chronark,
                       const std::shared_ptr<Event>& event) {
    // The id is dereferenced just below, so an event without one has to stop here.
    if (!event || !event->has_id()) {
        return;
    }
    // From here on only the looked-up item counts: the caller's pointer served for its id, and the
    // editor gets the stored object.
    auto stored = chronark.find_event_with_id(*event->get_id());
    if (!stored || stored->is_milestone()) {
        return;
    }
    // The container test has to come before the general case, since a container is found by the
    // same lookup and would otherwise open in the event editor.
    if (auto container = std::dynamic_pointer_cast<Container>(stored)) {
        show_dialog([&] {
            return new EditContainerDialog(parent, tr("Edit Container"), chronark, container);
        });
        return;
    }
    show_dialog([&] {
        return new EditEventDialog(parent, config, tr("Edit Event"), chronark, std::nullopt,
                                   std::nullopt, stored);
    });
}

}  // namespace

// Joins the row texts in the order of the keys: "20134:" gives the text row first, then the
// period, the flags, the category, the container and the notebook. A key that is not in the map
// makes at() throw std::out_of_range, and a repeated key would lay out the same control names
// twice.
std::string EditEventDialog::compose_layout(std::string_view tab_order) {
    std::string rows;
    for (const char key : tab_order) {
        rows += row_texts().at(key);
    }
    return replace_all(LAYOUT_TEMPLATE, "$(rows)", rows);
}

// The time type, settings, editor fields and document go in as pointers, not copies, so they have
// to outlive the layout's use of them. The document is taken from the editor fields, which
// therefore must be filled before this call.
Variables EditEventDialog::layout_variables(const TimeType& time_type, const Config& config,
                                            const EditorFields& editor) {
    return {
        {"time_type", Value::object<const TimeType*>(&time_type)},
        {"config", Value::object<const Config*>(&config)},
        {"editor", Value::object<const EditorFields*>(&editor)},
        {"db", Value::object<MemoryDB*>(editor.chronark)},
        {"properties_label", tr("Event Properties")},
        {"add_more_label", tr("Add more events after this one")},
        {"enlarge_label", tr("&Enlarge")},
        {"reduce_label", tr("&Reduce")},
        {"duplicate_label", tr("Save and Duplicate")},
        {"when_label", tr("When:")},
        {"fuzzy_start_label", tr("Fuzzy Start")},
        {"fuzzy_end_label", tr("Fuzzy End")},
        {"locked_label", tr("Locked")},
        {"ends_today_label", tr("Ends today")},
        {"text_label", tr("Text:")},
        {"category_label", tr("Category:")},
        {"container_label", tr("Container:")},
        {"description_tab", tr("Description")},
        {"labels_tab", tr("Labels")},
        {"icon_tab", tr("Icon")},
        {"alert_tab", tr("Alert")},
        {"hyperlink_tab", tr("Hyperlink")},
        {"progress_tab", tr("Progress")},
        {"default_color_tab", tr("Default color")},
    };
}

// Runs before controller_ is constructed, because the header declares operations_ first. That
// works because the actions hold only a reference to the dialog and reach for controller_ when an
// event arrives, not here.
EditEventDialog::Operations::Operations(EditEventDialog& dialog) {
    // Wraps an action that needs no event. The stored handler keeps its own copy of the action, so
    // nothing refers to this local helper once the constructor ends.
    const auto on = [this](const char* name, auto action) {
        operation(name, [action](wxEvent&) { action(); });
    };
    on("on_ok_clicked", [&dialog] { dialog.controller_.on_ok_clicked(); });
    on("on_duplicate", [&dialog] { dialog.controller_.on_duplicate(); });
    on("on_locked_checkbox_changed",
       [&dialog] { dialog.controller_.on_locked_checkbox_changed(); });
    on("on_container_changed", [&dialog] { dialog.controller_.on_container_changed(); });
    on("on_enlarge_click", [&dialog] { dialog.on_enlarge_click(); });
    on("on_reduce_click", [&dialog] { dialog.on_reduce_click(); });
}

// The event is copied into fields_ first, which leaves the parameter free to be moved into on_init
// at the end. The tab order is copied too, so the rows, the growing row and the first focus all
// follow one order even if the setting changes while the dialog is open.
EditEventDialog::EditEventDialog(wxWindow* parent, Config& config, const std::string& title,
                                 MemoryDB& chronark, std::optional<Time> start,
                                 std::optional<Time> end, std::shared_ptr<Event> event)
    : Dialog(parent, title, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      fields_{&chronark, &config, event, start},
      parent_(parent),
      tab_order_(config.event_editor_tab_order()),
      operations_(*this),
      controller_(*this),
      event_repository_(chronark) {
    // Passes the member fields_, not a temporary, because the variables carry its address.
    build(compose_layout(tab_order_), operations_,
          layout_variables(chronark.get_time_type(), config, fields_));
    // Only the description page takes the configured font; when none can be read from the setting,
    // the page keeps its own.
    if (const auto font = deserialize_font(config.event_editor_font())) {
        get<DescriptionEditor>("description").SetFont(*font);
    }
    // Comes before the sizing below, so that the smallest size is measured with the controls as
    // the controller leaves them.
    controller_.on_init(config, chronark.get_time_type(), event_repository_, chronark, start, end,
                        std::move(event));
    // Each key makes one grid row, so the position of ':' in the order is the row index of the
    // notebook: 5 for "01234:", 0 for ":01234". That row takes the spare height. The order has to
    // contain ':' for the index to mean anything.
    get<wxFlexGridSizer>("grid_sizer").AddGrowableRow(tab_order_.find(':'));
    // The first minimum holds the width at 800 and leaves the height free while Fit measures the
    // contents. The fitted size then becomes the minimum, so the user can enlarge the dialog but
    // not squeeze its controls.
    SetMinSize(wxSize(MIN_WIDTH, -1));
    Fit();
    SetMinSize(GetSize());
}

PeriodPickerWindow& EditEventDialog::period_picker() const {
    return get<PeriodPickerWindow>("period_picker");
}

// The id of a data field is also the name of its control. The pages are of different widget types,
// so the control is fetched as a window and cast at run time; the pointer form of the cast allows
// an error that names the page.
BaseEditor& EditEventDialog::page(std::string_view data_id) const {
    auto* page = dynamic_cast<BaseEditor*>(&get<wxWindow>(data_id));
    if (page == nullptr) {
        throw drassel::LayoutError("The page " + std::string(data_id) + " is no data page.");
    }
    return *page;
}

TimePeriod EditEventDialog::GetPeriod() {
    return period_picker().GetValue();
}

void EditEventDialog::SetPeriod(const TimePeriod& period) {
    period_picker().SetValue(period);
}

bool EditEventDialog::GetShowPeriod() {
    return period_picker().GetShowPeriod();
}

void EditEventDialog::SetShowPeriod(bool show) {
    period_picker().SetShowPeriod(show);
}

bool EditEventDialog::GetShowTime() {
    return period_picker().GetShowTime();
}

void EditEventDialog::SetShowTime(bool show) {
    period_picker().SetShowTime(show);
}

void EditEventDialog::DisableTime() {
    period_picker().DisableTime();
}

bool EditEventDialog::GetFuzzyStart() {
    return get<wxCheckBox>("fuzzy_start_checkbox").GetValue();
}

void EditEventDialog::SetFuzzyStart(bool fuzzy) {
    get<wxCheckBox>("fuzzy_start_checkbox").SetValue(fuzzy);
}

bool EditEventDialog::GetFuzzyEnd() {
    return get<wxCheckBox>("fuzzy_end_checkbox").GetValue();
}

void EditEventDialog::SetFuzzyEnd(bool fuzzy) {
    get<wxCheckBox>("fuzzy_end_checkbox").SetValue(fuzzy);
}

bool EditEventDialog::GetLocked() {
    return get<wxCheckBox>("locked_checkbox").GetValue();
}

void EditEventDialog::SetLocked(bool locked) {
    get<wxCheckBox>("locked_checkbox").SetValue(locked);
}

void EditEventDialog::EnableLocked(bool enable) {
    get<wxCheckBox>("locked_checkbox").Enable(enable);
}

bool EditEventDialog::GetEndsToday() {
    return get<wxCheckBox>("ends_today_checkbox").GetValue();
}

void EditEventDialog::SetEndsToday(bool ends_today) {
    get<wxCheckBox>("ends_today_checkbox").SetValue(ends_today);
}

void EditEventDialog::EnableEndsToday(bool enable) {
    get<wxCheckBox>("ends_today_checkbox").Enable(enable);
}

// Trimmed at both ends, so a text of nothing but blanks comes back empty.
std::string EditEventDialog::GetName() {
    return std::string(trim(utf8_text(get<wxTextCtrl>("name").GetValue())));
}

// ChangeValue, unlike SetValue, sends no text event, so filling the field does not look like
// typing.
void EditEventDialog::SetName(const std::string& name) {
    get<wxTextCtrl>("name").ChangeValue(wx_text(name));
}

std::shared_ptr<Category> EditEventDialog::GetCategory() {
    return get<CategoryChoice>("category_choice").GetSelectedCategory();
}

void EditEventDialog::SetCategory(const std::shared_ptr<Category>& category) {
    get<CategoryChoice>("category_choice").Populate(nullptr, category);
}

std::shared_ptr<Container> EditEventDialog::GetContainer() {
    return get<ContainerChoice>("container_choice").GetSelectedContainer();
}

void EditEventDialog::SetContainer(const std::shared_ptr<Container>& container) {
    get<ContainerChoice>("container_choice").Fill(container);
}

// A page without a value answers monostate and is left out, so an empty field shows as a missing
// entry, not as an empty one. With only the icon and the description filled, the result is two
// entries, description first, in page order.
EventDataEntries EditEventDialog::GetEventData() {
    EventDataEntries data;
    for (const auto data_id : DATA_PAGE_ORDER) {
        EventData value = page(data_id).get_data();
        if (!std::holds_alternative<std::monostate>(value)) {
            data.emplace_back(std::string(data_id), std::move(value));
        }
    }
    return data;
}

// Goes through the pages, not the entries: an entry with an id no page has is ignored, and of two
// with the same id the first counts. A page without a value keeps what it shows, so ClearEventData
// is needed to empty it.
void EditEventDialog::SetEventData(const EventDataEntries& data) {
    for (const auto data_id : DATA_PAGE_ORDER) {
        const auto found = std::find_if(data.begin(), data.end(),
                                        [&](const auto& entry) { return entry.first == data_id; });
        if (found != data.end() && !std::holds_alternative<std::monostate>(found->second)) {
            page(data_id).set_data(found->second);
        }
    }
}

void EditEventDialog::ClearEventData() {
    for (const auto data_id : DATA_PAGE_ORDER) {
        page(data_id).clear_data();
    }
}

bool EditEventDialog::HasUnreadableAlertTime() {
    return get<AlertEditor>("alert").has_unreadable_time();
}

// A hidden box counts as unchecked. IsShown asks for the box's own flag, not whether it is on the
// screen, so the answer is also right before the dialog appears.
bool EditEventDialog::IsAddMoreChecked() {
    auto& add_more = get<wxCheckBox>("add_more_checkbox");
    return add_more.IsShown() && add_more.GetValue();
}

// The tick is taken away both when showing and when hiding, so none is carried over. The dialog is
// then laid out and fitted again, because the box gains or gives up its space.
void EditEventDialog::SetShowAddMoreCheckbox(bool show) {
    auto& add_more = get<wxCheckBox>("add_more_checkbox");
    add_more.SetValue(false);
    add_more.Show(show);
    Layout();
    Fit();
}

// The first key of the tab order picks the control, so the order must not be empty. With "2013:4"
// the text field gets the focus; ':' lands in the default case and focuses the notebook.
void EditEventDialog::SetFocusOnFirstControl() {
    switch (tab_order_.front()) {
        case '0':
            period_picker().SetFocus();
            break;
        case '1':
            get<wxCheckBox>("fuzzy_start_checkbox").SetFocus();
            break;
        // The text is selected as well, so that typing replaces it at once.
        case '2': {
            auto& name = get<wxTextCtrl>("name");
            name.SetFocus();
            name.SelectAll();
            break;
        }
        case '3':
        case '4':
            // GTK gives a drop-down the focus only once it is on the screen.
            CallAfter([this] {
                get<wxChoice>(tab_order_.front() == '3' ? "category_choice" : "container_choice")
                    .SetFocus();
            });
            break;
        default:
            get<wxNotebook>("notebook").SetFocus();
            break;
    }
}

// The focus is set after the message, so the user goes on at the field to correct.
void EditEventDialog::DisplayInvalidPeriod(const std::string& message) {
    DisplayErrorMessage(message);
    period_picker().SetFocus();
}

// The alert page may lie behind another tab, and a control on a hidden page cannot usefully take
// the focus, so its page is brought forward first. The check also keeps wxNOT_FOUND, which is -1,
// from turning into a huge index in the cast.
void EditEventDialog::DisplayInvalidAlert(const std::string& message) {
    auto& notebook = get<wxNotebook>("notebook");
    auto& alert = get<AlertEditor>("alert");
    const int index = notebook.FindPage(&alert);
    if (index != wxNOT_FOUND) {
        notebook.SetSelection(static_cast<size_t>(index));
    }
    DisplayErrorMessage(message);
    alert.focus_window().SetFocus();
}

// The new dialog hangs under this editor's parent, not under the editor, so it does not depend on
// the editor's window staying open.
void EditEventDialog::ShowDuplicateEventDialog(const std::shared_ptr<Event>& event) {
    show_dialog([&] { return new DuplicateEventDialog(parent_, *fields_.chronark, event); });
}

// EndModal is valid only while a modal loop runs. Without one just the return code is recorded,
// and the window is neither closed nor hidden.
void EditEventDialog::EndModalOk() {
    if (IsModal()) {
        Dialog::EndModalOk();
    } else {
        SetReturnCode(wxID_OK);
    }
}

// Size and position are saved before anything changes, since on_reduce_click restores them. The
// products come before the division, as 5 / 100 alone would be 0 in whole numbers. A display of
// 1920 by 1080 gives position 96, 54 and size 1728 by 864.
void EditEventDialog::on_enlarge_click() {
    reduced_size_ = GetSize();
    reduced_pos_ = GetPosition();
    const wxRect screen = wxDisplay(0u).GetGeometry();
    SetPosition(wxPoint(screen.width * 5 / 100, screen.height * 5 / 100));
    SetSize(wxSize(screen.width * 90 / 100, screen.height * 80 / 100));
}

// Relies on the values saved by the last on_enlarge_click, so it has to follow one. Whatever the
// user moved or resized in between is dropped.
void EditEventDialog::on_reduce_click() {
    SetPosition(reduced_pos_);
    SetSize(reduced_size_);
}

// No event is passed, so the dialog's default of null applies, which marks a new one. The lambdas
// capture the parameters by reference and so have to run before this function returns.
void open_create_event_editor(EditController& edit_controller, wxWindow* parent, Config& config,
                              MemoryDB& chronark, std::optional<Time> start,
                              std::optional<Time> end) {
    safe_locking(edit_controller, [&] {
        show_dialog([&] {
            return new EditEventDialog(parent, config, tr("Create Event"), chronark, start, end);
        });
    });
}

void open_event_editor(EditController& edit_controller, wxWindow* parent, Config& config,
                       MemoryDB& chronark, const std::shared_ptr<Event>& event) {
    safe_locking(edit_controller, [&] { edit_stored_event(parent, config, chronark, event); });
}

// Settings and document are fetched from the frame inside the callback, not before the gate, so no
// outdated document pointer is carried in. When the frame has no document, nothing opens.
void open_event_editor_for(MainFrame& main_frame, const std::shared_ptr<Event>& event) {
    safe_locking(main_frame.controller(), [&] {
        // The gate may have read the document again.
        if (MemoryDB* chronark = main_frame.chronark()) {
            edit_stored_event(&main_frame, main_frame.config(), *chronark, event);
        }
    });
}

}  // namespace chronark
