#include "wxgui/frames/mainframe/chronarkpanel.h"

#include "canvas/backgrounddrawers/defaultbgdrawer.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/eventboxdrawers/defaulteventboxdrawer.h"
#include "config/dotfile.h"
#include "frames/mainframe/appearanceupdate.h"
#include "general/translation.h"
#include "wxgui/canvas/dcsurface.h"
#include "wxgui/components/messagebar.h"
#include "wxgui/utils/messages.h"

#include <wx/dcbuffer.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/splitter.h>
#include <wx/toolbar.h>

#include <algorithm>

namespace chronark {

ChronarkPanel::ChronarkPanel(wxWindow* parent, Config& config, RedrawnHandler on_redrawn)
    : wxPanel(parent),
      config_(config),
      on_redrawn_(std::move(on_redrawn)),
      drawer_(std::make_unique<DefaultDrawingAlgorithm>()),
      paint_guard_(std::make_unique<PaintGuard>(
          [this](const std::string& message) { display_error_message(message, this); })),
      sidebar_width_(config.sidebar_width()),
      toolbar_creator_(this, config) {
    tool_bar_ = toolbar_creator_.create();
    message_bar_ = new MessageBar(this);
    message_bar_->Hide();
    divider_line_slider_ = new wxSlider(this, wxID_ANY, 50, 0, 100, wxDefaultPosition,
                                        wxDefaultSize, wxSL_VERTICAL | wxSL_LEFT | wxSL_LABELS);
    divider_line_slider_->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) {
        SetDividerPosition(divider_line_slider_->GetValue());
    });
    divider_line_slider_->Bind(wxEVT_CONTEXT_MENU,
                               [this](wxContextMenuEvent&) { show_slider_menu(); });
    splitter_ =
        new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_LIVE_UPDATE);
    splitter_->SetMinimumPaneSize(50);
    splitter_->Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, [this](wxSplitterEvent& event) {
        if (IsShown()) {
            sidebar_width_ = event.GetSashPosition();
        }
        event.Skip();
    });
    sidebar_ = new wxPanel(splitter_, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                           "sidebar");
    canvas_ = new wxPanel(splitter_, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                          wxTAB_TRAVERSAL | wxWANTS_CHARS, "canvas");
    canvas_->SetBackgroundColour(*wxWHITE);
    canvas_->SetBackgroundStyle(wxBG_STYLE_PAINT);
    canvas_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { paint_canvas(); });
    canvas_->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Redraw();
        event.Skip();
    });
    drawer_->set_event_box_drawer(std::make_shared<DefaultEventBoxDrawer>());
    drawer_->set_background_drawer(std::make_shared<DefaultBackgroundDrawer>());
    splitter_->Initialize(canvas_);
    SetDividerPosition(config.divider_line_slider_pos());

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(splitter_, 1, wxEXPAND);
    row->Add(divider_line_slider_, 0, wxEXPAND);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(tool_bar_, 0, wxEXPAND);
    sizer->Add(message_bar_, 0, wxEXPAND);
    sizer->Add(row, 1, wxEXPAND);
    SetSizer(sizer);

    settings_subscriptions_.push_back(config.listen_for(std::string("show_sidebar"), [this] {
        if (config_.show_sidebar()) {
            show_sidebar();
        } else {
            hide_sidebar();
        }
    }));
    settings_subscriptions_.push_back(
        config.listen_for(std::string("show_legend"), [this] { Redraw(); }));
    settings_subscriptions_.push_back(
        config.listen_for_any([this] { update_appearance(config_, appearance_); }));
    update_appearance(config_, appearance_);
}

ChronarkPanel::~ChronarkPanel() = default;

void ChronarkPanel::Activated() {
    if (config_.show_sidebar()) {
        show_sidebar();
    }
}

void ChronarkPanel::SetChronark(MemoryDB* document) {
    document_ = document;
    document_subscription_ = Subscription();
    if (document_ == nullptr) {
        canvas_->Disable();
        return;
    }
    document_->load_view_properties(view_properties_);
    if (!view_properties_.get_displayed_period()) {
        view_properties_.set_displayed_period(document_->get_time_type().get_default_time_period());
    }
    document_subscription_ = document_->listen_for_any([this] { show_document_messages(); });
    show_document_messages();
    canvas_->Enable();
    Redraw();
}

void ChronarkPanel::Redraw() {
    canvas_->Refresh();
}

void ChronarkPanel::paint_canvas() {
    wxAutoBufferedPaintDC dc(canvas_);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (document_ == nullptr || !view_properties_.get_displayed_period()) {
        return;
    }
    const bool painted = paint_guard_->paint([this, &dc] {
        WxTextMeasurer measurer;
        WxDcSurface surface(dc, &measurer);
        drawer_->draw(surface, *document_, view_properties_, appearance_);
    });
    if (painted && on_redrawn_) {
        on_redrawn_(drawer_->get_hidden_event_count());
    }
}

void ChronarkPanel::SetDividerPosition(int percent) {
    const int clamped = std::clamp(percent, 0, 100);
    view_properties_.set_divider_position(clamped / 100.0);
    divider_line_slider_->SetValue(clamped);
    config_.set("divider_line_slider_pos", clamped);
    Redraw();
}

int ChronarkPanel::GetDividerPosition() const {
    return static_cast<int>(view_properties_.divider_position() * 100 + 0.5);
}

void ChronarkPanel::show_sidebar() {
    if (!splitter_->IsSplit()) {
        splitter_->SplitVertically(sidebar_, canvas_, sidebar_width_);
    }
    splitter_->SetSashPosition(sidebar_width_);
    splitter_->SetMinimumPaneSize(std::max(50, sidebar_->GetBestSize().GetWidth()));
}

void ChronarkPanel::hide_sidebar() {
    if (splitter_->IsSplit()) {
        splitter_->Unsplit(sidebar_);
    }
}

void ChronarkPanel::show_document_messages() {
    if (document_->is_read_only()) {
        message_bar_->ShowInformationMessage(
            tr("This chronark is read-only.") + "\n" +
            tr("To edit this chronark, save it to a new file: File -> Save As."));
    } else if (!document_->is_saved()) {
        message_bar_->ShowWarningMessage(
            tr("This chronark is not being saved.") + "\n" +
            tr("To save this chronark, save it to a new file: File -> Save As."));
    } else {
        message_bar_->ShowNoMessage();
    }
    Layout();
}

void ChronarkPanel::show_slider_menu() {
    wxMenu menu;
    const int center = wxWindow::NewControlId();
    menu.Append(center, wxString::FromUTF8(tr("Center")));
    menu.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { SetDividerPosition(50); }, center);
    PopupMenu(&menu);
}

}  // namespace chronark
