/*
 * Measures texts in three ways that share one memory device context. A single text is first shaped
 * alone as one run, and is laid out by the toolkit when that yields no size. A large enough list
 * goes to a batch measurer with worker threads, made on first need, and the texts it hands back
 * take the single-text way. The batch also fills the store of shaped texts that callers read for
 * drawing.
 */
#include "wxgui/canvas/wxtextmeasurer.h"

#include "wxgui/canvas/fontcache.h"
#include "wxgui/canvas/pangobatchmeasurer.h"
#include "wxgui/canvas/pangorunpainter.h"
#include "wxgui/canvas/shapedtexts.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/fontutil.h>

#include <algorithm>
#include <optional>
#include <thread>

namespace chronark {
namespace {

// Fewer texts than this are measured one by one: starting the workers would cost more.
constexpr std::size_t kBatchFrom = 32;
// Workers past this many gain little: they share the texts of one layout.
constexpr unsigned kMostWorkers = 8;

unsigned workers_for_the_machine() {
    // The standard lets hardware_concurrency answer 0 when the count is unknown; the lower bound
    // turns that into one worker.
    return std::clamp(std::thread::hardware_concurrency(), 1U, kMostWorkers);
}

}  // namespace

struct WxTextMeasurer::Impl {
    explicit Impl(unsigned worker_count) : workers(worker_count) {}

    // The bitmap has to stand before the device context that draws on it: members are made in this
    // order and destroyed in reverse, so the context goes first.
    wxBitmap bitmap{1, 1};
    wxMemoryDC dc{bitmap};
    unsigned workers;
    std::unique_ptr<PangoBatchMeasurer> batch;
    // Tells "not tried yet" from "tried, and none to be had", which a null batch alone cannot, so
    // a failed attempt is not repeated.
    bool batch_tried = false;
    ShapedTexts shaped;

    // A text of one run shaped alone, as the thread's text painter shapes it on the device
    // context's settings, rather than laid out.
    std::optional<Size> single_run_extent(const wxFont& font, std::string_view text) {
        const wxNativeFontInfo* info = font.IsOk() ? font.GetNativeFontInfo() : nullptr;
        auto* cairo = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
        if (info == nullptr || info->description == nullptr || cairo == nullptr ||
            !taken_as_the_toolkit_takes_it(text)) {
            return std::nullopt;
        }
        return PangoRunPainter::of_this_thread().measure(cairo, info->description, text);
    }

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
    const wxFont wx_font = cached_wx_font(font);
    if (const auto size = impl_->single_run_extent(wx_font, text)) {
        return *size;
    }
    impl_->dc.SetFont(wx_font);
    wxCoord w = 0;
    wxCoord h = 0;
    impl_->dc.GetTextExtent(wxString::FromUTF8(text.data(), text.size()), &w, &h);
    return {w, h};
}

std::vector<Size> WxTextMeasurer::text_extents(const Font& font,
                                               const std::vector<std::string_view>& texts) {
    if (texts.size() < kBatchFrom) {
        // The qualified call reaches the base class's version; an unqualified one would come back
        // here without end. A list of 31 texts takes this way, one of 32 the batch.
        return TextMeasurer::text_extents(font, texts);
    }
    PangoBatchMeasurer* batch = impl_->batch_measurer();
    if (batch == nullptr) {
        return TextMeasurer::text_extents(font, texts);
    }
    std::vector<Size> extents;
    for (const std::size_t i :
         batch->measure(cached_wx_font(font), texts, extents, &impl_->shaped)) {
        extents[i] = text_extent(font, texts[i]);
    }
    return extents;
}

}  // namespace chronark
