#pragma once

#include "canvas/data/base.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace chronark {

// A named colour in the category tree: a wrapper around one immutable category record plus
// the link to its parent category object. Fresh per read, matched by id or value.
class Category : public ItemBase {
  public:
    explicit Category(DbToken db = nullptr, std::optional<Id> id = std::nullopt,
                      std::shared_ptr<const ImmutableCategory> record = nullptr);

    const ImmutableCategory& record() const { return *record_; }

    // A copy bound to the target document (its own when none), without id; it keeps the
    // parent only when it stays in the same document.
    std::shared_ptr<Category> duplicate(const DbToken& target = nullptr) const;
    // Clears the parent; sets name and colour, progress and done colour from the colour,
    // the font colour (black when none is given) and the parent.
    Category& update(const std::string& name, const Color& color,
                     std::optional<Color> font_color = std::nullopt,
                     const std::shared_ptr<Category>& parent = nullptr);
    // Stores the category in "Save category"; ValueError "Unknown parent" for a parent never
    // saved, before the transaction opens.
    void save();
    void delete_item();
    std::shared_ptr<Category> reload() const;

    const std::string& get_name() const { return record_->name; }
    Category& set_name(const std::string& name);
    Color get_color() const { return record_->color; }
    Category& set_color(const Color& color);
    Color get_progress_color() const { return record_->progress_color; }
    Category& set_progress_color(const Color& color);
    Color get_done_color() const { return record_->done_color; }
    Category& set_done_color(const Color& color);
    Color get_font_color() const { return record_->font_color; }
    Category& set_font_color(const Color& color);
    std::shared_ptr<Category> get_parent() const;
    Category& set_parent(const std::shared_ptr<Category>& parent);
    const Category* parent_link() const { return parent_; }

    // "Name", "Color", "Progress Color", "Done Color", "Parent", translated once.
    static const std::vector<std::string>& get_exportable_fields();

    // Equal id, name, the four colours and an equal parent.
    friend bool operator==(const Category& a, const Category& b);
    std::string debug_text() const;

  private:
    template <typename Change>
    Category& change_record(Change&& change) {
        auto copy = std::make_shared<ImmutableCategory>(*record_);
        change(*copy);
        record_ = std::move(copy);
        return *this;
    }

    std::shared_ptr<const ImmutableCategory> record_;
    Category* parent_ = nullptr;
};

// A new list ordered by lower-cased name; equal names keep their order.
std::vector<std::shared_ptr<Category>> sort_categories(
    std::vector<std::shared_ptr<Category>> categories);

}  // namespace chronark
