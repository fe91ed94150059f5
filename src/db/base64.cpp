/*
 * Converts bytes to Base64 text and back by packing three bytes, or four characters, into one
 * 24-bit group and splitting it the other way. A shorter group at the end is handled apart in both
 * directions. The decoder passes over foreign characters but checks the padding strictly.
 */
#include "db/base64.h"

#include "general/errors.h"

#include <array>
#include <cstdint>

namespace chronark {
namespace {

constexpr std::string_view ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int NOT_IN_ALPHABET = -1;

constexpr std::array<int, 256> decoding_table() {
    std::array<int, 256> table{};
    // A zero left in the table would decode as "A", so each entry is first marked as foreign.
    for (int& value : table) {
        value = NOT_IN_ALPHABET;
    }
    for (std::size_t i = 0; i < ALPHABET.size(); ++i) {
        // The cast keeps the index from going negative where char is signed.
        table[static_cast<unsigned char>(ALPHABET[i])] = static_cast<int>(i);
    }
    return table;
}

constexpr std::array<int, 256> DECODING = decoding_table();

[[noreturn]] void incorrect_padding() {
    throw ValueError("Incorrect padding");
}

}  // namespace

std::string base64_encode(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // "Man" is 77, 97, 110; its 24 bits split into 19, 22, 5, 46, which gives "TWFu".
        const std::uint32_t group =
            static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
            static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
            static_cast<unsigned char>(bytes[i + 2]);
        text += ALPHABET[group >> 18 & 63];
        text += ALPHABET[group >> 12 & 63];
        text += ALPHABET[group >> 6 & 63];
        text += ALPHABET[group & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One byte left over fills two characters and two fill three: "M" becomes "TQ==" and "Ma"
    // becomes "TWE=".
    if (rest > 0) {
        std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]))
                              << 16;
        if (rest == 2) {
            group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        }
        text += ALPHABET[group >> 18 & 63];
        text += ALPHABET[group >> 12 & 63];
        text += rest == 2 ? ALPHABET[group >> 6 & 63] : '=';
        text += '=';
    }
    return text;
}

std::string base64_decode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int in_group = 0;
    int padding = 0;
    for (const char c : text) {
        if (c == '=') {
            ++padding;
            continue;
        }
        const int value = DECODING[static_cast<unsigned char>(c)];
        if (value == NOT_IN_ALPHABET) {
            continue;
        }
        if (padding > 0) {
            incorrect_padding();
        }
        group = group << 6 | static_cast<std::uint32_t>(value);
        if (++in_group == 4) {
            bytes += static_cast<char>(group >> 16 & 0xFF);
            bytes += static_cast<char>(group >> 8 & 0xFF);
            bytes += static_cast<char>(group & 0xFF);
            group = 0;
            in_group = 0;
        }
    }
    // A last group of two or three characters needs exactly the padding that completes it.
    if (in_group == 1 || (in_group == 0 && padding != 0) ||
        (in_group > 1 && in_group + padding != 4)) {
        // A single leftover character holds 6 bits, too few for a byte. "TQ=" also ends here,
        // since 2 + 1 is not 4.
        incorrect_padding();
    }
    // Two characters carry 12 bits, of which the low 4 are filler: "TQ" gives 19 * 64 + 16 = 1232,
    // and shifted right by 4 that is 77, "M".
    if (in_group == 2) {
        bytes += static_cast<char>(group >> 4 & 0xFF);
    } else if (in_group == 3) {
        bytes += static_cast<char>(group >> 10 & 0xFF);
        bytes += static_cast<char>(group >> 2 & 0xFF);
    }
    return bytes;
}

}  // namespace chronark
