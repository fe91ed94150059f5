#include "wxgui/frames/mainframe/mainframe.h"

#include "canvas/data/memorydb/db.h"
#include "config/dotfile.h"
#include "config/paths.h"
#include "db/db.h"
#include "features/experimental/experimentalfeatures.h"
#include "general/translation.h"
#include "meta/about.h"
#include "wxgui/canvas/maincanvas.h"
#include "wxgui/dialogs/feedback/textdisplay.h"
#include "wxgui/frames/mainframe/chronarkpanel.h"
#include "wxgui/frames/mainframe/mainpanel.h"
#include "wxgui/frames/mainframe/sidebarevents.h"
#include "wxgui/setup/stacktrace.h"
#include "wxgui/utils/bitmaps.h"
#include "wxgui/utils/messages.h"
#include "wxgui/utils/wxlocale.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/menu.h>

namespace chronark {
namespace {

// The boxes and choosers that opening a document shows, owned by the main window.
class FrameStorageUi : public StorageUi {
  public:
    explicit FrameStorageUi(wxWindow* frame) : frame_(frame) {}

    void display_warning_message(const std::string& text) override {
        chronark::display_warning_message(text, frame_);
    }
    std::optional<std::filesystem::path> choose_directory() override {
        wxDirDialog dialog(frame_);
        if (dialog.ShowModal() != wxID_OK) {
            return std::nullopt;
        }
        return std::filesystem::path(dialog.GetPath().fn_str().data());
    }
    std::optional<std::filesystem::path> choose_new_file(
        const std::filesystem::path& current_path) override {
        wxFileDialog dialog(frame_, wxFileSelectorPromptStr,
                            wxString(current_path.parent_path().c_str(), *wxConvFileName), "",
                            wxFileSelectorDefaultWildcardStr, wxFD_SAVE);
        if (dialog.ShowModal() != wxID_OK) {
            return std::nullopt;
        }
        return std::filesystem::path(dialog.GetPath().fn_str().data());
    }
    // Until the iCalendar options dialog exists, a calendar is imported with every option
    // off.
    IcsImportOptions ask_ics_import_options() override { return IcsImportOptions{}; }

  private:
    wxWindow* frame_;
};

}  // namespace

MainFrame::MainFrame(ApplicationArguments arguments, const MenuBarBuilder& build_menus)
    : config_(read_config(std::move(arguments))) {
    config_->set_error_reporter(
        [this](const std::string& message) { display_error_message(message, this); });
    const auto [width, height] = config_->get_window_size();
    const auto [x, y] = config_->get_window_pos();
    Create(nullptr, wxID_ANY, wxString::FromUTF8(get_title(std::nullopt)), wxPoint(x, y),
           wxSize(width, height), wxDEFAULT_FRAME_STYLE, "main_frame");
    locale_ = set_wx_locale(resource_dir(LOCALE_DIR));
    storage_ui_ = std::make_unique<FrameStorageUi>(this);
    controller_.emplace(
        *this,
        [this](const std::string& path, const TimeType* time_type) {
            return db_open(path, *storage_ui_, time_type);
        },
        *config_);
    ExperimentalFeatures().set_active_state_on_all_features_from_config_string(
        config_->experimental_features());

    main_panel_ =
        new MainPanel(*this, [this] { controller_->open_or_create_a_chronark(":tutorial:"); });
    auto* menu_bar = new wxMenuBar;
    if (build_menus) {
        build_menus(*this, *menu_bar);
    }
    SetMenuBar(menu_bar);
    UpdateNavigationMenuItems();
    UpdateOpenRecentSubmenu();
    EnableDisableMenus();
    status_bar_.emplace(CreateStatusBar());
    SetIcons(load_icon_bundle());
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
    controller_->populate();
}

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

void MainFrame::DisplayChronark(const std::shared_ptr<MemoryDB>& document) {
    chronark_ = document;
    main_panel_->DisplayChronarkPanel(document.get());
}

void MainFrame::DisplayReadonly(const std::string& text) {
    status_bar_->set_read_only_text(text);
}

void MainFrame::SetTitle(const std::string& title) {
    wxFrame::SetTitle(wxString::FromUTF8(title));
}

// The menus come with their own issue; until then there is nothing to update.
void MainFrame::UpdateOpenRecentSubmenu() {}
void MainFrame::UpdateNavigationMenuItems() {}
void MainFrame::EnableDisableMenus() {}

void MainFrame::RedrawCanvas() {
    chronark_panel().Redraw();
}

ViewProperties& MainFrame::GetViewProperties() {
    return chronark_panel().GetViewProperties();
}

WindowGeometry MainFrame::GetWindowGeometry() const {
    const wxSize size = GetSize();
    const wxPoint position = GetPosition();
    return WindowGeometry{size.GetWidth(), size.GetHeight(), position.x, position.y, IsMaximized()};
}

int MainFrame::GetSidebarWidth() const {
    return main_panel_->chronark_panel()->sidebar_width();
}

void MainFrame::DestroyFrame() {
    Destroy();
}

bool MainFrame::AskYesNo(const std::string& question) {
    return get_user_ack(question, this);
}

bool MainFrame::DisplayErrorMessage(const std::string& message, bool yes_no) {
    const int answer = display_error_message(message, this, yes_no);
    return answer == wxID_YES || answer == wxID_OK;
}

void MainFrame::DisplayErrorInformation(const std::exception_ptr& error) {
    show_text_display(tr("Error information"), stack_trace_of(error), this);
}

void MainFrame::DisplayWarningMessage(const std::string& text) {
    display_warning_message(text, this);
}

void MainFrame::DisplayUnownedWarning(const std::string& text) {
    display_warning_message(text, nullptr);
}

// A drag still open ends first, so that its edit is over before the view state is written.
void MainFrame::Exit(wxCloseEvent&) {
    chronark_panel().chronark_canvas()->CancelInput();
    controller_->exit();
}

}  // namespace chronark
