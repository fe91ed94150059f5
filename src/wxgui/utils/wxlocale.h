#pragma once

#include <wx/intl.h>

#include <filesystem>
#include <memory>

namespace chronark {

// Makes the toolkit's locale for the user's default language, adds the program's catalogue
// folder (`LOCALE_DIR`) to the places where the toolkit looks for catalogues and loads the
// toolkit's own catalogue, so that stock buttons and dialogs speak the user's language.
// The main window keeps the locale for its whole life; the program's own texts go through
// the catalogues installed at start-up, not through it.
std::unique_ptr<wxLocale> set_wx_locale(const std::filesystem::path& locale_dir);

}  // namespace chronark
