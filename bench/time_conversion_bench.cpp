#include "calendar/gregorian/gregorian2julian.h"
#include "calendar/gregorian/julian2gregorian.h"
#include "calendar/gregorian/time.h"

#include <benchmark/benchmark.h>

// Converts 1,000,000 consecutive julian days to Gregorian dates and back, from a first day.
void convert_million_days(benchmark::State& state, const chronark::BigInt& first) {
    constexpr int kDays = 1'000'000;
    for (auto _ : state) {
        chronark::BigInt julian_day = first;
        for (int i = 0; i < kDays; ++i) {
            const auto [year, month, day] = chronark::julian_day_to_gregorian_ymd(julian_day);
            benchmark::DoNotOptimize(chronark::gregorian_ymd_to_julian_day(year, month, day));
            julian_day += 1;
        }
    }
    state.SetItemsProcessed(state.iterations() * kDays);
}

// Days of the years around 2000, where the conversions run on machine integers.
void BM_MillionDaysNearToday(benchmark::State& state) {
    convert_million_days(state, chronark::BigInt(2451545 - 500'000));
}

// Days from the calendar's first day, -10^48, where years have 46 digits.
void BM_MillionDaysFromTheMinimum(benchmark::State& state) {
    convert_million_days(state, chronark::GregorianTime::MIN_JULIAN_DAY());
}

BENCHMARK(BM_MillionDaysNearToday)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MillionDaysFromTheMinimum)->Unit(benchmark::kMillisecond);
