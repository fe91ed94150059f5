/*
 * Builds an in-memory document through the database's own factory and save calls. The time type
 * goes in first, because every period is parsed by it from the text of a step number. Eras,
 * categories, a container with its sub-events, events and a milestone follow, each made, filled
 * and then saved. The view settings come last, and the transactions are cleared before the
 * document is handed to the caller.
 */
#include "support/rich_document.h"

#include "calendar/timetype.h"
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/era.h"
#include "canvas/data/event.h"
#include "canvas/data/milestone.h"
#include "canvas/data/subevent.h"

#include <cstdint>
#include <vector>

namespace chronark::testing {
namespace {

NewItem attributes(const TimePeriod& period, const std::string& text,
                   std::shared_ptr<Category> category = nullptr,
                   std::shared_ptr<Container> container = nullptr) {
    NewItem item;
    item.time_period = period;
    item.text = text;
    item.category = std::move(category);
    item.container = std::move(container);
    return item;
}

}  // namespace

// The day is n + 1, padded with a zero below ten: step 0 gives 2024-05-01 and step 9 gives
// 2024-05-10. Steps above 30 name no day of May.
std::string date_time_text(int n) {
    return "2024-05-" + std::string(n + 1 < 10 ? "0" : "") + std::to_string(n + 1) + " 08:00:00";
}

std::string small_png() {
    // The length is passed explicitly because the bytes hold zeros, and a string built from the
    // bare literal would end at the first of them.
    return std::string(
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00"
        "\x00\x03\x08\x06\x00\x00\x00\xb9\xea\xde\x81\x00\x00\x00\x11\x49\x44\x41\x54\x78\xda\x63"
        "\xf8\xcf\xc0\xf0\x1f\x84\x19\x30\x18\x00\xa1\x79\x0b\xf5\x30\x2b\x05\x19\x00\x00\x00\x00"
        "\x49\x45\x4e\x44\xae\x42\x60\x82",
        74);
}

std::unique_ptr<MemoryDB> make_rich_document(std::unique_ptr<TimeType> time_type,
                                             const TimeTextOfStep& time_text) {
    auto db = std::make_unique<MemoryDB>();
    db->set_time_type(std::move(time_type));
    // Taken from the document, since the parameter was moved from on the line before and is null
    // now.
    const TimeType& type = db->get_time_type();
    // Both helpers capture by reference and count in steps. With the default text, period(0, 3)
    // runs from 1 May to 4 May 2024, each at 08:00.
    const auto at = [&](int n) { return type.parse_time(time_text(n)); };
    const auto period = [&](int from, int to) { return TimePeriod(at(from), at(to)); };

    auto bronze = db->new_era(attributes(period(0, 3), "Bronze & Iron"));
    bronze->set_color(Color{10, 20, 30});
    db->save_era(bronze);
    auto today = db->new_era(attributes(period(5, 9), "Present"));
    today->set_ends_today(true);
    db->save_era(today);

    // Work comes first in store order but its parent Job is saved after it.
    auto work = db->new_category();
    work->update("Work", Color{255, 80, 80});
    db->save_category(work);
    auto job = db->new_category();
    job->update("Job", Color{0, 128, 255}, Color{255, 255, 255});
    db->save_category(job);
    // Job exists only now, so the link is set late, and Work is saved a second time to store it.
    work->set_parent(job);
    db->save_category(work);
    auto home = db->new_category();
    home->update("Home <sweet>", Color{20, 200, 20});
    home->set_progress_color(Color{1, 2, 3});
    home->set_done_color(Color{4, 5, 6});
    db->save_category(home);

    auto journey = db->new_container(attributes(period(1, 2), "Journey"));
    journey->set_category(work);
    db->save_event(journey);
    auto day_one = db->new_subevent(attributes(period(1, 2), "Day one", nullptr, journey));
    day_one->set_fuzzy_start(true);
    day_one->set_progress(0);
    day_one->set_default_color(DEFAULT_COLOR);
    db->save_event(day_one);
    auto day_two = db->new_subevent(attributes(period(3, 4), "Day two", nullptr, journey));
    day_two->set_locked(true);
    day_two->set_description("Long walk");
    day_two->set_progress(100);
    day_two->set_default_color(Color{0, 0, 0});
    db->save_event(day_two);

    auto meeting = db->new_event(attributes(period(2, 6), "[x] y", home));
    meeting->set_description("a < b & c > d\nsecond line\n  indented");
    meeting->set_labels("urgent office");
    meeting->set_hyperlink("");
    meeting->set_alert(Alert{at(1), "call; bring keys;"});
    meeting->set_progress(40);
    meeting->set_default_color(Color{9, 8, 7});
    const std::string png = small_png();
    // The string's characters are copied into a byte vector for the icon; 2 and 3 are the width
    // and height of that image.
    meeting->set_icon(Icon(std::vector<std::uint8_t>(png.begin(), png.end()), 2, 3));
    // The list names home again, which attributes() already gave the event, together with two more
    // categories.
    meeting->set_categories({home, work, job});
    db->save_event(meeting);

    // Start and end are the same step, so this period has no length, and both of its ends are
    // fuzzy as well.
    auto note = db->new_event(attributes(period(7, 7), "a(b)"));
    note->set_fuzzy_start(true);
    note->set_fuzzy_end(true);
    note->set_progress(0);
    note->set_default_color(Color{255, 255, 255});
    note->set_ends_today(true);
    note->set_hyperlink("https://example.org/?a=1&b=2");
    db->save_event(note);

    auto launch = db->new_milestone(attributes(period(8, 8), "Launch \"1\""));
    launch->set_category(job);
    launch->set_description("milestone's note");
    db->save_event(launch);

    if (type.supports_saved_now()) {
        // Step 12 lies outside the displayed period of steps 0 to 10 set below.
        db->set_saved_now(at(12));
    }
    db->set_displayed_period(period(0, 10));
    db->set_hidden_categories({home});
    db->set_collapsed_categories({job, work});
    // Comes after the last change, so that the building steps above do not stay behind as recorded
    // transactions.
    db->clear_transactions();
    return db;
}

}  // namespace chronark::testing
