#pragma once

#include <wx/clrpicker.h>

#include <tuple>

namespace chronark {

// A button that shows its colour and lets the user choose another with the toolkit's
// colour dialog.
class ColourSelect : public wxColourPickerCtrl {
  public:
    explicit ColourSelect(wxWindow* parent, const wxColour& colour = *wxBLACK,
                          const wxSize& size = wxDefaultSize);

    wxColour GetValue() const { return GetColour(); }
    void SetValue(const wxColour& colour) { SetColour(colour); }
    void SetValue(const std::tuple<int, int, int>& rgb);
    // Red, green and blue of 0 to 255; the alpha is dropped.
    std::tuple<int, int, int> GetValueAsRgbTuple() const;
};

}  // namespace chronark
