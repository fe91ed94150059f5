// Reading generated documents of 1,000 to 100,000 events, against expat parsing the same file
// with empty callbacks.

#include "canvas/data/memorydb/db.h"
#include "dataimport/chronarkxml.h"
#include "files_bench_document.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <chrono>

namespace chronark::bench {
namespace {

using Clock = std::chrono::steady_clock;

void expat_parse_file(const std::filesystem::path& path) {
    const std::string bytes = read_bytes(path);
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetElementHandler(
        parser, [](void*, const XML_Char*, const XML_Char**) {}, [](void*, const XML_Char*) {});
    XML_SetCharacterDataHandler(parser, [](void*, const XML_Char*, int) {});
    const bool ok =
        XML_Parse(parser, bytes.data(), static_cast<int>(bytes.size()), XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(parser);
    if (!ok) {
        throw std::runtime_error("the generated document is not well-formed");
    }
}

void BM_ReadDocumentAgainstExpat(benchmark::State& state) {
    const BenchFolder folder;
    const auto path = folder.path() / "large.chronark";
    const auto count = static_cast<int>(state.range(0));
    write_bytes(path, generated_document(count));
    double read_seconds = 0;
    double expat_seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto db = import_db_from_chronark_xml(path);
        benchmark::DoNotOptimize(db.get());
        const auto read = Clock::now();
        expat_parse_file(path);
        const auto parsed = Clock::now();
        read_seconds += std::chrono::duration<double>(read - start).count();
        expat_seconds += std::chrono::duration<double>(parsed - read).count();
    }
    report_against_baseline(state, "read", read_seconds, "expat", expat_seconds, count);
}
BENCHMARK(BM_ReadDocumentAgainstExpat)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

}  // namespace
}  // namespace chronark::bench
