/*
 * Adds setting and reading the colour as three plain integers to the toolkit's colour picker.
 */
#include "wxgui/components/colourselect.h"

#include <algorithm>

namespace chronark {

ColourSelect::ColourSelect(wxWindow* parent, const wxColour& colour, const wxSize& size)
    : wxColourPickerCtrl(parent, wxID_ANY, colour, wxDefaultPosition, size) {}

void ColourSelect::SetValue(const std::tuple<int, int, int>& rgb) {
    const auto channel = [](int value) {
        // Clamped before the cast, which would otherwise wrap: 300 becomes 255 rather than 44, and
        // -5 becomes 0 rather than 251.
        return static_cast<unsigned char>(std::clamp(value, 0, 255));
    };
    SetColour(
        wxColour(channel(std::get<0>(rgb)), channel(std::get<1>(rgb)), channel(std::get<2>(rgb))));
}

std::tuple<int, int, int> ColourSelect::GetValueAsRgbTuple() const {
    const wxColour colour = GetColour();
    return {colour.Red(), colour.Green(), colour.Blue()};
}

}  // namespace chronark
