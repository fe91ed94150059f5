#pragma once

#include "db/textsink.h"

#include <cstddef>
#include <functional>

namespace chronark {

// Appends the text of `count` items to the sink in item order, where write_range(sink,
// first, end) appends the text of the items first to end - 1. A large count is cut into
// shares of `share` items that a few threads write at once, each into a text of its own
// that is kept for its next share, while the finished shares go to the sink in order; no
// more shares are under way than there are threads, so the memory held stays bounded.
// write_range must only read what it shares with other calls. The first failure, of a
// share or of the sink, propagates once every thread has stopped.
void write_in_shares(TextSink& out, std::size_t count, std::size_t share,
                     const std::function<void(TextSink&, std::size_t, std::size_t)>& write_range);

}  // namespace chronark
