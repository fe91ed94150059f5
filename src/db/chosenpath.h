#pragma once

#include "db/lockedwarning.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace chronark {

// What a file dialog asks a path for.
inline constexpr int FUNC_OPEN = 1;
inline constexpr int FUNC_SAVE_AS = 2;
inline constexpr int FUNC_NEW = 3;

// The extensions of the purpose, the one appended to a name without them first.
std::span<const std::string_view> file_dialog_extensions(int func);
// The dialog's message, translated now: "Open Chronark", "Save Chronark As", "Create Chronark".
std::string file_dialog_title(int func);

// What to do with a path the user typed or picked, once the extension is appended.
struct ChosenPathCheck {
    enum class Action {
        use,                    // go on with the path
        open_existing_instead,  // show `message` as information, then open the path
        refuse,                 // show `message` as an error and go no further
        refuse_locked,          // show `message`, the locked warning, and go no further
    };
    Action action = Action::use;
    std::string message;
};

// The checks before a document is opened, created or written at the path typed or picked
// (`typed`) once the extension is appended (`normalised`). Refused: a path that is not
// UTF-8 text, a name ending in a dot or a blank, a folder that does not exist; for Save As
// also a folder at the path and a document whose lock file exists (another instance is
// editing it). The question before replacing a file that appending the extension led to
// is `confirm_save_path`'s.
ChosenPathCheck check_chosen_path(int func, const std::filesystem::path& typed,
                                  const std::filesystem::path& normalised);

}  // namespace chronark
