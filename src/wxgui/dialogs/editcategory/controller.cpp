/*
 * Runs the category editor against an abstract view. on_init takes the given category or a new one
 * and copies its values into the view; on OK the name is checked first for being empty, then for
 * being taken, before save writes the fields into the category and stores it. A refusal is
 * reported through the view and returns before EndModalOk. on_init has to come first, since
 * on_ok_clicked uses the db_ and category_ it sets.
 */
#include "wxgui/dialogs/editcategory/controller.h"

#include "canvas/data/category.h"
#include "canvas/data/memorydb/db.h"
#include "general/errors.h"

#include <utility>

namespace chronark {
namespace {

// What the dialog may change of a category.
struct CategoryFields {
    std::string name;
    Color color;
    Color progress_color;
    Color done_color;
    Color font_color;
    std::shared_ptr<Category> parent;
};

// Values match the struct's members by position, here and in save. Four of them are Colors, so
// swapping two would still compile and exchange the colours.
CategoryFields fields_of(const Category& category) {
    return {category.get_name(),       category.get_color(),      category.get_progress_color(),
            category.get_done_color(), category.get_font_color(), category.get_parent()};
}

void apply(Category& category, const CategoryFields& fields) {
    category.set_name(fields.name)
        .set_color(fields.color)
        .set_progress_color(fields.progress_color)
        .set_done_color(fields.done_color)
        .set_font_color(fields.font_color)
        .set_parent(fields.parent);
}

}  // namespace

EditCategoryDialogController::EditCategoryDialogController(EditCategoryDialogView& view)
    : view_(view) {
    operation("on_ok_clicked", [this](wxEvent&) { on_ok_clicked(); });
}

void EditCategoryDialogController::on_init(MemoryDB& db, std::shared_ptr<Category> category) {
    db_ = &db;
    // Has to precede the move below, which would leave category empty. For a new category the null
    // pointer is passed on as it is.
    view_.PopulateCategories(category);
    category_ = category ? std::move(category) : db.new_category();
    view_.SetName(category_->get_name());
    view_.SetColor(category_->get_color());
    view_.SetProgressColor(category_->get_progress_color());
    view_.SetDoneColor(category_->get_done_color());
    view_.SetFontColor(category_->get_font_color());
    view_.SetParent(category_->get_parent());
}

void EditCategoryDialogController::on_ok_clicked() {
    const std::string name = view_.GetName();
    if (name.empty()) {
        view_.HandleInvalidName(name);
        return;
    }
    if (name_in_use(name)) {
        view_.HandleUsedName(name);
        return;
    }
    try {
        save(name);
    } catch (const ChronarkError& refusal) {
        view_.HandleSaveFailure(refusal.what());
        return;
    }
    view_.EndModalOk();
}

bool EditCategoryDialogController::name_in_use(const std::string& name) {
    for (const auto& stored : db_->get_categories()) {
        // A category may keep its own name: with id 3 it skips itself, but taking the name of id 5
        // counts as used. A new one has no id and is compared with every stored category.
        const bool edited = category_->has_id() && stored->get_id() == category_->get_id();
        if (!edited && stored->get_name() == name) {
            return true;
        }
    }
    return false;
}

void EditCategoryDialogController::save(const std::string& name) {
    const CategoryFields before = fields_of(*category_);
    apply(*category_, {name, view_.GetColor(), view_.GetProgressColor(), view_.GetDoneColor(),
                       view_.GetFontColor(), view_.GetParent()});
    try {
        category_->save();
    } catch (...) {
        // Undone for an exception of any type, although on_ok_clicked turns only a ChronarkError
        // into a message.
        apply(*category_, before);
        throw;
    }
}

}  // namespace chronark
