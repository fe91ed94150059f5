#pragma once

#include "components/choiceentries.h"
#include "repositories/dbwrapper.h"

#include <wx/choice.h>

#include <functional>
#include <memory>

namespace chronark {

class Category;
class MemoryDB;

// A drop-down of the document's categories as an indented tree after a blank entry for no
// category; with adding allowed, a blank entry and "Add new" follow, which opens the
// category editor and selects the category saved there. The list shows the document as it
// was at the last Populate.
class CategoryChoice : public wxChoice {
  public:
    // Shows the category editor titled "Add Category" for a new category of the document,
    // modally with the choice as parent; answers the category it saved, or nullptr when
    // the user cancelled. It runs inside the edit gate the choice's dialog holds and takes
    // no gate itself.
    using Editor = std::function<std::shared_ptr<Category>(wxWindow& parent, MemoryDB& db)>;
    // Installs the editor every category choice opens (the dialogs' set-up does); answers
    // the one installed before.
    static Editor set_editor(Editor editor);

    CategoryChoice(wxWindow* parent, MemoryDB& chronark, bool allow_add = false,
                   const wxString& name = wxASCII_STR(wxChoiceNameStr));

    // Rebuilds the list without the excluded category and everything below it, then selects
    // `select` as SetSelectedCategory does.
    void Populate(std::shared_ptr<Category> exclude = nullptr,
                  const std::shared_ptr<Category>& select = nullptr);
    // The category of the selected entry, read afresh; nullptr for a blank entry.
    std::shared_ptr<Category> GetSelectedCategory();
    // Selects the category's entry; the blank first entry for nullptr or a category not
    // listed.
    void SetSelectedCategory(const std::shared_ptr<Category>& category);

  private:
    void on_choice(wxCommandEvent& event);
    void add_category();

    MemoryDB& db_;
    DbWrapperCategoryRepository repository_;
    bool allow_add_;
    std::shared_ptr<Category> exclude_;
    ChoiceEntries entries_;
    int current_ = 0;
};

}  // namespace chronark
