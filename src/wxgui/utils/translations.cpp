/*
 * Connects the program's text lookup to the toolkit's translations. install_translations builds a
 * translations object with a FolderLoader, loads the catalogue, makes the object current and sets
 * translated as the translator. From then on each lookup asks the current object and falls back to
 * the text itself. remove_translations undoes both global settings.
 */
#include "wxgui/utils/translations.h"

#include "general/translation.h"

#include <wx/arrstr.h>
#include <wx/translation.h>

#include <string>
#include <system_error>

namespace chronark {
namespace {

const wxString CATALOGUE_DOMAIN = "chronark";

// Finds the program's catalogue in one folder only, so that which file is read never
// depends on other folders; the toolkit's own catalogues are looked up where it keeps them.
class FolderLoader : public wxTranslationsLoader {
  public:
    explicit FolderLoader(std::filesystem::path folder) : folder_(std::move(folder)) {}

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& language) override {
        // Other domains, such as the toolkit's own, go to the standard file loader.
        if (domain != CATALOGUE_DOMAIN) {
            return toolkit_.LoadCatalog(domain, language);
        }
        const auto path = catalogue_path(language);
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) {
            return nullptr;
        }
        return wxMsgCatalog::CreateFromFile(wxString(path.c_str(), *wxConvFileName), domain);
    }

    wxArrayString GetAvailableTranslations(const wxString& domain) const override {
        if (domain != CATALOGUE_DOMAIN) {
            return toolkit_.GetAvailableTranslations(domain);
        }
        wxArrayString languages;
        std::error_code error;
        // A folder that cannot be opened yields the end iterator, so the list is empty. An entry
        // "de" counts as a language only if de/LC_MESSAGES/chronark.mo exists below the folder.
        for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
            const wxString language = wxString::FromUTF8(entry.path().filename().string());
            if (std::filesystem::is_regular_file(catalogue_path(language), error)) {
                languages.Add(language);
            }
        }
        return languages;
    }

  private:
    std::filesystem::path catalogue_path(const wxString& language) const {
        return folder_ / std::string(language.utf8_str()) / "LC_MESSAGES" /
               (std::string(CATALOGUE_DOMAIN.utf8_str()) + ".mo");
    }

    std::filesystem::path folder_;
    wxFileTranslationsLoader toolkit_;
};

std::string translated(std::string_view text) {
    const wxTranslations* translations = wxTranslations::Get();
    if (translations == nullptr) {
        return std::string(text);
    }
    const wxString* found = translations->GetTranslatedString(
        wxString::FromUTF8(text.data(), text.size()), CATALOGUE_DOMAIN);
    // A found text belongs to the catalogue, so it is copied out; null means the catalogue has no
    // entry for it.
    return found == nullptr ? std::string(text) : std::string(found->utf8_str());
}

}  // namespace

bool install_translations(const std::filesystem::path& folder, std::string_view language) {
    // The toolkit's locale, made later, keeps the translations object that is already
    // there and adds its own catalogue to it.
    auto* translations = new wxTranslations();
    // The translations object takes ownership of the loader, so neither is deleted here.
    translations->SetLoader(new FolderLoader(folder));
    if (!language.empty()) {
        translations->SetLanguage(wxString::FromUTF8(language.data(), language.size()));
    }
    // AddCatalog also answers true when the user's language needs no catalogue, so IsLoaded is
    // asked whether one was really read.
    const bool found =
        translations->AddCatalog(CATALOGUE_DOMAIN) && translations->IsLoaded(CATALOGUE_DOMAIN);
    // Set takes ownership and deletes the object that was current before, if the toolkit owned it.
    wxTranslations::Set(translations);
    set_translator(translated);
    return found;
}

void remove_translations() {
    set_translator(nullptr);
    wxTranslations::Set(nullptr);
}

}  // namespace chronark
