/*
 * Builds the File menu from the shortcut table and keeps its list of recent files. Each table
 * entry becomes a record with a handler and a visible item; the base class then binds and
 * registers them. Recent files take another path: their items get fresh ids, which recent_paths_
 * maps back to paths when one is chosen. Commands run either through the controller or by opening
 * a dialog on the main window.
 */
#include "wxgui/frames/mainframe/menus/filemenu.h"

#include "config/dotfile.h"
#include "config/menuids.h"
#include "config/menushortcuts.h"
#include "general/translation.h"
#include "wxgui/dialogs/filenewdialog/view.h"
#include "wxgui/dialogs/getfilepath/view.h"
#include "wxgui/dialogs/importevents/view.h"
#include "wxgui/frames/mainframe/menus/filemenuframe.h"
#include "wxgui/frames/mainframe/menus/menuhost.h"

#include <wx/window.h>

#include <filesystem>

namespace chronark {
namespace {

std::string help_text(int id) {
    switch (id) {
        case ID_NEW:
            return tr("Create a new chronark");
        case ID_OPEN:
            return tr("Open an existing chronark");
        case ID_EXIT:
            return tr("Exit the program");
        default:
            // An id without a text gets an empty help string.
            return {};
    }
}

}  // namespace

FileMenu::FileMenu(MenuHost& host, FileMenuFrame& frame, Config& config, StorageUi& storage_ui)
    : MenuBase(host, {ID_SAVEAS, ID_IMPORT}),
      frame_(frame),
      config_(config),
      storage_ui_(storage_ui),
      controller_(frame,
                  [](int func, const std::string& current) {
                      return open_get_file_path_dialog(func, current);
                  }),
      recent_(new wxMenu) {
    std::map<int, std::function<void()>> handlers = {
        {ID_NEW, [this] { open_file_new_dialog(host_.menu_window(), frame_, storage_ui_); }},
        {ID_OPEN, [this] { controller_.open(); }},
        {ID_SAVEAS, [this] { controller_.save_as(); }},
        {ID_IMPORT,
         [this] { open_import_events_dialog(host_.menu_window(), frame_, storage_ui_); }},
        {ID_EXIT, [this] { controller_.exit(); }},
    };
    for (const auto& entry : menu_shortcut_table(MenuName::file)) {
        auto record = menu_item_info(MenuName::file, entry);
        // at() throws std::out_of_range for an id without a handler, so an entry added to the
        // table needs one in the map above.
        record.event_handler = handlers.at(entry.id);
        const auto label = wxString::FromUTF8(tr(entry.label));
        const auto help = wxString::FromUTF8(help_text(entry.id));
        // The table sets the order of the items; the cases only add the separators and submenus
        // around them.
        switch (entry.id) {
            case ID_SAVEAS:
                AppendSeparator();
                Append(entry.id, label, help);
                AppendSeparator();
                break;
            case ID_IMPORT:
                Append(entry.id, label, help);
                AppendSeparator();
                // The exporter plugins' items belong here, one per plugin.
                AppendSubMenu(new wxMenu, wxString::FromUTF8(tr("Export")));
                AppendSeparator();
                break;
            case ID_OPEN:
                Append(entry.id, label, help);
                // The parent menu takes ownership of recent_, so the pointer stays good as long as
                // this menu.
                AppendSubMenu(recent_, wxString::FromUTF8(tr("Open &Recent")));
                break;
            default:
                Append(entry.id, label, help);
                break;
        }
        menu_item_infos_.push_back(std::move(record));
    }
    // Bound on the submenu itself, because the ids of its items change with every rebuild and
    // cannot be bound one by one.
    recent_->Bind(wxEVT_MENU, &FileMenu::on_recent, this);
    // These need the finished loop: binding walks the records, and both registrations look up the
    // appended items by id.
    bind_handlers();
    register_shortcuts();
    register_enabling_groups();
}

void FileMenu::UpdateRecentSubmenu() {
    while (recent_->GetMenuItemCount() > 0) {
        // Destroy removes the item and deletes it, so the next one moves up to position 0 until
        // none is left.
        recent_->Destroy(recent_->FindItemByPosition(0));
    }
    recent_paths_.clear();
    for (const auto& path : config_.get_recently_opened()) {
        // The absolute form serves the label only: /data/plans/a.xml reads "a.xml (/data/plans)"
        // when untranslated. The map keeps the path as the settings hold it.
        const std::filesystem::path absolute = std::filesystem::absolute(path);
        const auto label =
            fill(tr("%s (%s)"), {absolute.filename().string(), absolute.parent_path().string()});
        wxMenuItem* item = recent_->Append(wxID_ANY, wxString::FromUTF8(label));
        recent_paths_[item->GetId()] = path;
    }
}

void FileMenu::on_recent(wxCommandEvent& event) {
    const auto found = recent_paths_.find(event.GetId());
    if (found == recent_paths_.end()) {
        // Not a recent file's item: let other handlers see the event.
        event.Skip();
        return;
    }
    // A copy, because opening a file can rebuild this submenu, and that clears the map `found`
    // points into.
    const std::string path = found->second;
    run_menu_command([&] { controller_.open_recent(path); });
}

}  // namespace chronark
