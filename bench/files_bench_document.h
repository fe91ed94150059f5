#pragma once

// The document of the file benchmarks: 100,000 events in one generated document file, with
// categories, containers with sub-events, milestones and descriptions, as a user's large
// file would have them.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace chronark::bench {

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

inline std::string generated_document() {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<chronark>\n";
    text += "  <version>2.12.0</version>\n  <timetype>gregoriantime</timetype>\n";
    text += "  <categories>\n";
    for (int c = 0; c < 20; ++c) {
        text += "    <category>\n      <name>Category " + std::to_string(c) + "</name>\n";
        text += "      <color>" + std::to_string(c * 10) + ",100,200</color>\n";
        if (c >= 10) {
            text += "      <parent>Category " + std::to_string(c - 10) + "</parent>\n";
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
        text += "      <category>Category " + std::to_string(n % 20) + "</category>\n";
        if (n % 3 == 0) {
            text += "      <description>Notes on event " + std::to_string(n) +
                    " &amp; what followed.\nA second line.</description>\n";
        }
        text += milestone ? "      <default_color>255,255,128</default_color>\n"
                            "      <milestone>True</milestone>\n"
                          : "      <default_color>200,200,200</default_color>\n";
        text += "    </event>\n";
    };
    // 200 containers of 10 sub-events each, 500 milestones, and plain events for the rest.
    constexpr int containers = 200;
    constexpr int subevents = 10;
    constexpr int milestones = 500;
    for (int c = 0; c < containers; ++c) {
        event(time_text(c * 20, 0), time_text(c * 20 + 12, 0), "[" + std::to_string(c) + "]Trip", c,
              false);
    }
    int n = 0;
    for (int c = 0; c < containers; ++c) {
        for (int s = 0; s < subevents; ++s, ++n) {
            const int day = c * 20 + s;
            event(time_text(day, 8), time_text(day, 20), "(" + std::to_string(c) + ")Stage", n,
                  false);
        }
    }
    for (int m = 0; m < milestones; ++m, ++n) {
        const std::string at = time_text(m * 7, 12);
        event(at, at, "M", n, true);
    }
    for (; n < EVENT_COUNT - containers; ++n) {
        event(time_text(n % 5000, n), time_text(n % 5000 + n % 30 + 1, n + 5),
              "Event " + std::to_string(n), n, false);
    }
    text +=
        "  </events>\n  <view>\n    <hidden_categories>\n    </hidden_categories>\n"
        "    <collapsed_categories>\n    </collapsed_categories>\n  </view>\n</chronark>\n";
    return text;
}

// A folder under the system's temporary folder, removed with its contents at the end.
class BenchFolder {
  public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "chronark-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace chronark::bench
