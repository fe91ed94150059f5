#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace chronark {

// An event's icon: the PNG bytes as the document file holds them, with the image's size.
// An immutable value; copies share the bytes. The GUI decodes and caches the bitmap.
class Icon {
  public:
    Icon(std::vector<std::uint8_t> png, int width, int height)
        : png_(std::make_shared<const std::vector<std::uint8_t>>(std::move(png))),
          width_(width),
          height_(height) {}

    const std::vector<std::uint8_t>& png() const { return *png_; }
    int width() const { return width_; }
    int height() const { return height_; }

    friend bool operator==(const Icon& a, const Icon& b) {
        return a.width_ == b.width_ && a.height_ == b.height_ &&
               (a.png_ == b.png_ || *a.png_ == *b.png_);
    }
    std::string debug_text() const {
        return "Icon(" + std::to_string(width_) + "x" + std::to_string(height_) + ")";
    }

  private:
    std::shared_ptr<const std::vector<std::uint8_t>> png_;
    int width_;
    int height_;
};

}  // namespace chronark
