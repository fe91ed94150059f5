#pragma once

#include "components/choiceentries.h"
#include "drassel/components.h"

#include <wx/choice.h>

#include <functional>
#include <memory>

namespace chronark {

class Container;
class MemoryDB;

// Posted to a ContainerChoice, queued, on every selection of a container or of no
// container; not a command event, so it is bound on the choice itself.
class ContainerChangedEvent : public wxEvent {
  public:
    explicit ContainerChangedEvent(int id = wxID_ANY);
    wxEvent* Clone() const override { return new ContainerChangedEvent(*this); }
};

// A drop-down of the document's containers after a blank entry for no container, ending
// with a blank entry and "Add new", which opens the container editor. A new container
// handed back by the editor is listed first until it is stored. The list shows the
// document as it was at the last Fill.
class ContainerChoice : public wxChoice, public drassel::PublishesEvents {
  public:
    static const wxEventTypeTag<ContainerChangedEvent> EVT_CONTAINER_CHANGED;

    // Shows the container editor titled "Add Container" for a new container of the
    // document, modally with the choice as parent; answers the new container, not stored,
    // or nullptr when the user cancelled. It runs inside the edit gate the choice's dialog
    // holds and takes no gate itself.
    using Editor = std::function<std::shared_ptr<Container>(wxWindow& parent, MemoryDB& db)>;
    // Installs the editor every container choice opens (the dialogs' set-up does); answers
    // the one installed before.
    static Editor set_editor(Editor editor);

    ContainerChoice(wxWindow* parent, MemoryDB& db,
                    const wxString& name = wxASCII_STR(wxChoiceNameStr));

    // Rebuilds the list and selects the container (the blank entry for nullptr); posts
    // exactly one container-changed event.
    void Fill(const std::shared_ptr<Container>& select);
    // The container of the selected entry: read afresh when it is stored, the editor's own
    // object when it is not; nullptr for a blank entry.
    std::shared_ptr<Container> GetSelectedContainer();

    std::optional<wxEventType> published_event(std::string_view binder) const override;

  private:
    void on_choice(wxCommandEvent& event);
    void add_container();
    void post_changed();

    MemoryDB& db_;
    ChoiceEntries entries_;
    // The container listed first that the document does not hold yet.
    std::shared_ptr<Container> unsaved_;
    int current_ = 0;
};

}  // namespace chronark
