#pragma once

#include "wxgui/dialogs/getfilepath/controller.h"

#include <wx/filedlg.h>

#include <optional>
#include <string>

namespace chronark {

// The toolkit's file dialog set up for one purpose: its title, start folder, filter and
// style (Save As asks before overwriting the typed name).
class GetFilePath : public wxFileDialog {
  public:
    GetFilePath(wxWindow* parent, int func, const std::string& current_path = {});

    // The path of the current choice, the extension appended (see the controller).
    std::string new_path() const;
    // The choice as the file system names it (its bytes, which need not be UTF-8).
    std::string chosen_path() const;

  private:
    GetFilePathContoller controller_;
};

// Shows the file dialog of the purpose without parent and answers the chosen path with
// its extension, after the checks of `check_chosen_path`: a refused path is explained in a
// box and gives nothing, as does Cancel; New onto an existing file says it opens that one;
// Save As asks before replacing a file that appending the extension led to.
std::optional<std::string> open_get_file_path_dialog(int func,
                                                     const std::string& current_path = {});

// The toolkit's directory dialog titled "Create Chronark"; nothing when cancelled.
std::optional<std::string> open_get_dir_path_dialog();

}  // namespace chronark
