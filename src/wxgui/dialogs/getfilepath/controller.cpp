/*
 * Works out the start folder, the filter and the final path of a file dialog from its purpose. The
 * filter and the appended extension come from the same helper, so what is shown and what is added
 * agree.
 */
#include "wxgui/dialogs/getfilepath/controller.h"

#include "db/chosenpath.h"
#include "general/translation.h"
#include "wxgui/utils/wildcardhelper.h"

#include <filesystem>

namespace chronark {
namespace {

WildcardHelper<> helper_for(int func) {
    std::vector<WildcardHelper<>::Extension> extensions;
    for (const auto extension : file_dialog_extensions(func)) {
        extensions.emplace_back(std::string(extension));
    }
    return WildcardHelper<>(tr("Chronark files"), std::move(extensions));
}

}  // namespace

std::string GetFilePathContoller::default_dir() const {
    if (path_.empty()) {
        return {};
    }
    // A bare file name has no parent, so it gives an empty folder too.
    return std::filesystem::path(path_).parent_path().string();
}

std::string GetFilePathContoller::wildcards() const {
    return helper_for(func_).wildcard_string();
}

std::string GetFilePathContoller::new_path(const std::string& chosen) const {
    return helper_for(func_).get_path(chosen);
}

}  // namespace chronark
