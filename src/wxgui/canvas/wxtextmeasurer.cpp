#include "wxgui/canvas/wxtextmeasurer.h"

#include "wxgui/canvas/fontcache.h"
#include "wxgui/canvas/pangobatchmeasurer.h"
#include "wxgui/canvas/shapedtexts.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <thread>

namespace chronark {
namespace {

// Fewer texts than this are measured one by one: starting the workers would cost more.
constexpr std::size_t kBatchFrom = 32;
// Workers past this many gain little: they share the texts of one layout.
constexpr unsigned kMostWorkers = 8;

unsigned workers_for_the_machine() {
    return std::clamp(std::thread::hardware_concurrency(), 1U, kMostWorkers);
}

}  // namespace

struct WxTextMeasurer::Impl {
    explicit Impl(unsigned worker_count) : workers(worker_count) {}

    wxBitmap bitmap{1, 1};
    wxMemoryDC dc{bitmap};
    unsigned workers;
    std::unique_ptr<PangoBatchMeasurer> batch;
    bool batch_tried = false;
    ShapedTexts shaped;

    PangoBatchMeasurer* batch_measurer() {
        if (!batch_tried) {
            batch_tried = true;
            batch = PangoBatchMeasurer::for_dc(dc, workers);
        }
        return batch.get();
    }
};

WxTextMeasurer::WxTextMeasurer() : WxTextMeasurer(workers_for_the_machine()) {}
WxTextMeasurer::WxTextMeasurer(unsigned workers) : impl_(std::make_unique<Impl>(workers)) {}
WxTextMeasurer::~WxTextMeasurer() = default;

const ShapedTexts& WxTextMeasurer::shaped_texts() const {
    return impl_->shaped;
}

void WxTextMeasurer::load_fonts_of(const Font& font) {
    if (PangoBatchMeasurer* batch = impl_->batch_measurer()) {
        batch->load_fonts_of(cached_wx_font(font));
    }
}

Size WxTextMeasurer::text_extent(const Font& font, std::string_view text) {
    impl_->dc.SetFont(cached_wx_font(font));
    wxCoord w = 0;
    wxCoord h = 0;
    impl_->dc.GetTextExtent(wxString::FromUTF8(text.data(), text.size()), &w, &h);
    return {w, h};
}

std::vector<Size> WxTextMeasurer::text_extents(const Font& font,
                                               const std::vector<std::string_view>& texts) {
    if (texts.size() < kBatchFrom) {
        return TextMeasurer::text_extents(font, texts);
    }
    PangoBatchMeasurer* batch = impl_->batch_measurer();
    if (batch == nullptr) {
        return TextMeasurer::text_extents(font, texts);
    }
    const auto measured = batch->measure(cached_wx_font(font), texts, &impl_->shaped);
    std::vector<Size> extents;
    extents.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        extents.push_back(measured[i] ? *measured[i] : text_extent(font, texts[i]));
    }
    return extents;
}

}  // namespace chronark
