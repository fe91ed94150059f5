/*
 * Checks CachedTextMeasurer by wrapping it around a fake measurer whose sizes can be worked out by
 * hand and which logs each request that reaches it. A test asks the cache, then reads the fake's
 * logs to tell what was really measured from what was remembered. The cache works on the fake the
 * test holds, so the logs can be read and emptied between calls. The tests cover batches with
 * known and repeated texts, separate fonts, the limits on entries and on text bytes, growth, and a
 * batch that throws.
 */
#include "canvas/drawing/textmeasurer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace chronark {
namespace {

// Widths of 10 a character in a font of size 12 and 20 in any other; it keeps what it was
// asked.
class CountingMeasurer : public TextMeasurer {
  public:
    // The width counts the bytes of the text, so "bb" is 20 wide at size 12 and 40 at any other
    // size. The height is 13 for every text and font.
    Size text_extent(const Font& font, std::string_view text) override {
        singles.emplace_back(text);
        return {static_cast<std::int64_t>(text.size()) * (font.point_size == 12 ? 10 : 20), 13};
    }
    std::vector<Size> text_extents(const Font& font,
                                   const std::vector<std::string_view>& texts) override {
        // Copies the views into strings, so the log stays readable after the caller's texts are
        // gone.
        batches.emplace_back(texts.begin(), texts.end());
        // The base version gets its sizes from the text_extent override above, which logs every
        // text of the batch as a single request.
        std::vector<Size> sizes = TextMeasurer::text_extents(font, texts);
        // Without this, batch texts would look like single requests. It also drops singles logged
        // before the batch, so a test that cares about those must read them first.
        singles.clear();
        return sizes;
    }

    std::vector<std::string> singles;
    std::vector<std::vector<std::string>> batches;
};

std::vector<std::int64_t> widths(const std::vector<Size>& sizes) {
    std::vector<std::int64_t> found;
    for (const Size& size : sizes) {
        found.push_back(size.width);
    }
    return found;
}

TEST(CachedTextMeasurerTest, MeasuresTheUnknownOfManyTextsOnceAndTogether) {
    CountingMeasurer inner;
    CachedTextMeasurer cached(inner);
    const Font font;
    EXPECT_EQ(cached.text_extent(font, "known"), (Size{50, 13}));
    // "known" is already held and "a" comes twice, so only three of the five texts need measuring.
    // The answer still has five sizes, in the order asked.
    EXPECT_EQ(widths(cached.text_extents(font, {"a", "known", "bb", "a", "ccc"})),
              (std::vector<std::int64_t>{10, 50, 20, 10, 30}));
    ASSERT_EQ(inner.batches.size(), 1u);
    // The batch holds the new texts in order of first appearance, with the repeated "a" once.
    EXPECT_EQ(inner.batches[0], (std::vector<std::string>{"a", "bb", "ccc"}));
    inner.singles.clear();
    // Both texts were seen only in the batch, so an empty log of singles afterwards proves that a
    // batch fills the same store that single lookups read.
    EXPECT_EQ(cached.text_extent(font, "bb"), (Size{20, 13}));
    EXPECT_EQ(cached.text_extent(font, "ccc"), (Size{30, 13}));
    EXPECT_TRUE(inner.singles.empty());
    // Nothing new: no batch at all.
    EXPECT_EQ(widths(cached.text_extents(font, {"bb", "a"})), (std::vector<std::int64_t>{20, 10}));
    EXPECT_EQ(inner.batches.size(), 1u);
    // Another font is another text.
    const Font bigger{.point_size = 14};
    // The default font gave 10 a character above, so a width of 20 shows that "a" was measured
    // afresh and not taken from the other font's entry.
    EXPECT_EQ(widths(cached.text_extents(bigger, {"a"})), (std::vector<std::int64_t>{20}));
    ASSERT_EQ(inner.batches.size(), 2u);
    EXPECT_EQ(cached.text_extent(bigger, "a"), (Size{20, 13}));
    EXPECT_EQ(cached.text_extent(font, "a"), (Size{10, 13}));
    // Four texts in the default font ("known", "a", "bb", "ccc") and "a" once more in the bigger
    // one.
    EXPECT_EQ(cached.size(), 5u);
}

// A first batch of texts all new is measured as given; one that names a text twice is
// measured without the repeat. Either way every size is kept.
TEST(CachedTextMeasurerTest, MeasuresAFirstBatchAsGivenAndKeepsEverySize) {
    struct Case {
        std::vector<std::string_view> texts;
        std::vector<std::string> measured;
        std::vector<std::int64_t> widths;
    };
    const Case cases[] = {
        {{"a", "bb", "ccc"}, {"a", "bb", "ccc"}, {10, 20, 30}},
        {{"a", "bb", "a"}, {"a", "bb"}, {10, 20, 10}},
    };
    for (const Case& c : cases) {
        // A fresh fake and cache for each case, so that the batch really is the first one.
        CountingMeasurer inner;
        CachedTextMeasurer cached(inner);
        const Font font;
        // In the second case the repeated "a" is measured once, yet its width of 10 must stand at
        // both its positions.
        EXPECT_EQ(widths(cached.text_extents(font, c.texts)), c.widths);
        ASSERT_EQ(inner.batches.size(), 1u);
        EXPECT_EQ(inner.batches[0], c.measured);
        for (const std::string_view text : c.texts) {
            EXPECT_EQ(cached.text_extent(font, text).width,
                      10 * static_cast<std::int64_t>(text.size()));
        }
        EXPECT_TRUE(inner.singles.empty());
        // Entries are counted by distinct text: three in the first case, two in the second.
        EXPECT_EQ(cached.size(), c.measured.size());
    }
}

TEST(CachedTextMeasurerTest, NeverHoldsMoreThanItsLimit) {
    CountingMeasurer inner;
    // Room for three entries; the batch below brings four.
    CachedTextMeasurer cached(inner, 3);
    const Font font;
    // More texts at once than the limit: measured, none kept.
    EXPECT_EQ(widths(cached.text_extents(font, {"a", "b", "cc", "d"})),
              (std::vector<std::int64_t>{10, 10, 20, 10}));
    EXPECT_EQ(cached.size(), 0u);
    for (const std::string text : {"a", "bb", "ccc", "dddd", "eeeee"}) {
        EXPECT_EQ(cached.text_extent(font, text).width,
                  static_cast<std::int64_t>(text.size()) * 10);
        // Checked after every insertion, because the limit must hold at each step and not just at
        // the end. How many entries survive is left open here.
        EXPECT_LE(cached.size(), 3u);
    }
    // A batch that does not fit beside what is held replaces it.
    EXPECT_EQ(widths(cached.text_extents(font, {"x", "yy"})), (std::vector<std::int64_t>{10, 20}));
    // Exactly "x" and "yy" remain, so nothing from the loop was kept beside them.
    EXPECT_EQ(cached.size(), 2u);
    inner.singles.clear();
    EXPECT_EQ(cached.text_extent(font, "yy").width, 20);
    EXPECT_TRUE(inner.singles.empty());
}

TEST(CachedTextMeasurerTest, KnowsWhatItKnewWhenABatchMakesItGrow) {
    CountingMeasurer inner;
    CachedTextMeasurer cached(inner);
    const Font font;
    std::vector<std::string> texts;
    for (int i = 0; i < 10; ++i) {
        // Ten texts of 1 to 10 characters are measured one by one, before the batch. The vector
        // moves its strings when it grows, so an entry that merely pointed at the caller's text
        // would not survive until the lookups below.
        texts.push_back(std::string(static_cast<std::size_t>(i + 1), 'k'));
        cached.text_extent(font, texts.back());
    }
    for (int i = 0; i < 2000; ++i) {
        texts.push_back("new " + std::to_string(i));
    }
    // The batch names 2010 texts, of which the first ten are already known.
    const std::vector<Size> sizes =
        cached.text_extents(font, std::vector<std::string_view>(texts.begin(), texts.end()));
    ASSERT_EQ(sizes.size(), texts.size());
    ASSERT_EQ(inner.batches.size(), 1u);
    // Only the 2000 new texts go to the inner measurer. An old entry lost while making room would
    // show up here as an extra text.
    EXPECT_EQ(inner.batches[0].size(), 2000u);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The width depends on the length, so a size handed to the wrong text is mostly noticed:
        // "new 7" is 50 wide, "new 10" is 60.
        EXPECT_EQ(sizes[i].width, static_cast<std::int64_t>(texts[i].size()) * 10) << texts[i];
        EXPECT_EQ(cached.text_extent(font, texts[i]), sizes[i]);
    }
}

TEST(CachedTextMeasurerTest, NeverHoldsMoreTextBytesThanItsLimit) {
    CountingMeasurer inner;
    // The limit of 100 entries is never reached here, so the 10 bytes of text alone decide what is
    // kept.
    CachedTextMeasurer cached(inner, 100, 10);
    const Font font;
    // More bytes at once than the limit: measured, none kept.
    EXPECT_EQ(widths(cached.text_extents(font, {"aaaaaa", "bbbbbb"})),
              (std::vector<std::int64_t>{60, 60}));
    EXPECT_EQ(cached.size(), 0u);
    // A single text of 11 bytes is over the limit by itself: it is measured but gets no entry.
    EXPECT_EQ(cached.text_extent(font, std::string(11, 'x')).width, 110);
    EXPECT_EQ(cached.size(), 0u);
    // Together 8 bytes, which fits within 10, so both are kept.
    EXPECT_EQ(widths(cached.text_extents(font, {"aaaa", "bbbb"})),
              (std::vector<std::int64_t>{40, 40}));
    EXPECT_EQ(cached.size(), 2u);
    // Four more bytes would pass the limit: what was kept goes.
    EXPECT_EQ(cached.text_extent(font, "cccc").width, 40);
    EXPECT_EQ(cached.size(), 1u);
    inner.singles.clear();
    EXPECT_EQ(cached.text_extent(font, "cccc").width, 40);
    EXPECT_TRUE(inner.singles.empty());
}

// A batch that fails once, as a toolkit out of memory might.
class FailingOnceMeasurer : public CountingMeasurer {
  public:
    // Throws before the inherited version runs, so the failed batch is not logged either.
    std::vector<Size> text_extents(const Font& font,
                                   const std::vector<std::string_view>& texts) override {
        if (!failed) {
            // Set before the throw; otherwise every later batch would fail too.
            failed = true;
            throw std::runtime_error("no memory");
        }
        return CountingMeasurer::text_extents(font, texts);
    }
    bool failed = false;
};

TEST(CachedTextMeasurerTest, AFailedBatchLeavesNoSizeBehindThatWasNeverMeasured) {
    FailingOnceMeasurer inner;
    CachedTextMeasurer cached(inner);
    const Font font;
    EXPECT_THROW(cached.text_extents(font, {"a", "bb"}), std::runtime_error);
    // Whatever the cache prepared for the batch has to be undone when the inner call throws, or
    // "a" and "bb" would be found later with sizes nobody measured.
    EXPECT_EQ(cached.size(), 0u);
    EXPECT_EQ(cached.text_extent(font, "bb"), (Size{20, 13}));
    // A mixed batch after the failure: "bb" is known from the line above, while "a" is still to be
    // measured.
    EXPECT_EQ(widths(cached.text_extents(font, {"a", "bb"})), (std::vector<std::int64_t>{10, 20}));
    EXPECT_EQ(cached.text_extent(font, "a"), (Size{10, 13}));
}

}  // namespace
}  // namespace chronark
