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
// ordered list of keys (lower case) and verbatim values. The settings read one from their
// file and keep the sections they don't use, so that those are written back.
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

        // Whether the text did not read as a settings file: content without a section
        // header, or lines that are not settings.
        bool not_a_settings_file() const {
            return lines_outside_sections > 0 || unreadable_lines > 0;
        }
    };

    // Reads the common INI forms: "[section]" headers; "key = value" or "key: value",
    // split at the first "=" or ":", blanks around both dropped and the key in lower case;
    // whole-line comments starting with "#" or ";"; lines indented deeper than their key
    // continue its value (joined with line breaks). A key given more than once in one
    // section is left out altogether, since nothing tells which of its values was meant.
    static IniFile parse(std::string_view text, Problems* problems = nullptr);

    // "[name]", then one "key = value" line per entry (the lines after the first of a
    // value indented by a tab), then a blank line; section after section.
    std::string to_text() const;

    const std::vector<Section>& sections() const { return sections_; }
    // The section of that name, appended empty when missing.
    Section& section(std::string_view name);

  private:
    std::vector<Section> sections_;
};

}  // namespace chronark
