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

// Runs run_part(0) to run_part(parts - 1), the first on the calling thread and the others
// at once on the threads that write shares (all on the calling thread while another
// thread's write uses those), and answers once every part has ended. The parts must only
// read what they share. The failure of the lowest failing part among those run by one
// thread propagates once all have ended.
void run_in_parts(std::size_t parts, const std::function<void(std::size_t part)>& run_part);

}  // namespace chronark
