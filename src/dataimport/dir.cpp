#include "dataimport/dir.h"

#include "calendar/gregorian/gregoriandatetime.h"
#include "canvas/data/category.h"
#include "canvas/data/event.h"
#include "canvas/data/exceptions.h"
#include "canvas/data/memorydb/db.h"
#include "general/translation.h"

#include <sys/stat.h>
#include <unicode/unistr.h>
#include <algorithm>
#include <ctime>
#include <iostream>
#include <optional>

namespace chronark {

namespace fs = std::filesystem;

namespace {

constexpr Color DIRECTORY_COLOR{233, 233, 233};

// The hues a directory and its subdirectories share out, and their saturation.
struct ColorRange {
    double hue_start = 0.0;
    double hue_end = 1.0;
    double saturation = 1.0;
};

// The hexcone conversion of a colour of value 1; each channel times 255, cut toward zero.
Color hsv_to_color(double hue, double saturation) {
    const auto channel = [](double value) { return static_cast<int>(value * 255.0); };
    if (saturation == 0.0) {
        return {255, 255, 255};
    }
    const int sector = static_cast<int>(hue * 6.0);
    const double fraction = hue * 6.0 - sector;
    const double p = 1.0 - saturation;
    const double q = 1.0 - saturation * fraction;
    const double t = 1.0 - saturation * (1.0 - fraction);
    switch (sector % 6) {
        case 0:
            return {channel(1.0), channel(t), channel(p)};
        case 1:
            return {channel(q), channel(1.0), channel(p)};
        case 2:
            return {channel(p), channel(1.0), channel(t)};
        case 3:
            return {channel(p), channel(q), channel(1.0)};
        case 4:
            return {channel(t), channel(p), channel(1.0)};
        default:
            return {channel(1.0), channel(p), channel(q)};
    }
}

// File names need not be UTF-8; invalid bytes become U+FFFD for display.
std::string displayable(const std::string& name) {
    std::string text;
    icu::UnicodeString::fromUTF8(
        icu::StringPiece(name.data(), static_cast<std::int32_t>(name.size())))
        .toUTF8String(text);
    return text;
}

// The last component of the directory's path; for the root also when given with a
// trailing separator or as ".".
std::string directory_name(const fs::path& directory) {
    std::error_code ignored;
    fs::path normal = fs::absolute(directory, ignored).lexically_normal();
    if (!normal.has_filename() && normal.has_relative_path()) {
        normal = normal.parent_path();
    }
    const std::string name = normal.filename().string();
    return displayable(name.empty() ? directory.string() : name);
}

// The file's modification time cut to whole seconds, as the Gregorian time of that local
// date and time; nothing when the file's status (a link's target's) cannot be read.
std::optional<Time> modification_time(const fs::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        return std::nullopt;
    }
    // tv_sec is the floor of the time, also before 1970.
    const std::time_t seconds = status.st_mtim.tv_sec;
    std::tm local{};
    if (::localtime_r(&seconds, &local) == nullptr) {
        return std::nullopt;
    }
    return GregorianDateTime(BigInt(local.tm_year) + 1900, local.tm_mon + 1, local.tm_mday,
                             local.tm_hour, local.tm_min, local.tm_sec)
        .to_time();
}

// A directory's listing, in the order the file system gives.
struct Listing {
    // Subdirectories and links to directories; only the former are walked.
    std::vector<std::pair<fs::path, bool>> directories;
    std::vector<fs::path> files;
};

// Nothing, with the reason in `error`, when the directory cannot be listed.
std::optional<Listing> list_directory(const fs::path& directory, std::error_code& error) {
    fs::directory_iterator it(directory, error);
    if (error) {
        return std::nullopt;
    }
    Listing listing;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        const fs::path entry = directory / it->path().filename();
        const fs::file_status own = it->symlink_status(error);
        if (error) {
            continue;
        }
        if (fs::is_directory(own)) {
            listing.directories.emplace_back(entry, true);
        } else if (fs::is_symlink(own) && fs::is_directory(it->status(error)) && !error) {
            listing.directories.emplace_back(entry, false);
        } else {
            listing.files.push_back(entry);
        }
        error.clear();
    }
    if (error) {
        return std::nullopt;
    }
    return listing;
}

class DirectoryLoader {
  public:
    explicit DirectoryLoader(MemoryDB& db) : db_(db) {}

    // Steps that read the tree and save the items; run inside one transaction.
    void load(const fs::path& root) {
        walk(root);
        std::vector<std::string> used;
        for (const auto& [category, range, directory] : categories_) {
            category->set_color(hsv_to_color(range.hue_start, range.saturation));
            category->set_name(get_unique_cat_name(directory_name(directory), used));
            db_.save_category(category);
        }
    }

    // Every category but the root's.
    void hide_subdirectories() {
        std::vector<std::shared_ptr<Category>> hidden;
        for (std::size_t i = 1; i < categories_.size(); ++i) {
            hidden.push_back(categories_[i].category);
        }
        db_.set_hidden_categories(hidden);
    }

  private:
    struct Visit {
        fs::path directory;
        ColorRange range;
        std::shared_ptr<Category> parent;
    };

    struct Made {
        std::shared_ptr<Category> category;
        ColorRange range;
        fs::path directory;
    };

    // Top-down, each directory before its subdirectories, in listing order.
    void walk(const fs::path& root) {
        std::vector<Visit> pending{{root, ColorRange{}, nullptr}};
        while (!pending.empty()) {
            Visit visit = std::move(pending.back());
            pending.pop_back();
            std::error_code error;
            const auto listing = list_directory(visit.directory, error);
            // The folder asked for must be readable, or the user would see it as empty; a
            // subfolder that cannot be listed is left out.
            if (!listing && !visit.parent) {
                throw ChronarkIOError(error.message());
            }
            if (!listing) {
                continue;
            }
            const auto category = add_directory(visit);
            for (const fs::path& file : listing->files) {
                add_file(file, category);
            }
            const ColorRange& range = visit.range;
            const double step = (range.hue_end - range.hue_start) /
                                static_cast<double>(listing->directories.size() + 1);
            const double saturation = std::max(0.0, range.saturation - 0.2);
            std::vector<Visit> children;
            for (std::size_t i = 0; i < listing->directories.size(); ++i) {
                const auto& [directory, walked] = listing->directories[i];
                // A link to a directory takes its slice of the hues but is not walked.
                if (walked) {
                    const auto number = static_cast<double>(i + 1);
                    children.push_back(
                        {directory,
                         ColorRange{range.hue_start + number * step,
                                    range.hue_start + (number + 1) * step, saturation},
                         category});
                }
            }
            pending.insert(pending.end(), std::make_move_iterator(children.rbegin()),
                           std::make_move_iterator(children.rend()));
        }
    }

    std::shared_ptr<Category> add_directory(const Visit& visit) {
        auto category = db_.new_category();
        category->update(visit.directory.string(), DIRECTORY_COLOR, std::nullopt, visit.parent);
        db_.save_category(category);
        categories_.push_back({category, visit.range, visit.directory});
        return category;
    }

    void add_file(const fs::path& file, const std::shared_ptr<Category>& category) {
        const auto time = modification_time(file);
        if (!time) {
            return;
        }
        auto event = db_.new_event();
        event->update(*time, *time, displayable(file.filename().string()), category);
        db_.save_event(event);
    }

    MemoryDB& db_;
    std::vector<Made> categories_;
};

}  // namespace

std::string get_unique_cat_name(const std::string& name, std::vector<std::string>& used) {
    std::string unique = name;
    for (int number = 1; std::find(used.begin(), used.end(), unique) != used.end(); ++number) {
        unique = name + "(" + std::to_string(number) + ")";
    }
    used.push_back(unique);
    return unique;
}

std::unique_ptr<MemoryDB> import_db_from_dir(const fs::path& path) {
    auto db = std::make_unique<MemoryDB>();
    db->set_readonly();
    std::error_code error;
    if (fs::is_directory(path, error)) {
        try {
            DirectoryLoader loader(*db);
            // One outermost transaction, so that the saves cost one history step.
            db->transact("Read directory", [&](ValueUpdater&) { loader.load(path); });
            loader.hide_subdirectories();
        } catch (const std::exception& failure) {
            const std::string text =
                fill(tr("Unable to read from filename '%s'."), {path.string()}) + "\n\n" +
                failure.what();
            std::cout << text << std::endl;
            throw ChronarkIOError(text);
        }
    }
    db->clear_transactions();
    return db;
}

}  // namespace chronark
