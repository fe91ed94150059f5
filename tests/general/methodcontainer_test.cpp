/*
 * Pins how select(key) resolves against stored pairs of key and callable: an equal key gives its
 * callable, otherwise the default is used, otherwise a callable that does nothing and returns an
 * empty value. Callables built by answering return their own name, so the resulting string tells
 * which one was picked.
 */
#include "general/methodcontainer.h"

#include <gtest/gtest.h>

#include <string>

namespace chronark {
namespace {

using Action = MethodContainer<int, std::string()>;
using Condition = MethodContainer<bool, std::string()>;

std::function<std::string()> answering(std::string name) {
    return [name] { return name; };
}

TEST(MethodContainerTest, BooleanKeysPickTheFirstTrueCondition) {
    Condition conditions(
        {{false, answering("m1")}, {true, answering("m2")}, {true, answering("m3")}},
        answering("d"));
    // With bool keys the first of two true pairs wins, unlike the int keys below, where the later
    // one does.
    EXPECT_EQ(conditions.select(true)(), "m2");
    // A stored false pair is never chosen: asking for false gives the default.
    EXPECT_EQ(conditions.select(false)(), "d");
}

TEST(MethodContainerTest, WithoutATrueConditionOrDefaultNothingHappens) {
    Condition only_false({{false, answering("m1")}});
    EXPECT_EQ(only_false.select(true)(), "");
    EXPECT_EQ(only_false.select(false)(), "");

    Condition empty({}, answering("d"));
    EXPECT_EQ(empty.select(true)(), "d");

    int called = 0;
    MethodContainer<bool, void(int, const std::string&)> no_default(
        {{false, [&](int, const std::string&) { ++called; }}});
    no_default.select(true)(1, "any");
    EXPECT_EQ(called, 0);
}

TEST(MethodContainerTest, ModifierKeysPickTheirOperationElseTheDefault) {
    // Alt 1, Shift 2, Ctrl 4, summed.
    Action actions({{4, answering("zoom")},
                    {6, answering("special")},
                    {2, answering("scroll")},
                    {1, answering("vertical zoom")}},
                   answering("pan"));
    // Keys match as whole numbers, not bit by bit: 3 and 7 contain stored modifiers but have no
    // pair of their own, so they give "pan", while 6 has one.
    struct Case {
        int key;
        const char* expected;
    };
    for (const Case& c : {Case{0, "pan"}, Case{1, "vertical zoom"}, Case{2, "scroll"},
                          Case{3, "pan"}, Case{4, "zoom"}, Case{6, "special"}, Case{7, "pan"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(actions.select(c.key)(), c.expected);
    }
}

TEST(MethodContainerTest, LaterPairWithAnEqualKeyReplacesTheEarlier) {
    Action actions({{2, answering("first")}, {2, answering("second")}});
    EXPECT_EQ(actions.select(2)(), "second");
    EXPECT_EQ(actions.select(5)(), "");
}

}  // namespace
}  // namespace chronark
