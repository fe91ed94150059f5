/*
 * Turns INI text into ordered sections and back. `parse` walks the text once, line by line, with a
 * current section, a current entry and the indent of the last line that was no continuation; these
 * decide what the next line means. Entries are gathered in pending form, because a repeated key or
 * a trailing blank line shows itself only later, and are copied to the result at the end.
 * `to_text` writes the indentation by which `parse` recognises continued values.
 */
#include "config/inifile.h"

#include "config/asciitext.h"
#include "utils/text.h"

#include <algorithm>
#include <optional>
#include <set>

namespace chronark {

namespace {

constexpr std::string_view WHITE_SPACE = " \t\r\n\f\v";

struct PendingEntry {
    std::string key;
    std::vector<std::string> lines;
};

// `keys_seen` finds the second use of a key and `duplicated` remembers it, so that the first use
// can be dropped as well.
struct PendingSection {
    std::string name;
    std::vector<PendingEntry> entries;
    std::set<std::string> keys_seen;
    std::set<std::string> duplicated;
};

// The text between "[" and the last "]" of a header line, or nothing.
std::optional<std::string_view> section_header(std::string_view line) {
    if (line.empty() || line.front() != '[') {
        return std::nullopt;
    }
    const auto close = line.rfind(']');
    // The bound refuses "[]", whose bracket closes at 1. "[a]" closes at 2 and gives "a", and
    // "[a]b]" gives "a]b"; text after the last bracket is ignored.
    if (close == std::string_view::npos || close < 2) {
        return std::nullopt;
    }
    return line.substr(1, close - 1);
}

std::string joined_value(const std::vector<std::string>& lines) {
    auto last = lines.size();
    // Blank lines at the end only separated the value from what follows. The first line stays even
    // when empty, so "key =" gives an empty value; the lines a, blank, b, blank give "a\n\nb".
    while (last > 1 && lines[last - 1].empty()) {
        --last;
    }
    std::string value;
    for (std::size_t i = 0; i < last; ++i) {
        if (i > 0) {
            value += '\n';
        }
        value += lines[i];
    }
    return value;
}

}  // namespace

IniFile IniFile::parse(std::string_view text, Problems* problems) {
    Problems found;
    std::vector<PendingSection> sections;
    PendingSection* section = nullptr;
    PendingEntry* entry = nullptr;
    std::size_t indent_level = 0;

    std::size_t begin = 0;
    while (begin < text.size()) {
        auto end = text.find('\n', begin);
        // A last line without a line break still counts, and `begin` then passes the end and stops
        // the loop.
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(begin, end - begin);
        begin = end + 1;

        const std::string_view content = trim(line);
        // Tested before everything else and without touching `entry`, so a comment between two
        // lines of a value does not end the value.
        if (content.starts_with('#') || content.starts_with(';')) {
            continue;
        }
        if (content.empty()) {
            // Kept inside a value only when a continuation line follows.
            if (entry != nullptr) {
                entry->lines.emplace_back();
            }
            continue;
        }
        const std::size_t indent = line.find_first_not_of(WHITE_SPACE);
        // Without a current entry an indented line is read on its own merits. With one, a deeper
        // line belongs to the value even if it looks like "[name]" or "a = b".
        if (entry != nullptr && indent > indent_level) {
            entry->lines.emplace_back(content);
            continue;
        }
        indent_level = indent;
        // Cleared before a section may be appended, since appending can move the sections and
        // their entries must not be reached through an old pointer.
        entry = nullptr;
        if (const auto name = section_header(content)) {
            const auto same = std::find_if(sections.begin(), sections.end(),
                                           [&](const auto& s) { return s.name == *name; });
            if (same != sections.end()) {
                // A section that appears twice is continued, so a key given once in each part
                // counts as repeated.
                section = &*same;
            } else {
                section = &sections.emplace_back();
                section->name = std::string(*name);
            }
            continue;
        }
        if (section == nullptr) {
            ++found.lines_outside_sections;
            continue;
        }
        const auto delimiter = content.find_first_of("=:");
        const std::string key = delimiter == std::string_view::npos
                                    ? std::string()
                                    : ascii_lower(trim(content.substr(0, delimiter)));
        if (key.empty()) {
            ++found.unreadable_lines;
            continue;
        }
        // A repeated key still becomes the current entry, so that its continuation lines attach to
        // it and are not counted as unreadable.
        if (!section->keys_seen.insert(key).second) {
            section->duplicated.insert(key);
        }
        entry = &section->entries.emplace_back();
        entry->key = key;
        entry->lines.emplace_back(trim(content.substr(delimiter + 1)));
    }

    IniFile ini;
    for (const auto& pending : sections) {
        auto& out = ini.sections_.emplace_back();
        out.name = pending.name;
        for (const auto& e : pending.entries) {
            if (!pending.duplicated.contains(e.key)) {
                out.entries.emplace_back(e.key, joined_value(e.lines));
            }
        }
    }
    if (problems != nullptr) {
        *problems = std::move(found);
    }
    return ini;
}

std::string IniFile::to_text() const {
    std::string text;
    for (const auto& s : sections_) {
        text += '[';
        text += s.name;
        text += "]\n";
        for (const auto& [key, value] : s.entries) {
            text += key;
            text += " = ";
            for (const char c : value) {
                text += c;
                // The tab makes the next line deeper than its key, which stands at column 0.
                // Without it, the rest of the value would read back as a new line of its own.
                if (c == '\n') {
                    text += '\t';
                }
            }
            text += '\n';
        }
        text += '\n';
    }
    return text;
}

// The name is matched with its case. The reference holds until a further section is appended.
IniFile::Section& IniFile::section(std::string_view name) {
    const auto found = std::find_if(sections_.begin(), sections_.end(),
                                    [&](const Section& s) { return s.name == name; });
    if (found != sections_.end()) {
        return *found;
    }
    auto& added = sections_.emplace_back();
    added.name = std::string(name);
    return added;
}

}  // namespace chronark
