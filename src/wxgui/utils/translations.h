#pragma once

#include <filesystem>
#include <string_view>

namespace chronark {

// Installs the program's message catalogues: the toolkit's translations look for the domain
// "chronark" under `folder` (one folder per language, LC_MESSAGES/chronark.mo in each), in
// the given language or, when none is given, the user's, and `tr` answers through them.
// Answers whether a catalogue was found. Without one (no folder, no catalogue for the
// language, a damaged file) every text stays as written and nothing fails.
bool install_translations(const std::filesystem::path& folder, std::string_view language = {});

// Takes the catalogues away again: texts come back as written.
void remove_translations();

}  // namespace chronark
