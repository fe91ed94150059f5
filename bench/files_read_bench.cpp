// Opening generated documents of 1,000 to 100,000 events, against expat parsing the same file
// with empty callbacks.

#include "canvas/data/memorydb/db.h"
#include "db/db.h"
#include "files_bench_document.h"

#include <benchmark/benchmark.h>
#include <expat.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace chronark::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Reads the file in blocks of 64 KiB as the document reader does, each parsed as it comes.
void expat_parse_file(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw std::runtime_error("cannot open the generated document");
    }
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetElementHandler(
        parser, [](void*, const XML_Char*, const XML_Char**) {}, [](void*, const XML_Char*) {});
    XML_SetCharacterDataHandler(parser, [](void*, const XML_Char*, int) {});
    std::string block(64 * 1024, '\0');
    bool ok = true;
    for (;;) {
        const ssize_t size = ::read(fd, block.data(), block.size());
        if (size < 0) {
            ok = false;
            break;
        }
        ok = XML_Parse(parser, block.data(), static_cast<int>(size),
                       size == 0 ? XML_TRUE : XML_FALSE) == XML_STATUS_OK;
        if (!ok || size == 0) {
            break;
        }
    }
    XML_ParserFree(parser);
    ::close(fd);
    if (!ok) {
        throw std::runtime_error("the generated document is not well-formed");
    }
}

void BM_OpenDocumentAgainstExpat(benchmark::State& state) {
    const BenchFolder folder;
    const auto path = folder.path() / "large.chronark";
    const auto count = static_cast<int>(state.range(0));
    write_bytes(path, generated_document(count));
    double open_seconds = 0;
    double expat_seconds = 0;
    QuietUi ui;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto db = db_open(path.string(), ui);
        benchmark::DoNotOptimize(db.get());
        const auto opened = Clock::now();
        expat_parse_file(path);
        const auto parsed = Clock::now();
        open_seconds += std::chrono::duration<double>(opened - start).count();
        expat_seconds += std::chrono::duration<double>(parsed - opened).count();
    }
    report_against_baseline(state, "open", open_seconds, "expat", expat_seconds, count);
}
BENCHMARK(BM_OpenDocumentAgainstExpat)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

}  // namespace
}  // namespace chronark::bench
