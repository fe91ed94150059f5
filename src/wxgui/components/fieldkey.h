#pragma once

#include <cstdint>

namespace chronark {

// The keys that the program's entry fields handle themselves; every other key is
// `other` and goes on to the toolkit.
enum class FieldKey : std::uint8_t { tab, shift_tab, up, down, other };

}  // namespace chronark
