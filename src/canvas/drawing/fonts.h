#pragma once

#include "general/font.h"

#include <functional>
#include <string>
#include <string_view>

namespace chronark {

class DrawingSurface;

// Where a paint reports a font text it could not read. Each text is reported once per run;
// the paint goes on with the default font.
using FontProblemReporter = std::function<void(const std::string& message)>;
void set_font_problem_reporter(FontProblemReporter reporter);

// The font of a stored font text; the default font when the text does not read.
Font read_font_or_default(std::string_view text);

// The font with its weight and style forced as asked: bold before normal, italic before
// upright.
Font with_forced_style(Font font, bool force_bold, bool force_normal, bool force_italic,
                       bool force_upright);

// Gives the surface the font, and the font's colour as text colour.
void use_text_font(const Font& font, DrawingSurface& surface);

// Gives the surface the stored font, with its weight and style forced as asked (bold before
// normal, italic before upright), and the font's colour as text colour.
void set_text_font(std::string_view text, DrawingSurface& surface, bool force_bold = false,
                   bool force_normal = false, bool force_italic = false,
                   bool force_upright = false);
void set_major_strip_text_font(std::string_view text, DrawingSurface& surface);
void set_balloon_text_font(std::string_view text, DrawingSurface& surface);
void set_legend_text_font(std::string_view text, DrawingSurface& surface);

}  // namespace chronark
