/*
 * Checks how TextSink gathers small pieces into blocks for a consumer, passes long texts straight
 * through and lets the consumer's errors out. Small block sizes make each hand-over visible, and
 * the last test uses the real block size through collect_text.
 */
#include "db/textsink.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace chronark {
namespace {

struct Collected {
    std::vector<std::string> blocks;
    // The returned function keeps a pointer to this object, so the object must stay in place for
    // as long as the sink may call it.
    TextSink::Consumer consumer() {
        return [this](std::string_view block) { blocks.emplace_back(block); };
    }
};

TEST(TextSinkTest, HandsOnFullBlocksInOrderAndTheRestWhenFlushed) {
    Collected collected;
    TextSink sink(collected.consumer(), 4);
    sink += "ab";
    sink += 'c';
    sink += "de";  // fills the block, the rest starts the next one
    sink += "";
    EXPECT_EQ(collected.blocks, (std::vector<std::string>{"abc"}));
    // Pieces are not split. "de" and "fgh" would make 5 characters in a block of 4, so "de" is
    // handed on first. size() counts all text so far, 2 + 1 + 2 + 3 = 8, whether handed on or not.
    sink += "fgh";
    EXPECT_EQ(sink.size(), 8U);
    sink.flush();
    // With nothing pending, a second flush must not hand on an empty block.
    sink.flush();
    EXPECT_EQ(collected.blocks, (std::vector<std::string>{"abc", "de", "fgh"}));
    EXPECT_EQ(sink.size(), 8U);
}

TEST(TextSinkTest, PassesATextLongerThanABlockOnWithoutCopyingIt) {
    Collected collected;
    std::vector<const char*> starts;
    TextSink sink(
        [&](std::string_view block) {
            starts.push_back(block.data());
            collected.blocks.emplace_back(block);
        },
        4);
    const std::string long_text = "0123456789";
    sink += "x";
    sink += long_text;
    sink += "y";
    sink.flush();
    EXPECT_EQ(collected.blocks, (std::vector<std::string>{"x", long_text, "y"}));
    EXPECT_EQ(sink.size(), 12U);
    // The same address proves that the consumer saw the caller's own text. The pending "x" had to
    // go first to keep the order.
    EXPECT_EQ(starts[1], long_text.data());
}

TEST(TextSinkTest, AFailingConsumerStopsTheWriter) {
    int calls = 0;
    TextSink sink(
        [&](std::string_view) {
            ++calls;
            throw std::runtime_error("disk full");
        },
        2);
    sink += "a";
    // "a" is pending and "bc" no longer fits beside it, so the hand-over of "a" throws out of this
    // append.
    EXPECT_THROW(sink += "bc", std::runtime_error);
    EXPECT_EQ(calls, 1);
}

TEST(TextSinkTest, CollectsAWholeTextAcrossManyBlocks) {
    const std::string piece = "<event>\n";
    const std::string text = collect_text([&](TextSink& out) {
        // The three extra pieces go beyond two full blocks, so the end of the text arrives only if
        // collect_text hands on the rest.
        for (std::size_t i = 0; i < 2 * TextSink::BLOCK_SIZE / piece.size() + 3; ++i) {
            out += piece;
        }
    });
    EXPECT_EQ(text.size(), (2 * TextSink::BLOCK_SIZE / piece.size() + 3) * piece.size());
    EXPECT_EQ(text.substr(text.size() - piece.size()), piece);
}

}  // namespace
}  // namespace chronark
