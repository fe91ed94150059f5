/*
 * Keeps toolkit fonts in a map for each thread, keyed by the serialized font, so equal fonts share
 * one entry.
 */
#include "wxgui/canvas/fontcache.h"

#include "wxgui/components/font.h"

#include <string>
#include <unordered_map>

namespace chronark {
namespace {

constexpr std::size_t kFontsKept = 64;

}  // namespace

wxFont cached_wx_font(const Font& font) {
    // Toolkit fonts are not shared between threads.
    thread_local std::unordered_map<std::string, wxFont> fonts;
    std::string key = font.serialize();
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        // With 64 fonts held, a 65th empties the map and starts it again; callers hold their own
        // wxFont, returned by value.
        if (fonts.size() >= kFontsKept) {
            fonts.clear();
        }
        found = fonts.emplace(std::move(key), WxFont(font)).first;
    }
    return found->second;
}

}  // namespace chronark
