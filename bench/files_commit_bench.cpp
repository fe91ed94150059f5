// One edit's commit in an opened document of 1,000 to 100,000 events: the store, the history
// and the whole file rewritten by safe write, against writing the same bytes in blocks of
// 1 MiB, syncing and renaming them over a file.

#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "db/db.h"
#include "files_bench_document.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <fstream>

namespace chronark::bench {
namespace {

using Clock = std::chrono::steady_clock;

void BM_CommitOneEditAgainstBareWrite(benchmark::State& state) {
    const BenchFolder folder;
    const auto path = folder.path() / "large.chronark";
    const auto baseline = folder.path() / "baseline.chronark";
    const auto count = static_cast<int>(state.range(0));
    write_bytes(path, generated_document(count));
    QuietUi ui;
    auto db = db_open(path.string(), ui);
    const Id id = *db->get_all_events().back()->get_id();
    int edit = 0;
    double commit_seconds = 0;
    double baseline_seconds = 0;
    for (auto _ : state) {
        auto event = db->find_event_with_id(id);
        event->set_text("Edited " + std::to_string(++edit));
        const auto start = Clock::now();
        db->save_event(event);
        const auto committed = Clock::now();
        state.PauseTiming();
        const std::string bytes = read_bytes(path);
        state.ResumeTiming();
        const auto written = Clock::now();
        write_sync_rename(baseline, bytes);
        const auto renamed = Clock::now();
        commit_seconds += std::chrono::duration<double>(committed - start).count();
        baseline_seconds += std::chrono::duration<double>(renamed - written).count();
    }
    report_against_baseline(state, "commit", commit_seconds, "baseline", baseline_seconds, count);
}
BENCHMARK(BM_CommitOneEditAgainstBareWrite)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

// The resident memory of the process in MiB.
double resident_mib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// What the process keeps after ten edits, each rewriting the file, over what it held once
// the document was open; and what it keeps once the allocator has handed back its free
// memory.
void BM_MemoryAfterTenRewrites(benchmark::State& state) {
    const BenchFolder folder;
    const auto path = folder.path() / "large.chronark";
    const auto count = static_cast<int>(state.range(0));
    write_bytes(path, generated_document(count));
    for (auto _ : state) {
        QuietUi ui;
        auto db = db_open(path.string(), ui);
        malloc_trim(0);
        const double opened = resident_mib();
        const Id id = *db->get_all_events().back()->get_id();
        for (int edit = 0; edit < 10; ++edit) {
            auto event = db->find_event_with_id(id);
            event->set_text("Edited " + std::to_string(edit));
            db->save_event(event);
        }
        const double edited = resident_mib();
        const auto start = Clock::now();
        malloc_trim(0);
        const auto trimmed = Clock::now();
        state.counters["kept_MiB"] = edited - opened;
        state.counters["kept_after_trim_MiB"] = resident_mib() - opened;
        state.counters["trim_ms"] = std::chrono::duration<double>(trimmed - start).count() * 1000;
    }
}
BENCHMARK(BM_MemoryAfterTenRewrites)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
}  // namespace chronark::bench
