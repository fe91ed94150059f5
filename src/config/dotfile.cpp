/*
 * Holds the settings as text under lower-case keys and turns a text into its typed value at the
 * moment it is asked for. The constructor seeds the defaults, `read` lays the file's entries over
 * them, and `write` builds a new INI text from memory and hands it to `safe_write`. Getters and
 * setters meet in `get`, `stored` and `store`; `store` is silent, so a setter that listeners
 * should hear notifies after it. `read` also notes when a file must stay untouched and `write`
 * obeys that note, so `read` has to run first.
 */
#include "config/dotfile.h"

#include "config/asciitext.h"
#include "config/dateformatparser.h"
#include "config/textdecoding.h"
#include "db/utils.h"
#include "general/errors.h"
#include "general/translation.h"
#include "utils/text.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace chronark {

namespace {

namespace fs = std::filesystem;

// Far beyond any settings file; a bigger file is not one.
constexpr std::uintmax_t MAX_SETTINGS_FILE_SIZE = 1 << 20;

// The file's bytes, or nothing when it can't be read or is too big to be a settings file.
std::optional<std::string> read_bytes(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    // On failure the size is the largest value of its type, so the error is tested before the size
    // is used. An empty file passes and gives an empty string, which is not the same as nothing.
    const auto size = fs::file_size(path, error);
    if (error || size > MAX_SETTINGS_FILE_SIZE) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The size was taken before the file was opened. Fewer bytes than that, or a byte left over
    // after them, means the file changed in between, and half a settings file must not pass for a
    // whole one.
    if (static_cast<std::uintmax_t>(in.gcount()) != size || in.peek() != EOF) {
        return std::nullopt;
    }
    return bytes;
}

// Printable ASCII as it is, every other byte as \xNN.
std::string escaped(std::string_view bytes) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    for (const char c : bytes) {
        // A plain char may be negative from 0x80 up, which would make the index into HEX negative.
        // As unsigned, 0xe9 gives indexes 14 and 9 and so "\xe9". The backslash is escaped too, so
        // that a real one can't be mistaken for the start of an escape.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            text += c;
        } else {
            text += "\\x";
            text += HEX[byte >> 4];
            text += HEX[byte & 0xf];
        }
    }
    return text;
}

int clamped_to_int(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

bool is_tutorial(std::string_view path) {
    return path == ":tutorial:" || path == ":numtutorial:";
}

}  // namespace

// Seeding in table order also fixes the order of the written file, where keys from outside the
// table follow. Lookups compare with a lowered key, so the names in the table must be lower case.
Config::Config(ApplicationArguments arguments) : arguments_(std::move(arguments)) {
    for (const auto& key : setting_keys()) {
        values_.emplace_back(std::string(key.name), std::string(key.default_text));
    }
}

void Config::read() {
    const fs::path file = path();
    std::error_code error;
    // `symlink_status` does not follow a link, so a link to a missing target counts as present.
    // `read_bytes` then gives nothing for it, and a link named on the command line is kept instead
    // of replaced.
    if (!fs::exists(fs::symlink_status(file, error))) {
        return;
    }
    IniFile::Problems problems;
    const auto bytes = read_bytes(file);
    IniFile ini = bytes ? IniFile::parse(decode_settings_text(*bytes), &problems) : IniFile();
    // A file at the default path gets no such protection: what could not be read from it is gone
    // after the next `write`.
    const bool named_on_command_line = path() != default_config_file_path();
    if (named_on_command_line && (!bytes || problems.not_a_settings_file())) {
        keep_file_reason_ = tr("The file is not a settings file; it was left as it was.");
    }
    // The name is compared with its case, so "[default]" counts as a foreign section. Entries of
    // the settings' own section go through `store` and replace the seeded defaults in place.
    for (const auto& section : ini.sections()) {
        if (section.name != DEFAULT_SECTION) {
            other_sections_.section(section.name).entries = section.entries;
            continue;
        }
        for (const auto& [key, value] : section.entries) {
            store(key, value);
        }
    }
}

bool Config::write() {
    if (keep_file_reason_) {
        report(*keep_file_reason_);
        return false;
    }
    try {
        // Building the text and saving it both sit inside the try, so a failure of either reaches
        // the user as a message and the caller as false.
        safe_write(path(), encodable_file().to_text());
    } catch (const std::exception& failure) {
        report(failure.what());
        return false;
    }
    return true;
}

// A line that is not UTF-8 (a path in another encoding) would make the whole file read in
// a fallback encoding; it is left out, and named on standard output in debug mode.
IniFile Config::encodable_file() const {
    IniFile file;
    // The copy must be done with the section it is given before `section` is called again, since
    // appending a section can move the earlier ones.
    const auto copy = [&](IniFile::Section& to, const std::vector<IniFile::Entry>& entries) {
        for (const auto& [key, value] : entries) {
            if (is_valid_utf8(key) && is_valid_utf8(value)) {
                to.entries.emplace_back(key, value);
            } else if (debug_enabled()) {
                std::cout << "Unable to write the setting '" << escaped(key) << "' with the value '"
                          << escaped(value) << "'.\n";
            }
        }
    };
    copy(file.section(DEFAULT_SECTION), values_);
    for (const auto& section : other_sections_.sections()) {
        copy(file.section(section.name), section.entries);
    }
    return file;
}

void Config::report(const std::string& reason) const {
    // Without a reporter the message is dropped, and the false from `write` is the one sign of
    // failure.
    if (report_error_) {
        report_error_(tr("Unable to write configuration file.") + "\n" + path() + "\n\n" + reason);
    }
}

// Expects a key already in lower case. The pointer leads into `values_`, so it must not be kept
// across a `store`, which can overwrite the text or move the entries.
const std::string* Config::stored(std::string_view lower_key) const {
    const auto found = std::find_if(values_.begin(), values_.end(),
                                    [&](const auto& entry) { return entry.first == lower_key; });
    return found == values_.end() ? nullptr : &found->second;
}

void Config::store(std::string_view key, std::string text) {
    const std::string lower = ascii_lower(key);
    const auto found = std::find_if(values_.begin(), values_.end(),
                                    [&](const auto& entry) { return entry.first == lower; });
    // A known key keeps its place in the map, so changing a setting does not reorder the file.
    if (found != values_.end()) {
        found->second = std::move(text);
    } else {
        values_.emplace_back(lower, std::move(text));
    }
}

SettingValue Config::get(std::string_view key) const {
    const std::string lower = ascii_lower(key);
    const std::string* text = stored(lower);
    // The constructor has seeded the table's keys, so this concerns keys from elsewhere, such as a
    // shortcut that was neither read from the file nor stored yet.
    if (text == nullptr) {
        throw std::out_of_range("no setting '" + std::string(key) + "'");
    }
    const SettingKey* typed = find_setting_key(lower);
    if (typed == nullptr) {
        return *text;
    }
    if (auto value = read_setting(*typed, *text)) {
        return *std::move(value);
    }
    // Dereferenced without a test: each default in the key table must itself read as its type and
    // pass its check.
    return *read_setting(*typed, typed->default_text);
}

void Config::set(std::string_view key, const SettingValue& value) {
    const std::string lower = ascii_lower(key);
    // Stored before any notification, so a listener that calls `get` sees the new value. A key
    // unknown to the table is added and treated as a plain text.
    store(lower, setting_text(value));
    const SettingKey* typed = find_setting_key(lower);
    const SettingType type = typed != nullptr ? typed->type : SettingType::text;
    if (type == SettingType::colour) {
        return;
    }
    notify();
    if (type != SettingType::font) {
        notify(lower);
    }
}

int Config::integer(std::string_view key) const {
    // The key must be an integer in the table; for another type `std::get` throws
    // `std::bad_variant_access`.
    return std::get<int>(get(key));
}

std::string Config::get_selected_event_box_drawer() const {
    return std::get<std::string>(get("selected_event_box_drawer"));
}

void Config::set_selected_event_box_drawer(std::string_view name) {
    store("selected_event_box_drawer", std::string(name));
}

std::pair<int, int> Config::get_window_size() const {
    return {integer("window_width"), integer("window_height")};
}

void Config::set_window_size(std::pair<int, int> size) {
    store("window_width", std::to_string(size.first));
    store("window_height", std::to_string(size.second));
}

std::pair<int, int> Config::get_window_pos() const {
    // Worked in 64 bits, because 100 minus a very negative width does not fit an int. With a width
    // of 900 and a stored x of -2000 the answer is -800, which leaves 100 units of the window to
    // the right of zero.
    const std::int64_t width = integer("window_width");
    const std::int64_t x = integer("window xpos");
    const int y = integer("window ypos");
    return {clamped_to_int(std::max(x, 100 - width)), std::max(y, 0)};
}

void Config::set_window_pos(std::pair<int, int> position) {
    // Stored as given. The limits are applied on reading, so they go by the width that is stored
    // then.
    store("window xpos", std::to_string(position.first));
    store("window ypos", std::to_string(position.second));
}

std::vector<std::string> Config::get_recently_opened() const {
    std::vector<std::string> paths;
    const auto joined = std::get<std::string>(get("recent_files"));
    for (const auto piece : split(joined, ',')) {
        // An empty list is stored as an empty text, which must give no paths rather than one empty
        // path.
        if (!piece.empty()) {
            paths.emplace_back(piece);
        }
    }
    return paths;
}

bool Config::has_recently_opened_files() const {
    // False when opening at startup is switched off, even with a full list.
    // `get_latest_recently_opened_file` ignores that switch, so a caller who must respect it asks
    // here first.
    return open_recent_at_startup() && !get_recently_opened().empty();
}

std::optional<std::string> Config::get_latest_recently_opened_file() const {
    auto paths = get_recently_opened();
    if (paths.empty()) {
        return std::nullopt;
    }
    return std::move(paths.front());
}

void Config::append_recently_opened(std::string_view path) {
    if (is_tutorial(path)) {
        return;
    }
    std::error_code error;
    const fs::path absolute = fs::absolute(fs::path(path), error);
    if (error) {
        return;
    }
    // This works on the text alone: links are not resolved and the file need not exist.
    // "/home/a/../b/" becomes "/home/b/" and then loses its last slash, so both spellings count as
    // one entry; the root "/" keeps its slash.
    std::string normal = absolute.lexically_normal().string();
    if (normal.size() > 1 && normal.back() == '/') {
        normal.pop_back();
    }
    if (normal.find_first_of(",\n\r") != std::string::npos || !is_valid_utf8(normal)) {
        return;
    }
    auto paths = get_recently_opened();
    // Removing the old entry before inserting moves a known path instead of listing it twice:
    // a,b,c with b opened again becomes b,a,c. The minimum makes `resize` cut the list but not pad
    // it.
    std::erase(paths, normal);
    paths.insert(paths.begin(), normal);
    paths.resize(std::min(paths.size(), MAX_NBR_OF_RECENT_FILES_SAVED));
    std::string joined;
    for (const auto& p : paths) {
        joined += (joined.empty() ? "" : ",") + p;
    }
    store("recent_files", std::move(joined));
}

std::string Config::get_week_start() const {
    return std::get<std::string>(get("week_start"));
}

bool Config::week_starts_on_monday() const {
    return get_week_start() == "monday";
}

void Config::set_week_start(std::string_view week_start) {
    // Checked before storing, so a refused value leaves the old one in place and notifies nobody.
    if (week_start != "monday" && week_start != "sunday") {
        throw ValueError(tr("Invalid week start."));
    }
    store("week_start", std::string(week_start));
    notify();
}

std::string Config::get_shortcut_key(std::string_view key, std::string_view default_text) {
    // Asks `stored` rather than `get`, since a missing key is normal here and `get` would throw.
    // Storing the default puts the shortcut into the file at the next `write`.
    if (const std::string* text = stored(ascii_lower(key))) {
        return *text;
    }
    store(key, std::string(default_text));
    return std::string(default_text);
}

void Config::set_shortcut_key(std::string_view key, std::string_view text) {
    store(key, std::string(text));
}

std::string Config::get_date_format() const {
    return std::get<std::string>(get("date_format"));
}

void Config::set_date_format(std::string_view pattern) {
    store("date_format", std::string(pattern));
    notify();
}

void Config::configure_date_formatter(GenericDateFormatter& formatter) const {
    formatter.set_defaults(use_date_default_values(), default_year(), default_month(),
                           default_day());
    DateFormatParser parser;
    // Must come before the parser's getters, which need a parsed pattern. "mm/dd/yyyy" gives "/"
    // twice and the order 2, 0, 1: the year last, the month first, the day second.
    parser.parse(get_date_format());
    const auto [first, second] = parser.get_separators();
    formatter.set_separators(first, second);
    const auto [year, month, day] = parser.get_region_order();
    formatter.set_region_order(year, month, day);
    formatter.use_abbreviated_name_for_month(parser.use_abbreviated_month_names());
}

// The accessor's name doubles as the key text, so a key with a space, such as "window xpos", can't
// have a row here. The setters go through `set` and notify by its rules.
#define CHRONARK_DEFINE_SETTING_ACCESSORS(name, type, default_text, check)   \
    setting_cpp_t<SettingType::type> Config::name() const {                  \
        return std::get<setting_cpp_t<SettingType::type>>(get(#name));       \
    }                                                                        \
    void Config::set_##name(const setting_cpp_t<SettingType::type>& value) { \
        set(#name, value);                                                   \
    }
CHRONARK_TYPED_SETTINGS(CHRONARK_DEFINE_SETTING_ACCESSORS)
#undef CHRONARK_DEFINE_SETTING_ACCESSORS

std::unique_ptr<Config> read_config(ApplicationArguments arguments) {
    // Construction touches no file. Until `read` has run, the object holds nothing but defaults.
    auto config = std::make_unique<Config>(std::move(arguments));
    config->read();
    return config;
}

}  // namespace chronark
