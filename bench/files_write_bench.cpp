// Writing a document of 100,000 events, against writing and syncing the same bytes (target:
// at most 2 times as long).

#include "canvas/data/memorydb/db.h"
#include "dataexport/chronarkxml.h"
#include "dataimport/chronarkxml.h"
#include "files_bench_document.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>

namespace chronark::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Writes the bytes over whatever the file held and syncs them before returning, so the measured
// time includes the wait for storage and not just the copy into the page cache.
void write_and_sync(const std::filesystem::path& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked: if 60 of 100 are taken, the next call starts at
        // offset 60 and asks for 40.
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        // Zero counts as failure too, since done would not advance and the loop would never end.
        if (written <= 0) {
            throw std::runtime_error("cannot write the baseline file");
        }
        done += static_cast<std::size_t>(written);
    }
    ::fsync(fd);
    ::close(fd);
}

void BM_WriteDocumentAgainstWriteAndSync(benchmark::State& state) {
    const BenchFolder folder;
    const auto source = folder.path() / "large.chronark";
    write_bytes(source, generated_document());
    auto db = import_db_from_chronark_xml(source);
    const auto target = folder.path() / "written.chronark";
    const auto baseline = folder.path() / "baseline.chronark";
    // This untimed export yields the exact bytes for the baseline, and leaves a target in place so
    // that each timed export meets an existing file.
    export_db_to_chronark_xml(*db, target);
    std::ifstream in(target, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    double write_seconds = 0;
    double baseline_seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        export_db_to_chronark_xml(*db, target);
        const auto written = Clock::now();
        write_and_sync(baseline, bytes);
        const auto synced = Clock::now();
        write_seconds += std::chrono::duration<double>(written - start).count();
        baseline_seconds += std::chrono::duration<double>(synced - written).count();
    }
    // The sums cover all iterations: 2 s over 5 iterations gives 400 ms. The ratio needs no
    // division, as both sums cover the same iterations.
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["write_ms"] = write_seconds * 1000 / iterations;
    state.counters["baseline_ms"] = baseline_seconds * 1000 / iterations;
    state.counters["ratio"] = write_seconds / baseline_seconds;
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
// The benchmark's own time spans export and baseline together; only the counters tell them apart.
BENCHMARK(BM_WriteDocumentAgainstWriteAndSync)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

}  // namespace
}  // namespace chronark::bench
