#include "canvas/data/eras.h"

#include "general/translation.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace chronark {

namespace {

using EraList = std::vector<std::shared_ptr<Era>>;

// Stable: equal starts keep their order, so a new piece comes after the eras of its start.
void sort_by_start(EraList::iterator first, EraList::iterator last) {
    std::stable_sort(first, last, [](const auto& a, const auto& b) { return *a < *b; });
}

Color mean_color(const Color& a, const Color& b) {
    return Color{(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2};
}

// A copy of `model` from start to end, named "first + second", in the mean colour.
std::shared_ptr<Era> piece(const Era& model, const Time& start, const Time& end, const Era& first,
                           const Era& second) {
    auto result = model.duplicate();
    result->update(start, end, fill("%s + %s", {first.get_name(), second.get_name()}),
                   mean_color(first.get_color(), second.get_color()));
    return result;
}

// Takes that very object out of the list, not one that compares equal.
void remove(EraList& eras, const Era* era) {
    eras.erase(std::find_if(eras.begin(), eras.end(),
                            [era](const auto& member) { return member.get() == era; }));
}

// Cuts the overlapping pair (a, b), b not starting before a, as the overlap code says, and
// appends the new piece.
void cut(EraList& eras, Era& a, Era& b, int code) {
    const Time a_start = a.get_start_time();
    const Time a_end = a.get_end_time();
    const Time b_start = b.get_start_time();
    const Time b_end = b.get_end_time();
    switch (code) {
        case 1:
            eras.push_back(piece(b, b_start, a_end, a, b));
            a.update_period(a_start, b_start);
            b.update_period(a_end, b_end);
            break;
        case 2:
            eras.push_back(piece(b, a_start, a_end, a, b));
            b.update_period(a_end, b_end);
            remove(eras, &a);
            break;
        case 3:
            eras.push_back(piece(a, b_start, b_end, b, a));
            a.update_period(b_end, a_end);
            remove(eras, &b);
            break;
        case 4:
            eras.push_back(piece(b, b_start, b_end, a, b));
            remove(eras, &a);
            remove(eras, &b);
            break;
        case 5:
            eras.push_back(piece(b, b_start, b_end, a, b));
            a.update_period(a_start, b_start);
            remove(eras, &b);
            break;
        case 6: {
            eras.push_back(piece(b, b_start, b_end, a, b));
            const std::string a_name = a.get_name();
            const Color a_color = a.get_color();
            a.update_period(a_start, b_start);
            b.update(b_end, a_end, a_name, a_color);
            break;
        }
        default:
            break;
    }
}

}  // namespace

Eras::Eras(Clock now, std::vector<std::shared_ptr<Era>> eras)
    : now_(std::move(now)), eras_(std::move(eras)) {
    const Time current = now_();
    for (const auto& era : eras_) {
        if (era->ends_today() && era->get_start_time() > current) {
            era->set_ends_today(false);
        }
    }
}

std::vector<std::shared_ptr<Era>> Eras::get_all() const {
    EraList sorted = eras_;
    sort_by_start(sorted.begin(), sorted.end());
    return sorted;
}

std::vector<std::shared_ptr<Era>> Eras::get_all_periods() const {
    const Time current = now_();
    EraList pieces;
    for (const auto& era : get_all()) {
        auto copy = era->duplicate();
        if (copy->ends_today()) {
            copy->update_period(copy->get_start_time(), current);
        }
        if (copy->is_period()) {
            pieces.push_back(std::move(copy));
        }
    }
    // Every cut takes the overlap of a and b out of the summed lengths, and every end point
    // is one of the eras' own, so the walk ends. The eras before a form a chain that ends
    // where a starts, and everything a cut changes or adds starts no earlier than a: they
    // keep their places, and walking again from the front would pass them unchanged, so the
    // walk goes on at a's place.
    std::size_t i = 0;
    while (i + 1 < pieces.size()) {
        Era& a = *pieces[i];
        Era& b = *pieces[i + 1];
        const int code = a.overlapping(b);
        if (code == 0) {
            ++i;
            continue;
        }
        cut(pieces, a, b, code);
        sort_by_start(pieces.begin() + static_cast<std::ptrdiff_t>(i), pieces.end());
    }
    return pieces;
}

}  // namespace chronark
