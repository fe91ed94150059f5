/*
 * Hands a component its attributes one by one and removes each as it is taken, so that what stays
 * in the map is what the component did not ask for. An absent attribute gives the fallback or an
 * empty list, while one of the wrong kind ends in a LayoutError through fail.
 */
#include "drassel/values.h"

#include "drassel/layouttree.h"
#include "utils/text.h"

namespace chronark::drassel {

std::string Attributes::take_text(std::string_view name, std::string_view fallback) {
    const auto found = values_.find(name);
    if (found == values_.end()) {
        return std::string(fallback);
    }
    const std::string* text = found->second.text();
    if (text == nullptr) {
        fail_kind(name, "a text");
    }
    // Copied before the erase, since the pointer refers into the entry being removed.
    std::string result = *text;
    values_.erase(found);
    return result;
}

bool Attributes::take_truth(std::string_view name, bool fallback) {
    const auto found = values_.find(name);
    if (found == values_.end()) {
        return fallback;
    }
    const bool* truth = found->second.truth();
    if (truth == nullptr) {
        fail_kind(name, "True or False");
    }
    const bool result = *truth;
    values_.erase(found);
    return result;
}

int Attributes::take_integer(std::string_view name, int fallback) {
    // Asked first so that an absent attribute gives the fallback number, while one that is present
    // but empty goes on to the parser.
    if (!has(name)) {
        return fallback;
    }
    const std::string text = take_text(name);
    const auto number = parse_int(text);
    if (!number) {
        fail("The attribute " + std::string(name) + " of " + tag_ + " is not a whole number: \"" +
             text + "\".");
    }
    return *number;
}

std::vector<std::string> Attributes::take_texts(std::string_view name) {
    const auto found = values_.find(name);
    if (found == values_.end()) {
        return {};
    }
    const auto* texts = found->second.texts();
    if (texts == nullptr) {
        fail_kind(name, "a list of texts");
    }
    std::vector<std::string> result = *texts;
    values_.erase(found);
    return result;
}

// Meaningful only after the component has taken its attributes; the names come out in the map's
// sorted order.
std::vector<std::string> Attributes::untaken() const {
    std::vector<std::string> names;
    for (const auto& entry : values_) {
        names.push_back(entry.first);
    }
    return names;
}

void Attributes::fail(const std::string& message) const {
    throw LayoutError(message + "\nIn the layout: " + quote_layout(layout_));
}

void Attributes::fail_kind(std::string_view name, std::string_view kind) const {
    fail("The attribute " + std::string(name) + " of " + tag_ + " must be " + std::string(kind) +
         ".");
}

}  // namespace chronark::drassel
