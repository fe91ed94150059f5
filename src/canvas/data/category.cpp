/*
 * Edits, stores, compares and sorts categories, each holding a shared immutable record and a bare
 * link to its parent object. The setters swap in a changed copy of the record, so duplicates that
 * share the old one are unaffected. Parent changes touch only the link, and save() turns that link
 * into the record's parent id, so a parent must have its id before its child is saved.
 */
#include "canvas/data/category.h"

#include "canvas/data/memorydb/db.h"
#include "canvas/data/textutils.h"
#include "canvas/drawing/drawers/drawers.h"
#include "general/translation.h"

#include <algorithm>

namespace chronark {

Category::Category(DbToken db, std::optional<Id> id,
                   std::shared_ptr<const ImmutableCategory> record)
    : ItemBase(std::move(db), id),
      record_(record ? std::move(record) : std::make_shared<const ImmutableCategory>()) {}

std::shared_ptr<Category> Category::duplicate(const DbToken& target) const {
    // Without a target the copy stays in this document. The parent object belongs to one document,
    // so the link is carried over only if the tokens match.
    const DbToken& document = target ? target : db_token();
    auto copy = ItemArena::make<Category>(document, std::nullopt, record_);
    if (document == db_token() && parent_ != nullptr) {
        copy->set_parent(get_parent());
    }
    return copy;
}

Category& Category::update(const std::string& name, const Color& color,
                           std::optional<Color> font_color,
                           const std::shared_ptr<Category>& parent) {
    parent_ = nullptr;
    // The leading qualifier is needed: inside the class the plain name would find the member
    // getter, which takes no argument.
    const Color progress = ::chronark::get_progress_color(color);
    change_record([&](ImmutableCategory& record) {
        record.name = name;
        record.color = color;
        record.progress_color = progress;
        record.done_color = progress;
        record.font_color = font_color.value_or(Color{0, 0, 0});
    });
    // With no parent given this leaves the link cleared, so an update that omits the parent makes
    // the category a root.
    return set_parent(parent);
}

void Category::save() {
    MemoryDB& document = checked_db();
    auto record = std::make_shared<ImmutableCategory>(*record_);
    if (parent_ != nullptr) {
        // The record refers to the parent by id alone, so a parent without one could not be found
        // again.
        if (!parent_->has_id()) {
            throw ValueError("Unknown parent");
        }
        record->parent_id = parent_->get_id();
    } else {
        // The old record may still name a parent that has since been unlinked.
        record->parent_id.reset();
    }
    record_ = std::move(record);
    document.transact("Save category",
                      [&](ValueUpdater& updater) { updater.save_category(record_, ensure_id()); });
}

void Category::delete_item() {
    checked_db().transact("Delete category",
                          [&](ValueUpdater& updater) { updater.delete_category(get_id()); });
    // Reached only if the transaction did not throw, so a failed delete keeps the id. After a
    // successful one, a later save() draws a new id.
    set_id(std::nullopt);
}

std::shared_ptr<Category> Category::reload() const {
    const auto id = get_id();
    // A category without an id gives null before the document is asked for, so an unbound one does
    // not throw here.
    return id ? checked_db().get_category_by_id(*id) : nullptr;
}

Category& Category::set_name(const std::string& name) {
    return change_record([&](ImmutableCategory& record) { record.name = name; });
}
Category& Category::set_color(const Color& color) {
    return change_record([&](ImmutableCategory& record) { record.color = color; });
}
Category& Category::set_progress_color(const Color& color) {
    return change_record([&](ImmutableCategory& record) { record.progress_color = color; });
}
Category& Category::set_done_color(const Color& color) {
    return change_record([&](ImmutableCategory& record) { record.done_color = color; });
}
Category& Category::set_font_color(const Color& color) {
    return change_record([&](ImmutableCategory& record) { record.font_color = color; });
}

std::shared_ptr<Category> Category::get_parent() const {
    // The handle shares ownership of the whole item group, not of the parent alone; a missing
    // parent gives null.
    return ItemArena::handle(parent_);
}

Category& Category::set_parent(const std::shared_ptr<Category>& parent) {
    if (parent) {
        // The link holds no count of its own, so both objects must be in one group before it is
        // set.
        ItemArena::join(*this, *parent);
    }
    parent_ = parent.get();
    return *this;
}

const std::vector<std::string>& Category::get_exportable_fields() {
    static const std::vector<std::string> fields = [] {
        std::vector<std::string> names;
        for (const char* name : {tr_noop("Name"), tr_noop("Color"), tr_noop("Progress Color"),
                                 tr_noop("Done Color"), tr_noop("Parent")}) {
            names.push_back(tr(name));
        }
        return names;
    }();
    return fields;
}

bool operator==(const Category& a, const Category& b) {
    if (&a == &b) {
        return true;
    }
    // Parents match as the same object or, failing that, by value, which repeats the comparison up
    // the tree. One missing parent against a present one is unequal.
    const bool same_parent =
        a.parent_ == b.parent_ ||
        (a.parent_ != nullptr && b.parent_ != nullptr && *a.parent_ == *b.parent_);
    return a.get_id() == b.get_id() && a.get_name() == b.get_name() &&
           a.get_color() == b.get_color() && a.get_progress_color() == b.get_progress_color() &&
           a.get_done_color() == b.get_done_color() && a.get_font_color() == b.get_font_color() &&
           same_parent;
}

std::string Category::debug_text() const {
    const auto id = get_id();
    return "Category<id=" + (id ? std::to_string(*id) : std::string("None")) +
           ", name=" + quoted_text(get_name()) + ", color=" + get_color().debug_text() +
           ", font_color=" + get_font_color().debug_text() + ">";
}

std::vector<std::shared_ptr<Category>> sort_categories(
    std::vector<std::shared_ptr<Category>> categories) {
    std::vector<std::pair<std::string, std::shared_ptr<Category>>> keyed;
    keyed.reserve(categories.size());
    for (auto& category : categories) {
        // std::move is only a cast here, so the name is still read before the pair takes over the
        // handle.
        keyed.emplace_back(unicode_lower(category->get_name()), std::move(category));
    }
    // Comparing the key alone keeps ties in input order: "b", "A", "a" becomes "A", "a", "b".
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<Category>> result;
    for (auto& [key, category] : keyed) {
        result.push_back(std::move(category));
    }
    return result;
}

}  // namespace chronark
