#pragma once

#include <array>
#include <string_view>

namespace chronark {

// One radio tool of the document panel's tool bar: its label (also its tooltip, translated
// when shown), its image in the icons folder, and the boolean setting it sets and to what.
struct ToolbarTool {
    std::string_view label;
    std::string_view image;
    std::string_view setting;
    bool value;
};

// Two tools of one radio group, bound to one setting: the first sets it true, the second
// false.
using ToolbarPair = std::array<ToolbarTool, 2>;

// The two pairs from left to right: how texts sit in period-event boxes, and where the
// event line sits in point-event boxes.
const std::array<ToolbarPair, 2>& toolbar_pairs();

// Which tool of the pair is toggled on for the setting's value: 0 for true, 1 for false.
inline int toggled_tool(bool setting_value) {
    return setting_value ? 0 : 1;
}

}  // namespace chronark
