#include "wxgui/utils/wxlocale.h"

#include <wx/translation.h>

namespace chronark {

std::unique_ptr<wxLocale> set_wx_locale(const std::filesystem::path& locale_dir) {
    auto locale = std::make_unique<wxLocale>();
    locale->Init(wxLANGUAGE_DEFAULT, wxLOCALE_DONT_LOAD_DEFAULT);
    wxLocale::AddCatalogLookupPathPrefix(wxString(locale_dir.c_str(), *wxConvFileName));
    // The toolkit's catalogue carries its version in its name on some systems
    // ("wxstd-3.2"); the standard-catalogue call knows the names.
    if (wxTranslations* translations = wxTranslations::Get()) {
        translations->AddStdCatalog();
    }
    return locale;
}

}  // namespace chronark
