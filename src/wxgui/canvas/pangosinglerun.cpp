#include "wxgui/canvas/pangosinglerun.h"

#include <string>

namespace chronark {
namespace {

bool same_run(const PangoAnalysis& a, const PangoAnalysis& b) {
    return a.font == b.font && a.level == b.level && a.gravity == b.gravity && a.flags == b.flags &&
           a.script == b.script && a.language == b.language && a.extra_attrs == nullptr &&
           b.extra_attrs == nullptr;
}

// Characters a layout treats apart from shaping: controls, the soft hyphen.
bool left_to_the_layout(std::uint32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0) || character == 0xAD;
}

}  // namespace

PangoSingleRunShaper::PangoSingleRunShaper(PangoLayout* layout)
    : layout_(layout), glyphs_(pango_glyph_string_new()) {}

PangoSingleRunShaper::~PangoSingleRunShaper() {
    forget();
    pango_glyph_string_free(glyphs_);
    if (font_ != nullptr) {
        pango_font_description_free(font_);
    }
}

bool PangoSingleRunShaper::set_font(const PangoFontDescription* font) {
    if (font_ != nullptr && pango_font_description_equal(font_, font)) {
        return false;
    }
    if (font_ != nullptr) {
        pango_font_description_free(font_);
    }
    font_ = pango_font_description_copy(font);
    pango_layout_set_font_description(layout_, font_);
    forget();
    return true;
}

void PangoSingleRunShaper::forget() {
    if (run_) {
        g_object_unref(run_->font);
    }
    run_.reset();
    run_learnt_ = false;
    chars_.fill(Char::unknown);
}

const PangoAnalysis* PangoSingleRunShaper::only_run() const {
    if (pango_layout_get_line_count(layout_) != 1) {
        return nullptr;
    }
    const PangoLayoutLine* line = pango_layout_get_line_readonly(layout_, 0);
    if (line == nullptr || line->runs == nullptr || line->runs->next != nullptr) {
        return nullptr;
    }
    const auto* run = static_cast<const PangoGlyphItem*>(line->runs->data);
    if (run == nullptr || run->item == nullptr || run->item->analysis.font == nullptr) {
        return nullptr;
    }
    return &run->item->analysis;
}

bool PangoSingleRunShaper::learn_run() {
    run_learnt_ = true;
    pango_layout_set_text(layout_, "A", 1);
    const PangoAnalysis* run = only_run();
    if (run == nullptr || run->extra_attrs != nullptr || run->level != 0 ||
        run->script != PANGO_SCRIPT_LATIN) {
        return false;
    }
    run_ = *run;
    g_object_ref(run_->font);
    return true;
}

PangoSingleRunShaper::Char PangoSingleRunShaper::learn(std::uint32_t character) {
    std::string text = "A";
    char bytes[6];
    text.append(bytes, static_cast<std::size_t>(g_unichar_to_utf8(character, bytes)));
    pango_layout_set_text(layout_, text.data(), static_cast<int>(text.size()));
    const PangoAnalysis* run = only_run();
    return run != nullptr && same_run(*run, *run_) ? Char::in_run : Char::not_in_run;
}

std::optional<Size> PangoSingleRunShaper::measure(std::string_view text) {
    const auto run = shape(text);
    return run ? std::optional(run->size) : std::nullopt;
}

std::optional<PangoSingleRunShaper::Run> PangoSingleRunShaper::shape(std::string_view text) {
    if (!run_learnt_ && !learn_run()) {
        return std::nullopt;
    }
    if (!run_ || text.empty()) {
        return std::nullopt;
    }
    bool latin = false;
    const char* const end = text.data() + text.size();
    for (const char* p = text.data(); p < end; p = g_utf8_next_char(p)) {
        const std::uint32_t character = g_utf8_get_char(p);
        if (character >= kCharsKnown || left_to_the_layout(character)) {
            return std::nullopt;
        }
        Char& known = chars_[character];
        if (known == Char::unknown) {
            known = learn(character);
        }
        if (known != Char::in_run) {
            return std::nullopt;
        }
        latin = latin || g_unichar_get_script(character) == G_UNICODE_SCRIPT_LATIN;
    }
    if (!latin) {
        return std::nullopt;
    }
    const auto flags = pango_context_get_round_glyph_positions(pango_layout_get_context(layout_))
                           ? PANGO_SHAPE_ROUND_POSITIONS
                           : PANGO_SHAPE_NONE;
    const int length = static_cast<int>(text.size());
    pango_shape_with_flags(text.data(), length, text.data(), length, &*run_, glyphs_, flags);
    PangoRectangle logical{};
    pango_glyph_string_extents(glyphs_, run_->font, nullptr, &logical);
    // The layout puts the line's top at 0 and rounds outwards to whole pixels.
    PangoRectangle box{logical.x, 0, logical.width, logical.height};
    pango_extents_to_pixels(&box, nullptr);
    return Run{glyphs_, run_->font, Size{box.width, box.height}, -logical.y};
}

}  // namespace chronark
