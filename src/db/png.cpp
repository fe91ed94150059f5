/*
 * Reads the declared size of a PNG and checks its chunk structure, working on the bytes in place.
 * check_png starts with read_png_size, which proves that a complete-length IHDR comes first; the
 * header fields are then read without further bounds checks, and the walk over the chunks starts
 * again at that IHDR to verify its checksum too. Every failure leaves through not_png as a
 * ValueError.
 */
#include "db/png.h"

#include "general/errors.h"

#include <array>
#include <cstddef>
#include <string>

namespace chronark {
namespace {

constexpr std::string_view SIGNATURE("\x89PNG\r\n\x1a\n", 8);
constexpr std::size_t CHUNK_OVERHEAD = 12;  // length, type, CRC
constexpr std::uint32_t MAX_CHUNK_LENGTH = 0x7FFFFFFF;

// Entry n is the CRC-32 remainder of the single byte n, lowest bit first. For n = 128 seven shifts
// leave 1, and the eighth step gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> crc_table() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> CRC_TABLE = crc_table();

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFU;
    for (const char byte : bytes) {
        c = CRC_TABLE[(c ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFU;
}

std::uint32_t big_endian(std::string_view bytes, std::size_t at) {
    // Going through unsigned char keeps bytes above 0x7F from being sign-extended into the higher
    // bits.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

[[noreturn]] void not_png(const char* why) {
    throw ValueError(std::string("Not a PNG image: ") + why);
}

bool valid_depth(unsigned colour_type, unsigned depth) {
    switch (colour_type) {
        case 0:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6:
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

}  // namespace

PngSize read_png_size(std::string_view bytes) {
    if (bytes.substr(0, SIGNATURE.size()) != SIGNATURE) {
        not_png("no signature");
    }
    // The length test, 8 + 12 + 13 = 33 bytes, must stay first: it covers the reads after it.
    if (bytes.size() < SIGNATURE.size() + CHUNK_OVERHEAD + 13 ||
        big_endian(bytes, SIGNATURE.size()) != 13 ||
        bytes.substr(SIGNATURE.size() + 4, 4) != "IHDR") {
        not_png("no header");
    }
    return {big_endian(bytes, SIGNATURE.size() + 8), big_endian(bytes, SIGNATURE.size() + 12)};
}

void check_png(std::string_view bytes) {
    const PngSize size = read_png_size(bytes);
    if (size.width == 0 || size.height == 0 || size.width > MAX_CHUNK_LENGTH ||
        size.height > MAX_CHUNK_LENGTH) {
        not_png("bad size");
    }
    // Offset 16, where the IHDR data starts: width and height take eight bytes, then come depth,
    // colour type, compression, filter and interlace.
    const std::size_t header = SIGNATURE.size() + 8;
    const auto depth = static_cast<unsigned char>(bytes[header + 8]);
    const auto colour_type = static_cast<unsigned char>(bytes[header + 9]);
    if (!valid_depth(colour_type, depth) || bytes[header + 10] != 0 || bytes[header + 11] != 0 ||
        static_cast<unsigned char>(bytes[header + 12]) > 1) {
        not_png("bad header");
    }
    std::size_t at = SIGNATURE.size();
    bool first = true;
    bool seen_data = false;
    while (at < bytes.size()) {
        if (bytes.size() - at < CHUNK_OVERHEAD) {
            not_png("truncated chunk");
        }
        const std::uint32_t length = big_endian(bytes, at);
        // Subtracting from the remaining bytes cannot wrap, since the test above left at least 12.
        // With 20 left, a length of 9 fails because only 8 can be data.
        if (length > MAX_CHUNK_LENGTH || bytes.size() - at - CHUNK_OVERHEAD < length) {
            not_png("truncated chunk");
        }
        const std::string_view type = bytes.substr(at + 4, 4);
        // The checksum covers type and data but not the length field, and is stored right behind
        // the data.
        if (crc32(bytes.substr(at + 4, 4 + length)) != big_endian(bytes, at + 8 + length)) {
            not_png("bad checksum");
        }
        if (!first && type == "IHDR") {
            not_png("second header");
        }
        first = false;
        at += CHUNK_OVERHEAD + length;
        if (type == "IDAT") {
            seen_data = true;
        } else if (type == "IEND") {
            // The position has already moved past this chunk, so equality with the size means
            // nothing follows IEND.
            if (!seen_data || at != bytes.size()) {
                not_png("misplaced end");
            }
            return;
        }
    }
    not_png("no end");
}

}  // namespace chronark
