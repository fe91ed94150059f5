// Reading a document of 100,000 events, against expat parsing the same file with empty
// callbacks (target: at most 4 times as long).

#include "canvas/data/memorydb/db.h"
#include "dataimport/chronarkxml.h"
#include "files_bench_document.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <chrono>
#include <fstream>
#include <iterator>

namespace chronark::bench {
namespace {

using Clock = std::chrono::steady_clock;

void expat_parse_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
    write_bytes(path, generated_document());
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
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["read_ms"] = read_seconds * 1000 / iterations;
    state.counters["expat_ms"] = expat_seconds * 1000 / iterations;
    state.counters["ratio"] = read_seconds / expat_seconds;
}
BENCHMARK(BM_ReadDocumentAgainstExpat)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace chronark::bench
