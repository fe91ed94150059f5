/*
 * Builds the main window and serves as the view through which its controller acts. The constructor
 * reads the settings, creates the window from them, then makes the controller, the main panel, the
 * menus and the status bar, each step relying on earlier ones. Afterwards a document arrives
 * through DisplayChronark, which hands it to the menus and the panel, while the view state is read
 * back from the document panel. Closing runs the other way: Exit tells the controller, and the
 * window goes when DestroyFrame is called.
 */
#include "wxgui/frames/mainframe/mainframe.h"

#include "canvas/data/memorydb/db.h"
#include "config/dotfile.h"
#include "config/paths.h"
#include "config/shortcut.h"
#include "config/textdecoding.h"
#include "db/db.h"
#include "features/experimental/experimentalfeatures.h"
#include "general/translation.h"
#include "meta/about.h"
#include "wxgui/canvas/maincanvas.h"
#include "wxgui/dialogs/feedback/textdisplay.h"
#include "wxgui/frames/mainframe/chronarkpanel.h"
#include "wxgui/frames/mainframe/mainpanel.h"
#include "wxgui/frames/mainframe/menus/filemenu.h"
#include "wxgui/frames/mainframe/menus/menucontroller.h"
#include "wxgui/frames/mainframe/sidebarevents.h"
#include "wxgui/setup/stacktrace.h"
#include "wxgui/utils/bitmaps.h"
#include "wxgui/utils/messages.h"
#include "wxgui/utils/wxlocale.h"
#include "wxgui/utils/wxstorageui.h"

#include <wx/menu.h>

namespace chronark {

MainFrame::MainFrame(ApplicationArguments arguments, const MenuBarBuilder& build_menus)
    : config_(read_config(std::move(arguments))) {
    // The message box is owned by this window, so the lambda holds `this`; the settings are a
    // member and do not outlive it.
    config_->set_error_reporter(
        [this](const std::string& message) { display_error_message(message, this); });
    const auto [width, height] = config_->get_window_size();
    const auto [x, y] = config_->get_window_pos();
    // The base was default-constructed, so the real window is made only here, once the settings
    // have given its size and position.
    Create(nullptr, wxID_ANY, wxString::FromUTF8(get_title(std::nullopt)), wxPoint(x, y),
           wxSize(width, height), wxDEFAULT_FRAME_STYLE, "main_frame");
    // Kept in a member because a wxLocale puts the previous locale back when it is destroyed.
    locale_ = set_wx_locale(resource_dir(LOCALE_DIR));
    storage_ui_ = std::make_unique<WxStorageUi>();
    // The opener reads storage_ui_ through `this` at each call. That member is declared before
    // controller_, so it is destroyed after it and the reference stays valid for the controller's
    // whole life.
    controller_.emplace(
        *this,
        [this](const std::string& path, const TimeType* time_type) {
            return db_open(path, *storage_ui_, time_type);
        },
        *config_);
    shortcut_controller_ = std::make_unique<ShortcutController>(*config_);
    ExperimentalFeatures().set_active_state_on_all_features_from_config_string(
        config_->experimental_features());

    // The panel owns the canvas and may call back into this frame while it is being built, when
    // main_panel_ is still null. The tutorial link uses the controller, which exists already.
    main_panel_ =
        new MainPanel(*this, [this] { controller_->open_or_create_a_chronark(":tutorial:"); });
    auto* menu_bar = new wxMenuBar;
    // Both registries must exist before the first menu: the FileMenu constructor registers its
    // shortcuts and enabling groups with them through the MenuHost methods. From here on
    // EnableDisableMenus no longer returns early, so main_panel_ must be set by now.
    menu_controller_ = std::make_unique<MenuController>(*menu_bar);
    file_menu_ = new FileMenu(*this, *this, *config_, *storage_ui_);
    menu_bar->Append(file_menu_, wxString::FromUTF8(tr("&File")));
    if (build_menus) {
        build_menus(*this, *menu_bar);
    }
    SetMenuBar(menu_bar);
    UpdateNavigationMenuItems();
    UpdateOpenRecentSubmenu();
    EnableDisableMenus();
    // Status texts sent before this point are dropped.
    status_bar_.emplace(CreateStatusBar());
    SetIcons(load_icon_bundle(resource_dir(ICONS_DIR)));
    if (config_->window_maximized()) {
        Maximize();
    }
    Bind(EVT_CATS_VIEW_CHANGED, [this](CatsViewChangedEvent& event) {
        GetViewProperties().change_view_cats_individually(event.is_checked());
    });
    Bind(EVT_LABELS_CHANGED, [this](LabelsChangedEvent& event) {
        GetViewProperties().change_labels(event.filter_labels_controller());
    });
    Bind(wxEVT_CLOSE_WINDOW, &MainFrame::Exit, this);
    main_panel_->DisplayWelcomePanel();
    // Comes last because the controller works on this frame through MainFrameView, whose methods
    // use the panel, the menus and the status bar made above.
    controller_->populate();
}

// wxWidgets would otherwise delete the children in the base class destructor, which runs after the
// members of this class, config_ and chronark_ among them, are gone.
MainFrame::~MainFrame() {
    // The panels observe the document and the settings: they go first.
    DestroyChildren();
}

ChronarkPanel& MainFrame::chronark_panel() {
    return *main_panel_->chronark_panel();
}

// The canvas may speak before the status bar exists.
void MainFrame::DisplayStatus(const std::string& text) {
    if (status_bar_) {
        status_bar_->set_text(text);
    }
}

void MainFrame::DisplayHiddenCount(const std::string& text) {
    if (status_bar_) {
        status_bar_->set_hidden_event_count_text(text);
    }
}

std::optional<std::string> MainFrame::GetChronarkPath() const {
    return chronark_ ? std::optional(chronark_->path()) : std::nullopt;
}

const ViewProperties& MainFrame::view_properties() const {
    return main_panel_->chronark_panel()->GetViewProperties();
}

void MainFrame::open_or_create_a_chronark(const std::string& path, const TimeType* timetype,
                                          bool save_current_view) {
    controller_->open_or_create_a_chronark(path, timetype, save_current_view);
}

void MainFrame::open_chronark_if_exists(const std::string& path) {
    controller_->open_chronark_if_exists(path);
}

void MainFrame::DisplayChronark(const std::shared_ptr<MemoryDB>& document) {
    chronark_ = document;
    menu_controller_->on_chronark_change(document.get());
    // A null document travels on as a null pointer, for which the panel detaches the old one and
    // shows the welcome panel.
    main_panel_->DisplayChronarkPanel(document.get());
}

void MainFrame::DisplayReadonly(const std::string& text) {
    // There is no check for the bar here, unlike in DisplayStatus: call this only once the
    // constructor has made it.
    status_bar_->set_read_only_text(text);
}

// A path's name may hold bytes that are not UTF-8; they are shown as the platform's
// encoding reads them, never as an empty title.
void MainFrame::SetTitle(const std::string& title) {
    wxFrame::SetTitle(wxString::FromUTF8(decode_settings_text(title)));
}

void MainFrame::UpdateOpenRecentSubmenu() {
    file_menu_->UpdateRecentSubmenu();
}

// The Navigate menu, whose items come from the shown document's calendar, is not built yet.
void MainFrame::UpdateNavigationMenuItems() {}

void MainFrame::EnableDisableMenus() {
    // The document panel reports its paints from the start, before the bar exists.
    if (!menu_controller_) {
        return;
    }
    // The selection is read from the document panel even while that is hidden, so the panel must
    // exist whether or not a document is open.
    menu_controller_->update_menus_enabled_state(
        main_panel_->ChronarkPanelVisible(),
        static_cast<int>(GetViewProperties().selected_event_ids().size()));
}

void MainFrame::RedrawCanvas() {
    chronark_panel().Redraw();
}

ViewProperties& MainFrame::GetViewProperties() {
    return chronark_panel().GetViewProperties();
}

WindowGeometry MainFrame::GetWindowGeometry() const {
    // This is the outer size, borders and title bar included, the same measure that Create takes,
    // so saved values can be fed back at the next start.
    const wxSize size = GetSize();
    const wxPoint position = GetPosition();
    return WindowGeometry{size.GetWidth(), size.GetHeight(), position.x, position.y, IsMaximized()};
}

int MainFrame::GetSidebarWidth() const {
    return main_panel_->chronark_panel()->sidebar_width();
}

void MainFrame::DestroyFrame() {
    // For a top-level window Destroy defers the deletion until pending events are handled. The
    // controller, a member of this frame, can therefore return from the call that led here.
    Destroy();
}

bool MainFrame::AskYesNo(const std::string& question) {
    return get_user_ack(question, this);
}

bool MainFrame::DisplayErrorMessage(const std::string& message, bool yes_no) {
    const int answer = display_error_message(message, this, yes_no);
    // Either button counts as agreement, so the result suits both forms of the box; any other
    // answer, such as wxID_NO, gives false.
    return answer == wxID_YES || answer == wxID_OK;
}

void MainFrame::DisplayErrorInformation(const std::exception_ptr& error) {
    show_text_display(tr("Error information"), stack_trace_of(error), this);
}

void MainFrame::DisplayWarningMessage(const std::string& text) {
    display_warning_message(text, this);
}

void MainFrame::DisplayUnownedWarning(const std::string& text) {
    // Without a parent the box does not depend on this window.
    display_warning_message(text, nullptr);
}

// A drag still open ends first, so that its edit is over before the view state is written.
void MainFrame::Exit(wxCloseEvent&) {
    chronark_panel().chronark_canvas()->CancelInput();
    // The event is not skipped, so the default handling, which would destroy the window at once,
    // does not run.
    controller_->exit();
}

}  // namespace chronark
