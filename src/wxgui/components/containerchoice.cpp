/*
 * Turns the document's containers into choice entries and reports selections as queued events.
 * Fill builds the entries, remembers an unsaved container and posts a change; a user's pick goes
 * through on_choice, where take_pick decides whether to post a change, open the installed editor,
 * or both. A container made in the editor comes back through Fill, so both paths end in
 * post_changed.
 */
#include "wxgui/components/containerchoice.h"

#include "canvas/data/container.h"
#include "canvas/data/memorydb/db.h"
#include "wxgui/components/choiceentrydata.h"
#include "wxgui/utils/failures.h"

#include <utility>

namespace chronark {
namespace {

// Built on first use, so an editor can be installed before any choice exists; all choices share
// it.
ContainerChoice::Editor& installed_editor() {
    static ContainerChoice::Editor editor;
    return editor;
}

}  // namespace

const wxEventTypeTag<ContainerChangedEvent> ContainerChoice::EVT_CONTAINER_CHANGED(
    wxNewEventType());

ContainerChangedEvent::ContainerChangedEvent(int id)
    : wxEvent(id, ContainerChoice::EVT_CONTAINER_CHANGED) {}

ContainerChoice::Editor ContainerChoice::set_editor(Editor editor) {
    return std::exchange(installed_editor(), std::move(editor));
}

ContainerChoice::ContainerChoice(wxWindow* parent, MemoryDB& db, const wxString& name)
    : wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
               wxDefaultValidator, name),
      db_(db) {
    Bind(wxEVT_CHOICE, &ContainerChoice::on_choice, this);
}

void ContainerChoice::Fill(const std::shared_ptr<Container>& select) {
    entries_ = container_choice_entries(db_.get_containers(), select);
    // Entry 0 is the blank one, so an unsaved container can only stand at index 1.
    const bool listed_unsaved =
        entries_.entries.size() > 1 && entries_.entries[1].kind == ChoiceEntry::Kind::unsaved;
    unsaved_ = listed_unsaved ? select : nullptr;
    show_choice_entries(*this, entries_);
    current_ = entries_.selected;
    post_changed();
}

std::shared_ptr<Container> ContainerChoice::GetSelectedContainer() {
    const ChoiceEntry* entry = choice_entry_at(*this, GetSelection());
    if (entry == nullptr) {
        return nullptr;
    }
    if (entry->kind == ChoiceEntry::Kind::unsaved) {
        return unsaved_;
    }
    if (entry->kind != ChoiceEntry::Kind::item || !entry->id) {
        return nullptr;
    }
    // Looked up by id on each call; an event that is not a Container gives nullptr.
    return std::dynamic_pointer_cast<Container>(db_.find_event_with_id(*entry->id));
}

std::optional<wxEventType> ContainerChoice::published_event(std::string_view binder) const {
    if (binder == "EVT_CONTAINER_CHANGED") {
        return EVT_CONTAINER_CHANGED;
    }
    return std::nullopt;
}

void ContainerChoice::on_choice(wxCommandEvent& event) {
    run_guarded([&] {
        const ChoicePick pick = take_pick(*this, entries_, current_, event.GetSelection());
        if (pick.changed) {
            post_changed();
        }
        if (pick.open_editor) {
            add_container();
        }
    });
}

void ContainerChoice::add_container() {
    const Editor& editor = installed_editor();
    if (!editor) {
        return;
    }
    // Fill posts the change itself, so nothing more is posted here; a cancelled editor leaves the
    // list alone.
    if (auto added = editor(*this, db_)) {
        Fill(added);
    }
}

void ContainerChoice::post_changed() {
    // wxQueueEvent takes ownership of the event, so it must be on the heap and is not deleted
    // here.
    auto* changed = new ContainerChangedEvent(GetId());
    changed->SetEventObject(this);
    wxQueueEvent(this, changed);
}

}  // namespace chronark
