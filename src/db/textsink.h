#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace chronark {

// Text on its way to a file. Appends collect in one block of memory, which goes to the
// consumer whenever it is full and when flushed, so that writing a file of any size takes
// one block of memory and never a copy of the whole text. Appending is inline and cheap:
// the writers of large files append many short pieces.
class TextSink {
  public:
    using Consumer = std::function<void(std::string_view block)>;
    static constexpr std::size_t BLOCK_SIZE = std::size_t{1} << 20;

    explicit TextSink(Consumer consumer, std::size_t block_size = BLOCK_SIZE);
    TextSink(const TextSink&) = delete;
    TextSink& operator=(const TextSink&) = delete;

    void append(std::string_view text) {
        if (text.size() <= static_cast<std::size_t>(limit_ - end_)) {
            end_ = std::copy(text.begin(), text.end(), end_);
        } else {
            append_beyond_block(text);
        }
    }
    TextSink& operator+=(std::string_view text) {
        append(text);
        return *this;
    }
    TextSink& operator+=(char c) {
        if (end_ == limit_) {
            flush();
        }
        *end_++ = c;
        return *this;
    }
    // Hands what has collected to the consumer; an exception of the consumer propagates.
    void flush();
    // How many bytes have been appended in all.
    std::size_t size() const { return handed_ + static_cast<std::size_t>(end_ - block_.get()); }

  private:
    void append_beyond_block(std::string_view text);

    Consumer consumer_;
    std::unique_ptr<char[]> block_;
    char* end_;
    char* limit_;
    // What has gone to the consumer.
    std::size_t handed_ = 0;
};

// The whole text that the writer appends, in one string.
std::string collect_text(const std::function<void(TextSink&)>& write);

}  // namespace chronark
