/*
 * Turns stored font texts into fonts and hands them, with their colour, to a drawing surface.
 * Reading, forcing a style and applying are separate steps, so a drawer can read a font once and
 * restyle it per label; set_text_font chains the three. The reporter and the texts already
 * reported are shared by the whole process behind one mutex.
 */
#include "canvas/drawing/fonts.h"

#include "canvas/drawing/surface.h"
#include "general/translation.h"

#include <mutex>
#include <set>

namespace chronark {
namespace {

struct FontProblems {
    std::mutex mutex;
    FontProblemReporter reporter;
    std::set<std::string> reported;
};

FontProblems& problems() {
    static FontProblems instance;
    return instance;
}

}  // namespace

void set_font_problem_reporter(FontProblemReporter reporter) {
    std::lock_guard lock(problems().mutex);
    problems().reporter = std::move(reporter);
}

Font read_font_or_default(std::string_view text) {
    if (auto font = deserialize_font(text)) {
        return *font;
    }
    FontProblemReporter reporter;
    {
        std::lock_guard lock(problems().mutex);
        // emplace tells whether the text is new: the first failure of a text picks up the
        // reporter, a repeat leaves it empty and stays silent.
        if (problems().reported.emplace(text).second) {
            reporter = problems().reporter;
        }
    }
    // Called after the lock is released, because the mutex is not recursive and a reporter that
    // reads a font or sets another reporter would lock it again.
    if (reporter) {
        reporter(fill(tr("The font '%s' could not be read; the default font is used."), {text}));
    }
    return Font{};
}

Font with_forced_style(Font font, bool force_bold, bool force_normal, bool force_italic,
                       bool force_upright) {
    if (force_bold) {
        font.weight = FONT_WEIGHT_BOLD;
    } else if (force_normal) {
        font.weight = FONT_WEIGHT_NORMAL;
    }
    if (force_italic) {
        font.style = FONT_STYLE_ITALIC;
    } else if (force_upright) {
        font.style = FONT_STYLE_NORMAL;
    }
    return font;
}

void set_text_font(std::string_view text, DrawingSurface& surface, bool force_bold,
                   bool force_normal, bool force_italic, bool force_upright) {
    use_text_font(with_forced_style(read_font_or_default(text), force_bold, force_normal,
                                    force_italic, force_upright),
                  surface);
}

void use_text_font(const Font& font, DrawingSurface& surface) {
    surface.SetFont(font);
    surface.SetTextForeground({font.colour.r, font.colour.g, font.colour.b});
}

void set_major_strip_text_font(std::string_view text, DrawingSurface& surface) {
    set_text_font(text, surface);
}

void set_balloon_text_font(std::string_view text, DrawingSurface& surface) {
    set_text_font(text, surface);
}

void set_legend_text_font(std::string_view text, DrawingSurface& surface) {
    set_text_font(text, surface);
}

}  // namespace chronark
