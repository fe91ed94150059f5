#include "calendar/gregorian/gregorian2julian.h"
#include "calendar/gregorian/time.h"
#include "canvas/data/container.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/subevent.h"
#include "dataimport/chronarkxml.h"
#include "files_bench_document.h"
#include "peer_document.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace chronark {
namespace {

constexpr int kEpoch = 2460000;

// One event per hour, each two hours long, from the epoch on.
TimePeriod hour_slot(std::int64_t index) {
    const Time start =
        GregorianTime(BigInt(kEpoch + index / 24), static_cast<int>(index % 24) * 3600);
    return TimePeriod(start, start + Delta(GregorianDelta::from_seconds(7200)));
}

void fill(MemoryDB& db, std::int64_t count) {
    db.transact("Read", [&](ValueUpdater&) {
        for (std::int64_t i = 0; i < count; ++i) {
            db.save_event(db.new_event({.time_period = hour_slot(i), .text = "event"}));
        }
    });
    db.clear_transactions();
}

// Every event is an outermost transaction of its own: one history step, one notification
// each, the history keeping ten states.
void BM_CreateEventsOneTransactionEach(benchmark::State& state) {
    for (auto _ : state) {
        MemoryDB db;
        int notified = 0;
        auto listener = db.listen_for_any([&] { ++notified; });
        for (std::int64_t i = 0; i < state.range(0); ++i) {
            db.save_event(db.new_event({.time_period = hour_slot(i), .text = "event"}));
        }
        benchmark::DoNotOptimize(notified);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CreateEventsOneTransactionEach)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// As a file reader does it: every event saves in its own nested transaction inside one.
void BM_ReadEventsInOneOuterTransaction(benchmark::State& state) {
    for (auto _ : state) {
        MemoryDB db;
        fill(db, state.range(0));
        benchmark::DoNotOptimize(db.value().events().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadEventsInOneOuterTransaction)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A one-month view somewhere in the middle of the document; items are the events scanned.
void BM_GetEventsOfOneMonth(benchmark::State& state) {
    MemoryDB db;
    fill(db, state.range(0));
    const std::int64_t middle = state.range(0) / 2;
    const TimePeriod month(hour_slot(middle).start_time(),
                           hour_slot(middle + 30 * 24).start_time());
    std::size_t answered = 0;
    for (auto _ : state) {
        answered = db.get_events(month).size();
        benchmark::DoNotOptimize(answered);
    }
    state.counters["answered"] = static_cast<double>(answered);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GetEventsOfOneMonth)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(10000)
    ->Unit(benchmark::kMicrosecond);

// A generated document of N events with containers, read from its file.
std::unique_ptr<MemoryDB> generated_db(int count) {
    const bench::BenchFolder folder;
    const auto path = folder.path() / "generated.chronark";
    bench::write_bytes(path, bench::generated_document(count));
    return import_db_from_chronark_xml(path);
}

// The generator's n-th day as a time: its months have 28 days.
Time generated_day(int day) {
    return GregorianTime(
        gregorian_ymd_to_julian_day(BigInt(2000 + day / 336), day % 336 / 28 + 1, day % 28 + 1), 0);
}

// One period query, its answer dropped again; apart, so that an instruction count can be
// taken of it alone (valgrind --tool=callgrind --toggle-collect='*answer_once*').
[[gnu::noinline]] std::size_t answer_once(MemoryDB& db, const TimePeriod& period) {
    return db.get_events(period).size();
}

// A one-month view in the middle of a generated document, its containers included: the
// answer holds about as many events at any size, besides every container.
void BM_GetEventsOfOneMonthInDocument(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    auto db = generated_db(count);
    const int middle = count / 4;
    const TimePeriod month(generated_day(middle), generated_day(middle + 28));
    // What a state works out once, on its first read, is not what a paint pays.
    std::size_t answered = db->get_events(month).size();
    for (auto _ : state) {
        answered = answer_once(*db, month);
        benchmark::DoNotOptimize(answered);
    }
    state.counters["answered"] = static_cast<double>(answered);
    state.counters["containers"] = static_cast<double>(db->value().containers().size());
}
BENCHMARK(BM_GetEventsOfOneMonthInDocument)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// The first period query of a document just read, over its displayed period, as the first
// picture asks it: what the state works out on its first read included. Apart, so that an
// instruction count can be taken of it alone (--toggle-collect='*first_answer*').
[[gnu::noinline]] std::size_t first_answer(MemoryDB& db) {
    return db.get_events(db.get_displayed_period().value()).size();
}

void BM_FirstQueryOfPeerDocument(benchmark::State& state) {
    const bench::BenchFolder folder;
    const auto path = bench::peer_document(folder, static_cast<int>(state.range(0)));
    std::size_t answered = 0;
    double again_seconds = 0;
    for (auto _ : state) {
        auto db = import_db_from_chronark_xml(path);
        const auto start = std::chrono::steady_clock::now();
        answered = first_answer(*db);
        const auto first = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(answer_once(*db, db->get_displayed_period().value()));
        const auto again = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(first - start).count());
        again_seconds += std::chrono::duration<double>(again - first).count();
    }
    state.counters["answered"] = static_cast<double>(answered);
    state.counters["again_ms"] = again_seconds * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FirstQueryOfPeerDocument)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Looking up a sub-event by id in a generated document: the answer carries its container
// with all its sub-events.
void BM_FindSubeventWithId(benchmark::State& state) {
    auto db = generated_db(static_cast<int>(state.range(0)));
    std::vector<Id> subevents;
    for (const auto& [id, record] : db->value().events()) {
        if (record->container_id) {
            subevents.push_back(id);
        }
    }
    const Id middle = subevents.at(subevents.size() / 2);
    for (auto _ : state) {
        auto found = db->find_event_with_id(middle);
        if (!found || !found->get_container()) {
            state.SkipWithError("the sub-event was not found");
        }
        benchmark::DoNotOptimize(found.get());
    }
}
BENCHMARK(BM_FindSubeventWithId)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// One edit of a generated document with its history step, without the file.
void BM_EditOneEventOfDocument(benchmark::State& state) {
    auto db = generated_db(static_cast<int>(state.range(0)));
    const Id id = db->value().events().size() > 0 ? (*db->value().events().begin()).first : 0;
    int edit = 0;
    for (auto _ : state) {
        auto event = db->find_event_with_id(id);
        event->set_text("Edited " + std::to_string(++edit));
        db->save_event(event);
    }
}
BENCHMARK(BM_EditOneEventOfDocument)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

std::size_t heap_in_use() {
    return mallinfo2().uordblks;
}

// The heap held by a document of N events whose history holds ten states, each an edit of
// one event; also per event.
void BM_MemoryWithTenHistoryStates(benchmark::State& state) {
    for (auto _ : state) {
        const std::size_t before = heap_in_use();
        auto db = std::make_unique<MemoryDB>();
        fill(*db, state.range(0));
        for (int step = 0; step < 9; ++step) {
            auto event = db->find_event_with_id(1 + step * 1000);
            event->set_text("edited");
            db->save_event(event);
        }
        const std::size_t after = heap_in_use();
        state.counters["history"] = static_cast<double>(db->transactions_status().history.size());
        state.counters["MiB"] = static_cast<double>(after - before) / (1024.0 * 1024.0);
        state.counters["bytes_per_event"] =
            static_cast<double>(after - before) / static_cast<double>(state.range(0));
    }
}
BENCHMARK(BM_MemoryWithTenHistoryStates)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace chronark
