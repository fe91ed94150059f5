#pragma once

#include <gtest/gtest.h>

#include <string>

namespace chronark::testing {

// Expects the call to throw an exception of kind E whose text is exactly `text`.
template <typename E, typename Call>
void expect_error(Call&& call, const std::string& text) {
    try {
        call();
        ADD_FAILURE() << "no exception, expected: " << text;
    } catch (const E& error) {
        EXPECT_EQ(error.what(), text);
    }
}

}  // namespace chronark::testing
