// Reading a large document's shape gives the store that saving the same items one by one
// through the item objects gives: the same records under the same ids in the same order.

#include "calendar/gregorian/timetype/timetype.h"
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/era.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/milestone.h"
#include "canvas/data/subevent.h"
#include "dataimport/chronarkxml.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace chronark {
namespace {

// One event of the plan, from which both sides are made: document_text turns it into XML and
// built_through_items into item objects. A new field has to be handled in both, or the two stores
// differ. Days are plain numbers that day turns into dates.
struct PlannedEvent {
    int first_day = 0;
    int last_day = 0;
    // The first character sets the kind, "[" for a container and "(" for a sub-event. Both
    // builders expect a text that is not empty.
    std::string text;
    std::optional<int> category;
    // Indexes of categories for the list element, in file order; repeats are allowed and are
    // written out as they stand.
    std::vector<int> listed_categories;
    std::optional<std::string> description;
    bool milestone = false;
    bool locked = false;
    bool fuzzy_start = false;
    // The time and the text of the alert in the form the file has, joined by a semicolon.
    std::optional<std::string> alert;
    std::string default_color = "200,200,200";
    int progress = 0;
};

PlannedEvent planned(int first_day, int last_day, std::string text, int category) {
    PlannedEvent event;
    event.first_day = first_day;
    event.last_day = last_day;
    event.text = std::move(text);
    event.category = category;
    return event;
}

// Counts in months of 28 days, so that each result is a real date: 41 gives month 41 / 28 + 1 = 2
// and day 41 % 28 + 1 = 14, thus 2024-02-14 08:00:00. Dates rise with n, and n must stay below 336
// or the month passes 12. The largest day in the plan is 172.
std::string day(int n, int hour = 8) {
    const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return "2024-" + two(n / 28 + 1) + "-" + two(n % 28 + 1) + " " + two(hour) + ":00:00";
}

std::string category_name(int n) {
    return "Category " + std::to_string(n);
}

// Containers with two to six sub-events (some overlapping, so the strategy moves them),
// milestones, plain events with descriptions, alerts and extra categories, texts that look
// like links behind a blank, over four categories of which two have parents, and two eras.
std::vector<PlannedEvent> document_events() {
    std::vector<PlannedEvent> events;
    for (int c = 0; c < 5; ++c) {
        const int first = c * 40;
        const int members = 2 + c % 5;
        // The container goes in ahead of its stages. built_through_items relies on this when it
        // attaches a sub-event to the container added last.
        events.push_back(
            planned(first, first + 2 * members, "[" + std::to_string(c) + "]Trip", c % 4));
        for (int s = 0; s < members; ++s) {
            PlannedEvent stage =
                planned(first + 2 * s, first + 2 * s + (c == 3 ? 4 : 1),
                        "(" + std::to_string(c) + ")Stage " + std::to_string(s), s % 4);
            stage.locked = s == 1;
            stage.fuzzy_start = s == 0;
            stage.description = "Stage notes " + std::to_string(s);
            stage.progress = 10 * s;
            events.push_back(stage);
        }
    }
    for (int m = 0; m < 3; ++m) {
        // The planned end lies nine days after the start and is written to the file, while the
        // built milestone uses the start for both ends. Reading must therefore ignore the end.
        PlannedEvent milestone = planned(m * 50, m * 50 + 9, "M" + std::to_string(m), m % 4);
        milestone.milestone = true;
        milestone.default_color = "255,255,128";
        milestone.description = "Milestone " + std::to_string(m);
        events.push_back(milestone);
    }
    for (int n = 0; n < 12; ++n) {
        // Two blanks in front and one behind; the built event keeps them all, so reading must not
        // trim the text.
        PlannedEvent plain =
            planned(n * 7, n * 7 + n % 5, "  Event " + std::to_string(n) + " ", n % 4);
        if (n % 3 == 0) {
            plain.description = "Notes on event " + std::to_string(n) + " & what followed.";
        }
        if (n == 4) {
            // The blank in front of the bracket keeps this a plain event, and the stored text has
            // to lose that one blank.
            plain.text = " (not a sub-event)";
            plain.category.reset();
            // With no main category, the first listed one takes its place: 2 becomes the main
            // category, 1 and 3 the extra ones, and the second 2 is dropped.
            plain.listed_categories = {2, 1, 2, 3};
        }
        if (n == 5) {
            // Here the main category is 5 % 4 = 1 and is listed as well. It still goes among the
            // extra ones, which are 1 and 3; the repeated 1 is dropped.
            plain.listed_categories = {1, 3, 1};
            // The alert text holds a semicolon of its own, so reading has to split at the first
            // one and keep "wake;up" whole.
            plain.alert = day(3) + ";wake;up";
            plain.locked = true;
        }
        plain.progress = n * 9;
        plain.fuzzy_start = n % 4 == 1;
        events.push_back(plain);
    }
    return events;
}

// Writes the plan by hand rather than through the exporter, so the expected store does not depend
// on the export code. Names and event texts go in unescaped and must hold no markup.
std::string document_text(const std::vector<PlannedEvent>& events) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<chronark>\n<version>2.12.0</version>\n"
        "<timetype>gregoriantime</timetype>\n<eras>\n";
    for (int e = 0; e < 2; ++e) {
        text += "<era><name>Era " + std::to_string(e) + "</name><start>" + day(e * 60) +
                "</start><end>" + day(e * 60 + 30) + "</end><color>" + std::to_string(e * 10) +
                ",200,100</color><ends_today>False</ends_today></era>\n";
    }
    text += "</eras>\n<categories>\n";
    for (int c = 0; c < 4; ++c) {
        text += "<category><name>" + category_name(c) + "</name><color>" + std::to_string(c * 50) +
                ",100,200</color>";
        // Categories 2 and 3 get 0 and 1 as parents, and each parent stands earlier in the file
        // than its child.
        if (c >= 2) {
            text += "<parent>" + category_name(c - 2) + "</parent>";
        }
        text += "</category>\n";
    }
    text += "</categories>\n<events>\n";
    const auto flag = [](bool value) { return value ? "True" : "False"; };
    for (const PlannedEvent& e : events) {
        text += "<event><start>" + day(e.first_day) + "</start><end>" + day(e.last_day) +
                "</end><text>" + e.text + "</text><progress>" + std::to_string(e.progress) +
                "</progress><fuzzy>False</fuzzy><fuzzy_start>" + flag(e.fuzzy_start) +
                "</fuzzy_start><fuzzy_end>False</fuzzy_end><locked>" + flag(e.locked) +
                "</locked><ends_today>False</ends_today>";
        if (e.category) {
            text += "<category>" + category_name(*e.category) + "</category>";
        }
        if (!e.listed_categories.empty()) {
            text += "<categories>";
            for (int c : e.listed_categories) {
                text += "<category>" + category_name(c) + "</category>";
            }
            text += "</categories>";
        }
        if (e.description) {
            std::string escaped = *e.description;
            // Replaces the first ampersand alone, which is enough because no planned description
            // has more than one.
            if (const auto amp = escaped.find('&'); amp != std::string::npos) {
                escaped.replace(amp, 1, "&amp;");
            }
            text += "<description>" + escaped + "</description>";
        }
        if (e.alert) {
            text += "<alert>" + *e.alert + "</alert>";
        }
        text += "<default_color>" + e.default_color + "</default_color>";
        // Left out for other events instead of written as False, so reading also has to cope with
        // the element being absent.
        if (e.milestone) {
            text += "<milestone>True</milestone>";
        }
        text += "</event>\n";
    }
    return text + "</events>\n<view></view>\n</chronark>\n";
}

NewItem at(const Time& start, const Time& end) {
    NewItem item;
    item.time_period = TimePeriod(start, end);
    return item;
}

// The same document saved item by item, each in its own save within one transaction.
std::unique_ptr<MemoryDB> built_through_items(const std::vector<PlannedEvent>& events) {
    // Items are made and saved in the order of the document, eras first, then categories, then
    // events, because the test compares ids and sort orders as well as contents.
    auto db = std::make_unique<MemoryDB>();
    db->set_time_type(std::make_unique<GregorianTimeType>());
    const auto time = [&](const std::string& text) { return db->get_time_type().parse_time(text); };
    db->transact("Build", [&](ValueUpdater&) {
        for (int e = 0; e < 2; ++e) {
            const Time start = time(day(e * 60));
            const Time end = time(day(e * 60 + 30));
            auto era = db->new_era(at(start, end));
            era->update(start, end, "Era " + std::to_string(e), Color{e * 10, 200, 100});
            era->set_ends_today(false);
            db->save_era(era);
        }
        std::vector<std::shared_ptr<Category>> categories;
        for (int c = 0; c < 4; ++c) {
            auto category = db->new_category();
            // The parent is taken from the categories saved so far, so a category can only refer
            // to an earlier one.
            category->update(category_name(c), Color{c * 50, 100, 200}, Color{0, 0, 0},
                             c >= 2 ? categories[c - 2] : nullptr);
            db->save_category(category);
            categories.push_back(category);
        }
        std::vector<std::shared_ptr<Container>> containers;
        for (const PlannedEvent& planned : events) {
            const Time start = time(day(planned.first_day));
            const Time end = time(day(planned.last_day));
            std::shared_ptr<Category> category =
                planned.category ? categories[*planned.category] : nullptr;
            std::vector<std::shared_ptr<Category>> extra;
            // Repeats are looked for among the listed categories alone; the main category is not
            // entered here. That is why event 5 keeps 1 among its extra ones.
            std::vector<int> seen;
            for (int c : planned.listed_categories) {
                if (std::find(seen.begin(), seen.end(), c) != seen.end()) {
                    continue;
                }
                seen.push_back(c);
                (category ? extra.push_back(categories[c]) : void(category = categories[c]));
            }
            std::shared_ptr<Event> item;
            if (planned.text.front() == '[') {
                auto container = db->new_container(at(start, end));
                // Cutting three characters removes a prefix such as "[0]", so container numbers
                // must have one digit; the plan uses 0 to 4.
                container->update(start, end, planned.text.substr(3), category);
                containers.push_back(container);
                item = container;
            } else if (planned.text.front() == '(') {
                auto subevent = db->new_subevent(at(start, end));
                subevent->update(start, end, planned.text.substr(3), category, false,
                                 planned.locked, false, planned.fuzzy_start, false);
                // The last container is the right one because the plan lists each container
                // directly before its stages. A stage ahead of the first container would call back
                // on an empty vector.
                subevent->set_container(containers.back());
                item = subevent;
            } else if (planned.milestone) {
                auto milestone = db->new_milestone(at(start, start));
                milestone->update(start, start, planned.text, nullptr);
                milestone->set_category(category);
                item = milestone;
            } else {
                auto event = db->new_event(at(start, end));
                // Removes one blank when a bracket follows it, so " (not a sub-event)" is stored
                // as "(not a sub-event)". "  Event 0 " has a second blank there and stays as it
                // is.
                const std::string text = planned.text[0] == ' ' && planned.text[1] == '('
                                             ? planned.text.substr(1)
                                             : planned.text;
                event->update(start, end, text, category, false, planned.locked, false,
                              planned.fuzzy_start, false);
                item = event;
            }
            if (!extra.empty()) {
                item->set_categories(extra);
            }
            // Set even without a description, as an empty value, to match what reading stores for
            // an event that lacks the element.
            item->set_data("description",
                           planned.description ? EventData(*planned.description) : EventData());
            if (planned.alert) {
                // Repeats the time and text planned for event 5, the one event with an alert. A
                // second alert in the plan would need its own values here.
                item->set_data("alert", EventData(Alert{time(day(3)), "wake;up"}));
            }
            item->set_data("progress", EventData(std::int64_t{planned.progress}));
            // These colours are fixed and do not come from the plan's default_color, so a colour
            // changed there has to be changed here too. DEFAULT_COLOR has to equal the plan's
            // 200,200,200 for the records to match.
            item->set_data("default_color",
                           planned.milestone ? Color{255, 255, 128} : DEFAULT_COLOR);
            db->save_event(item);
        }
    });
    db->clear_transactions();
    return db;
}

// Looks up each read record in the built map by id and compares the contents. The id lists are
// compared at the end, which catches records that only the built side has, and a different order.
// A missing id ends this call through ASSERT_NE, but the calling test goes on to the next map.
template <typename Map>
void expect_same_records(const Map& read, const Map& built, const char* what) {
    SCOPED_TRACE(what);
    std::vector<Id> read_ids;
    std::vector<Id> built_ids;
    for (const auto& [id, record] : read) {
        read_ids.push_back(id);
        const auto* other = built.find(id);
        ASSERT_NE(other, nullptr) << "id " << id;
        // find gives a pointer to the stored pointer, hence the two stars: the records themselves
        // are compared, not their addresses.
        EXPECT_TRUE(*record == **other) << "id " << id;
    }
    for (const auto& [id, record] : built) {
        built_ids.push_back(id);
    }
    EXPECT_EQ(read_ids, built_ids);
}

// Puts what is compared of an event into one line, so that a failed test shows readable text. An
// event without sort order or category gives "Text @-1 -"; extra categories follow the main one,
// each behind a plus sign.
std::vector<std::string> texts_of(const std::vector<std::shared_ptr<Event>>& events) {
    std::vector<std::string> texts;
    for (const auto& event : events) {
        std::string line =
            event->get_text() + " @" + std::to_string(event->get_sort_order().value_or(-1));
        line += " " + event->get_category_name().value_or("-");
        for (const auto& extra : event->get_categories()) {
            line += "+" + extra->get_name();
        }
        texts.push_back(line);
    }
    return texts;
}

TEST(ChronarkXmlRecordsTest, ReadingGivesTheStoreThatSavingEachItemGives) {
    const auto events = document_events();
    testing::TempDir folder;
    const auto path = folder / "shape.chronark";
    testing::write_file(path, document_text(events));

    const auto read = import_db_from_chronark_xml(path);
    const auto built = built_through_items(events);

    expect_same_records(read->value().events(), built->value().events(), "events");
    expect_same_records(read->value().containers(), built->value().containers(), "containers");
    expect_same_records(read->value().milestones(), built->value().milestones(), "milestones");
    expect_same_records(read->value().categories(), built->value().categories(), "categories");
    expect_same_records(read->value().eras(), built->value().eras(), "eras");
    // The counters matter for what is saved next: with equal records but different counters, a
    // later item would get another id or place in the two stores.
    EXPECT_EQ(read->get_max_sort_order(), built->get_max_sort_order());
    EXPECT_EQ(read->next_id(), built->next_id());

    // What the rest of the program sees: every event with its sort order and categories,
    // each container's sub-events in order, and the eras.
    EXPECT_EQ(texts_of(read->get_all_events()), texts_of(built->get_all_events()));
    const auto read_containers = read->get_containers();
    const auto built_containers = built->get_containers();
    // Both sizes must hold before the loop, which uses one index for the two lists.
    ASSERT_EQ(read_containers.size(), 5u);
    ASSERT_EQ(read_containers.size(), built_containers.size());
    for (std::size_t c = 0; c < read_containers.size(); ++c) {
        // The sub-events are copied into vectors of Event pointers because texts_of takes that
        // type, and a vector of another pointer type does not convert.
        std::vector<std::shared_ptr<Event>> read_members;
        std::vector<std::shared_ptr<Event>> built_members;
        for (const auto& s : read_containers[c]->subevents())
            read_members.push_back(s);
        for (const auto& s : built_containers[c]->subevents())
            built_members.push_back(s);
        // The same formula as in document_events, so container c here must be the c-th one of the
        // plan, with 2, 3, 4, 5 and 6 members.
        EXPECT_EQ(read_members.size(), static_cast<std::size_t>(2 + c % 5));
        EXPECT_EQ(texts_of(read_members), texts_of(built_members)) << "container " << c;
        for (std::size_t s = 0; s < read_members.size(); ++s) {
            // texts_of leaves out the times, so they are compared here. Container 3 is where this
            // counts most, since its overlapping stages may be moved.
            EXPECT_EQ(read_members[s]->get_time_period(), built_members[s]->get_time_period());
        }
    }
    std::vector<std::string> read_eras;
    std::vector<std::string> built_eras;
    for (const auto& era : read->get_all_eras())
        read_eras.push_back(era->get_name());
    for (const auto& era : built->get_all_eras())
        built_eras.push_back(era->get_name());
    // Naming the expected eras keeps the next comparison from passing on two lists that are empty
    // or wrong in the same way.
    EXPECT_EQ(read_eras, (std::vector<std::string>{"Era 0", "Era 1"}));
    EXPECT_EQ(read_eras, built_eras);
}

}  // namespace
}  // namespace chronark
