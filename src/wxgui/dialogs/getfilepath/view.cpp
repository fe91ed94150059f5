/*
 * Runs the toolkit's file and directory dialogs and turns the user's choice into a path or
 * nothing. After OK, check_chosen_path gets both the path as typed and the path with its
 * extension, and its action decides whether to explain and stop or to go on. Paths are kept as
 * file system bytes, whereas titles and filters are UTF-8.
 */
#include "wxgui/dialogs/getfilepath/view.h"

#include "db/chosenpath.h"
#include "general/translation.h"
#include "wxgui/utils/messages.h"
#include "wxgui/utils/wildcardhelper.h"

#include <wx/dirdlg.h>

namespace chronark {
namespace {

long style_of(int func) {
    switch (func) {
        case FUNC_OPEN:
            return wxFD_OPEN;
        case FUNC_SAVE_AS:
            return wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
        default:
            // New has no overwrite prompt, since choosing an existing file leads to opening it,
            // not replacing it.
            return wxFD_SAVE;
    }
}

// The file system's name of a path the toolkit holds: its bytes, invalid UTF-8 included.
std::string file_system_name(const wxString& path) {
    const wxCharBuffer bytes = path.fn_str();
    // A failed conversion can leave no data, and a std::string must not be built from a null
    // pointer.
    return bytes.data() == nullptr ? std::string() : std::string(bytes.data(), bytes.length());
}

}  // namespace

GetFilePath::GetFilePath(wxWindow* parent, int func, const std::string& current_path)
    : controller_(func, current_path) {
    // The base class is constructed before controller_, so the dialog is made in two steps: only
    // here can the controller be asked for the folder and filter.
    Create(parent, wxString::FromUTF8(file_dialog_title(func)),
           wxString(controller_.default_dir().c_str(), *wxConvFileName), wxEmptyString,
           wxString::FromUTF8(controller_.wildcards()), style_of(func));
}

std::string GetFilePath::chosen_path() const {
    return file_system_name(GetPath());
}

std::string GetFilePath::new_path() const {
    return controller_.new_path(chosen_path());
}

std::optional<std::string> open_get_file_path_dialog(int func, const std::string& current_path) {
    GetFilePath dialog(nullptr, func, current_path);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    // The two can differ: typing "plan" gives "plan" here and "plan.chronark" below. The toolkit's
    // overwrite prompt has seen only the first, which is why Save As passes both to
    // confirm_save_path.
    const std::string chosen = dialog.chosen_path();
    const std::string path = dialog.new_path();
    const auto check = check_chosen_path(func, chosen, path);
    using Action = ChosenPathCheck::Action;
    switch (check.action) {
        case Action::refuse:
            display_error_message(check.message);
            return std::nullopt;
        case Action::refuse_locked:
            display_warning_message(check.message);
            return std::nullopt;
        case Action::open_existing_instead:
            display_information_message(tr("Information"), check.message, &dialog);
            return path;
        case Action::use:
            break;
    }
    if (func == FUNC_SAVE_AS) {
        return confirm_save_path(chosen, path, nullptr);
    }
    return path;
}

std::optional<std::string> open_get_dir_path_dialog() {
    wxDirDialog dialog(nullptr, wxString::FromUTF8(tr("Create Chronark")));
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return file_system_name(dialog.GetPath());
}

}  // namespace chronark
