#pragma once

#include "calendar/timetype.h"
#include "calendar/timevalue.h"
#include "canvas/data/color.h"
#include "canvas/data/timeperiod.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace chronark {

class Category;
class Container;
class Event;
class MemoryDB;

// Builds a tutorial document: holds the new document, the tutorial period (30 units from
// the variant's start) and the last two categories added. Each operation saves what it
// makes at once. A variant supplies the calendar and calls init() at the end of its own
// construction. get_db hands the document over; the builder is done then.
class TutorialChronarkCreator {
  public:
    virtual ~TutorialChronarkCreator();
    TutorialChronarkCreator(const TutorialChronarkCreator&) = delete;
    TutorialChronarkCreator& operator=(const TutorialChronarkCreator&) = delete;

    virtual std::unique_ptr<TimeType> get_time_type() const = 0;
    // The start and end of the tutorial period.
    virtual std::pair<Time, Time> get_start_end() const = 0;
    // A length of the given number of units.
    virtual Delta get_delta(int units) const = 0;

    // The parent is the category added last when the flag is set, else none.
    void add_category(const std::string& name, const Color& color, const Color& font_color,
                      bool make_last_added_parent = false);
    void add_milestone(int at, const std::string& description, const std::string& label);
    void add_era(int from, int to, const std::string& name);
    // In the category added last, with the default colour; a point when `to` is nothing.
    std::shared_ptr<Event> add_event(const std::string& text, const std::string& description,
                                     int from, std::optional<int> to = std::nullopt,
                                     std::optional<std::string> hyperlink = std::nullopt);
    // In the category added before the last one; the description is not used.
    std::shared_ptr<Container> add_container(const std::string& text,
                                             const std::string& description, int from,
                                             std::optional<int> to = std::nullopt);
    // In the category added last, placed by the container's strategy.
    void add_subevent(const std::shared_ptr<Container>& container, const std::string& text,
                      const std::string& description, int from,
                      std::optional<int> to = std::nullopt,
                      std::optional<std::string> hyperlink = std::nullopt);
    // The document with an empty history.
    std::unique_ptr<MemoryDB> get_db();

  protected:
    TutorialChronarkCreator();
    // Sets the variant's calendar and stores the tutorial period as the displayed period.
    void init();

  private:
    Time at(int units) const;
    TimePeriod period(int from, std::optional<int> to) const;

    std::unique_ptr<MemoryDB> db_;
    std::optional<Time> start_;
    std::optional<Time> end_;
    std::shared_ptr<Category> last_category_;
    std::shared_ptr<Category> previous_category_;
};

// The Gregorian tutorial: from midnight on the first day of the current month, in days.
class GregorianTutorialChronarkCreator final : public TutorialChronarkCreator {
  public:
    GregorianTutorialChronarkCreator() { init(); }

    std::unique_ptr<TimeType> get_time_type() const override;
    std::pair<Time, Time> get_start_end() const override;
    Delta get_delta(int units) const override;
};

// The numeric tutorial: from 0, in units of 1.
class NumericTutorialChronarkCreator final : public TutorialChronarkCreator {
  public:
    NumericTutorialChronarkCreator() { init(); }

    std::unique_ptr<TimeType> get_time_type() const override;
    std::pair<Time, Time> get_start_end() const override;
    Delta get_delta(int units) const override;
};

// Adds the tutorial's milestones, era, categories, events and container and answers the
// document.
std::unique_ptr<MemoryDB> create_in_memory_tutorial_db(TutorialChronarkCreator& creator);
std::unique_ptr<MemoryDB> create_in_memory_gregorian_tutorial_db();
std::unique_ptr<MemoryDB> create_in_memory_numeric_tutorial_db();

}  // namespace chronark
