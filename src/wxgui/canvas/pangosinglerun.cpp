/*
 * Shapes and sizes a text as a single Pango run without laying it out, once the layout has shown
 * that its characters stay in such a run. takes() looks the characters up in a table per script,
 * filling gaps by laying out probe texts; shape_in_run() then shapes the text through HarfBuzz or,
 * failing that, through Pango. Learning overwrites the layout's text and shaping reuses glyph
 * strings, so a result must be used before the next call. The Latin run is learnt before the
 * Common one, whose font is checked against it, and a new font discards both.
 */
#include "wxgui/canvas/pangosinglerun.h"

#include <span>
#include <string>

namespace chronark {
namespace {

// Fonts and languages are compared by pointer. A run with extra attributes equals no other, not
// even one with the same attributes, so such runs are left to the layout.
bool same_run(const PangoAnalysis& a, const PangoAnalysis& b) {
    return a.font == b.font && a.level == b.level && a.gravity == b.gravity && a.flags == b.flags &&
           a.script == b.script && a.language == b.language && a.extra_attrs == nullptr &&
           b.extra_attrs == nullptr;
}

// Characters a layout treats apart from shaping: controls, the soft hyphen.
bool left_to_the_layout(std::uint32_t character) {
    // A space (0x20) and a no-break space (0xA0) pass; 0x7F to 0x9F do not.
    return character < 0x20 || (character >= 0x7F && character < 0xA0) || character == 0xAD;
}

// What the direct shaping of a font's runs is checked with: kerning pairs, ligature
// candidates, digits and punctuation. Few characters, since each is learnt when the font is
// loaded.
constexpr std::string_view kLatinSamples[] = {
    "Event 0123456789 AVTo Wa,y.",
    "office affluent fjord ffi fl Th",
};
// No letters here: with one, takes() would answer Latin and the sample would be skipped.
constexpr std::string_view kCommonSamples[] = {
    "0123456789 (12.3) -4, 5:6/7",
};

// What the run of each script is learnt with, and its characters after.
constexpr std::string_view kLatinLetter = "A";
// Put before a text being learnt, so that the layout shows whether the text joins the run this
// character starts.
constexpr std::string_view kDigit = "0";
// Longer texts are learnt character by character: laying them out costs more.
constexpr std::size_t kLongestLearntWhole = 256;

// Exact equality, in Pango units: the same glyphs with a different advance, offset or cluster
// already count as different.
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

// The emptiness test comes first, as an empty view may hold a null pointer; the length is passed
// because a view need not end in a nul.
bool taken_as_the_toolkit_takes_it(std::string_view text) {
    return !text.empty() && text.find('\0') == std::string_view::npos &&
           g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr);
}

PangoSingleRunShaper::PangoSingleRunShaper(PangoLayout* layout)
    : layout_(layout), glyphs_(pango_glyph_string_new()) {}

// The optional analyses do not release their fonts when destroyed, so forget() has to do it.
PangoSingleRunShaper::~PangoSingleRunShaper() {
    forget();
    pango_glyph_string_free(glyphs_);
    if (font_ != nullptr) {
        pango_font_description_free(font_);
    }
}

// An equal description keeps what was learnt, which makes repeated calls with the same font cheap.
// The shaper keeps a copy of its own, so the caller's description may go afterwards.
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

// Returns both runs to the state before learning, so the next takes() learns them again. Shapers
// handed out by direct_shaping() hold their own font reference and are not touched here.
void PangoSingleRunShaper::forget() {
    for (KnownRun& known : runs_) {
        known.direct.reset();
        if (known.analysis) {
            g_object_unref(known.analysis->font);
        }
        known.analysis.reset();
        known.learnt = false;
        known.chars.fill(Char::unknown);
    }
}

// The result points into the layout and is good only until its text is set again: callers compare
// it or copy it at once.
const PangoAnalysis* PangoSingleRunShaper::only_run() const {
    if (pango_layout_get_line_count(layout_) != 1) {
        return nullptr;
    }
    const PangoLayoutLine* line = pango_layout_get_line_readonly(layout_, 0);
    // A line without runs, as an empty text gives, is refused as well as one with several.
    if (line == nullptr || line->runs == nullptr || line->runs->next != nullptr) {
        return nullptr;
    }
    const auto* run = static_cast<const PangoGlyphItem*>(line->runs->data);
    if (run == nullptr || run->item == nullptr || run->item->analysis.font == nullptr) {
        return nullptr;
    }
    return &run->item->analysis;
}

// Follows the context's rounding setting, as the layout does; shaping with other flags could give
// other advances and so another width.
PangoShapeFlags PangoSingleRunShaper::shape_flags() const {
    return pango_context_get_round_glyph_positions(pango_layout_get_context(layout_))
               ? PANGO_SHAPE_ROUND_POSITIONS
               : PANGO_SHAPE_NONE;
}

// Lays out the probe and keeps the analysis of its run. The run counts as learnt before anything
// can fail, so a failure is remembered and not tried again for each text; it also stops takes(),
// called for the samples below, from coming back here.
bool PangoSingleRunShaper::learn_run(Script script) {
    KnownRun& known = run(script);
    known.learnt = true;
    const bool latin = script == Script::latin;
    const std::string_view probe = latin ? kLatinLetter : kDigit;
    pango_layout_set_text(layout_, probe.data(), static_cast<int>(probe.size()));
    const PangoAnalysis* analysis = only_run();
    if (analysis == nullptr || analysis->extra_attrs != nullptr || analysis->level != 0 ||
        analysis->script != (latin ? PANGO_SCRIPT_LATIN : PANGO_SCRIPT_COMMON)) {
        // Learnt but without an analysis: takes() then answers that no character stays in this
        // run.
        return false;
    }
    // Texts without a letter are taken only in the font of those with one.
    const KnownRun& letters = run(Script::latin);
    // This needs the Latin run learnt first. When that one failed, the Common run is refused too.
    if (!latin && (!letters.analysis || letters.analysis->font != analysis->font)) {
        return false;
    }
    // The copy is shallow and the layout drops its item at the next text, so the font needs a
    // reference of its own.
    known.analysis = *analysis;
    g_object_ref(known.analysis->font);
    // Must follow the analysis, which the samples are shaped with.
    learn_direct_shaping(script);
    return true;
}

// Shapes the samples both ways and keeps the HarfBuzz shaper only if glyphs and logical rectangles
// agree throughout. Otherwise the direct shaper stays null and shape_in_run() goes on using Pango.
void PangoSingleRunShaper::learn_direct_shaping(Script script) {
    KnownRun& known = run(script);
    auto direct = HarfBuzzRunShaper::for_run(pango_layout_get_context(layout_), *known.analysis,
                                             shape_flags());
    if (!direct) {
        return;
    }
    // A second glyph string is needed: Pango's result for the same sample sits in the shared one
    // while the two are compared.
    PangoGlyphString* direct_glyphs = pango_glyph_string_new();
    bool same = true;
    std::optional<PangoRectangle> logical;
    const auto samples = script == Script::latin
                             ? std::span<const std::string_view>(kLatinSamples)
                             : std::span<const std::string_view>(kCommonSamples);
    for (const std::string_view sample : samples) {
        // A sample with a character outside the run proves nothing about it. If all are skipped,
        // no logical rectangle is found and direct shaping stays off.
        if (takes(sample) != script) {
            continue;
        }
        // This goes through Pango, since no direct shaper is set yet.
        const Run pango = shape_in_run(script, sample);
        int width = 0;
        same =
            direct->shape(sample, direct_glyphs, width) && same_glyphs(direct_glyphs, pango.glyphs);
        // The size of a text shaped directly comes from the logical rectangle every glyph has.
        for (int i = 0; same && i < pango.glyphs->num_glyphs; ++i) {
            PangoRectangle glyph{};
            pango_font_get_glyph_extents(known.analysis->font, pango.glyphs->glyphs[i].glyph,
                                         nullptr, &glyph);
            // The first glyph of the first sample sets the top and height that the glyphs after it
            // must share.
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
        // The constructor is private, which std::make_unique could not reach.
        known.direct.reset(new Direct(std::move(direct), known.analysis->font, logical->y,
                                      logical->height, script));
    }
}

// Takes over the shaper but adds its own reference to the font, which the destructor gives back.
PangoSingleRunShaper::Direct::Direct(std::unique_ptr<HarfBuzzRunShaper> shaper, PangoFont* font,
                                     int logical_y, int logical_height, Script script)
    : shaper_(std::move(shaper)),
      glyphs_(pango_glyph_string_new()),
      font_(font),
      logical_y_(logical_y),
      logical_height_(logical_height),
      script_(script) {
    g_object_ref(font_);
}

PangoSingleRunShaper::Direct::~Direct() {
    pango_glyph_string_free(glyphs_);
    g_object_unref(font_);
}

// The new one has its own HarfBuzz shaper and glyph string, so the two do not write into one
// buffer.
std::unique_ptr<PangoSingleRunShaper::Direct> PangoSingleRunShaper::Direct::another() const {
    return std::unique_ptr<Direct>(
        new Direct(shaper_->another(), font_, logical_y_, logical_height_, script_));
}

// The glyphs returned belong to this object and are overwritten by its next call.
std::optional<PangoSingleRunShaper::Run> PangoSingleRunShaper::Direct::shape(
    std::string_view text) {
    int width = 0;
    if (!shaper_->shape(text, glyphs_, width)) {
        return std::nullopt;
    }
    // The layout puts the line's top at 0 and rounds outwards to whole pixels.
    PangoRectangle box{0, 0, width, logical_height_};
    // With 1024 Pango units to a pixel, a width of 10241 gives 11 pixels, not 10.
    pango_extents_to_pixels(&box, nullptr);
    // The logical top is measured from the baseline, upwards negative: a top of -12288 puts the
    // baseline 12288 units, or 12 pixels, below the text's top.
    return Run{glyphs_, font_, Size{box.width, box.height}, -logical_y_, script_};
}

std::unique_ptr<PangoSingleRunShaper::Direct> PangoSingleRunShaper::direct_shaping() {
    return shapes_directly() ? run(Script::latin).direct->another() : nullptr;
}

// Learns what is missing, so it may change the layout's text. For the Latin script the second pass
// finds the run learnt and does nothing.
bool PangoSingleRunShaper::shapes_directly(Script script) {
    // The run of texts without a letter is learnt only after that of texts with one.
    for (const Script learning : {Script::latin, script}) {
        if (!run(learning).learnt) {
            learn_run(learning);
        }
    }
    return run(script).direct != nullptr;
}

// Lays out the letter or digit followed by the character and looks whether both share the known
// run. The run's analysis must be set, which takes() checks before calling.
PangoSingleRunShaper::Char PangoSingleRunShaper::learn(Script script, std::uint32_t character) {
    if (left_to_the_layout(character)) {
        return Char::not_in_run;
    }
    std::string text(script == Script::latin ? kLatinLetter : kDigit);
    char bytes[6];
    // The count is an argument, so the bytes are written before append reads them.
    text.append(bytes, static_cast<std::size_t>(g_unichar_to_utf8(character, bytes)));
    pango_layout_set_text(layout_, text.data(), static_cast<int>(text.size()));
    const PangoAnalysis* analysis = only_run();
    if (analysis == nullptr || !same_run(*analysis, *run(script).analysis)) {
        return Char::not_in_run;
    }
    return g_unichar_get_script(character) == G_UNICODE_SCRIPT_LATIN ? Char::latin_in_run
                                                                     : Char::in_run;
}

// One layout answers for a whole text: for "12:30" the probe "012:30" settles five characters at
// once.
bool PangoSingleRunShaper::learn_whole(Script script, std::string_view text) {
    if (text.size() > kLongestLearntWhole) {
        return false;
    }
    KnownRun& known = run(script);
    std::string probe(script == Script::latin ? kLatinLetter : kDigit);
    probe.append(text);
    pango_layout_set_text(layout_, probe.data(), static_cast<int>(probe.size()));
    const PangoAnalysis* analysis = only_run();
    if (analysis == nullptr || !same_run(*analysis, *known.analysis)) {
        return false;
    }
    // A layout chooses each character's font and script apart from the characters beside it,
    // but for spaces, which take the font before them: the run's.
    for (const char* p = text.data(); p < text.data() + text.size(); p = g_utf8_next_char(p)) {
        // Characters past the table have no slot, and controls stay unknown here so that learn()
        // refuses them.
        const std::uint32_t character = g_utf8_get_char(p);
        if (character < kCharsKnown && !left_to_the_layout(character)) {
            known.chars[character] = g_unichar_get_script(character) == G_UNICODE_SCRIPT_LATIN
                                         ? Char::latin_in_run
                                         : Char::in_run;
        }
    }
    return true;
}

// Walks the text, which must be valid UTF-8, asking the given function about one character at a
// time and stopping at the first that is unknown or leaves the run. "Wa 7" ends as Latin; "12:30"
// stays in the Latin run without a letter, so it is walked again for the Common run.
template <typename Known>
PangoSingleRunShaper::Taking PangoSingleRunShaper::taking(std::string_view text, Known known) {
    // Whether every character stays in the run of the script, noting a Latin letter.
    bool letter = false;
    const auto stays = [&](Script script) {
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
                // Checked before asking, as the functions passed in index a table of this size.
                if (character >= kCharsKnown) {
                    return Taking::no;
                }
            }
            switch (known(script, character)) {
                case Char::unknown:
                    return Taking::unknown;
                case Char::not_in_run:
                    return Taking::no;
                case Char::latin_in_run:
                    letter = true;
                    break;
                case Char::in_run:
                    break;
            }
        }
        return script == Script::latin ? Taking::latin : Taking::common;
    };
    // One letter puts a text of the Latin run in it; else it is a text of the Common run
    // when every character stays in that too.
    const Taking in_latin = stays(Script::latin);
    // A refusal or an unknown from the Latin walk is final; the Common walk is for texts that
    // passed without a letter.
    return in_latin != Taking::latin || letter ? in_latin : stays(Script::common);
}

// Answers from the tables and learns what they lack, so it may replace the layout's text.
std::optional<PangoSingleRunShaper::Script> PangoSingleRunShaper::takes(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    // The text is first learnt whole in each run, at its first character not learnt yet.
    std::array<bool, 2> tried_whole{};
    const Taking answer = taking(text, [&](Script script, std::uint32_t character) {
        KnownRun& known = run(script);
        if (!known.learnt) {
            learn_run(script);
        }
        if (!known.analysis) {
            return Char::not_in_run;
        }
        Char& of_char = known.chars[character];
        bool& tried = tried_whole[static_cast<std::size_t>(script)];
        // Tried once a run for a text: if one character breaks the run, laying the whole out again
        // for the next would fail again. The characters are then learnt singly below.
        if (of_char == Char::unknown && !tried) {
            tried = true;
            learn_whole(script, text);
        }
        if (of_char == Char::unknown) {
            of_char = learn(script, character);
        }
        return of_char;
    });
    switch (answer) {
        case Taking::latin:
            return Script::latin;
        case Taking::common:
            return Script::common;
        case Taking::no:
        case Taking::unknown:
            break;
    }
    return std::nullopt;
}

// Reads the tables without filling them. A run not learnt yet gives unknown, while one learnt
// without an analysis gives a firm no.
PangoSingleRunShaper::Taking PangoSingleRunShaper::takes_as_learnt(std::string_view text) const {
    if (text.empty()) {
        return Taking::no;
    }
    return taking(text, [this](Script script, std::uint32_t character) {
        const KnownRun& known = run(script);
        if (!known.learnt) {
            return Char::unknown;
        }
        return known.analysis ? known.chars[character] : Char::not_in_run;
    });
}

std::optional<Size> PangoSingleRunShaper::measure(std::string_view text) {
    const auto run = shape(text);
    return run ? std::optional(run->size) : std::nullopt;
}

// The glyphs and font in the result are borrowed; the caller gets no reference to keep.
std::optional<PangoSingleRunShaper::Run> PangoSingleRunShaper::shape(std::string_view text) {
    const auto script = takes(text);
    if (!script) {
        return std::nullopt;
    }
    return shape_in_run(*script, text);
}

// The run's analysis must be set, as it is once takes() has named the script. A text HarfBuzz
// refuses falls through to Pango, so this gives a result either way.
PangoSingleRunShaper::Run PangoSingleRunShaper::shape_in_run(Script script, std::string_view text) {
    KnownRun& known = run(script);
    if (known.direct) {
        if (auto shaped = known.direct->shape(text)) {
            return *shaped;
        }
    }
    const int length = static_cast<int>(text.size());
    PangoAnalysis& analysis = *known.analysis;
    // The text is passed both as the item and as its whole paragraph, since nothing surrounds it.
    pango_shape_with_flags(text.data(), length, text.data(), length, &analysis, glyphs_,
                           shape_flags());
    PangoRectangle logical{};
    pango_glyph_string_extents(glyphs_, analysis.font, nullptr, &logical);
    // The layout puts the line's top at 0 and rounds outwards to whole pixels.
    PangoRectangle box{logical.x, 0, logical.width, logical.height};
    pango_extents_to_pixels(&box, nullptr);
    return Run{glyphs_, analysis.font, Size{box.width, box.height}, -logical.y, script};
}

}  // namespace chronark
