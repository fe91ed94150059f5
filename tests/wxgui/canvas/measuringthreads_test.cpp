#include "wxgui/canvas/measuringthreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace chronark {
namespace {

TEST(MeasuringThreadsTest, RunsEachPartOnceOnAsManyThreadsAsThereAre) {
    MeasuringThreads threads(3);
    for (const auto& [asked, ran] : std::vector<std::pair<std::size_t, std::size_t>>{
             {0, 1}, {1, 1}, {3, 3}, {4, 4}, {9, 4}, {2, 2}}) {
        SCOPED_TRACE(asked);
        std::vector<int> calls(4, 0);
        std::vector<std::thread::id> ids(4);
        EXPECT_EQ(threads.run(asked,
                              [&](std::size_t part) {
                                  ++calls[part];
                                  ids[part] = std::this_thread::get_id();
                              }),
                  ran);
        for (std::size_t part = 0; part < calls.size(); ++part) {
            EXPECT_EQ(calls[part], part < ran ? 1 : 0) << part;
        }
        EXPECT_EQ(ids[0], std::this_thread::get_id());
        EXPECT_EQ(std::set(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(ran)).size(),
                  ran);
    }
}

TEST(MeasuringThreadsTest, WhatAPartThrowsIsThrownToTheCallerAfterAllAreDone) {
    MeasuringThreads threads(2);
    for (const std::size_t failing : {0, 2}) {
        SCOPED_TRACE(failing);
        std::atomic<int> done{0};
        EXPECT_THROW(threads.run(3,
                                 [&](std::size_t part) {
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
    EXPECT_EQ(threads.run(3, [&](std::size_t) { ++done; }), 3U);
    EXPECT_EQ(done, 3);
}

}  // namespace
}  // namespace chronark
