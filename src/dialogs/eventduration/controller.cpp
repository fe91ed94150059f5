/*
 * Connects the view of the duration dialog to the measuring functions. on_init fills the view and
 * remembers which category id belongs to each entry; after that recalculate reads the current
 * choices back from the view, filters the events, and shows the measured sum as text. The choices
 * live in the view alone, so each recalculation starts afresh. on_init must come first, because
 * the document and settings pointers are null until then.
 */
#include "dialogs/eventduration/controller.h"

#include "canvas/data/category.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "components/choiceentries.h"
#include "config/dotfile.h"
#include "dialogs/eventduration/measure.h"
#include "general/translation.h"
#include "repositories/dbwrapper.h"
#include "utils/text.h"

#include <algorithm>

namespace chronark {

namespace {

// Whether the category, or one above it, has the name.
bool lies_within(const Category* category, const std::string& name) {
    // An event without a category enters with null and so matches no name.
    for (; category != nullptr; category = category->parent_link()) {
        if (category->get_name() == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string all_categories() {
    return tr("All Categories");
}

void EventsDurationController::on_init(MemoryDB& db, const Config& config,
                                       const std::optional<std::string>& preferred_category) {
    db_ = &db;
    config_ = &config;
    DbWrapperCategoryRepository categories(db);
    const ChoiceEntries choice =
        category_choice_entries(categories.get_tree(nullptr), false, std::nullopt);
    std::vector<std::string> texts;
    category_ids_.clear();
    for (const auto& entry : choice.entries) {
        // The first entry is replaced by "All Categories" and gets no id. The test here runs
        // before the push and the one below after it, so both pick out the same entry, and
        // positions in texts and category_ids_ stay equal.
        texts.push_back(texts.empty() ? all_categories() : entry.text);
        category_ids_.push_back(texts.size() == 1 ? std::nullopt : entry.id);
    }
    view_.PopulateCategories(texts);
    view_.SelectCategory(0);
    view_.SelectPrecision(1);
    view_.SetCopyToClipboard(false);
    view_.SetDurationTypeChoices(db.get_time_type().get_duration_types());
    view_.SetStartTime(std::nullopt);
    view_.SetEndTime(std::nullopt);
    view_.SetUseStartTime(false);
    view_.SetUseEndTime(false);
    view_.EnableStartTime(false);
    view_.EnableEndTime(false);
    if (preferred_category) {
        // The search begins after "All Categories", so a preferred name cannot match that entry.
        // Entry texts are trimmed because the name is compared without surrounding blanks; the
        // first match wins.
        const auto preferred = std::find_if(texts.begin() + 1, texts.end(), [&](const auto& text) {
            return trim(text) == *preferred_category;
        });
        if (preferred != texts.end()) {
            view_.SelectCategory(static_cast<int>(preferred - texts.begin()));
        }
    }
    // Comes last because it reads back the choices set above.
    recalculate();
}

void EventsDurationController::recalculate() {
    const DurationLimits limits{view_.GetStartTime(), view_.GetEndTime()};
    const auto category = chosen_category_name();
    auto items = db_->get_all_events();
    // Without a chosen category nothing is filtered, so events that have no category count too.
    if (category) {
        std::erase_if(items, [&](const auto& item) {
            const auto own = item->get_category();
            return !lies_within(own.get(), *category);
        });
    }
    // Taken once, so that all items that end today are measured up to the same moment.
    const Time now = now_ ? now_() : db_->get_time_type().now();
    const auto divisor = db_->get_time_type().get_duration_divisor(view_.GetDurationType(),
                                                                   config_->workday_length());
    const std::string text =
        duration_text(measure_parts(items, limits, now), divisor, view_.GetPrecision());
    view_.SetDurationResult(text);
    if (view_.GetCopyToClipboard()) {
        clipboard_.put_text(text);
    }
}

void EventsDurationController::on_use_start_period() {
    // The picker must be switched before recalculating, since it gives a time only while enabled.
    view_.EnableStartTime(view_.GetUseStartTime());
    recalculate();
}

void EventsDurationController::on_use_end_period() {
    view_.EnableEndTime(view_.GetUseEndTime());
    recalculate();
}

void EventsDurationController::on_copy() {
    // Copies the text on display without measuring again.
    clipboard_.put_text(view_.GetDurationResult());
}

std::optional<std::string> EventsDurationController::chosen_category_name() const {
    const int index = view_.GetCategoryIndex();
    // The index is checked before it is used, as the view may report a position outside the list.
    if (index < 0 || static_cast<std::size_t>(index) >= category_ids_.size() ||
        !category_ids_[index]) {
        return std::nullopt;
    }
    const auto category = db_->get_category_by_id(*category_ids_[index]);
    // A category that no longer exists gives no name, which recalculate treats as all categories.
    return category ? std::optional(category->get_name()) : std::nullopt;
}

}  // namespace chronark
