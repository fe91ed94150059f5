/*
 * Sends small jobs through MeasuringThreads::run and checks how many parts ran, on which threads,
 * and where an exception ends up. Part 0 runs on the calling thread and higher numbers on helpers,
 * so three helpers allow up to four parts. Where a test needs an exact count, AllStart holds part
 * 0 back until the helpers are in.
 */
#include "wxgui/canvas/measuringthreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace chronark {
namespace {

// Lets the calling thread's part return only once the other parts have started, so that
// every helper takes part.
class AllStart {
  public:
    // The count includes part 0, so 1 leaves no helpers to wait for; a count above what really
    // runs would leave part 0 spinning.
    explicit AllStart(std::size_t parts) : helpers_(static_cast<int>(parts) - 1) {}
    void enter(std::size_t part) {
        if (part != 0) {
            ++started_;
            return;
        }
        while (started_ < helpers_) {
            std::this_thread::yield();
        }
    }

  private:
    int helpers_;
    std::atomic<int> started_{0};
};

TEST(MeasuringThreadsTest, RunsEachPartAtMostOnceOnThreadsOfItsOwn) {
    MeasuringThreads threads(3);
    // Pairs of parts asked for and parts expected: 0 still runs part 0, and 9 is cut to 4, the
    // three helpers plus the caller.
    for (const auto& [asked, most] : std::vector<std::pair<std::size_t, std::size_t>>{
             {0, 1}, {1, 1}, {3, 3}, {4, 4}, {9, 4}, {2, 2}}) {
        SCOPED_TRACE(asked);
        std::vector<int> calls(4, 0);
        std::vector<std::thread::id> ids(4);
        AllStart all_start(most);
        const std::size_t ran = threads.run(asked, [&](std::size_t part) {
            all_start.enter(part);
            ++calls[part];
            ids[part] = std::this_thread::get_id();
        });
        EXPECT_EQ(ran, most);
        EXPECT_EQ(calls[0], 1);
        std::set<std::thread::id> distinct;
        for (std::size_t part = 0; part < calls.size(); ++part) {
            EXPECT_EQ(calls[part], part < ran ? 1 : 0) << part;
            if (calls[part] == 1) {
                distinct.insert(ids[part]);
            }
        }
        EXPECT_EQ(ids[0], std::this_thread::get_id());
        EXPECT_EQ(distinct.size(), ran);
    }
}

TEST(MeasuringThreadsTest, HelpersThatStartAfterTheCallingThreadIsDoneDoNothing) {
    MeasuringThreads threads(3);
    threads.start();
    for (int round = 0; round < 200; ++round) {
        std::atomic<int> calls{0};
        const std::size_t ran = threads.run(4, [&](std::size_t) { ++calls; });
        // Without AllStart the caller may finish first, so ran can be anything from 1 to 4. The
        // counter dies with the round, so no helper may touch it after run returns.
        EXPECT_EQ(static_cast<std::size_t>(calls), ran);
        EXPECT_GE(ran, 1U);
    }
}

TEST(MeasuringThreadsTest, WhatAPartThrowsIsThrownToTheCallerAfterAllAreDone) {
    MeasuringThreads threads(2);
    // Part 0 fails on the calling thread, part 2 on a helper; in both rounds the other two parts
    // must still be counted in done.
    for (const std::size_t failing : {0, 2}) {
        SCOPED_TRACE(failing);
        std::atomic<int> done{0};
        AllStart all_start(3);
        EXPECT_THROW(threads.run(3,
                                 [&](std::size_t part) {
                                     all_start.enter(part);
                                     if (part == failing) {
                                         throw std::runtime_error("no room");
                                     }
                                     ++done;
                                 }),
                     std::runtime_error);
        EXPECT_EQ(done, 2);
    }
    // The threads serve on.
    std::atomic<int> done{0};
    AllStart all_start(3);
    EXPECT_EQ(threads.run(3,
                          [&](std::size_t part) {
                              all_start.enter(part);
                              ++done;
                          }),
              3U);
    EXPECT_EQ(done, 3);
}

}  // namespace
}  // namespace chronark
