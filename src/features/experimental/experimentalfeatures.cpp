/*
 * Holds the experimental switches as process-wide objects and moves their states to and from the
 * settings string. Writing joins the items of the features in their fixed order; reading splits
 * the text again and sets each feature by name. ExperimentalFeatures has no state of its own,
 * which is why its setters can be const.
 */
#include "features/experimental/experimentalfeatures.h"

#include "general/translation.h"
#include "utils/text.h"

#include <algorithm>

namespace chronark {

// Created at the first call and shared from then on. The first two texts are only marked for
// translation here and translated when shown; the last stays untranslated, so saved settings do
// not depend on the language.
ExperimentalFeature& EXTENDED_CONTAINER_HEIGHT() {
    static ExperimentalFeature feature(
        tr_noop("Extend Container height"),
        tr_noop("Containers are drawn taller so that their name is visible."),
        "Extend Container height");
    return feature;
}

ExperimentalFeature& EXTENDED_CONTAINER_STRATEGY() {
    static ExperimentalFeature feature(
        tr_noop("Use extended Container strategy"),
        tr_noop(
            "Events in a container may overlap, and the container grows downwards to show them."),
        "Use extended Container strategy");
    return feature;
}

ExperimentalFeature& EXTENDED_VERTICAL_SCROLL_STRATEGY() {
    static ExperimentalFeature feature(
        tr_noop("Use extended vertical scroll strategy"),
        tr_noop("Point events can be scrolled upwards beyond the usual limit."),
        "Use extended vertical scroll strategy");
    return feature;
}

std::array<ExperimentalFeature*, 3> ExperimentalFeatures::get_all_features() const {
    return {&EXTENDED_CONTAINER_HEIGHT(), &EXTENDED_CONTAINER_STRATEGY(),
            &EXTENDED_VERTICAL_SCROLL_STRATEGY()};
}

std::string ExperimentalFeatures::to_config_string() const {
    std::string text;
    for (const auto* feature : get_all_features()) {
        text += feature->get_config();
    }
    return text;
}

void ExperimentalFeatures::set_active_state_on_all_features_from_config_string(
    std::string_view text) const {
    for (const auto piece : split(text, ';')) {
        const auto parts = split(piece, '=');
        if (parts.size() == 2) {
            // Only the exact text "True" switches on: "Use extended Container strategy = True"
            // does so after trimming, whereas "true" or "1" switches the feature off.
            set_active_state_on_feature_by_name(trim(parts[0]), trim(parts[1]) == "True");
        }
    }
}

void ExperimentalFeatures::set_active_state_on_feature_by_name(std::string_view name,
                                                               bool on) const {
    const auto features = get_all_features();
    const auto found = std::find_if(features.begin(), features.end(), [name](const auto* f) {
        // The display name is translated at this moment, so which texts match here can vary with
        // the language in use.
        return f->config_name() == name || f->display_name() == name;
    });
    if (found != features.end()) {
        (*found)->set_active(on);
    }
}

}  // namespace chronark
