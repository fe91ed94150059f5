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

// What the direct shaping of a font is checked with: kerning pairs, ligature candidates,
// digits and punctuation. Few characters, since each is learnt when the font is loaded.
constexpr std::string_view kSamples[] = {
    "Event 0123456789 AVTo Wa,y.",
    "office affluent fjord ffi fl Th",
};

bool same_glyphs(const PangoGlyphString* a, const PangoGlyphString* b) {
    if (a->num_glyphs != b->num_glyphs) {
        return false;
    }
    for (int i = 0; i < a->num_glyphs; ++i) {
        const PangoGlyphInfo& x = a->glyphs[i];
        const PangoGlyphInfo& y = b->glyphs[i];
        if (x.glyph != y.glyph || x.geometry.width != y.geometry.width ||
            x.geometry.x_offset != y.geometry.x_offset ||
            x.geometry.y_offset != y.geometry.y_offset ||
            x.attr.is_cluster_start != y.attr.is_cluster_start ||
            x.attr.is_color != y.attr.is_color || a->log_clusters[i] != b->log_clusters[i]) {
            return false;
        }
    }
    return true;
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
    direct_.reset();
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

PangoShapeFlags PangoSingleRunShaper::shape_flags() const {
    return pango_context_get_round_glyph_positions(pango_layout_get_context(layout_))
               ? PANGO_SHAPE_ROUND_POSITIONS
               : PANGO_SHAPE_NONE;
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
    learn_direct_shaping();
    return true;
}

void PangoSingleRunShaper::learn_direct_shaping() {
    auto direct =
        HarfBuzzRunShaper::for_run(pango_layout_get_context(layout_), *run_, shape_flags());
    if (!direct) {
        return;
    }
    PangoGlyphString* direct_glyphs = pango_glyph_string_new();
    bool same = true;
    std::optional<PangoRectangle> logical;
    for (const std::string_view sample : kSamples) {
        if (!in_run(sample)) {
            continue;
        }
        const Run pango = shape_in_run(sample);
        int width = 0;
        same =
            direct->shape(sample, direct_glyphs, width) && same_glyphs(direct_glyphs, pango.glyphs);
        // The size of a text shaped directly comes from the logical rectangle every glyph has.
        for (int i = 0; same && i < pango.glyphs->num_glyphs; ++i) {
            PangoRectangle glyph{};
            pango_font_get_glyph_extents(run_->font, pango.glyphs->glyphs[i].glyph, nullptr,
                                         &glyph);
            if (!logical) {
                logical = glyph;
            }
            same = glyph.y == logical->y && glyph.height == logical->height;
        }
        if (!same) {
            break;
        }
    }
    pango_glyph_string_free(direct_glyphs);
    if (same && logical) {
        direct_.reset(new Direct(std::move(direct), run_->font, logical->y, logical->height));
    }
}

PangoSingleRunShaper::Direct::Direct(std::unique_ptr<HarfBuzzRunShaper> shaper, PangoFont* font,
                                     int logical_y, int logical_height)
    : shaper_(std::move(shaper)),
      glyphs_(pango_glyph_string_new()),
      font_(font),
      logical_y_(logical_y),
      logical_height_(logical_height) {
    g_object_ref(font_);
}

PangoSingleRunShaper::Direct::~Direct() {
    pango_glyph_string_free(glyphs_);
    g_object_unref(font_);
}

std::unique_ptr<PangoSingleRunShaper::Direct> PangoSingleRunShaper::Direct::another() const {
    return std::unique_ptr<Direct>(
        new Direct(shaper_->another(), font_, logical_y_, logical_height_));
}

std::optional<PangoSingleRunShaper::Run> PangoSingleRunShaper::Direct::shape(
    std::string_view text) {
    int width = 0;
    if (!shaper_->shape(text, glyphs_, width)) {
        return std::nullopt;
    }
    // The layout puts the line's top at 0 and rounds outwards to whole pixels.
    PangoRectangle box{0, 0, width, logical_height_};
    pango_extents_to_pixels(&box, nullptr);
    return Run{glyphs_, font_, Size{box.width, box.height}, -logical_y_};
}

std::unique_ptr<PangoSingleRunShaper::Direct> PangoSingleRunShaper::direct_shaping() {
    return shapes_directly() ? direct_->another() : nullptr;
}

bool PangoSingleRunShaper::takes(std::string_view text) {
    if (!run_learnt_ && !learn_run()) {
        return false;
    }
    return run_ && !text.empty() && in_run(text);
}

bool PangoSingleRunShaper::shapes_directly() {
    if (!run_learnt_) {
        learn_run();
    }
    return direct_ != nullptr;
}

PangoSingleRunShaper::Char PangoSingleRunShaper::learn(std::uint32_t character) {
    if (left_to_the_layout(character)) {
        return Char::not_in_run;
    }
    std::string text = "A";
    char bytes[6];
    text.append(bytes, static_cast<std::size_t>(g_unichar_to_utf8(character, bytes)));
    pango_layout_set_text(layout_, text.data(), static_cast<int>(text.size()));
    const PangoAnalysis* run = only_run();
    if (run == nullptr || !same_run(*run, *run_)) {
        return Char::not_in_run;
    }
    return g_unichar_get_script(character) == G_UNICODE_SCRIPT_LATIN ? Char::latin_in_run
                                                                     : Char::in_run;
}

template <typename Known>
PangoSingleRunShaper::Taking PangoSingleRunShaper::taking(std::string_view text, Known known) {
    bool latin = false;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    while (p < end) {
        std::uint32_t character = *p;
        if (character < 0x80) {
            ++p;
        } else {
            character = g_utf8_get_char(reinterpret_cast<const char*>(p));
            p = reinterpret_cast<const unsigned char*>(
                g_utf8_next_char(reinterpret_cast<const char*>(p)));
            if (character >= kCharsKnown) {
                return Taking::no;
            }
        }
        switch (known(character)) {
            case Char::unknown:
                return Taking::unknown;
            case Char::not_in_run:
                return Taking::no;
            case Char::latin_in_run:
                latin = true;
                break;
            case Char::in_run:
                break;
        }
    }
    return latin ? Taking::yes : Taking::no;
}

bool PangoSingleRunShaper::in_run(std::string_view text) {
    return taking(text, [this](std::uint32_t character) {
               Char& known = chars_[character];
               if (known == Char::unknown) {
                   known = learn(character);
               }
               return known;
           }) == Taking::yes;
}

PangoSingleRunShaper::Taking PangoSingleRunShaper::takes_as_learnt(std::string_view text) const {
    if (!run_learnt_) {
        return Taking::unknown;
    }
    if (!run_ || text.empty()) {
        return Taking::no;
    }
    return taking(text, [this](std::uint32_t character) { return chars_[character]; });
}

std::optional<Size> PangoSingleRunShaper::measure(std::string_view text) {
    const auto run = shape(text);
    return run ? std::optional(run->size) : std::nullopt;
}

std::optional<PangoSingleRunShaper::Run> PangoSingleRunShaper::shape(std::string_view text) {
    if (!takes(text)) {
        return std::nullopt;
    }
    return shape_in_run(text);
}

PangoSingleRunShaper::Run PangoSingleRunShaper::shape_in_run(std::string_view text) {
    if (direct_) {
        if (auto run = direct_->shape(text)) {
            return *run;
        }
    }
    const int length = static_cast<int>(text.size());
    pango_shape_with_flags(text.data(), length, text.data(), length, &*run_, glyphs_,
                           shape_flags());
    PangoRectangle logical{};
    pango_glyph_string_extents(glyphs_, run_->font, nullptr, &logical);
    // The layout puts the line's top at 0 and rounds outwards to whole pixels.
    PangoRectangle box{logical.x, 0, logical.width, logical.height};
    pango_extents_to_pixels(&box, nullptr);
    return Run{glyphs_, run_->font, Size{box.width, box.height}, -logical.y};
}

}  // namespace chronark
