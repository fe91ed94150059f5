#pragma once

#include <wx/window.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chronark {

// The filter of one file type in the file dialogs: its display name and its extensions
// (without dot) in order, some of them carrying data (such as the kind of image written).
template <class Data = int>
class WildcardHelper {
  public:
    struct Extension {
        Extension(const char* extension) : name(extension) {}
        Extension(std::string extension) : name(std::move(extension)) {}
        Extension(std::string extension, Data extension_data)
            : name(std::move(extension)), data(std::move(extension_data)) {}

        std::string name;
        std::optional<Data> data;
    };

    WildcardHelper(std::string display_name, std::vector<Extension> extensions)
        : display_name_(std::move(display_name)) {
        for (auto& extension : extensions) {
            if (extension.data) {
                data_.emplace(extension.name, *extension.data);
            }
            extensions_.push_back(std::move(extension.name));
        }
    }

    // "Image files (*.png, *.svg)|*.png;*.svg".
    std::string wildcard_string() const {
        std::string listed;
        std::string patterns;
        for (const auto& extension : extensions_) {
            listed += (listed.empty() ? "*." : ", *.") + extension;
            patterns += (patterns.empty() ? "*." : ";*.") + extension;
        }
        return display_name_ + " (" + listed + ")|" + patterns;
    }

    // The chosen path unchanged when it ends in one of the extensions (case matters), else
    // with the first extension appended.
    std::string get_path(std::string_view chosen) const {
        for (const auto& extension : extensions_) {
            if (chosen.ends_with("." + extension)) {
                return std::string(chosen);
            }
        }
        if (extensions_.empty()) {
            return std::string(chosen);
        }
        return std::string(chosen) + "." + extensions_.front();
    }

    // The data of the extension after the path's last dot; nothing without a dot or data.
    std::optional<Data> get_extension_data(std::string_view path) const {
        const auto dot = path.rfind('.');
        if (dot == std::string_view::npos) {
            return std::nullopt;
        }
        const auto found = data_.find(std::string(path.substr(dot + 1)));
        if (found == data_.end()) {
            return std::nullopt;
        }
        return found->second;
    }

  private:
    std::string display_name_;
    std::vector<std::string> extensions_;
    std::map<std::string, Data> data_;
};

// The path to save to from the path chosen in a save dialog: `get_path` of it. The file
// dialog asked about overwriting the path it was given, not the one with the extension
// appended; when appending leads to a file that exists, the user is asked "File '%s'
// exists. Overwrite?" here, and nothing comes back when the answer is No.
std::optional<std::string> confirm_save_path(const std::string& chosen, const std::string& path,
                                             wxWindow* parent);

}  // namespace chronark
