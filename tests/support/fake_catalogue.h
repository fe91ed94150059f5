#pragma once

#include "general/translation.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

namespace chronark::testing {

// Installs a message catalogue of the given translations for the lifetime of the object;
// texts not in it come back unchanged. Removes the translator again on destruction.
class FakeCatalogue {
  public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    explicit FakeCatalogue(Entries entries) {
        set_translator([entries = std::move(entries)](std::string_view text) {
            const auto found = entries.find(text);
            return found == entries.end() ? std::string(text) : found->second;
        });
    }
    explicit FakeCatalogue(
        std::initializer_list<std::pair<const std::string, std::string>> translations)
        : FakeCatalogue(Entries(translations)) {}
    ~FakeCatalogue() { set_translator(nullptr); }
    FakeCatalogue(const FakeCatalogue&) = delete;
    FakeCatalogue& operator=(const FakeCatalogue&) = delete;
};

}  // namespace chronark::testing
