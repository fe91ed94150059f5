/*
 * Passes appended text on in order: the block is flushed before a long text goes directly to the
 * consumer.
 */
#include "db/textsink.h"

#include <utility>

namespace chronark {

// A block holds at least one byte, because the single-character append writes after a flush
// without checking again.
TextSink::TextSink(Consumer consumer, std::size_t block_size)
    : consumer_(std::move(consumer)),
      block_(std::make_unique_for_overwrite<char[]>(std::max<std::size_t>(block_size, 1))),
      end_(block_.get()),
      limit_(block_.get() + std::max<std::size_t>(block_size, 1)) {}

void TextSink::flush() {
    if (end_ == block_.get()) {
        return;
    }
    const std::string_view block(block_.get(), static_cast<std::size_t>(end_ - block_.get()));
    // Reset before the call, so a consumer that throws is not handed the same block twice.
    end_ = block_.get();
    handed_ += block.size();
    consumer_(block);
}

void TextSink::append_beyond_block(std::string_view text) {
    flush();
    if (text.size() >= static_cast<std::size_t>(limit_ - block_.get())) {
        // Too long for a block: it goes on as it is, without a copy.
        handed_ += text.size();
        consumer_(text);
        return;
    }
    end_ = std::copy(text.begin(), text.end(), end_);
}

std::string collect_text(const std::function<void(TextSink&)>& write) {
    std::string text;
    TextSink sink([&text](std::string_view block) { text += block; });
    write(sink);
    // Hands over the last, partly filled block.
    sink.flush();
    return text;
}

}  // namespace chronark
