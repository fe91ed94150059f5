/*
 * Checks that text written in shares by several threads reaches one sink just as a single pass
 * would write it, and that a failure in a share or in the sink comes out of the call. The expected
 * text comes from running write_items over the whole range at once, so a lost, doubled or
 * misplaced item shows up as a difference. The failure tests throw from the item writer or from
 * the sink's block function and then look at what still ran. The last test does the same for
 * run_in_parts, where one failing part does not hold back the others.
 */
#include "dataexport/sharewriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace chronark {
namespace {

// Item n's text: its number and a line feed.
void write_items(TextSink& out, std::size_t first, std::size_t end) {
    // The range is half open: end itself belongs to the next share, so shares that touch neither
    // repeat nor skip an item.
    for (std::size_t item = first; item < end; ++item) {
        out += std::to_string(item);
        out += '\n';
    }
}

std::string serial_text(std::size_t count) {
    return collect_text([&](TextSink& out) { write_items(out, 0, count); });
}

TEST(ShareWriterTest, WritesEveryItemOnceInOrder) {
    // Fewer items than a share, an even number of shares, a last share cut short, and more
    // shares than threads.
    for (const std::size_t count : {0, 5, 64, 1000, 20011}) {
        SCOPED_TRACE(count);
        const std::string text =
            collect_text([&](TextSink& out) { write_in_shares(out, count, 16, write_items); });
        EXPECT_EQ(text, serial_text(count));
    }
}

TEST(ShareWriterTest, LargeSharesStartSmallAndEveryItemStillArrivesOnceInOrder) {
    // With 4096 as the share size, 300 and 1000 items are less than one share and 70000 are 17
    // shares and 368 items over. The text must not depend on how the range was cut.
    for (const std::size_t count : {300, 1000, 20011, 70000}) {
        SCOPED_TRACE(count);
        const std::string text =
            collect_text([&](TextSink& out) { write_in_shares(out, count, 4096, write_items); });
        EXPECT_EQ(text, serial_text(count));
    }
}

TEST(ShareWriterTest, AWriteAfterAFailedOneWritesEverything) {
    TextSink failing([](std::string_view) {}, 64);
    EXPECT_THROW(write_in_shares(failing, 5000, 10,
                                 [](TextSink& out, std::size_t first, std::size_t end) {
                                     // Shares of 10 start at multiples of ten, so the first one to
                                     // throw is 200 to 209.
                                     if (first >= 200) {
                                         throw std::runtime_error("no time text");
                                     }
                                     write_items(out, first, end);
                                 }),
                 std::runtime_error);
    const std::string text =
        collect_text([&](TextSink& out) { write_in_shares(out, 5000, 10, write_items); });
    EXPECT_EQ(text, serial_text(5000));
}

TEST(ShareWriterTest, WritesOnSeveralThreadsAtOnceEachGetTheirOwnItems) {
    std::string texts[3];
    {
        // The jthreads join when this inner block ends, so each text is complete before the main
        // thread reads it. Each thread assigns its own string, which is why no lock is needed.
        std::vector<std::jthread> writers;
        for (std::string& text : texts) {
            writers.emplace_back([&text] {
                text = collect_text(
                    [&](TextSink& out) { write_in_shares(out, 20011, 100, write_items); });
            });
        }
    }
    for (const std::string& text : texts) {
        EXPECT_EQ(text, serial_text(20011));
    }
}

TEST(ShareWriterTest, AFailingShareStopsTheWriteAndItsFailureArrives) {
    std::atomic<int> written_after_failure = 0;
    std::string text;
    TextSink sink([&](std::string_view block) { text += block; });
    EXPECT_THROW(
        {
            try {
                write_in_shares(sink, 10000, 10,
                                [&](TextSink& out, std::size_t first, std::size_t end) {
                                    if (first == 300) {
                                        throw std::runtime_error("no time text");
                                    }
                                    // Shares 310 to 380 may already be running on other threads
                                    // when 300 fails. One starting at 390 or later counts, even if
                                    // it ran before the failure, so this also limits how far the
                                    // threads run ahead.
                                    if (first > 300 + 10 * 8) {
                                        ++written_after_failure;
                                    }
                                    write_items(out, first, end);
                                });
            } catch (const std::runtime_error& e) {
                // The message is checked here because EXPECT_THROW looks at the type alone; the
                // rethrow lets it see the exception.
                EXPECT_STREQ(e.what(), "no time text");
                throw;
            }
        },
        std::runtime_error);
    // Text still held in the sink has to come out before the comparison. How much arrived depends
    // on timing, so the check is for a prefix; text longer than the first 300 items fails too, as
    // substr cannot give more than it has.
    sink.flush();
    // What went to the sink is the items before the failing share, in order.
    EXPECT_EQ(text, serial_text(text.empty() ? 0 : 300).substr(0, text.size()));
    EXPECT_EQ(written_after_failure, 0);
}

TEST(ShareWriterTest, ARefusingSinkStopsTheThreads) {
    int blocks = 0;
    TextSink sink(
        [&](std::string_view) {
            if (++blocks == 3) {
                throw std::runtime_error("disk full");
            }
        },
        64);
    EXPECT_THROW(write_in_shares(sink, 100000, 100, write_items), std::runtime_error);
    // A fourth call would mean that the sink was used again after it had thrown.
    EXPECT_EQ(blocks, 3);
}

TEST(ShareWriterTest, RunsEveryPartOnceAndAFailingPartsFailureArrivesOnceAllHaveEnded) {
    for (const std::size_t parts : {1, 2, 5, 11}) {
        SCOPED_TRACE(parts);
        std::vector<std::atomic<int>> runs(parts);
        run_in_parts(parts, [&](std::size_t part) { ++runs[part]; });
        for (const auto& count : runs) {
            EXPECT_EQ(count, 1);
        }
    }
    std::atomic<int> ended = 0;
    EXPECT_THROW(run_in_parts(6,
                              [&](std::size_t part) {
                                  if (part == 3) {
                                      throw std::runtime_error("no record");
                                  }
                                  ++ended;
                              }),
                 std::runtime_error);
    // Six parts less the failing one: the count is read straight after the call, so the other five
    // must have ended by then.
    EXPECT_EQ(ended, 5);
}

}  // namespace
}  // namespace chronark
