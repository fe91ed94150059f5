/*
 * Assembles the document area of the main window and keeps its parts in step. Settings changes
 * arrive through subscriptions and restyle or redraw the canvas, or show and hide the sidebar.
 * Canvas events flow the other way, to the slider, the stored divider position, the status bar and
 * the menus. The canvas and its command bindings are built once and stay, while the document and
 * its subscription are replaced by SetChronark.
 */
#include "wxgui/frames/mainframe/chronarkpanel.h"

#include "canvas/data/memorydb/db.h"
#include "canvas/eventboxdrawers/defaulteventboxdrawer.h"
#include "canvas/input/inputstates.h"
#include "config/dotfile.h"
#include "frames/mainframe/appearanceupdate.h"
#include "frames/mainframe/statusfields.h"
#include "general/translation.h"
#include "plugin/plugins/eventboxdrawers/eventboxdrawers.h"
#include "wxgui/canvas/filedroptarget.h"
#include "wxgui/canvas/maincanvas.h"
#include "wxgui/components/messagebar.h"
#include "wxgui/frames/mainframe/canvascommandbindings.h"
#include "wxgui/frames/mainframe/framecanvashost.h"
#include "wxgui/frames/mainframe/mainframe.h"
#include "wxgui/frames/mainframe/sidebarstandin.h"
#include "wxgui/utils/failures.h"

#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/splitter.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <cmath>

namespace chronark {

// The canvas host is built before the input host, which takes a reference to it, and both exist
// before create_canvas hands them to the canvas.
ChronarkPanel::ChronarkPanel(wxWindow* parent, MainFrame& main_frame)
    : wxPanel(parent),
      main_frame_(main_frame),
      config_(main_frame.config()),
      canvas_host_(std::make_unique<FrameCanvasHost>(main_frame)),
      input_host_(std::make_unique<FrameInputHost>(main_frame, *canvas_host_)),
      sidebar_width_(config_.sidebar_width()),
      toolbar_creator_(this, config_) {
    tool_bar_ = toolbar_creator_.create();
    message_bar_ = new MessageBar(this);
    message_bar_->Hide();
    divider_line_slider_ = new wxSlider(this, wxID_ANY, 50, 0, 100, wxDefaultPosition,
                                        wxDefaultSize, wxSL_VERTICAL | wxSL_LEFT | wxSL_LABELS);
    divider_line_slider_->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) {
        run_guarded([this] { SetDividerPosition(divider_line_slider_->GetValue()); });
    });
    divider_line_slider_->Bind(wxEVT_CONTEXT_MENU,
                               [this](wxContextMenuEvent&) { show_slider_menu(); });
    splitter_ =
        new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_LIVE_UPDATE);
    splitter_->SetMinimumPaneSize(50);
    splitter_->Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, [this](wxSplitterEvent& event) {
        // Sash moves made while the panel is hidden are ignored, so they cannot replace the width
        // the sidebar is to have. The width is kept in this member and is not written to the
        // settings here.
        if (IsShown()) {
            sidebar_width_ = event.GetSashPosition();
        }
        event.Skip();
    });
    create_canvas();
    // The splitter starts with the canvas alone; the sidebar exists already but joins only through
    // show_sidebar.
    splitter_->Initialize(canvas_);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(splitter_, 1, wxEXPAND);
    row->Add(divider_line_slider_, 0, wxEXPAND);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(tool_bar_, 0, wxEXPAND);
    sizer->Add(message_bar_, 0, wxEXPAND);
    sizer->Add(row, 1, wxEXPAND);
    SetSizer(sizer);

    // The subscriptions are stored as members because their callbacks capture this and must end
    // with the panel.
    settings_subscriptions_.push_back(config_.listen_for(std::string("show_sidebar"), [this] {
        if (config_.show_sidebar()) {
            show_sidebar();
        } else {
            hide_sidebar();
        }
    }));
    settings_subscriptions_.push_back(
        config_.listen_for(std::string("show_legend"), [this] { Redraw(); }));
    settings_subscriptions_.push_back(
        config_.listen_for_any([this] { update_appearance(config_, GetAppearance()); }));
    // The listener above covers later changes only, so the current settings are applied once here.
    update_appearance(config_, GetAppearance());
}

// The canvas and the sidebar use the host and the settings listeners: they go first.
ChronarkPanel::~ChronarkPanel() {
    // The bindings unbind themselves from the canvas, so they must go while it still exists. The
    // children are then destroyed here rather than by the base class destructor, which would run
    // after the hosts and subscriptions are gone.
    canvas_commands_.reset();
    DestroyChildren();
}

void ChronarkPanel::create_canvas() {
    canvas_ = new MainCanvas(splitter_, *canvas_host_);
    // The sidebar shares the canvas's view properties, so the canvas has to be made first.
    sidebar_ = new SidebarStandIn(splitter_, canvas_->view_properties());
    canvas_->Bind(EVT_DIVIDER_POSITION_CHANGED, [this](DividerPositionChangedEvent&) {
        run_guarded([this] { divider_position_changed(); });
    });
    canvas_->Bind(EVT_CHRONARK_REDRAWN,
                  [this](ChronarkRedrawnEvent&) { run_guarded([this] { redrawn(); }); });
    canvas_->SetDividerPosition(config_.divider_line_slider_pos());
    canvas_->SetEventBoxDrawer(event_box_drawer_named(config_.get_selected_event_box_drawer()));
    canvas_->SetInputHandler(std::make_unique<InputStates>(canvas_->drag_canvas(), *input_host_));
    // The window takes ownership of the drop target and deletes it.
    canvas_->SetDropTarget(new FileDropTarget(*canvas_));
    canvas_commands_ = std::make_unique<CanvasCommandBindings>(
        *canvas_, std::make_unique<MainFrameCommandHost>(main_frame_, *this));
}

void ChronarkPanel::Activated() {
    if (config_.show_sidebar()) {
        show_sidebar();
    }
}

void ChronarkPanel::SetChronark(MemoryDB* document) {
    document_ = document;
    // Drops the listener on the previous document before anything else, so that its changes no
    // longer reach the message bar.
    document_subscription_ = Subscription();
    if (document_ != nullptr) {
        // The message takes its room first, so that the canvas paints the document once, at
        // the size it is shown at; meanwhile it holds no document.
        canvas_->SetChronark(nullptr);
        document_subscription_ = document_->listen_for_any([this] { show_document_messages(); });
        // Called once by hand, since the listener reports only later changes. It reads document_
        // without a check, which is why it stays inside the null test.
        show_document_messages();
    }
    canvas_->SetChronark(document);
}

void ChronarkPanel::Redraw() {
    canvas_->Redraw();
}

Appearance& ChronarkPanel::GetAppearance() {
    return canvas_->GetAppearance();
}

ViewProperties& ChronarkPanel::GetViewProperties() {
    return canvas_->view_properties();
}

void ChronarkPanel::SetDividerPosition(double percent) {
    // Only the canvas is set here; the slider and the stored setting follow in
    // divider_position_changed when the canvas reports the change.
    canvas_->SetDividerPosition(percent);
}

double ChronarkPanel::GetDividerPosition() const {
    return canvas_->GetDividerPosition();
}

void ChronarkPanel::move_selected_event_up() {
    canvas_commands_->commands().move_selected_event_up();
}

void ChronarkPanel::move_selected_event_down() {
    canvas_commands_->commands().move_selected_event_down();
}

// The slider shows what it can of a position that the extended scrolling may put outside.
void ChronarkPanel::divider_position_changed() {
    const double position = canvas_->GetDividerPosition();
    // A position of 120.7 shows as 100 on the slider and is stored as 120; -3.5 shows as 0 and is
    // stored as -4, because floor rounds down. SetValue sends no slider event, so this does not
    // loop back into SetDividerPosition.
    divider_line_slider_->SetValue(static_cast<int>(std::clamp(position, 0.0, 100.0)));
    config_.set("divider_line_slider_pos", static_cast<int>(std::floor(position)));
}

void ChronarkPanel::redrawn() {
    main_frame_.DisplayHiddenCount(
        hidden_event_count_text(static_cast<int>(canvas_->GetHiddenEventCount())));
    // Runs with every redraw, so the menus' enabled state is refreshed whenever the canvas has
    // been painted anew.
    main_frame_.EnableDisableMenus();
}

void ChronarkPanel::show_sidebar() {
    // Calling this with the sidebar already shown does not split again, but still puts the sash
    // back at the remembered width.
    if (!splitter_->IsSplit()) {
        splitter_->SplitVertically(sidebar_, canvas_, sidebar_width_);
    }
    splitter_->SetSashPosition(sidebar_width_);
    // Neither pane may become narrower than the sidebar's best width, with 50 as the floor: a best
    // width of 180 gives 180, and one of 30 gives 50.
    splitter_->SetMinimumPaneSize(std::max(50, sidebar_->GetBestSize().GetWidth()));
}

void ChronarkPanel::hide_sidebar() {
    if (splitter_->IsSplit()) {
        // Unsplit hides the sidebar window without deleting it, so show_sidebar can put the same
        // one back.
        splitter_->Unsplit(sidebar_);
    }
}

void ChronarkPanel::show_document_messages() {
    // Read-only is tested first, so a document that is both read-only and unsaved gets the
    // read-only message.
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
    // Showing or hiding the message bar changes the room left for the row below, so the sizer has
    // to run again.
    Layout();
}

std::unique_ptr<wxMenu> ChronarkPanel::CreateSliderMenu() {
    auto menu = std::make_unique<wxMenu>();
    // A fresh id ties the handler to this one item.
    const int center = wxWindow::NewControlId();
    menu->Append(center, wxString::FromUTF8(tr("Center")));
    menu->Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { run_guarded([this] { SetDividerPosition(50); }); },
        center);
    return menu;
}

void ChronarkPanel::show_slider_menu() {
    const auto menu = CreateSliderMenu();
    // The call blocks until the menu closes, so the menu may be a local that is deleted on return.
    PopupMenu(menu.get());
}

}  // namespace chronark
