#pragma once

#include "general/errors.h"
#include "general/translation.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace chronark {

// A fixed table of English names (of months, of weekdays) that pass through the
// translation function when they are looked up; entries are numbered from First.
template <std::size_t N, int First>
class NameTable {
  public:
    constexpr explicit NameTable(std::array<std::string_view, N> names) : names_(names) {}

    // The translated name of an entry; ValueError with the given text outside the table.
    std::string name(int number, const char* invalid_text) const {
        if (number < First || number >= First + static_cast<int>(N)) {
            throw ValueError(invalid_text);
        }
        return tr(names_[static_cast<std::size_t>(number - First)]);
    }

    // The first of the first `count` entries whose translated name equals the text.
    std::optional<int> number_of(std::string_view text, std::size_t count = N) const {
        for (std::size_t i = 0; i < count && i < N; ++i) {
            if (tr(names_[i]) == text) {
                return First + static_cast<int>(i);
            }
        }
        return std::nullopt;
    }

  private:
    std::array<std::string_view, N> names_;
};

}  // namespace chronark
