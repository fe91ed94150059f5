/*
 * Edits the links of an event as a list of addresses, which is split from one string on the way in
 * and joined to one on the way out. As long as url_visible_ is false the page has no value;
 * show_url_panel() sets it together with the panel and the buttons. Below that, the list selection
 * decides what can be done: update_buttons() offers Remove and Test for a selected entry and
 * Append otherwise, and has to run after each change of selection.
 */
#include "wxgui/components/propertyeditors/hyperlinkeditor.h"

#include "components/propertyeditors/hyperlinks.h"
#include "general/translation.h"
#include "utils/text.h"
#include "wxgui/components/guard.h"
#include "wxgui/components/textctrl.h"
#include "wxgui/utils/browser.h"

#include <wx/gbsizer.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

namespace chronark {

HyperlinkEditorGuiCreator::HyperlinkEditorGuiCreator(wxWindow* parent) : wxPanel(parent) {
    auto* sizer = new wxGridBagSizer(5, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    add_ = new wxButton(this, wxID_ADD);
    clear_ = new wxButton(this, wxID_CLEAR);
    append_ = new wxButton(this, wxID_ANY, wx_text(tr("&Append")));
    remove_ = new wxButton(this, wxID_ANY, wx_text(tr("&Remove")));
    test_ = new wxButton(this, wxID_ANY, wx_text(tr("Te&st")));
    for (wxButton* button : {add_, clear_, append_, remove_, test_}) {
        buttons->Add(button);
    }
    add_->SetName("add");
    clear_->SetName("clear");
    append_->SetName("append");
    remove_->SetName("remove");
    test_->SetName("test");
    url_panel_ = new wxPanel(this);
    auto* url_sizer = new wxGridBagSizer(5, 10);
    url_ = new wxTextCtrl(url_panel_, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(300, 20));
    list_ = new wxListBox(url_panel_, wxID_ANY, wxDefaultPosition, wxSize(300, -1), 0, nullptr,
                          wxLB_SINGLE);
    url_sizer->Add(new wxStaticText(url_panel_, wxID_ANY, wx_text(tr("URL:"))), wxGBPosition(0, 0),
                   wxGBSpan(1, 1), wxALIGN_CENTER_VERTICAL);
    url_sizer->Add(url_, wxGBPosition(0, 1), wxGBSpan(1, 9), wxEXPAND | wxALL, 1);
    url_sizer->Add(list_, wxGBPosition(1, 1), wxGBSpan(1, 9), wxEXPAND | wxALL, 1);
    url_->SetName("url");
    list_->SetName("list");
    // Spare space goes to the list's row and, through the outer sizer's growable row and column,
    // to the panel, so the list grows with the page while the buttons keep their height.
    url_sizer->AddGrowableRow(1);
    url_sizer->AddGrowableCol(1);
    url_panel_->SetSizerAndFit(url_sizer);
    sizer->Add(buttons, wxGBPosition(0, 0), wxGBSpan(1, 1));
    sizer->Add(url_panel_, wxGBPosition(1, 0), wxGBSpan(4, 5), wxEXPAND);
    sizer->AddGrowableRow(1);
    sizer->AddGrowableCol(0);
    SetSizerAndFit(sizer);
}

HyperlinkEditor::HyperlinkEditor(wxWindow* parent, const EditorFields& editor)
    : HyperlinkEditorGuiCreator(parent), BaseEditor(editor) {
    // Ties a button to a member function without parameters. The action is captured by value,
    // since the handler lives on after the constructor's locals are gone.
    const auto on = [this](wxButton* button, auto action) {
        button->Bind(wxEVT_BUTTON,
                     [this, action](wxCommandEvent&) { run_guarded([&] { (this->*action)(); }); });
    };
    add_->Bind(wxEVT_BUTTON,
               [this](wxCommandEvent&) { run_guarded([&] { show_url_panel(true); }); });
    clear_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { run_guarded([&] { clear_data(); }); });
    on(append_, &HyperlinkEditor::on_append);
    on(remove_, &HyperlinkEditor::on_remove);
    on(test_, &HyperlinkEditor::on_test);
    list_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { update_buttons(); });
    // Entering the field drops the list selection, so either an address is being typed or an entry
    // is selected, not both. Skip() passes the event on, as the native field needs it for its
    // caret.
    url_->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        list_->SetSelection(wxNOT_FOUND);
        update_buttons();
        event.Skip();
    });
    show_url_panel(false);
}

EventData HyperlinkEditor::get_data() {
    if (!url_visible_) {
        return {};
    }
    std::vector<std::string> entries;
    // Only the list counts: an address still in the text field is not part of the value until it
    // is appended.
    for (unsigned index = 0; index < list_->GetCount(); ++index) {
        entries.push_back(utf8_text(list_->GetString(index)));
    }
    if (auto joined = join_hyperlinks(entries)) {
        return *joined;
    }
    // An open panel gives no value either when join_hyperlinks() returns nothing for the entries.
    return {};
}

void HyperlinkEditor::set_data(const EventData& value) {
    const auto* hyperlinks = std::get_if<std::string>(&value);
    if (hyperlinks == nullptr) {
        show_url_panel(false);
        return;
    }
    const auto parts = split_hyperlinks(*hyperlinks);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Inserting part i at position i keeps the order of the stored string: the first part goes
        // to 0, the next to 1.
        list_->Insert(wx_text(parts[i]), static_cast<unsigned>(i));
    }
    show_url_panel(true);
}

void HyperlinkEditor::clear_data() {
    url_->ChangeValue(wxEmptyString);
    list_->Clear();
    show_url_panel(false);
}

// Switches the page between "no value" and an editable list. It leaves the entries alone, so
// hiding the panel does not empty the list; clear_data() does that itself.
void HyperlinkEditor::show_url_panel(bool show) {
    url_visible_ = show;
    url_panel_->Show(show);
    add_->Enable(!show);
    clear_->Enable(show);
    append_->Enable(show);
    Layout();
    // A selection set from code sends no wxEVT_LISTBOX, so the buttons have to be updated by hand
    // afterwards.
    list_->SetSelection(wxNOT_FOUND);
    update_buttons();
    // The focus moves last, because a field in a hidden panel cannot take it.
    if (show) {
        url_->SetFocus();
    }
}

void HyperlinkEditor::update_buttons() {
    const bool selected = list_->GetSelection() != wxNOT_FOUND;
    remove_->Enable(selected);
    test_->Enable(selected);
    // The test of url_visible_ is needed because nothing is selected in a hidden panel either, and
    // Append would otherwise be enabled there.
    append_->Enable(!selected && url_visible_);
}

void HyperlinkEditor::on_append() {
    const wxString text = url_->GetValue();
    // Trimming serves the test alone: a blank field adds nothing, while other text goes to the
    // list as typed.
    if (!trim(utf8_text(text)).empty()) {
        list_->Append(text);
        url_->ChangeValue(wxEmptyString);
        update_buttons();
    }
    // The focus returns to the field in both cases, so the next address can be typed at once.
    url_->SetFocus();
}

void HyperlinkEditor::on_remove() {
    const int selection = list_->GetSelection();
    // wxNOT_FOUND is -1, which the cast to unsigned would turn into a huge index, so it must be
    // ruled out first.
    if (selection != wxNOT_FOUND) {
        list_->Delete(static_cast<unsigned>(selection));
    }
    url_->SetFocus();
    // The deleted entry was the selected one, so Remove and Test have to be brought in line with
    // what is selected now, without relying on the focus event.
    update_buttons();
}

void HyperlinkEditor::on_test() {
    const int selection = list_->GetSelection();
    if (selection == wxNOT_FOUND) {
        return;
    }
    const std::string address = utf8_text(list_->GetString(static_cast<unsigned>(selection)));
    // An empty entry opens nothing. Other entries are handed over just as they stand in the list.
    if (!address.empty()) {
        open_address_in_browser(address, this);
    }
}

}  // namespace chronark
