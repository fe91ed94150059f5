/*
 * Supplies the credits and turns them into display entries, where headings and line breaks are
 * part of the entry texts.
 */
#include "meta/credits.h"

#include "general/translation.h"

namespace chronark {

const Credits& product_credits() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const Credits credits = [] {
        Credits product;
        product.website = CHRONARK_WEBSITE;
        return product;
    }();
    return credits;
}

std::vector<std::string> developer_entries(const Credits& credits) {
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < credits.developers.size(); ++i) {
        const std::string& name = credits.developers[i];
        entries.push_back(i == 0 ? fill(tr("Developers: %s"), {name}) : name);
    }
    for (std::size_t i = 0; i < credits.contributors.size(); ++i) {
        const std::string& name = credits.contributors[i];
        // The line break stays outside the translated pattern and is there even when no developers
        // come before it.
        entries.push_back(i == 0 ? "\n" + fill(tr("Contributors: %s"), {name}) : name);
    }
    return entries;
}

std::vector<std::string> translator_entries(const Credits& credits) {
    std::vector<std::string> entries;
    for (const auto& [language, names] : credits.translators) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i > 0) {
                entries.push_back(names[i]);
                continue;
            }
            // Testing the entries, not the language's index, keeps a leading break away when
            // earlier languages have no names. Swedish with A and B, then German with C, gives
            // "Swedish: A", "B", "\nGerman: C".
            entries.push_back((entries.empty() ? "" : "\n") + language + ": " + names[i]);
        }
    }
    return entries;
}

}  // namespace chronark
