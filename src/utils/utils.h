#pragma once

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace chronark {

// The message text of a caught failure, as shown to the user; empty for a failure that is
// not a std::exception.
std::string ex_msg(const std::exception& failure);
std::string ex_msg(const std::exception_ptr& failure);

// The items in their order, each kept only when no earlier kept item is equal to it.
template <typename T>
std::vector<T> unique_based_on_eq(const std::vector<T>& items) {
    std::vector<T> kept;
    for (const T& item : items) {
        if (std::find(kept.begin(), kept.end(), item) == kept.end()) {
            kept.push_back(item);
        }
    }
    return kept;
}

}  // namespace chronark
