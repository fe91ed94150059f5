#pragma once

#include <string>
#include <utility>
#include <vector>

namespace chronark {

// The people and notices the About box names. They are product data: the product fills
// them in product_credits(); the web address is the build setting CHRONARK_WEBSITE.
struct Credits {
    std::string rights;
    std::string licence;
    std::string website;
    std::vector<std::string> developers;
    std::vector<std::string> contributors;
    // Languages in the order of the credits, each with its translators.
    std::vector<std::pair<std::string, std::vector<std::string>>> translators;
    std::vector<std::string> artists;
};

const Credits& product_credits();

// The About box's developer entries: the first begins with "Developers: ", the first
// contributor's with a line break and "Contributors: ".
std::vector<std::string> developer_entries(const Credits& credits);
// One entry per translator: the first of a language is "Language: name", further ones of
// that language stand alone, and each language after the first begins with a line break.
std::vector<std::string> translator_entries(const Credits& credits);

}  // namespace chronark
