// Switching to another document and closing the main window with a document of 100,000
// events open: both rewrite its file for the view state, through the edit gate. Each is set
// against the bare write of the same bytes (written, synced and renamed into place).

#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/viewproperties.h"
#include "config/dotfile.h"
#include "db/db.h"
#include "files_bench_document.h"
#include "frames/mainframe/controller.h"
#include "quiet_main_window.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

namespace chronark::bench {
namespace {

using Clock = std::chrono::steady_clock;

enum class Step { switch_document, exit };

void run(benchmark::State& state, Step step) {
    const BenchFolder folder;
    const auto document = folder.path() / "large.chronark";
    write_bytes(document, generated_document());
    const auto baseline = folder.path() / "baseline.chronark";
    QuietMainWindow window(folder);
    MainFrameController& controller = window.controller;

    double step_seconds = 0;
    double baseline_seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        controller.open_or_create_a_chronark(document.string(), nullptr, false);
        const std::string bytes = read_bytes(document);
        state.ResumeTiming();
        const auto start = Clock::now();
        if (step == Step::switch_document) {
            controller.open_or_create_a_chronark(":tutorial:");
        } else {
            controller.exit();
        }
        const auto done = Clock::now();
        write_sync_rename(baseline, bytes);
        const auto synced = Clock::now();
        step_seconds += std::chrono::duration<double>(done - start).count();
        baseline_seconds += std::chrono::duration<double>(synced - done).count();
    }
    report_against_baseline(state, step == Step::exit ? "exit" : "switch", step_seconds,
                            "bare_write", baseline_seconds, EVENT_COUNT);
}

void BM_SwitchDocumentAgainstWriteAndSync(benchmark::State& state) {
    run(state, Step::switch_document);
}
BENCHMARK(BM_SwitchDocumentAgainstWriteAndSync)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

void BM_ExitAgainstWriteAndSync(benchmark::State& state) {
    run(state, Step::exit);
}
BENCHMARK(BM_ExitAgainstWriteAndSync)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace chronark::bench
