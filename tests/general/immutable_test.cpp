/*
 * Checks dictionaries and records that never change in place: an update or removal returns a new
 * value, and the tests look at the old one again afterwards. Dictionaries keep insertion order,
 * which is compared through entries() because their own equality ignores it. A long random run
 * holds a dictionary against a plain vector. Records declare their fields once in a static kind(),
 * through which reading, updating and printing by name work, with a variant carrying the field
 * values. What must not compile is checked by static assertions.
 */
#include "general/immutable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace chronark {
namespace {

using Dict = ImmutableDict<std::int64_t, int>;

// Copies the pairs in iteration order, so that comparing two results also compares the order.
template <typename K, typename V>
std::vector<std::pair<K, V>> entries(const ImmutableDict<K, V>& dict) {
    return {dict.begin(), dict.end()};
}

using Pairs = std::vector<std::pair<std::int64_t, int>>;

// Since b is greater than a, a dictionary that starts with b shows insertion order and not sorted
// order. The key x is the one looked up as missing.
constexpr std::int64_t a = 1, b = 2, c = 3, x = 99;

TEST(ImmutableDictTest, KeepsInsertionOrderWhenAValueIsReplaced) {
    const Dict first{{b, 1}, {a, 2}};
    const Dict second = first.update(b, 3);

    EXPECT_EQ(entries(second), (Pairs{{b, 3}, {a, 2}}));
    EXPECT_EQ(entries(first), (Pairs{{b, 1}, {a, 2}}));
    // A group update mixes both cases: a exists and keeps its place, c is new and goes to the end.
    EXPECT_EQ(entries(second.update({{c, 4}, {a, 5}})), (Pairs{{b, 3}, {a, 5}, {c, 4}}));
}

TEST(ImmutableDictTest, RemovingAndAddingAgainPutsTheKeyAtTheEnd) {
    const Dict dict{{a, 1}, {b, 2}, {c, 3}};
    const Dict removed = dict.remove(a);

    EXPECT_EQ(entries(removed), (Pairs{{b, 2}, {c, 3}}));
    // The removed key lost its old place, so adding it again counts as new.
    EXPECT_EQ(entries(removed.update(a, 9)), (Pairs{{b, 2}, {c, 3}, {a, 9}}));
    EXPECT_EQ(entries(dict), (Pairs{{a, 1}, {b, 2}, {c, 3}}));
}

TEST(ImmutableDictTest, RemovingAMissingKeyFailsAndChangesNothing) {
    const Dict dict{{a, 1}};
    EXPECT_THROW(static_cast<void>(dict.remove(x)), KeyError);
    EXPECT_THROW(static_cast<void>(dict[x]), KeyError);
    EXPECT_EQ(entries(dict), (Pairs{{a, 1}}));
    // get() does not throw for a missing key: it returns the given fallback, or an empty optional
    // when there is none.
    EXPECT_EQ(dict.get(x, 7), 7);
    EXPECT_EQ(dict.get(x), std::nullopt);
}

TEST(ImmutableDictTest, EqualityIgnoresOrderButNotValues) {
    const Dict ab{{a, 1}, {b, 2}};
    EXPECT_EQ(ab, (Dict{{b, 2}, {a, 1}}));
    EXPECT_NE(ab, (Dict{{a, 1}, {b, 3}}));
    EXPECT_NE(ab, (Dict{{a, 1}}));
    EXPECT_EQ(Dict{}, Dict{});
}

TEST(ImmutableDictTest, SharedValuesCompareByContentAndStaySharedAfterAChange) {
    using Shared = ImmutableDict<std::int64_t, std::shared_ptr<const std::string>>;
    const auto text = std::make_shared<const std::string>("x");
    const Shared dict{{1, text}, {2, std::make_shared<const std::string>("y")}};
    const Shared changed = dict.update(2, std::make_shared<const std::string>("z"));

    // The same address proves that the untouched value was shared and not copied.
    EXPECT_EQ(changed[1].get(), text.get());
    EXPECT_EQ(*dict[2], "y");
    // The two "y" strings are separate objects, so equality must look behind the pointers.
    EXPECT_EQ(dict, (Shared{{2, std::make_shared<const std::string>("y")}, {1, text}}));
}

TEST(ImmutableDictTest, MapKeepsKeysAndOrder) {
    const Dict dict{{b, 1}, {a, 2}};
    // The function may return another type: an int dictionary becomes one of strings, with 1
    // turning into "2".
    const auto doubled = dict.map([](int value) { return std::to_string(value * 2); });
    EXPECT_EQ(entries(doubled),
              (std::vector<std::pair<std::int64_t, std::string>>{{b, "2"}, {a, "4"}}));
}

TEST(ImmutableDictTest, DebugTextIndentsNestedDictionaries) {
    using Outer = ImmutableDict<std::int64_t, ImmutableDict<std::int64_t, std::string>>;
    const Outer outer{{7, ImmutableDict<std::int64_t, std::string>{{1, "a\nb"}}}};
    // The inner dictionary is indented two further blanks, and the line break inside the string is
    // printed as an escape so that it cannot split the line.
    EXPECT_EQ(outer.debug_text(),
              "ImmutableDict({\n  7: ImmutableDict({\n    1: 'a\\nb',\n  }),\n})");
}

// Random changes on one dictionary against a plain vector of pairs; every hundredth state is kept
// and checked again at the end, so that no change reached an older value.
void check_against_model(int steps, std::int64_t lowest, std::int64_t highest) {
    using Big = ImmutableDict<std::int64_t, std::int64_t>;
    using Model = std::vector<std::pair<std::int64_t, std::int64_t>>;
    std::mt19937 random(12345);
    Big dict;
    Model model;
    std::vector<std::pair<Big, Model>> kept;
    for (int step = 0; step < steps; ++step) {
        const std::int64_t key =
            std::uniform_int_distribution<std::int64_t>(lowest, highest)(random);
        // The iterator belongs to the model, so it stays valid while the dictionary is changed
        // first.
        const auto it = std::find_if(model.begin(), model.end(),
                                     [key](const auto& entry) { return entry.first == key; });
        // The random number is drawn before the lookup result is tested, so each step takes the
        // same number of draws here. About a third of the steps try to remove; a missing key leads
        // to an update instead, as remove() would throw.
        if (random() % 3 == 0 && it != model.end()) {
            // Called on an rvalue, which would permit reuse of its storage; the copies in kept
            // must still not change.
            dict = std::move(dict).remove(key);
            model.erase(it);
        } else {
            // Even steps update an rvalue and odd steps an lvalue, so both ways of calling run on
            // the same data.
            dict = step % 2 == 0 ? std::move(dict).update(key, step) : dict.update(key, step);
            if (it != model.end()) {
                // The model follows the dictionary's rule: a replaced value keeps its position, a
                // new key is appended.
                it->second = step;
            } else {
                model.emplace_back(key, step);
            }
        }
        if (step % 100 == 0) {
            kept.emplace_back(dict, model);
        }
    }
    for (const auto& [value, expected] : kept) {
        // Order and contents are compared by iteration here, and each key is then looked up on its
        // own, since a lookup could fail even where iteration is right.
        ASSERT_EQ(entries(value), expected);
        ASSERT_EQ(value.size(), expected.size());
        for (const auto& [key, number] : expected) {
            ASSERT_EQ(value[key], number);
        }
    }
}

TEST(ImmutableDictTest, ManyChangesMatchAPlainModel) {
    // With 3000 possible keys and 20000 steps, most keys are met several times, so replacing,
    // removing and adding again all occur.
    check_against_model(20000, 1, 3000);
}

TEST(ImmutableDictTest, NegativeAndHugeKeysWork) {
    check_against_model(3000, -50, 50);
    // The two ends of the key type in one dictionary: arithmetic on keys that overflows would show
    // here.
    const Dict wide{{std::numeric_limits<std::int64_t>::max(), 1},
                    {std::numeric_limits<std::int64_t>::min(), 2}};
    EXPECT_EQ(wide[std::numeric_limits<std::int64_t>::min()], 2);
    EXPECT_FALSE(wide.contains(0));
}

using PointValue = std::variant<std::monostate, std::int64_t, std::string>;

// Passes itself to its base, so the shared operations know the concrete type. The variant needs an
// alternative for each field type, and std::monostate stands for an empty optional.
struct Point : ImmutableRecord<Point, PointValue> {
    std::int64_t x = 1;
    std::optional<std::string> label;
    std::int64_t y = 2;

    // The list is built at the first call and then shared by all records of the type. Its order is
    // the order in which items() and debug_text() give the fields.
    static const RecordKind<Point, PointValue>& kind() {
        using Kind = RecordKind<Point, PointValue>;
        static const Kind instance(
            "Point", {Kind::field<&Point::x>("x"), Kind::field<&Point::label>("label"),
                      Kind::field<&Point::y>("y")});
        return instance;
    }
    friend bool operator==(const Point&, const Point&) = default;
};

// Has the same field name and default as Point, so the type is what keeps the two apart in the
// comparison checks below.
struct Tag : ImmutableRecord<Tag, PointValue> {
    std::int64_t x = 1;
    static const RecordKind<Tag, PointValue>& kind() {
        using Kind = RecordKind<Tag, PointValue>;
        static const Kind instance("Tag", {Kind::field<&Tag::x>("x")});
        return instance;
    }
    friend bool operator==(const Tag&, const Tag&) = default;
};

TEST(ImmutableRecordTest, AFreshRecordHoldsEveryFieldAtItsDefaultInDeclarationOrder) {
    const Point point = Point::make({});
    const std::vector<std::pair<std::string, PointValue>> expected = {
        {"x", std::int64_t{1}}, {"label", std::monostate{}}, {"y", std::int64_t{2}}};
    EXPECT_EQ(point.items(), expected);
    EXPECT_EQ(point.size(), 3U);
    EXPECT_EQ(Point::kind().fields()[0].default_value, PointValue(std::int64_t{1}));
}

TEST(ImmutableRecordTest, UpdateChangesOneFieldAndLeavesTheOldRecordAlone) {
    const Point point = Point::make({{"label", std::string("a")}});
    const Point moved = point.update({{"x", std::int64_t{5}}});

    EXPECT_EQ(moved.x, 5);
    EXPECT_EQ(moved.label, "a");
    EXPECT_EQ(point.x, 1);
    // Setting x back to its old value makes the records equal again: equality looks at the fields,
    // not at how they came about.
    EXPECT_EQ(moved.update({{"x", std::int64_t{1}}}), point);
    // std::monostate empties an optional field, the reverse of how an empty one is read.
    EXPECT_EQ(moved.update({{"label", std::monostate{}}}).label, std::nullopt);
}

TEST(ImmutableRecordTest, AnUndeclaredFieldIsRefusedWithItsName) {
    // The text of the error is checked, hence the try block; FAIL() is reached when nothing was
    // thrown. One unknown name refuses the whole call, although x is valid.
    try {
        static_cast<void>(Point::make({{"x", std::int64_t{3}}, {"colour", std::string("red")}}));
        FAIL() << "no error";
    } catch (const ValueError& error) {
        EXPECT_STREQ(error.what(), "'colour' is not a valid field of Point");
    }
    EXPECT_FALSE(Point{}.contains("colour"));
    EXPECT_THROW(static_cast<void>(Point{}["colour"]), KeyError);
    // A known field given the wrong alternative of the variant is a TypeError, not a ValueError.
    EXPECT_THROW(static_cast<void>(Point{}.update({{"x", std::string("wrong kind")}})), TypeError);
}

TEST(ImmutableRecordTest, AFieldMayNotTakeTheNameOfAnOperationOrOfABaseField) {
    using Kind = RecordKind<Point, PointValue>;
    try {
        Kind bad("Bad", {Kind::field<&Point::x>("update")});
        FAIL() << "no error";
    } catch (const ValueError& error) {
        EXPECT_STREQ(error.what(), "'update' is a reserved field name");
    }
    // The base kind already declares label, so the derived kind may not use it again, even for
    // another member.
    EXPECT_THROW(Kind("Derived", {Kind::field<&Point::y>("label")}, &Point::kind()), ValueError);
    const Kind derived("Derived", {Kind::field<&Point::y>("z")}, &Point::kind());
    // field_names() gives the fields the kind itself declares, without those of its base.
    EXPECT_EQ(derived.field_names(), std::vector<std::string>{"z"});
}

TEST(ImmutableRecordTest, DebugTextNamesTheKindAndEveryField) {
    // The apostrophe in the value makes the quotes around it double; the field names keep single
    // ones.
    EXPECT_EQ(Point::make({{"label", std::string("it's")}}).debug_text(),
              "Point({\n  'x': 1,\n  'label': \"it's\",\n  'y': 2,\n})");
}

// Records of two kinds, and a record and a dictionary, have no equality between them.
template <typename A, typename B>
concept Comparable = requires(const A& a, const B& b) {
    // Where no such comparison exists the concept is simply false, so its absence can be asserted
    // without breaking the build.
    a == b;
};
static_assert(!Comparable<Point, Tag>);
// Both orders are checked for the record and the dictionary, so an operator== added for either one
// stops the build.
static_assert(!Comparable<Point, ImmutableDict<std::int64_t, PointValue>>);
static_assert(!Comparable<ImmutableDict<std::int64_t, PointValue>, Point>);

TEST(QuotedTextTest, PicksTheQuoteThatNeedsNoEscape) {
    EXPECT_EQ(quoted_text("Work"), "'Work'");
    EXPECT_EQ(quoted_text("Bob's"), "\"Bob's\"");
    // With both kinds of quote in the text, single quotes are used outside and just the apostrophe
    // is escaped.
    EXPECT_EQ(quoted_text("a'b\"c"), "'a\\'b\"c'");
    EXPECT_EQ(quoted_text("a\nb\\"), "'a\\nb\\\\'");
}

}  // namespace
}  // namespace chronark
