/*
 * Decides what happens with a path chosen in a file dialog, and supplies the title and extensions
 * for the same purpose codes. The checks common to all purposes run first, then those of the one
 * purpose, and the first that applies gives the answer. Nothing is created or reserved, so the
 * answer describes only the moment of the call.
 */
#include "db/chosenpath.h"

#include "config/textdecoding.h"
#include "general/translation.h"

#include <array>
#include <system_error>

namespace chronark {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 2> OPEN_EXTENSIONS = {"chronark", "ics"};
constexpr std::array<std::string_view, 1> DOCUMENT_EXTENSIONS = {"chronark"};

bool something_at(const fs::path& path) {
    std::error_code error;
    // Does not follow links, so a dangling link counts as something there. If the status cannot be
    // read, the answer is false.
    return fs::exists(fs::symlink_status(path, error));
}

ChosenPathCheck refuse(std::string message) {
    return {ChosenPathCheck::Action::refuse, std::move(message)};
}

}  // namespace

std::span<const std::string_view> file_dialog_extensions(int func) {
    if (func == FUNC_OPEN) {
        return OPEN_EXTENSIONS;
    }
    return DOCUMENT_EXTENSIONS;
}

std::string file_dialog_title(int func) {
    switch (func) {
        case FUNC_OPEN:
            return tr("Open Chronark");
        case FUNC_SAVE_AS:
            return tr("Save Chronark As");
        default:
            return tr("Create Chronark");
    }
}

ChosenPathCheck check_chosen_path(int func, const fs::path& typed, const fs::path& normalised) {
    using Action = ChosenPathCheck::Action;
    if (!is_valid_utf8(normalised.native())) {
        return refuse(tr("The path holds characters that are not UTF-8 text."));
    }
    // Looks at the typed name, because an appended extension would hide the final dot or blank.
    const std::string name = typed.filename().string();
    if (!name.empty() && (name.back() == '.' || name.back() == ' ')) {
        return refuse(fill(tr("The file name '%s' ends in a dot or a blank."), {name}));
    }
    const fs::path folder = normalised.parent_path();
    std::error_code error;
    // A bare file name has an empty parent and means the current directory, so it skips this test.
    if (!folder.empty() && !fs::is_directory(folder, error)) {
        return refuse(tr("Directory in path does not exist."));
    }
    switch (func) {
        case FUNC_SAVE_AS: {
            if (fs::is_directory(normalised, error)) {
                return refuse(fill(tr("'%s' is a folder."), {normalised.string()}));
            }
            fs::path lock = normalised;
            // Appends to the name itself: "plan.chronark" gives "plan.chronark.lock" beside it.
            lock += ".lock";
            if (something_at(lock)) {
                return {Action::refuse_locked, std::string(LOCKED_WARNING)};
            }
            return {};
        }
        case FUNC_NEW:
            if (something_at(normalised)) {
                return {Action::open_existing_instead,
                        tr("The specified chronark already exists.\n\nOpening chronark instead of "
                           "creating new.")};
            }
            return {};
        default:
            return {};
    }
}

}  // namespace chronark
