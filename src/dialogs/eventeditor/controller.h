#pragma once

#include "calendar/timevalue.h"
#include "dialogs/eventeditor/eventeditorview.h"

#include <memory>
#include <optional>

namespace chronark {

class Config;
class Container;
class Event;
class EventRepository;
class MemoryDB;
class TimeType;

// The logic of the event editor: fills the dialog for a new or an existing event, keeps the
// "Locked" and "Ends today" boxes enabled or disabled, checks the entries and stores the
// event (moving it into, out of or between containers) in one "Save event" transaction.
class EditEventDialogController {
  public:
    explicit EditEventDialogController(EventEditorView& view) : view_(view) {}

    // The document, repository and settings must outlive the controller.
    void on_init(Config& config, const TimeType& time_type, EventRepository& event_repository,
                 MemoryDB& chronark, std::optional<Time> start, std::optional<Time> end,
                 std::shared_ptr<Event> event);
    void on_ok_clicked();
    void on_duplicate();
    void on_locked_checkbox_changed();
    void on_container_changed();

    // The item edited: the one stored last, none while a new event is entered.
    const std::shared_ptr<Event>& event() const { return event_; }

  private:
    // The period to store, or none after the view has shown why the entries are refused.
    std::optional<TimePeriod> checked_period();
    void store(const TimePeriod& period);
    std::shared_ptr<Event> item_to_store(const TimePeriod& period,
                                         const std::shared_ptr<Container>& container);
    std::shared_ptr<Event> new_subevent(const TimePeriod& period,
                                        const std::shared_ptr<Container>& container);
    std::shared_ptr<Event> new_plain_event(const TimePeriod& period);
    void update_item(Event& item, const TimePeriod& period);
    void remove_old_item();
    void after_save();
    void enable_ends_today();

    EventEditorView& view_;
    Config* config_ = nullptr;
    const TimeType* time_type_ = nullptr;
    EventRepository* event_repository_ = nullptr;
    MemoryDB* chronark_ = nullptr;
    std::shared_ptr<Event> event_;
    bool opened_from_menu_ = false;
    bool done_ = false;
};

}  // namespace chronark
