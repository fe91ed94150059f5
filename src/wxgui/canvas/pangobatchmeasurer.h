#pragma once

#include "canvas/drawing/surface.h"
#include "wxgui/canvas/measuringthreads.h"
#include "wxgui/canvas/shapedtexts.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

class wxDC;
class wxFont;

namespace chronark {

// Measures many texts at once on a few worker threads. Each worker has a font map and a
// Pango context of its own, set up from the device context's cairo context exactly as the
// toolkit sets up the context it measures with, so that every size is the one the device
// context's GetTextExtent gives; a text that stays one run of one font is shaped alone
// instead of laid out, straight through HarfBuzz where the first worker's shaper does so,
// on threads that share its font and need no fonts of their own. Texts it cannot take as the
// toolkit does (empty ones, broken UTF-8, a NUL inside) are left to the caller.
class PangoBatchMeasurer {
  public:
    // Null when the device context draws through no cairo context.
    static std::unique_ptr<PangoBatchMeasurer> for_dc(wxDC& dc, unsigned workers);
    ~PangoBatchMeasurer();

    // Starts loading what measuring in the font needs on every worker, in the background;
    // measuring takes the workers that are done, waiting for the first.
    void load_fonts_of(const wxFont& font);
    // Gives the texts their sizes, in the texts' order, but for those left to the caller,
    // whose places it answers in order; their sizes stay as they were. The glyphs of the
    // texts shaped alone are kept in the list given, when it can keep them all.
    std::vector<std::size_t> measure(const wxFont& font, const std::vector<std::string_view>& texts,
                                     std::vector<Size>& sizes, ShapedTexts* keep = nullptr);

  private:
    struct Worker;
    struct DirectWorker;
    explicit PangoBatchMeasurer(std::vector<std::unique_ptr<Worker>> workers);
    // Measures straight through HarfBuzz the texts the first worker's shaper takes, adding
    // to the rest the places of the others the toolkit takes, and to those left the places
    // of the texts it does not take, in order.
    void measure_directly(const std::vector<std::string_view>& texts, std::vector<Size>& sizes,
                          std::vector<std::size_t>& rest, std::vector<std::size_t>& left,
                          bool keeping);
    // Measures the texts of the places given on the workers that are loaded, keeping their
    // glyphs where a worker shapes the sample as given.
    void measure_on_workers(const std::vector<std::string_view>& texts,
                            const std::vector<std::size_t>& which, std::size_t usable,
                            std::vector<Size>& sizes, const ShapedTexts::Shaped* sample);
    void wait_for_loading();
    // How many workers, from the first, are not loading fonts; waits for the first.
    std::size_t workers_loaded();

    std::vector<std::unique_ptr<Worker>> workers_;
    std::thread loading_;
    std::mutex mutex_;
    std::condition_variable worker_loaded_;
    // The workers from the first that the loading thread is done with.
    std::size_t ready_;
    std::vector<std::unique_ptr<DirectWorker>> direct_;
    MeasuringThreads threads_;
};

}  // namespace chronark
