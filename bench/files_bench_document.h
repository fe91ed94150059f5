#pragma once

// The documents of the file and model benchmarks: generated document files of 1,000 to
// 100,000 events, with eras, categories, containers with sub-events, milestones and
// descriptions, as a user's large file would have them.

#include "db/storageui.h"
#include "utils/temporaryfolder.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace chronark::bench {

// Opening a document file shows nothing unless it cannot be written.
class QuietUi : public StorageUi {
  public:
    void display_warning_message(const std::string&) override {}
    std::optional<std::filesystem::path> choose_directory() override { return std::nullopt; }
    std::optional<std::filesystem::path> choose_new_file(const std::filesystem::path&) override {
        return std::nullopt;
    }
    IcsImportOptions ask_ics_import_options() override { return {}; }
};

inline constexpr int EVENT_COUNT = 100000;

inline std::string two_digits(int n) {
    std::string digits = std::to_string(n);
    if (digits.size() < 2) {
        digits.insert(digits.begin(), '0');
    }
    return digits;
}

// The time text of the n-th day after 1 January 2000, at a time of day that varies with n.
inline std::string time_text(int day, int hour) {
    // Months of 28 days keep every date valid in every year.
    const int year = 2000 + day / 336;
    const int month = day % 336 / 28 + 1;
    const int day_of_month = day % 28 + 1;
    return std::to_string(year) + "-" + two_digits(month) + "-" + two_digits(day_of_month) + " " +
           two_digits(hour % 24) + ":00:00";
}

// The shape of a generated document of `count` events: 5% containers holding 2 to 6
// sub-events each, 0.5% milestones, plain events for the rest, 50 categories and 20 eras.
// The events cover count / 2 days, so a month holds about as many at any size.
inline std::string generated_document(int count = EVENT_COUNT) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<chronark>\n";
    text += "  <version>2.12.0</version>\n  <timetype>gregoriantime</timetype>\n";
    const int span = count / 2;
    text += "  <eras>\n";
    for (int e = 0; e < 20; ++e) {
        text += "    <era>\n      <name>Era " + std::to_string(e) + "</name>\n";
        text += "      <start>" + time_text(e * span / 20, 0) + "</start>\n";
        text += "      <end>" + time_text(e * span / 20 + span / 40, 0) + "</end>\n";
        text += "      <color>" + std::to_string(e * 10) + ",200,100</color>\n";
        text += "      <ends_today>False</ends_today>\n    </era>\n";
    }
    text += "  </eras>\n  <categories>\n";
    for (int c = 0; c < 50; ++c) {
        text += "    <category>\n      <name>Category " + std::to_string(c) + "</name>\n";
        text += "      <color>" + std::to_string(c * 5) + ",100,200</color>\n";
        if (c >= 25) {
            text += "      <parent>Category " + std::to_string(c - 25) + "</parent>\n";
        }
        text += "    </category>\n";
    }
    text += "  </categories>\n  <events>\n";
    const auto event = [&](const std::string& start, const std::string& end,
                           const std::string& event_text, int n, bool milestone) {
        text += "    <event>\n      <start>" + start + "</start>\n      <end>" + end +
                "</end>\n      <text>" + event_text + "</text>\n";
        if (!milestone) {
            text += "      <progress>" + std::to_string(n % 101) + "</progress>\n";
        }
        text +=
            "      <fuzzy>False</fuzzy>\n      <fuzzy_start>False</fuzzy_start>\n"
            "      <fuzzy_end>False</fuzzy_end>\n      <locked>False</locked>\n"
            "      <ends_today>False</ends_today>\n";
        text += "      <category>Category " + std::to_string(n % 50) + "</category>\n";
        if (n % 3 == 0) {
            text += "      <description>Notes on event " + std::to_string(n) +
                    " &amp; what followed.\nA second line.</description>\n";
        }
        text += milestone ? "      <default_color>255,255,128</default_color>\n"
                            "      <milestone>True</milestone>\n"
                          : "      <default_color>200,200,200</default_color>\n";
        text += "    </event>\n";
    };
    // Each container is followed by its sub-events, one day each, two days apart.
    const int containers = count / 20;
    const int milestones = count / 200;
    int n = 0;
    for (int c = 0; c < containers; ++c, ++n) {
        const int first_day = c * span / containers;
        const int members = 2 + c % 5;
        event(time_text(first_day, 0), time_text(first_day + 2 * members, 0),
              "[" + std::to_string(c) + "]Trip", n, false);
        for (int s = 0; s < members; ++s, ++n) {
            const int day = first_day + 2 * s;
            event(time_text(day, 8), time_text(day + 1, 8), "(" + std::to_string(c) + ")Stage", n,
                  false);
        }
    }
    for (int m = 0; m < milestones; ++m, ++n) {
        const std::string at = time_text(m * span / milestones, 12);
        event(at, at, "M", n, true);
    }
    for (int plain = 0; n < count; ++n, ++plain) {
        const int day = plain % span;
        event(time_text(day, n), time_text(day + n % 30 + 1, n + 5), "Event " + std::to_string(n),
              n, false);
    }
    text +=
        "  </events>\n  <view>\n    <hidden_categories>\n    </hidden_categories>\n"
        "    <collapsed_categories>\n    </collapsed_categories>\n  </view>\n</chronark>\n";
    return text;
}

// A folder under the system's temporary folder, removed with its contents at the end.
class BenchFolder : public TemporaryFolder {
  public:
    BenchFolder() : TemporaryFolder("chronark-bench-") {}
};

inline void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bare form of a safe write: the bytes into a new file in blocks of 1 MiB, synced, then
// renamed over the target.
inline void write_sync_rename(const std::filesystem::path& target, const std::string& bytes) {
    const auto temporary = target.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw std::runtime_error("cannot create the baseline file");
    }
    constexpr std::size_t block = 1 << 20;
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written =
            ::write(fd, bytes.data() + done, std::min(block, bytes.size() - done));
        if (written <= 0) {
            throw std::runtime_error("cannot write the baseline file");
        }
        done += static_cast<std::size_t>(written);
    }
    ::fsync(fd);
    ::close(fd);
    std::filesystem::rename(temporary, target);
}

// The mean times of a road and of its baseline in ms, their ratio and the road's time per
// event of a document of `count` events.
inline void report_against_baseline(benchmark::State& state, const std::string& road,
                                    double road_seconds, const std::string& baseline,
                                    double baseline_seconds, int count) {
    const auto iterations = static_cast<double>(state.iterations());
    state.counters[road + "_ms"] = road_seconds * 1000 / iterations;
    state.counters[baseline + "_ms"] = baseline_seconds * 1000 / iterations;
    state.counters["ratio"] = road_seconds / baseline_seconds;
    state.counters[road + "_ns_per_event"] = road_seconds * 1e9 / iterations / count;
}

}  // namespace chronark::bench
