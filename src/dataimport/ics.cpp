/*
 * Turns a calendar file into events and categories of a document. The loader reads the bytes, has
 * read_ics make plain entries of them, and builds events and categories from those into its own
 * lists. Saving starts after the last entry is done, in one transaction, so a file that cannot be
 * read or parsed fails before a save. Entries that cannot be used are noted along the way and told
 * after the saves. The lists are not emptied between loads, and the options are stored first
 * because the per-entry steps consult them.
 */
#include "dataimport/ics.h"

#include "calendar/gregorian/gregoriandatetime.h"
#include "canvas/data/category.h"
#include "canvas/data/event.h"
#include "canvas/data/exceptions.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/textutils.h"
#include "db/storageui.h"
#include "general/errors.h"
#include "general/translation.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <system_error>

namespace chronark {

namespace fs = std::filesystem;

namespace {

// The heading in failure_report spells this number out in its text, so the two have to change
// together.
constexpr std::size_t MAX_LISTED_FAILURES = 10;

// The whole file; std::system_error when it cannot be opened or read.
std::string read_whole_file(const fs::path& path) {
    // O_CLOEXEC keeps the descriptor from leaking into a program started by another thread during
    // the read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        // A signal arrived before data did; nothing was lost, so the read is tried again.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            // Saved first, since close may overwrite errno.
            const int error = errno;
            ::close(fd);
            throw std::system_error(error, std::generic_category());
        }
        // Zero is the end of the file. A count below the buffer size is not, so the loop goes on
        // after a short read.
        if (count == 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return content;
}

// An absent property, one without a readable value and one holding a duration end in the same
// exception, because get_if answers null for each. Callers catch ValueError beside ChronarkIOError
// and treat both as an unreadable time.
Time to_time(const std::optional<IcsValue>& value) {
    const IcsDateTime* date = value ? std::get_if<IcsDateTime>(&*value) : nullptr;
    if (date == nullptr) {
        throw ChronarkIOError("Unknown date.");
    }
    if (date->has_time) {
        return GregorianDateTime(BigInt(date->year), date->month, date->day, date->hour,
                                 date->minute, date->second)
            .to_time();
    }
    return GregorianDateTime::from_ymd(BigInt(date->year), date->month, date->day).to_time();
}

// A value that is no duration counts as zero seconds. An event with an unreadable DURATION thus
// ends at its start, whereas an unreadable DTEND makes it fail.
Delta to_delta(const IcsValue& value) {
    const IcsDuration* duration = std::get_if<IcsDuration>(&value);
    return GregorianDelta::from_seconds(BigInt(duration != nullptr ? duration->seconds : 0));
}

std::string location_text(const std::string& location) {
    return fill(tr("Location: %s"), {location});
}

// The description steps in when the summary is absent, not when it is empty: an empty SUMMARY
// gives an empty name.
std::string name_of(const IcsEntry& entry) {
    return entry.summary.value_or(entry.description.value_or(""));
}

// "%d-%02d-%02d %02d.%02d.%02d", or "?" for a time that could not be read.
std::string report_time(const std::optional<Time>& time) {
    if (!time) {
        return "?";
    }
    // Pads 7 to "07" and leaves 12 as it is; the year is written without padding.
    const auto two_digits = [](int value) {
        return (value < 10 ? "0" : "") + std::to_string(value);
    };
    const auto [year, month, day, hour, minute, second] =
        GregorianDateTime::from_time(*time).to_tuple();
    return year.to_string() + "-" + two_digits(month) + "-" + two_digits(day) + " " +
           two_digits(hour) + "." + two_digits(minute) + "." + two_digits(second);
}

}  // namespace

IcsLoader::IcsLoader(StorageUi& ui, std::uint32_t seed) : ui_(ui), random_(seed) {}

void IcsLoader::load(MemoryDB& db, const fs::path& path, const IcsImportOptions& options) {
    options_ = options;
    std::string content;
    try {
        content = read_whole_file(path);
    } catch (const std::system_error& error) {
        // The overload with an error code does not throw here, which would replace the read error
        // being reported. If it fails, the message shows an empty path.
        std::error_code ignored;
        throw ChronarkIOError(
            fill(tr("Unable to read from file '%s'."), {fs::absolute(path, ignored).string()}) +
            "\n\n" + error.code().message());
    }
    IcsCalendar calendar;
    try {
        calendar = read_ics(content);
    } catch (const IcsParseError& error) {
        throw ChronarkIOError(tr("Unable to read calendar data.") + "\n\n" + error.what());
    }
    // load_event keeps its failures to itself, so the categories of a skipped event are still
    // collected. The same holds for to-dos without a usable due time.
    for (const IcsEntry& entry : calendar.events) {
        load_event(db, entry);
        load_categories(db, entry);
    }
    for (const IcsEntry& entry : calendar.todos) {
        load_todo(db, entry);
        load_categories(db, entry);
    }
    // One outermost transaction, so that the saves cost one history step.
    db.transact("Import calendar", [&](ValueUpdater&) {
        for (const auto& event : events_) {
            db.save_event(event);
        }
        for (const auto& category : categories_) {
            db.save_category(category);
        }
    });
    if (!failed_.empty() || skipped_todos_ > 0) {
        ui_.display_warning_message(failure_report());
    }
}

// The times are declared outside the try block so that a failure can record how far the reading
// came: a good DTSTART with an unreadable DTEND is reported with its start and "?" as its end.
void IcsLoader::load_event(MemoryDB& db, const IcsEntry& entry) {
    const std::string name = name_of(entry);
    std::optional<Time> start;
    std::optional<Time> end;
    try {
        start = to_time(entry.dtstart);
        // DTEND wins over DURATION when both are there; with neither, the event is a point at its
        // start.
        if (entry.dtend) {
            end = to_time(entry.dtend);
        } else if (entry.duration) {
            end = *start + to_delta(*entry.duration);
        } else {
            end = start;
        }
        auto event = db.new_event();
        event->update(*start, *end, name, nullptr);
        if (options_.import_location && entry.location) {
            // "Notes" and the place "Room 5" become "Notes", a blank line and "Location: Room 5"
            // (untranslated). Without a description the location stands alone, with no blank line
            // before it.
            std::string description = entry.description.value_or("");
            if (entry.description) {
                description += "\n\n";
            }
            event->set_description(description + location_text(*entry.location));
        } else {
            event->set_description(entry.description);
        }
        // Reached when every step above succeeded, so a half-filled event is not saved.
        events_.push_back(std::move(event));
    } catch (const ValueError&) {
        failed_.push_back({name, start, end});
    } catch (const ChronarkIOError&) {
        failed_.push_back({name, start, end});
    }
}

// A to-do without a due time is passed over silently, while one whose due time cannot be read is
// counted for the report. Its description serves at most as the event's name.
void IcsLoader::load_todo(MemoryDB& db, const IcsEntry& entry) {
    if (!entry.due) {
        return;
    }
    std::optional<Time> end;
    try {
        end = to_time(entry.due);
    } catch (const ValueError&) {
    } catch (const ChronarkIOError&) {
    }
    if (!end) {
        ++skipped_todos_;
        return;
    }
    std::optional<Time> trigger;
    if (options_.trigger_as_start_time || options_.trigger_as_alarm) {
        // With a due time of 17:00 and an alarm at 16:45, the first option makes the event run
        // from 16:45 to 17:00, and the second puts the alert at 16:45. Both may apply at once.
        trigger = resolve_trigger(entry, *end);
    }
    // An alarm after the due time cannot start the to-do: it stays a point at its due time.
    const Time start =
        options_.trigger_as_start_time && trigger && *trigger <= *end ? *trigger : *end;
    auto event = db.new_event();
    event->update(start, *end, name_of(entry), nullptr);
    if (options_.import_location && entry.location) {
        event->set_description(location_text(*entry.location));
    }
    if (options_.trigger_as_alarm && trigger) {
        event->set_alert(Alert{*trigger, ""});
    }
    events_.push_back(std::move(event));
}

// The alarm time of a to-do; nothing without an alarm, for a zero duration and for an alarm
// whose time cannot be told. A duration counts from the start, or from the due time when
// the alarm is related to the end or the to-do has no start (it is a point at its due time
// then).
std::optional<Time> IcsLoader::resolve_trigger(const IcsEntry& entry, const Time& due) const {
    if (!entry.trigger) {
        return std::nullopt;
    }
    const IcsTrigger& trigger = *entry.trigger;
    try {
        if (const auto* duration = std::get_if<IcsDuration>(&trigger.value)) {
            if (duration->seconds == 0) {
                return std::nullopt;
            }
            // For a start at 9:00 and a due time of 17:00, a duration of -900 seconds gives 8:45,
            // or 16:45 when related to the end. A start that is present but unreadable throws, and
            // the alarm is dropped.
            const Time base =
                trigger.related_to_end || !entry.dtstart ? due : to_time(entry.dtstart);
            return base + to_delta(trigger.value);
        }
        // A trigger without a readable value comes here too; to_time throws for it and the answer
        // is nothing.
        return to_time(trigger.value);
    } catch (const ValueError&) {
    } catch (const ChronarkIOError&) {
    }
    return std::nullopt;
}

// The list of names lasts for the whole load, so a category repeated in later entries is made
// once. Names are compared after stripping blanks but with their case: " Work" and "Work" are one
// category, "work" is another.
void IcsLoader::load_categories(MemoryDB& db, const IcsEntry& entry) {
    std::uniform_int_distribution<int> channel(0, 255);
    for (const std::string& listed : entry.categories) {
        std::string name(strip_blanks(listed));
        if (name.empty() || std::find(category_names_.begin(), category_names_.end(), name) !=
                                category_names_.end()) {
            continue;
        }
        // Colours are drawn after the duplicate check, so repeated names use up no random numbers
        // and do not shift the colours of later categories.
        const int red = channel(random_);
        const int green = channel(random_);
        const int blue = channel(random_);
        auto category = db.new_category();
        category->update(name, Color{red, green, blue});
        categories_.push_back(std::move(category));
        // The move empties the name, so it has to come after update has used it.
        category_names_.push_back(std::move(name));
    }
}

std::string IcsLoader::failure_report() const {
    std::string text;
    if (!failed_.empty()) {
        text = "Some events couldn't be loaded!\nThe first 10 failing events are shown below.\n";
        // With 12 failures the first 10 are listed, in file order; the other two are not
        // mentioned.
        const std::size_t listed = std::min(failed_.size(), MAX_LISTED_FAILURES);
        for (std::size_t i = 0; i < listed; ++i) {
            if (i > 0) {
                text += "\n";
            }
            text +=
                fill("Name='%s'  Start=%s  End=%s",
                     {failed_[i].name, report_time(failed_[i].start), report_time(failed_[i].end)});
        }
    }
    if (skipped_todos_ > 0) {
        if (!text.empty()) {
            text += "\n";
        }
        text += fill("%d entries were skipped.", {std::to_string(skipped_todos_)});
    }
    return text;
}

std::unique_ptr<MemoryDB> import_db_from_ics(const fs::path& path, StorageUi& ui,
                                             const IcsOptionsDialog& dialog,
                                             std::optional<IcsImportOptions> options) {
    IcsImportOptions chosen = options.value_or(IcsImportOptions{});
    if (dialog) {
        chosen = dialog();
    }
    auto db = std::make_unique<MemoryDB>();
    db->set_readonly();
    // If the load throws, the unique_ptr discards the document and the exception goes on to the
    // caller.
    IcsLoader(ui).load(*db, path, chosen);
    // Has to follow the load, whose saves run in a transaction of their own.
    db->clear_transactions();
    return db;
}

}  // namespace chronark
