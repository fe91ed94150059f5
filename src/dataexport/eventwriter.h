#pragma once

#include "canvas/data/immutable.h"
#include "canvas/data/statecache.h"
#include "db/textsink.h"

#include <memory>
#include <vector>

namespace chronark {

class TimeType;

// The text of each event element of one document's last write and the stored records it
// was written from, kept for the next write of that document, which copies the element of
// every record that is still the same instead of writing it anew. The records are held
// with the texts, so that no other record can take the address of one of them meanwhile.
// Only a document whose events text stays within a few MiB keeps its texts; a larger one
// is written anew each time, by several threads.
class KeptEventTexts {
  public:
    KeptEventTexts();
    KeptEventTexts(const KeptEventTexts&) = delete;
    KeptEventTexts& operator=(const KeptEventTexts&) = delete;
    ~KeptEventTexts();

    // What a write keeps; known to the writer alone.
    struct Texts;

  private:
    friend void write_event_group(TextSink& out, const TimeType& time_type,
                                  const ImmutableDB& state,
                                  const std::vector<ShapedContainer>& containers,
                                  KeptEventTexts* kept);
    std::unique_ptr<Texts> texts_;
};

// Writes the `events` group of one state of a document straight from the stored records:
// every container (with the period of its arranged sub-events) by sort order, then the
// milestones in store order, then the events and sub-events by sort order, store order on
// ties. `containers` is what the document's read answers for the state's containers, in
// store order. It makes no item object, and no text of its own except for icons. With
// `kept`, the texts of the document's last write are used and the ones of this write kept.
void write_event_group(TextSink& out, const TimeType& time_type, const ImmutableDB& state,
                       const std::vector<ShapedContainer>& containers,
                       KeptEventTexts* kept = nullptr);

}  // namespace chronark
