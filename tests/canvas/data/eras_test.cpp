/*
 * Cuts lists of overlapping eras into pieces and compares the result with expected text, or with
 * an independent count made interval by interval. The helpers build eras on a whole-number time
 * axis and give Eras a clock that stands still, so eras that end today have a known end. Fixed
 * examples come first: the overlap codes, colour mixing, the end-today rule and the sort order.
 * The last test draws random lists and works out from the raw numbers which eras cover an
 * interval, without using overlapping().
 */
#include "canvas/data/eras.h"

#include "calendar/num/time.h"
#include "canvas/data/era.h"
#include "canvas/data/itemarena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace chronark {
namespace {

using EraList = std::vector<std::shared_ptr<Era>>;

Time at(int value) {
    return NumTime(Number(value));
}

// The end-today flag is set apart from the period, so the era still holds the end given here. What
// the flag does to that end shows in the pieces that Eras cuts.
std::shared_ptr<Era> era(const std::string& name, int start, int end,
                         const Color& color = DEFAULT_ERA_COLOR, bool ends_today = false) {
    auto result = ItemArena::make<Era>(nullptr, std::nullopt);
    result->update(at(start), at(end), name, color);
    result->set_ends_today(ends_today);
    return result;
}

// The lambda holds its own copy of now, so the clock stays valid after this function returns and
// gives the same time on each call.
Eras::Clock clock_at(int now) {
    return [now] { return at(now); };
}

// "name start-end (r, g, b)" per era, in list order.
std::vector<std::string> describe(const EraList& eras) {
    // One string holds name, bounds and colour, so a single vector comparison checks the number of
    // pieces, their order and their contents, and a failure prints them readably.
    std::vector<std::string> result;
    for (const auto& e : eras) {
        result.push_back(e->get_name() + " " + e->get_start_time().number().to_string() + "-" +
                         e->get_end_time().number().to_string() + " " +
                         e->get_color().debug_text());
    }
    return result;
}

// The channel sums of these two are even, so their mean is exactly (50, 50, 25) and the overlap
// table does not depend on rounding.
const Color RED{100, 0, 0};
const Color GREEN{0, 100, 50};

TEST(ErasTest, EachOverlapCodeIsCutAsItsRuleSays) {
    struct Case {
        std::string name;
        int a_start, a_end, b_start, b_end;
        // The code is seen from A: it is what a->overlapping(*b) answers. Codes 2 and 3 are the
        // same shape with the roles swapped, so the order of the operands matters.
        int code;
        std::vector<std::string> pieces;
    };
    // An end point belongs to no overlap: 1-5 and 5-9 only touch and give code 0 with two unmixed
    // pieces. For 1-10 and 5-15 the cuts fall at 5 and 10, giving A alone, both, then B alone. The
    // order of the joined names is checked too: code 3 expects "B + A".
    const std::vector<Case> cases = {
        {"touching", 1, 5, 5, 9, 0, {"A 1-5 (100, 0, 0)", "B 5-9 (0, 100, 50)"}},
        {"B starts inside A and ends after it",
         1,
         10,
         5,
         15,
         1,
         {"A 1-5 (100, 0, 0)", "A + B 5-10 (50, 50, 25)", "B 10-15 (0, 100, 50)"}},
        {"B covers A and goes on", 1, 5, 1, 9, 2, {"A + B 1-5 (50, 50, 25)", "B 5-9 (0, 100, 50)"}},
        {"A covers B and goes on", 1, 9, 1, 5, 3, {"B + A 1-5 (50, 50, 25)", "A 5-9 (100, 0, 0)"}},
        {"the same period", 1, 5, 1, 5, 4, {"A + B 1-5 (50, 50, 25)"}},
        {"B is A's tail", 1, 9, 4, 9, 5, {"A 1-4 (100, 0, 0)", "A + B 4-9 (50, 50, 25)"}},
        {"B inside A",
         1,
         10,
         3,
         6,
         6,
         {"A 1-3 (100, 0, 0)", "A + B 3-6 (50, 50, 25)", "A 6-10 (100, 0, 0)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto a = era("A", c.a_start, c.a_end, RED);
        const auto b = era("B", c.b_start, c.b_end, GREEN);
        EXPECT_EQ(a->overlapping(*b), c.code);
        const Eras eras(clock_at(0), {a, b});
        EXPECT_EQ(describe(eras.get_all_periods()), c.pieces);
        // The stored objects are left as they were.
        EXPECT_EQ(describe({a, b}), describe({era("A", c.a_start, c.a_end, RED),
                                              era("B", c.b_start, c.b_end, GREEN)}));
    }
}

// The mean is cut to a whole number: (200 + 255) / 2 is 227.5 and becomes 227, while the other
// channels give (200 + 0) / 2 = 100.
TEST(ErasTest, EqualPeriodsGiveOnePieceInTheMeanColour) {
    const Eras eras(clock_at(0), {era("A", 1, 5, {200, 200, 200}), era("B", 1, 5, {255, 0, 0})});
    EXPECT_EQ(describe(eras.get_all_periods()),
              (std::vector<std::string>{"A + B 1-5 (227, 100, 100)"}));
}

// Colours mix pair by pair, not as one mean of three. A and B give (127, 127, 0), and mixing that
// with C gives 127 / 2 = 63 and 255 / 2 = 127; a flat mean would be 85 per channel. The eras are
// passed out of order to show that the names still follow the starts.
TEST(ErasTest, NestedErasShareTheColourOfTheirCommonPieces) {
    const Eras eras(clock_at(0), {era("C", 4, 6, {0, 0, 255}), era("A", 0, 10, {255, 0, 0}),
                                  era("B", 2, 8, {0, 255, 0})});
    EXPECT_EQ(describe(eras.get_all_periods()), (std::vector<std::string>{
                                                    "A 0-2 (255, 0, 0)",
                                                    "A + B 2-4 (127, 127, 0)",
                                                    "A + B + C 4-6 (63, 63, 127)",
                                                    "A + B 6-8 (127, 127, 0)",
                                                    "A 8-10 (255, 0, 0)",
                                                }));
}

// With now at 20, running is stretched from 5-8 to 5-20. The future era starts at 25, after now,
// so it keeps its end of 30 and its flag reads false although era() asked for it.
TEST(ErasTest, ErasEndingTodayEndNowUnlessTheyStartLater) {
    const auto running = era("running", 5, 8, RED, true);
    const auto future = era("future", 25, 30, GREEN, true);
    const auto instant = era("instant", 3, 3);
    const Eras eras(clock_at(20), {future, running, instant});

    EXPECT_FALSE(future->ends_today());
    EXPECT_TRUE(running->ends_today());
    // Comparing shared pointers checks identity: get_all hands back the same objects, sorted by
    // start. The zero-length instant is listed here but yields no piece below.
    EXPECT_EQ(eras.get_all(), (EraList{instant, running, future}));
    EXPECT_EQ(describe(eras.get_all_periods()),
              (std::vector<std::string>{"running 5-20 (100, 0, 0)", "future 25-30 (0, 100, 50)"}));
    // The stretched end exists in the piece alone; the stored era still ends at 8.
    EXPECT_EQ(running->get_end_time(), at(8));
    EXPECT_TRUE(Eras(clock_at(0), {}).get_all_periods().empty());
}

TEST(ErasTest, AllKeepsTheOrderOfEqualStarts) {
    const auto first = era("first", 5, 6);
    const auto second = era("second", 5, 9);
    const auto early = era("early", 1, 2);
    EXPECT_EQ(Eras(clock_at(0), {first, second, early}).get_all(), (EraList{early, first, second}));
}

// The pieces against a brute-force oracle: cut the axis at every end point of the eras and
// ask, for each elementary interval, which eras cover it.
TEST(ErasTest, PiecesCoverEveryPointByTheErasThatCoverIt) {
    // The fixed seed repeats the same rounds on every run with the same standard library, so a
    // failing round number can be looked up again.
    std::mt19937 random(20240611);
    // Starts run from 0 to 19, so 15 lets both running and future eras turn up among those flagged
    // to end today.
    const int now = 15;
    for (int round = 0; round < 500; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int count = std::uniform_int_distribution<>(1, 8)(random);
        EraList eras;
        std::vector<std::pair<int, int>> effective;
        std::vector<Color> colors;
        for (int i = 0; i < count; ++i) {
            const int start = std::uniform_int_distribution<>(0, 19)(random);
            // A length of 0 is possible, so zero-length eras are part of the test.
            const int end = start + std::uniform_int_distribution<>(0, 8)(random);
            const bool ends_today = std::uniform_int_distribution<>(0, 5)(random) == 0;
            const Color color{std::uniform_int_distribution<>(0, 255)(random),
                              std::uniform_int_distribution<>(0, 255)(random),
                              std::uniform_int_distribution<>(0, 255)(random)};
            eras.push_back(era("E" + std::to_string(i), start, end, color, ends_today));
            // Restates the end-today rule in plain integers. With now at 15, a flagged 10-18
            // becomes 10-15, so the end can move back as well as forward, and a flagged start of
            // 17 keeps its own end.
            effective.emplace_back(start, ends_today && start <= now ? now : end);
            colors.push_back(color);
        }
        const EraList pieces = Eras(clock_at(now), eras).get_all_periods();

        std::set<int> points;
        for (const auto& [start, end] : effective) {
            points.insert(start);
            points.insert(end);
        }
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const int start = static_cast<int>(pieces[i]->get_start_time().number().whole());
            const int end = static_cast<int>(pieces[i]->get_end_time().number().whole());
            // Pieces must be non-empty, begin and end where some era does, and follow one another
            // without overlap.
            ASSERT_LT(start, end);
            ASSERT_TRUE(points.contains(start) && points.contains(end));
            if (i + 1 < pieces.size()) {
                ASSERT_LE(pieces[i]->get_end_time(), pieces[i + 1]->get_start_time());
            }
            ASSERT_FALSE(pieces[i]->has_id());
        }
        // At least one era is drawn, so points is not empty and std::next(p) is valid on the first
        // check.
        for (auto p = points.begin(); std::next(p) != points.end(); ++p) {
            const int from = *p;
            const int to = *std::next(p);
            // A multiset keeps repeats, so an era named twice in one piece would not compare
            // equal.
            std::multiset<std::string> covering;
            Color low{255, 255, 255};
            Color high{0, 0, 0};
            for (int i = 0; i < count; ++i) {
                // No era begins or ends strictly inside an elementary interval, so an era covers
                // it wholly or not at all. Zero-length eras never pass, because from is less than
                // to.
                if (effective[i].first <= from && to <= effective[i].second) {
                    covering.insert("E" + std::to_string(i));
                    low = {std::min(low.r, colors[i].r), std::min(low.g, colors[i].g),
                           std::min(low.b, colors[i].b)};
                    high = {std::max(high.r, colors[i].r), std::max(high.g, colors[i].g),
                            std::max(high.b, colors[i].b)};
                }
            }
            std::vector<std::shared_ptr<Era>> holding;
            for (const auto& piece : pieces) {
                if (piece->get_start_time() <= at(from) && at(to) <= piece->get_end_time()) {
                    holding.push_back(piece);
                }
            }
            SCOPED_TRACE("interval " + std::to_string(from) + "-" + std::to_string(to));
            if (covering.empty()) {
                ASSERT_TRUE(holding.empty());
                continue;
            }
            ASSERT_EQ(holding.size(), 1U);
            std::multiset<std::string> named;
            const std::string name = holding.front()->get_name();
            for (std::size_t begin = 0;;) {
                const std::size_t joint = name.find(" + ", begin);
                // For "E1 + E2" the first joint is 2, so "E1" is taken and begin moves to 5. At
                // the last name joint is npos, and substr cuts the oversized count to what is
                // left.
                named.insert(name.substr(begin, joint - begin));
                if (joint == std::string::npos) {
                    break;
                }
                begin = joint + 3;
            }
            ASSERT_EQ(named, covering);
            const Color c = holding.front()->get_color();
            // The exact mix depends on the order of the pairwise means, so it is just bounded: a
            // mean, even rounded down, stays between the lowest and highest value of each channel.
            ASSERT_TRUE(low.r <= c.r && c.r <= high.r && low.g <= c.g && c.g <= high.g &&
                        low.b <= c.b && c.b <= high.b);
        }
    }
}

}  // namespace
}  // namespace chronark
