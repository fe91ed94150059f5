#pragma once

#include "calendar/gregorian/dateformatter.h"
#include "config/arguments.h"
#include "config/configkeys.h"
#include "config/inifile.h"
#include "config/settingvalues.h"
#include "general/observer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chronark {

// The settings of the running program: every setting as text in one ordered map, seeded
// with the defaults, read from and written to the settings file, converted by the key
// table when read. The main window makes it with `read_config`, owns it for the whole run,
// lends it to whoever needs a setting and writes it at exit; changes stay in memory until
// then. Listeners follow changes by key or as a whole (see `set`).
class Config : public Observable {
  public:
    // Shows a message to the user (the GUI's error box); the core cannot.
    using ErrorReporter = std::function<void(const std::string& message)>;

    explicit Config(ApplicationArguments arguments);

    const std::string& path() const { return arguments_.config_file_path(); }
    bool has_files() const { return arguments_.has_files(); }
    std::optional<std::string> first_file() const { return arguments_.first_file(); }
    bool debug_enabled() const { return arguments_.debug_flag(); }

    // Reads the settings file; a missing file leaves the defaults. Never fails: what can't
    // be read keeps its default. A file named on the command line that does not read as
    // a settings file is remembered, so that `write` leaves it as it is.
    void read();
    // Replaces the settings file with the whole map, safely. On failure, and when the file
    // must be left as it is, reports "Unable to write configuration file." with the path
    // and the reason, and answers false; the settings in memory stay.
    bool write();
    void set_error_reporter(ErrorReporter reporter) { report_error_ = std::move(reporter); }

    // The value converted by the key's type; a stored text that does not read as its type
    // gives the default. Fonts and keys outside the table are texts. An unknown key fails
    // with std::out_of_range.
    SettingValue get(std::string_view key) const;
    // Stores the value's text. A colour key notifies nobody, a font key sends one
    // notification without a value, any other key one without a value and then one with
    // the key.
    void set(std::string_view key, const SettingValue& value);

    // No notifications.
    std::string get_selected_event_box_drawer() const;
    void set_selected_event_box_drawer(std::string_view name);
    std::pair<int, int> get_window_size() const;
    void set_window_size(std::pair<int, int> size);
    // x raised to at least 100 minus the width, y to at least 0.
    std::pair<int, int> get_window_pos() const;
    void set_window_pos(std::pair<int, int> position);

    // Newest first.
    std::vector<std::string> get_recently_opened() const;
    bool has_recently_opened_files() const;
    std::optional<std::string> get_latest_recently_opened_file() const;
    // Puts the absolute form of the path first and keeps five. The tutorial names, and
    // paths the list can't hold (a comma, a line break, not UTF-8), are not added.
    void append_recently_opened(std::string_view path);

    std::string get_week_start() const;
    bool week_starts_on_monday() const;
    // "monday" or "sunday", else a ValueError "Invalid week start."; one notification.
    void set_week_start(std::string_view week_start);

    // Stores the default under a missing key and answers it. No notifications.
    std::string get_shortcut_key(std::string_view key, std::string_view default_text);
    void set_shortcut_key(std::string_view key, std::string_view text);

    // A stored pattern that DateFormatParser refuses reads as the default. Setting stores
    // the pattern as given (callers check it) and sends one notification.
    std::string get_date_format() const;
    std::string date_format() const { return get_date_format(); }
    void set_date_format(std::string_view pattern);

    // A new date formatter of the kind asked for, with the date pattern's separators,
    // region order and month form and the default-value settings applied. Every date
    // picker asks for one when it is made, so a changed pattern applies to later pickers.
    template <class Formatter = GregorianDateFormatter>
    std::unique_ptr<Formatter> get_date_formatter() const {
        auto formatter = std::make_unique<Formatter>();
        configure_date_formatter(*formatter);
        return formatter;
    }

#define CHRONARK_DECLARE_SETTING_ACCESSORS(name, type, default_text, check) \
    setting_cpp_t<SettingType::type> name() const;                          \
    void set_##name(const setting_cpp_t<SettingType::type>& value);
    CHRONARK_TYPED_SETTINGS(CHRONARK_DECLARE_SETTING_ACCESSORS)
#undef CHRONARK_DECLARE_SETTING_ACCESSORS

  private:
    void configure_date_formatter(GenericDateFormatter& formatter) const;
    const std::string* stored(std::string_view lower_key) const;
    void store(std::string_view key, std::string text);
    int integer(std::string_view key) const;
    IniFile encodable_file() const;
    void report(const std::string& reason) const;

    ApplicationArguments arguments_;
    std::vector<IniFile::Entry> values_;
    // The sections other than the settings' own, written back unread.
    IniFile other_sections_;
    // Why the file at `path` must not be replaced, when it must not.
    std::optional<std::string> keep_file_reason_;
    ErrorReporter report_error_;
};

// Makes the settings for the parsed command line and reads the settings file.
std::unique_ptr<Config> read_config(ApplicationArguments arguments);

}  // namespace chronark
