// Opening generated documents of 1,000 to 100,000 events, against expat parsing the same file
// with empty callbacks: documents of the container shape through the program's open, and the
// peer benchmark's documents through the read that precedes their first picture.

#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/viewproperties.h"
#include "dataimport/chronarkxml.h"
#include "db/db.h"
#include "files_bench_document.h"
#include "peer_document.h"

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

// Times the road (which reads the file into a document) and expat on the same file, each
// iteration one of each.
template <class Road>
void time_against_expat(benchmark::State& state, const std::filesystem::path& path, int count,
                        const std::string& name, Road road) {
    double road_seconds = 0;
    double expat_seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto db = road();
        benchmark::DoNotOptimize(db.get());
        const auto done = Clock::now();
        expat_parse_file(path);
        const auto parsed = Clock::now();
        road_seconds += std::chrono::duration<double>(done - start).count();
        expat_seconds += std::chrono::duration<double>(parsed - done).count();
    }
    report_against_baseline(state, name, road_seconds, "expat", expat_seconds, count);
}

void BM_OpenDocumentAgainstExpat(benchmark::State& state) {
    const BenchFolder folder;
    const auto path = folder.path() / "large.chronark";
    const auto count = static_cast<int>(state.range(0));
    write_bytes(path, generated_document(count));
    QuietUi ui;
    time_against_expat(state, path, count, "open", [&] { return db_open(path.string(), ui); });
}

// The read of the first picture: the file into a document, and its view settings taken.
void BM_ReadPeerDocumentAgainstExpat(benchmark::State& state) {
    const BenchFolder folder;
    const auto count = static_cast<int>(state.range(0));
    const auto path = peer_document(folder, count);
    time_against_expat(state, path, count, "read", [&] {
        auto db = import_db_from_chronark_xml(path);
        ViewProperties view;
        db->load_view_properties(view);
        return db;
    });
}

void at_three_sizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
    bench->UseRealTime();
}
BENCHMARK(BM_OpenDocumentAgainstExpat)->Apply(at_three_sizes);
BENCHMARK(BM_ReadPeerDocumentAgainstExpat)->Apply(at_three_sizes);
}  // namespace
}  // namespace chronark::bench
