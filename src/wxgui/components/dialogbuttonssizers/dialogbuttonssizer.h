#pragma once

#include "drassel/components.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace chronark {

// A row of the toolkit's stock dialog buttons at the right end of a dialog. The buttons
// are children of the dialog; a layout finds them under their member names (btn_ok, ...).
class DialogButtonsSizer : public wxBoxSizer, public drassel::ProvidesElements {
  public:
    std::vector<std::pair<std::string, drassel::Created>> provided_elements() const override;

    // Lays the buttons out after a stretchable space, 6 pixels apart; the one at the index
    // becomes the dialog's default button.
    void AddButtons(const std::vector<wxButton*>& buttons,
                    std::optional<std::size_t> default_index);

  protected:
    explicit DialogButtonsSizer(wxWindow* parent);

    // Makes a stock button of the dialog and records it under the member name.
    wxButton* make_button(wxWindowID id, std::string member_name);
    // Close rows: Close is the affirmative button, and Escape and the close box end the
    // dialog as Close does.
    void make_close_the_affirmative_button();

    wxWindow* parent_;

  private:
    std::vector<std::pair<std::string, wxButton*>> members_;
};

}  // namespace chronark
