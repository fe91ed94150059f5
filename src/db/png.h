#pragma once

#include <cstdint>
#include <string_view>

namespace chronark {

// The PNG facts the core needs of an icon without decoding it.

struct PngSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The size that the header declares: the bytes must start with the PNG signature and an
// IHDR chunk. ValueError otherwise.
PngSize read_png_size(std::string_view bytes);

// Checks the structure of the whole image: the signature, a valid IHDR first, every chunk
// complete with a correct CRC, at least one IDAT, and IEND last with nothing after it.
// ValueError otherwise. The compressed pixel data is not inflated.
void check_png(std::string_view bytes);

}  // namespace chronark
