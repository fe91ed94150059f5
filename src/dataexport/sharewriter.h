#pragma once

#include "db/textsink.h"

#include <cstddef>
#include <functional>

namespace chronark {

// Appends the text of `count` items to the sink in item order, where write_range(sink,
// first, end) appends the text of the items first to end - 1. A large count is cut into
// shares of up to `share` items (the first ones smaller, so that the sink soon has text):
// the calling thread writes the first itself, while a few threads kept for all writes
// write the others, each into a text of its own that is kept for its next share, and the
// finished shares go to the sink in order; no more shares are under way than there are
// threads, so the memory held stays bounded. While another thread's write uses those
// threads, a write is written by its calling thread alone. write_range must only read what
// it shares with other calls. The first failure, of a share or of the sink, propagates once
// every thread has stopped working on the write.
void write_in_shares(TextSink& out, std::size_t count, std::size_t share,
                     const std::function<void(TextSink&, std::size_t, std::size_t)>& write_range);

}  // namespace chronark
