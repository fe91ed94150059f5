#pragma once

#include "canvas/data/base.h"
#include "canvas/data/item.h"

#include <memory>
#include <optional>
#include <string>

namespace chronark {

// A named, coloured background period: a wrapper around one immutable era record.
class Era : public ItemBase, public ChronarkItem {
  public:
    explicit Era(DbToken db = nullptr, std::optional<Id> id = std::nullopt,
                 std::shared_ptr<const ImmutableEra> record = nullptr);

    const ImmutableEra& record() const { return *record_; }

    // A copy bound to the target document (its own when none), without id.
    std::shared_ptr<Era> duplicate(const DbToken& target = nullptr) const;
    Era& update(const Time& start, const Time& end, std::string_view name,
                const Color& color = DEFAULT_ERA_COLOR);
    void save();
    void delete_item();

    std::string get_name() const { return record_->name.value_or(""); }
    // Stores the name stripped of blanks at both ends.
    Era& set_name(std::string_view name);
    Color get_color() const { return record_->color; }
    Era& set_color(const Color& color);
    bool ends_today() const { return record_->ends_today; }
    void set_ends_today(bool ends_today);

    TimePeriod get_time_period() const override;
    Era& set_time_period(const TimePeriod& period) override;

    // The overlap code 0 to 6 with an era that does not start before this one.
    int overlapping(const Era& other) const;

    // Equal id, period, name and colour.
    friend bool operator==(const Era& a, const Era& b);
    // By start time alone.
    friend bool operator<(const Era& a, const Era& b);
    friend bool operator>(const Era& a, const Era& b) { return b < a; }

  private:
    template <typename Change>
    Era& change_record(Change&& change) {
        auto copy = std::make_shared<ImmutableEra>(*record_);
        change(*copy);
        record_ = std::move(copy);
        return *this;
    }

    std::shared_ptr<const ImmutableEra> record_;
};

}  // namespace chronark
