#include "wxgui/canvas/pangobatchmeasurer.h"

#include "wxgui/canvas/pangosinglerun.h"
#include "wxgui/canvas/shapedtexts.h"

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/fontutil.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <system_error>
#include <thread>

namespace chronark {
namespace {

// Texts one worker takes from the common list at a time.
constexpr std::size_t kChunk = 64;
// About the texts a worker shapes while another loads its fonts, which it does before its
// first text, one worker after the other: n texts are measured soonest on about the square
// root of n over this many workers.
constexpr double kTextsWhileFontsLoad = 720;
// About the texts a worker shapes while another starts, when the fonts are loaded.
constexpr std::size_t kTextsWhileAWorkerStarts = 600;
// What texts a font is loaded with ahead of the first measuring.
constexpr std::string_view kLoadingText = "Event 0123456789";

bool taken_as_the_toolkit_takes_it(std::string_view text) {
    return !text.empty() && text.find('\0') == std::string_view::npos &&
           g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr);
}

}  // namespace

struct PangoBatchMeasurer::Worker {
    PangoFontMap* font_map = nullptr;
    PangoContext* context = nullptr;
    PangoLayout* layout = nullptr;
    std::unique_ptr<PangoSingleRunShaper> shaper;

    ~Worker() {
        shaper.reset();
        if (layout != nullptr) {
            g_object_unref(layout);
        }
        if (context != nullptr) {
            g_object_unref(context);
        }
        if (font_map != nullptr) {
            g_object_unref(font_map);
        }
    }

    // Whether the worker measured in its shaper's font since it was set.
    bool loaded = false;

    void set_font(const PangoFontDescription* font) {
        if (shaper->set_font(font)) {
            loaded = false;
        }
    }

    Size measure(std::string_view text) {
        loaded = true;
        if (const auto run = shaper->shape(text)) {
            glyphs.clear();
            if (keeping && append_glyphs(run->glyphs, glyphs)) {
                kept.add(text, {glyphs, run->size, run->baseline});
            }
            return run->size;
        }
        pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
        int w = 0;
        int h = 0;
        pango_layout_get_pixel_size(layout, &w, &h);
        return {w, h};
    }

    // Starts keeping the glyphs of the texts shaped alone, when the sample is shaped as
    // given.
    void start_keeping(const ShapedTexts::Shaped* sample) {
        kept = {};
        const auto own = sample != nullptr ? shaped_sample() : std::nullopt;
        keeping = own && same_shaping(*own, *sample);
    }

    // The sample text shaped alone, its glyphs in the worker's glyphs; nothing when it is
    // not.
    std::optional<ShapedTexts::Shaped> shaped_sample() {
        glyphs.clear();
        const auto run = shaper->shape(ShapedTexts::kSample);
        if (!run || !append_glyphs(run->glyphs, glyphs)) {
            return std::nullopt;
        }
        return ShapedTexts::Shaped{glyphs, run->size, run->baseline};
    }

    bool keeping = false;
    ShapedTexts::Part kept;
    // Those of the last text shaped.
    std::vector<ShapedTexts::Glyph> glyphs;
};

std::unique_ptr<PangoBatchMeasurer> PangoBatchMeasurer::for_dc(wxDC& dc, unsigned workers) {
    auto* cairo = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
    if (cairo == nullptr || workers == 0) {
        return nullptr;
    }
    // The toolkit lays out each text in a fresh context of the calling thread's default font
    // map, updated from the device context's cairo context: the same settings, but a font
    // map per worker, since a font map serves one thread at a time.
    const double resolution = pango_cairo_font_map_get_resolution(
        PANGO_CAIRO_FONT_MAP(pango_cairo_font_map_get_default()));
    std::vector<std::unique_ptr<Worker>> made;
    for (unsigned i = 0; i < workers; ++i) {
        auto worker = std::make_unique<Worker>();
        worker->font_map = pango_cairo_font_map_new();
        pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(worker->font_map), resolution);
        worker->context = pango_font_map_create_context(worker->font_map);
        pango_cairo_update_context(cairo, worker->context);
        worker->layout = pango_layout_new(worker->context);
        worker->shaper = std::make_unique<PangoSingleRunShaper>(worker->layout);
        made.push_back(std::move(worker));
    }
    return std::unique_ptr<PangoBatchMeasurer>(new PangoBatchMeasurer(std::move(made)));
}

PangoBatchMeasurer::PangoBatchMeasurer(std::vector<std::unique_ptr<Worker>> workers)
    : workers_(std::move(workers)), ready_(workers_.size()) {}

PangoBatchMeasurer::~PangoBatchMeasurer() {
    wait_for_loading();
}

void PangoBatchMeasurer::wait_for_loading() {
    if (loading_.joinable()) {
        loading_.join();
    }
}

std::size_t PangoBatchMeasurer::workers_loaded() {
    std::unique_lock lock(mutex_);
    worker_loaded_.wait(lock, [this] { return ready_ > 0; });
    const std::size_t ready = ready_;
    lock.unlock();
    if (ready == workers_.size()) {
        wait_for_loading();
    }
    return ready;
}

void PangoBatchMeasurer::load_fonts_of(const wxFont& font) {
    const wxNativeFontInfo* info = font.IsOk() ? font.GetNativeFontInfo() : nullptr;
    if (info == nullptr || info->description == nullptr) {
        return;
    }
    wait_for_loading();
    // The workers load one after the other anyway; each can measure as soon as it has.
    const auto load = [this](PangoFontDescription* description) {
        for (std::size_t i = 0; i < workers_.size(); ++i) {
            workers_[i]->set_font(description);
            workers_[i]->measure(kLoadingText);
            const std::lock_guard lock(mutex_);
            ready_ = i + 1;
            worker_loaded_.notify_all();
        }
        pango_font_description_free(description);
    };
    PangoFontDescription* description = pango_font_description_copy(info->description);
    ready_ = 0;
    try {
        loading_ = std::thread(load, description);
    } catch (const std::system_error&) {
        // The first measuring loads them.
        ready_ = workers_.size();
        pango_font_description_free(description);
    }
}

std::vector<std::optional<Size>> PangoBatchMeasurer::measure(
    const wxFont& font, const std::vector<std::string_view>& texts, ShapedTexts* keep) {
    std::vector<std::optional<Size>> sizes(texts.size());
    const wxNativeFontInfo* info = font.IsOk() ? font.GetNativeFontInfo() : nullptr;
    if (info == nullptr || info->description == nullptr || texts.empty()) {
        return sizes;
    }
    // Those still loading are left out.
    const std::size_t usable = workers_loaded();
    bool loaded = true;
    for (std::size_t i = 0; i < usable; ++i) {
        workers_[i]->set_font(info->description);
        loaded = loaded && workers_[i]->loaded;
    }
    // The first worker's shaping of the sample: the others keep their glyphs only when
    // they shape it alike.
    std::vector<ShapedTexts::Glyph> sample_glyphs;
    std::optional<ShapedTexts::Shaped> sample;
    if (keep != nullptr && texts.size() <= keep->most_texts()) {
        sample = workers_[0]->shaped_sample();
        if (sample) {
            sample_glyphs = workers_[0]->glyphs;
            sample->glyphs = sample_glyphs;
            keep->set_sample(info->description, *sample);
        }
    }
    std::atomic<std::size_t> next{0};
    const auto work = [&](Worker& worker) {
        worker.start_keeping(sample ? &*sample : nullptr);
        for (std::size_t begin = next.fetch_add(kChunk); begin < texts.size();
             begin = next.fetch_add(kChunk)) {
            const std::size_t end = std::min(begin + kChunk, texts.size());
            for (std::size_t i = begin; i < end; ++i) {
                if (taken_as_the_toolkit_takes_it(texts[i])) {
                    sizes[i] = worker.measure(texts[i]);
                }
            }
        }
    };
    const auto best = loaded ? texts.size() / kTextsWhileAWorkerStarts
                             : static_cast<std::size_t>(std::lround(std::sqrt(
                                   static_cast<double>(texts.size()) / kTextsWhileFontsLoad)));
    const std::size_t helpers = std::clamp<std::size_t>(best, 1, usable) - 1;
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i <= helpers; ++i) {
        try {
            threads.emplace_back(work, std::ref(*workers_[i]));
        } catch (const std::system_error&) {
            // Fewer threads: the others take the rest.
            break;
        }
    }
    work(*workers_[0]);
    for (auto& thread : threads) {
        thread.join();
    }
    if (sample) {
        for (std::size_t w = 0; w <= threads.size(); ++w) {
            keep->add(info->description, std::move(workers_[w]->kept));
            workers_[w]->start_keeping(nullptr);
        }
    }
    return sizes;
}

}  // namespace chronark
