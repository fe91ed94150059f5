/*
 * Copies a milestone into the view and, on OK, copies the entries back and saves it. on_init must
 * run first, as it makes sure there is a milestone for on_ok_clicked to write to. That same object
 * is changed in place, so milestone() returns it both before and after saving.
 */
#include "dialogs/milestone/controller.h"

#include "canvas/data/memorydb/db.h"
#include "canvas/data/milestone.h"
#include "general/translation.h"

namespace chronark {

void EditMilestoneDialogController::on_init(MemoryDB& db, std::shared_ptr<Milestone> milestone) {
    db_ = &db;
    milestone_ = std::move(milestone);
    if (!milestone_) {
        const Time now = db.get_time_type().now();
        milestone_ = db.new_milestone({.time_period = TimePeriod(now, now), .text = ""});
    }
    view_.SetTime(milestone_->get_time());
    view_.SetColor(milestone_->get_default_color());
    view_.SetDescription(milestone_->get_description());
    view_.SetLable(milestone_->get_text());
    view_.SetCategory(milestone_->get_category());
}

void EditMilestoneDialogController::on_ok_clicked() {
    const std::string description = view_.GetDescription();
    const std::string label = view_.GetLabel();
    const Color colour = view_.GetColour();
    const std::optional<Time> time = view_.GetTime();
    // Checked before the first setter, so a refused time leaves the milestone unchanged and the
    // dialog open.
    if (!time) {
        view_.DisplayErrorMessage(tr("You can't save a milestone with an invalid date/time"));
        return;
    }
    // An empty field is stored as no description rather than as an empty text.
    milestone_->set_description(description.empty() ? std::nullopt
                                                    : std::optional<std::string>(description));
    milestone_->set_text(label);
    milestone_->set_default_color(colour);
    // A milestone is a point in time, so start and end are the same.
    milestone_->set_time_period(TimePeriod(*time, *time));
    milestone_->set_category(view_.GetCategory());
    db_->save_event(milestone_);
    view_.Close();
}

}  // namespace chronark
