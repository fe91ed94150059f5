#include "general/immutable.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

namespace chronark {
namespace {

using Dict = ImmutableDict<std::int64_t, std::shared_ptr<const std::string>>;

Dict make_dict(std::int64_t size) {
    Dict dict;
    const auto value = std::make_shared<const std::string>("value");
    for (std::int64_t key = 1; key <= size; ++key) {
        dict = std::move(dict).update(key, value);
    }
    return dict;
}

// The loop keeps no intermediate value: the map is uniquely owned and changes in place.
void BM_UpdateUniquelyOwned(benchmark::State& state) {
    Dict dict = make_dict(state.range(0));
    const auto value = std::make_shared<const std::string>("changed");
    std::int64_t key = 0;
    for (auto _ : state) {
        key = key % state.range(0) + 1;
        dict = std::move(dict).update(key, value);
    }
    benchmark::DoNotOptimize(dict.size());
}
BENCHMARK(BM_UpdateUniquelyOwned)->Arg(1000)->Arg(100000);

// Every step keeps the previous value (as the undo history does): one path is copied.
void BM_UpdateShared(benchmark::State& state) {
    Dict dict = make_dict(state.range(0));
    const auto value = std::make_shared<const std::string>("changed");
    std::int64_t key = 0;
    for (auto _ : state) {
        key = key % state.range(0) + 1;
        const Dict previous = dict;
        dict = previous.update(key, value);
        benchmark::DoNotOptimize(previous.size());
    }
}
BENCHMARK(BM_UpdateShared)->Arg(1000)->Arg(100000);

void BM_Lookup(benchmark::State& state) {
    const Dict dict = make_dict(state.range(0));
    std::int64_t key = 0;
    for (auto _ : state) {
        key = key % state.range(0) + 1;
        benchmark::DoNotOptimize(dict.find(key));
    }
}
BENCHMARK(BM_Lookup)->Arg(1000)->Arg(100000);

// Per entry: walking the whole map in order.
void BM_Iterate(benchmark::State& state) {
    const Dict dict = make_dict(state.range(0));
    for (auto _ : state) {
        std::size_t count = 0;
        for (const auto& entry : dict) {
            count += entry.first > 0 ? 1 : 0;
        }
        benchmark::DoNotOptimize(count);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Iterate)->Arg(1000)->Arg(100000);

}  // namespace
}  // namespace chronark
