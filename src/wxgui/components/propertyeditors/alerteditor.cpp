/*
 * Builds the alert page and trades its value with the event editor. The flag input_visible_
 * decides whether there is an alert: show_input() sets it together with the panel and the buttons,
 * get_data() gives no value while it is false, and set_data() turns it on for an alert. Add merely
 * opens the panel on the time and text already in it, so the constructor and clear_data() reset
 * both before they hide it.
 */
#include "wxgui/components/propertyeditors/alerteditor.h"

#include "canvas/data/memorydb/db.h"
#include "general/translation.h"
#include "wxgui/components/guard.h"
#include "wxgui/components/pickerregistry.h"
#include "wxgui/components/textctrl.h"

#include <wx/gbsizer.h>
#include <wx/stattext.h>

namespace chronark {

AlertEditorGuiCreator::AlertEditorGuiCreator(wxWindow* parent, const EditorFields& editor)
    : wxPanel(parent) {
    auto* sizer = new wxGridBagSizer(5, 5);
    add_ = new wxButton(this, wxID_ADD);
    clear_ = new wxButton(this, wxID_CLEAR);
    input_panel_ = new wxPanel(this);
    auto* input_sizer = new wxGridBagSizer(5, 10);
    TimePickerOptions options;
    options.config = editor.config;
    // Both pointers of the editor's fields must be set by now: chronark is dereferenced here, and
    // a date calendar's picker throws std::invalid_argument without the settings.
    time_picker_ = create_time_picker(input_panel_, editor.chronark->get_time_type(), options);
    text_ = new wxTextCtrl(input_panel_, wxID_ANY, wxEmptyString, wxDefaultPosition,
                           wxSize(300, 80), wxTE_MULTILINE);
    input_sizer->Add(new wxStaticText(input_panel_, wxID_ANY, wx_text(tr("When:"))),
                     wxGBPosition(0, 0), wxGBSpan(1, 1), wxALIGN_CENTER_VERTICAL);
    input_sizer->Add(time_picker_, wxGBPosition(0, 1), wxGBSpan(1, 3));
    input_sizer->Add(new wxStaticText(input_panel_, wxID_ANY, wx_text(tr("Text:"))),
                     wxGBPosition(1, 0), wxGBSpan(1, 1));
    input_sizer->Add(text_, wxGBPosition(1, 1), wxGBSpan(1, 9));
    input_panel_->SetSizerAndFit(input_sizer);
    add_->SetName("add");
    clear_->SetName("clear");
    text_->SetName("alert_text");
    time_picker_->SetName("time_picker");
    sizer->Add(add_, wxGBPosition(0, 0), wxGBSpan(1, 1));
    sizer->Add(clear_, wxGBPosition(0, 1), wxGBSpan(1, 1));
    sizer->Add(input_panel_, wxGBPosition(1, 0), wxGBSpan(4, 5));
    SetSizerAndFit(sizer);
}

// The controls are built before BaseEditor, so the first base is given the fields directly and
// cannot use editor_. That member is a reference, so the caller's EditorFields must outlive the
// page.
AlertEditor::AlertEditor(wxWindow* parent, const EditorFields& editor)
    : AlertEditorGuiCreator(parent, editor), BaseEditor(editor) {
    add_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { run_guarded([&] { show_input(true); }); });
    clear_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { run_guarded([&] { clear_data(); }); });
    set_initial_time();
    text_->ChangeValue(wxEmptyString);
    show_input(false);
}

// Takes the start of the event being edited, or for a new event the time the editor was opened
// with. If that is none as well, the picker falls back to its own default.
void AlertEditor::set_initial_time() {
    if (editor_.event) {
        time_picker_->set_value(editor_.event->get_time_period().start_time());
    } else {
        time_picker_->set_value(editor_.start);
    }
}

EventData AlertEditor::get_data() {
    if (!input_visible_) {
        return {};
    }
    const auto time = time_picker_->get_value();
    // An unreadable time gives the same result as a hidden panel. has_unreadable_time() tells the
    // two apart, so it has to be asked before this result is taken as "no alert".
    if (!time) {
        return {};
    }
    return Alert{*time, utf8_text(text_->GetValue())};
}

bool AlertEditor::has_unreadable_time() const {
    return input_visible_ && !time_picker_->get_value();
}

void AlertEditor::set_data(const EventData& value) {
    if (const auto* alert = std::get_if<Alert>(&value)) {
        time_picker_->set_value(alert->time);
        text_->ChangeValue(wx_text(alert->text));
        show_input(true);
    } else {
        show_input(false);
    }
}

void AlertEditor::clear_data() {
    set_initial_time();
    text_->ChangeValue(wxEmptyString);
    show_input(false);
}

// Keeps the flag, the panel and the buttons in step. Showing or hiding the panel elsewhere would
// let get_data() report an alert that is not on display, or drop one that is. Exactly one of Add
// and Clear is enabled at a time.
void AlertEditor::show_input(bool show) {
    input_visible_ = show;
    input_panel_->Show(show);
    add_->Enable(!show);
    clear_->Enable(show);
    Layout();
}

}  // namespace chronark
