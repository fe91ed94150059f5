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

// Texts each thread measuring straight through HarfBuzz gets at least: fewer are measured
// sooner by fewer threads.
constexpr std::size_t kTextsEachDirectThread = 512;

// What one thread keeps of the texts it shapes alone.
struct Keeping {
    bool on = false;
    ShapedTexts::Part kept;
    // Those of the last text shaped.
    std::vector<ShapedTexts::Glyph> glyphs;

    // Only texts of the Latin run are kept: the drawing thread checks its glyphs with a text
    // of that run.
    void keep(std::string_view text, const PangoSingleRunShaper::Run& run) {
        glyphs.clear();
        if (on && run.script == PangoSingleRunShaper::Script::latin &&
            append_glyphs(run.glyphs, glyphs)) {
            kept.add(text, {glyphs, run.size, run.baseline});
        }
    }
};

}  // namespace

// A measuring thread's shaping straight through HarfBuzz, in the first worker's font.
struct PangoBatchMeasurer::DirectWorker {
    std::unique_ptr<PangoSingleRunShaper::Direct> direct;
    Keeping keeping;
};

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
            keeping.keep(text, *run);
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
        keeping.kept = {};
        const auto own = sample != nullptr ? shaped_sample() : std::nullopt;
        keeping.on = own && same_shaping(*own, *sample);
    }

    // The sample text shaped alone, its glyphs in the worker's glyphs; nothing when it is
    // not.
    std::optional<ShapedTexts::Shaped> shaped_sample() {
        std::vector<ShapedTexts::Glyph>& glyphs = keeping.glyphs;
        glyphs.clear();
        const auto run = shaper->shape(ShapedTexts::kSample);
        if (!run || !append_glyphs(run->glyphs, glyphs)) {
            return std::nullopt;
        }
        return ShapedTexts::Shaped{glyphs, run->size, run->baseline};
    }

    Keeping keeping;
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
    : workers_(std::move(workers)), ready_(workers_.size()), threads_(workers_.size() - 1) {
    for (std::size_t i = 0; i < workers_.size(); ++i) {
        direct_.push_back(std::make_unique<DirectWorker>());
    }
}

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
    threads_.start();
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

std::vector<std::size_t> PangoBatchMeasurer::measure(const wxFont& font,
                                                     const std::vector<std::string_view>& texts,
                                                     std::vector<Size>& sizes, ShapedTexts* keep) {
    sizes.resize(texts.size());
    std::vector<std::size_t> left;
    const wxNativeFontInfo* info = font.IsOk() ? font.GetNativeFontInfo() : nullptr;
    if (info == nullptr || info->description == nullptr) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            left.push_back(i);
        }
        return left;
    }
    if (texts.empty()) {
        return left;
    }
    // Those still loading are left out.
    const std::size_t usable = workers_loaded();
    for (std::size_t i = 0; i < usable; ++i) {
        workers_[i]->set_font(info->description);
    }
    // The first worker's shaping of the sample: the others keep their glyphs only when
    // they shape it alike.
    std::vector<ShapedTexts::Glyph> sample_glyphs;
    std::optional<ShapedTexts::Shaped> sample;
    if (keep != nullptr && texts.size() <= keep->most_texts()) {
        sample = workers_[0]->shaped_sample();
        if (sample) {
            sample_glyphs = workers_[0]->keeping.glyphs;
            sample->glyphs = sample_glyphs;
            keep->set_sample(info->description, *sample);
        }
    }
    // The texts the first worker's shaper takes are shaped on the measuring threads straight
    // through HarfBuzz, in its font; the workers lay out the rest.
    std::vector<std::size_t> rest;
    if (workers_[0]->shaper->shapes_directly()) {
        measure_directly(texts, sizes, rest, left, sample.has_value());
    } else {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            (taken_as_the_toolkit_takes_it(texts[i]) ? rest : left).push_back(i);
        }
    }
    if (!rest.empty()) {
        std::sort(rest.begin(), rest.end());
        measure_on_workers(texts, rest, usable, sizes, sample ? &*sample : nullptr);
    }
    if (sample) {
        for (auto& worker : direct_) {
            keep->add(info->description, std::move(worker->keeping.kept));
            worker->keeping = {};
        }
        // Only those are done loading.
        for (std::size_t i = 0; i < usable; ++i) {
            keep->add(info->description, std::move(workers_[i]->keeping.kept));
            workers_[i]->keeping = {};
        }
    }
    return left;
}

void PangoBatchMeasurer::measure_directly(const std::vector<std::string_view>& texts,
                                          std::vector<Size>& sizes, std::vector<std::size_t>& rest,
                                          std::vector<std::size_t>& left, bool keeping) {
    PangoSingleRunShaper& lead = *workers_[0]->shaper;
    const std::size_t wanted =
        std::clamp<std::size_t>(texts.size() / kTextsEachDirectThread, 1, direct_.size());
    for (std::size_t i = 0; i < wanted; ++i) {
        direct_[i]->direct = lead.direct_shaping();
        direct_[i]->keeping.on = keeping;
    }
    // The threads only look up what the lead learnt of the characters; texts with a
    // character it has not learnt yet, and those without a Latin letter, are left to this
    // thread, after them.
    std::vector<std::size_t> unknown;
    std::mutex lists_mutex;
    std::atomic<std::size_t> next{0};
    threads_.run(wanted, [&](std::size_t thread) {
        DirectWorker& worker = *direct_[thread];
        std::vector<std::size_t> own_rest;
        std::vector<std::size_t> own_unknown;
        std::vector<std::size_t> own_left;
        for (std::size_t begin = next.fetch_add(kChunk); begin < texts.size();
             begin = next.fetch_add(kChunk)) {
            const std::size_t end = std::min(begin + kChunk, texts.size());
            for (std::size_t i = begin; i < end; ++i) {
                if (!taken_as_the_toolkit_takes_it(texts[i])) {
                    own_left.push_back(i);
                    continue;
                }
                switch (lead.takes_as_learnt(texts[i])) {
                    case PangoSingleRunShaper::Taking::unknown:
                    case PangoSingleRunShaper::Taking::common:
                        own_unknown.push_back(i);
                        break;
                    case PangoSingleRunShaper::Taking::no:
                        own_rest.push_back(i);
                        break;
                    case PangoSingleRunShaper::Taking::latin:
                        if (const auto run = worker.direct->shape(texts[i])) {
                            worker.keeping.keep(texts[i], *run);
                            sizes[i] = run->size;
                        } else {
                            own_rest.push_back(i);
                        }
                        break;
                }
            }
        }
        if (!own_rest.empty() || !own_unknown.empty() || !own_left.empty()) {
            const std::lock_guard lock(lists_mutex);
            rest.insert(rest.end(), own_rest.begin(), own_rest.end());
            unknown.insert(unknown.end(), own_unknown.begin(), own_unknown.end());
            left.insert(left.end(), own_left.begin(), own_left.end());
        }
    });
    std::sort(left.begin(), left.end());
    DirectWorker& own = *direct_[0];
    for (const std::size_t i : unknown) {
        if (const auto run = lead.shape(texts[i])) {
            own.keeping.keep(texts[i], *run);
            sizes[i] = run->size;
        } else {
            rest.push_back(i);
        }
    }
    for (std::size_t i = 0; i < wanted; ++i) {
        direct_[i]->direct.reset();
    }
}

void PangoBatchMeasurer::measure_on_workers(const std::vector<std::string_view>& texts,
                                            const std::vector<std::size_t>& which,
                                            std::size_t usable, std::vector<Size>& sizes,
                                            const ShapedTexts::Shaped* sample) {
    bool loaded = true;
    for (std::size_t i = 0; i < usable; ++i) {
        loaded = loaded && workers_[i]->loaded;
    }
    std::atomic<std::size_t> next{0};
    const auto work = [&](Worker& worker) {
        worker.start_keeping(sample);
        for (std::size_t begin = next.fetch_add(kChunk); begin < which.size();
             begin = next.fetch_add(kChunk)) {
            const std::size_t end = std::min(begin + kChunk, which.size());
            for (std::size_t k = begin; k < end; ++k) {
                sizes[which[k]] = worker.measure(texts[which[k]]);
            }
        }
    };
    const auto best = loaded ? which.size() / kTextsWhileAWorkerStarts
                             : static_cast<std::size_t>(std::lround(std::sqrt(
                                   static_cast<double>(which.size()) / kTextsWhileFontsLoad)));
    threads_.run(std::clamp<std::size_t>(best, 1, usable),
                 [&](std::size_t worker) { work(*workers_[worker]); });
}

}  // namespace chronark
