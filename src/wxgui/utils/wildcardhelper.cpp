/*
 * Accepts a save path at once when it is the chosen one or nothing exists there, and otherwise
 * asks first.
 */
#include "wxgui/utils/wildcardhelper.h"

#include "general/translation.h"
#include "wxgui/utils/messages.h"

#include <filesystem>

namespace chronark {

std::optional<std::string> confirm_save_path(const std::string& chosen, const std::string& path,
                                             wxWindow* parent) {
    std::error_code error;
    // For "plan" chosen and "plan.png" as path the disk is checked; equal paths skip it.
    if (path == chosen || !std::filesystem::exists(std::filesystem::path(path), error)) {
        return path;
    }
    if (get_user_ack(fill(tr("File '%s' exists. Overwrite?"), {path}), parent)) {
        return path;
    }
    return std::nullopt;
}

}  // namespace chronark
