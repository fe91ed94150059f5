#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chronark {

// The name of the one section the settings use.
inline constexpr std::string_view DEFAULT_SECTION = "DEFAULT";

// An INI text as the settings file holds it: sections in the order first seen, each an
// ordered list of keys (lower case) and verbatim values. The owner of the settings keeps
// one per file; sections it does not use are kept so that they are written back.
class IniFile {
  public:
    using Entry = std::pair<std::string, std::string>;
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    // What reading a text found besides its entries. Reading never fails: lines it cannot
    // read are left out and counted here.
    struct Problems {
        // Lines with content before the first section header.
        std::size_t lines_outside_sections = 0;
        // Lines that are neither a section header, a key and value, a comment nor a
        // continuation.
        std::size_t unreadable_lines = 0;
        // Keys given more than once in one section; they are left out altogether, since
        // nothing tells which of the values was meant.
        std::vector<std::string> duplicated_keys;

        // Whether the text did not read as a settings file: content without a section
        // header, or lines that are not settings.
        bool not_a_settings_file() const {
            return lines_outside_sections > 0 || unreadable_lines > 0;
        }
    };

    // Reads the common INI forms: "[section]" headers; "key = value" or "key: value",
    // split at the first "=" or ":", blanks around both dropped and the key in lower case;
    // whole-line comments starting with "#" or ";"; lines indented deeper than their key
    // continue its value (joined with line breaks).
    static IniFile parse(std::string_view text, Problems* problems = nullptr);

    // "[name]", then one "key = value" line per entry (the lines after the first of a
    // value indented by a tab), then a blank line; section after section.
    std::string to_text() const;

    const std::vector<Section>& sections() const { return sections_; }
    // The section of that name, or nullptr.
    const Section* find_section(std::string_view name) const;
    // The section of that name, appended empty when missing.
    Section& section(std::string_view name);

  private:
    std::vector<Section> sections_;
};

}  // namespace chronark
