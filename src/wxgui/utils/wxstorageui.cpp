/*
 * Answers the storage's questions by forwarding each to a dialog or message box. A file or
 * directory dialog that returns no path becomes an empty optional.
 */
#include "wxgui/utils/wxstorageui.h"

#include "db/chosenpath.h"
#include "wxgui/dialogs/getfilepath/view.h"
#include "wxgui/dialogs/importics/view.h"
#include "wxgui/utils/messages.h"

namespace chronark {

void WxStorageUi::display_warning_message(const std::string& text) {
    // The namespace is needed: unqualified, the name would find this member function and call it
    // without end.
    chronark::display_warning_message(text);
}

std::optional<std::filesystem::path> WxStorageUi::choose_directory() {
    if (auto path = open_get_dir_path_dialog()) {
        return std::filesystem::path(*path);
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> WxStorageUi::choose_new_file(
    const std::filesystem::path& current_path) {
    if (auto path = open_get_file_path_dialog(FUNC_NEW, current_path.string())) {
        return std::filesystem::path(*path);
    }
    return std::nullopt;
}

IcsImportOptions WxStorageUi::ask_ics_import_options() {
    return open_import_ics_dialog();
}

}  // namespace chronark
