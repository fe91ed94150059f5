#include "wxgui/canvas/wxtextmeasurer.h"

#include "wxgui/components/font.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <map>
#include <string>

namespace chronark {

struct WxTextMeasurer::Impl {
    wxBitmap bitmap{1, 1};
    wxMemoryDC dc{bitmap};
    std::map<std::string, wxFont> fonts;
};

WxTextMeasurer::WxTextMeasurer() : impl_(std::make_unique<Impl>()) {}
WxTextMeasurer::~WxTextMeasurer() = default;

Size WxTextMeasurer::text_extent(const Font& font, std::string_view text) {
    const std::string key = font.serialize();
    auto found = impl_->fonts.find(key);
    if (found == impl_->fonts.end()) {
        found = impl_->fonts.emplace(key, WxFont(font)).first;
    }
    impl_->dc.SetFont(found->second);
    wxCoord w = 0;
    wxCoord h = 0;
    impl_->dc.GetTextExtent(wxString::FromUTF8(text.data(), text.size()), &w, &h);
    return {w, h};
}

}  // namespace chronark
