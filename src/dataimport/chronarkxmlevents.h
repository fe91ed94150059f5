#pragma once

#include "dataimport/leaftexts.h"
#include "general/xmlparser.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace chronark {

// The leaves of one event element of a document file, each kept until the event ends.
struct EventLeaves {
    LeafText start{"tmp_start"}, end{"tmp_end"}, text{"tmp_text"}, progress{"tmp_progress"},
        fuzzy{"tmp_fuzzy"}, fuzzy_start{"tmp_fuzzy_start"}, fuzzy_end{"tmp_fuzzy_end"},
        locked{"tmp_locked"}, ends_today{"tmp_ends_today"}, category{"tmp_category"},
        description{"tmp_description"}, labels{"tmp_labels"}, alert{"tmp_alert"},
        hyperlink{"tmp_hyperlink"}, icon{"tmp_icon"}, default_color{"tmp_default_color"},
        milestone{"tmp_milestone"};
    LeafTexts categories;

    static constexpr std::size_t SINGLE_LEAVES = 17;
    // The leaves that occur at most once, in a fixed order.
    std::array<LeafText*, SINGLE_LEAVES> single_leaves();
};

// A leaf element whose text is stored in the leaf text at its end tag.
std::unique_ptr<Tag> leaf_tag(std::string name, OccurrenceRule rule, LeafText& text);

// The element <event> with its leaves as a file holds them; on_end runs at its end tag.
std::unique_ptr<Tag> event_tag(EventLeaves& leaves, Tag::ParseFn on_end);

// The leaves of events read elsewhere, kept in one text until they are given back to the
// leaves of the reader that stores the events, one event at a time and in order. The text
// never grows beyond the bytes of the event elements it was read from.
class CollectedEvents {
  public:
    // Room for the events read from a part of a file of this many bytes.
    explicit CollectedEvents(std::size_t part_bytes);

    // Takes the leaves of one event that has ended.
    void collect(EventLeaves& leaves);
    // Gives the leaves of each event back in turn and calls the function after each.
    template <class Fn>
    void replay(EventLeaves& leaves, Fn after_each) const {
        std::size_t at = 0;
        while (at < data_.size()) {
            at = replay_one(leaves, at);
            after_each();
        }
    }

  private:
    void put(std::size_t index, std::string_view text);
    std::size_t replay_one(EventLeaves& leaves, std::size_t at) const;

    std::string data_;
};

}  // namespace chronark
