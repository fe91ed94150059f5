/*
 * Clicks and settings work in a circle: a click writes the tool's value to the settings, and a
 * change of the settings runs follow_settings, which shows or hides the bar and presses the
 * matching tool of each pair. The ids are stored in the order of toolbar_pairs(), because
 * follow_settings uses one index for both. Handlers and subscription capture this object, so it
 * must not move or go away while they can run.
 */
#include "wxgui/frames/mainframe/toolbar.h"

#include "config/dotfile.h"
#include "config/paths.h"
#include "frames/mainframe/toolbartools.h"
#include "general/translation.h"
#include "wxgui/utils/bitmaps.h"

#include <wx/toolbar.h>

namespace chronark {

ToolbarCreator::ToolbarCreator(wxWindow* parent, Config& config)
    : parent_(parent), config_(config) {}

wxToolBar* ToolbarCreator::create() {
    tool_bar_ = new wxToolBar(parent_, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTB_HORIZONTAL | wxTB_FLAT);
    bool first = true;
    for (const ToolbarPair& pair : toolbar_pairs()) {
        // Adjacent radio tools form one group, so the separator keeps a choice in one pair from
        // releasing the tool of the other.
        if (!first) {
            tool_bar_->AddSeparator();
        }
        first = false;
        std::pair<int, int> ids;
        for (int index = 0; index < 2; ++index) {
            const ToolbarTool& tool = pair[static_cast<std::size_t>(index)];
            const wxString label = wxString::FromUTF8(tr(tool.label));
            const int id = wxWindow::NewControlId();
            tool_bar_->AddRadioTool(id, label,
                                    load_bitmap(resource_dir(ICONS_DIR) / std::string(tool.image)),
                                    wxNullBitmap, label);
            (index == 0 ? ids.first : ids.second) = id;
            // The tool is captured by copy, so the handler does not depend on the loop's
            // reference.
            tool_bar_->Bind(
                wxEVT_TOOL,
                [this, tool](wxCommandEvent&) { config_.set(tool.setting, tool.value); }, id);
        }
        tool_ids_.push_back(ids);
    }
    tool_bar_->Realize();
    follow_settings();
    subscription_ = config_.listen_for_any([this] { follow_settings(); });
    return tool_bar_;
}

void ToolbarCreator::follow_settings() {
    tool_bar_->Show(config_.show_toolbar());
    parent_->Layout();
    for (std::size_t pair = 0; pair < tool_ids_.size(); ++pair) {
        const bool value = std::get<bool>(config_.get(toolbar_pairs()[pair][0].setting));
        const int id = toggled_tool(value) == 0 ? tool_ids_[pair].first : tool_ids_[pair].second;
        // ToggleTool sends no tool event, so following a setting does not write it again.
        tool_bar_->ToggleTool(id, true);
    }
}

}  // namespace chronark
