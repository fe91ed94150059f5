/*
 * Finds the catalogue file, loads it into a wxTranslations object of its own and wraps that object
 * in the translator function. The function holds it by shared pointer, which keeps the catalogue
 * alive after the installation returns. The translator is set last, so a false answer leaves the
 * one in use untouched.
 */
#include "wxgui/setup/translations.h"

#include "general/translation.h"

#include <wx/arrstr.h>
#include <wx/translation.h>

#include <memory>

namespace chronark {
namespace {

constexpr const char* DOMAIN = "chronark";

// Loads the one catalogue file that was chosen, whatever language the toolkit asks for.
class ChosenCatalogueLoader : public wxTranslationsLoader {
  public:
    explicit ChosenCatalogueLoader(std::filesystem::path path) : path_(std::move(path)) {}

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& /*language*/) override {
        return wxMsgCatalog::CreateFromFile(wxString(path_.c_str(), *wxConvFileName), domain);
    }
    wxArrayString GetAvailableTranslations(const wxString& /*domain*/) const override { return {}; }

  private:
    std::filesystem::path path_;
};

}  // namespace

bool install_translations(const std::filesystem::path& folder,
                          const EnvironmentLookup& environment) {
    const auto path = find_catalogue(folder, DOMAIN, catalogue_languages(environment));
    if (!path) {
        return false;
    }
    // The program's own catalogue, apart from the toolkit's, which the locale loads.
    auto translations = std::make_shared<wxTranslations>();
    // The translations object takes ownership of the loader and deletes it.
    translations->SetLoader(new ChosenCatalogueLoader(*path));
    // The language is the name of the folder two levels above the file: a path ending in
    // sv/LC_MESSAGES/chronark.mo gives sv.
    translations->SetLanguage(path->parent_path().parent_path().filename().string());
    if (!translations->AddCatalog(DOMAIN) || !translations->IsLoaded(DOMAIN)) {
        return false;
    }
    set_translator([translations](std::string_view text) {
        const wxString* translated =
            translations->GetTranslatedString(wxString::FromUTF8(text.data(), text.size()), DOMAIN);
        // A text without a translation gives null and comes back unchanged.
        return translated != nullptr ? translated->utf8_string() : std::string(text);
    });
    return true;
}

}  // namespace chronark
