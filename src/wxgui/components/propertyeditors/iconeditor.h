#pragma once

#include "canvas/data/icon.h"
#include "components/propertyeditors/iconsize.h"
#include "wxgui/components/propertyeditors/baseeditor.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/statbmp.h>

#include <filesystem>
#include <optional>

namespace chronark {

// Turns an image file into an event's icon, scaled into the 128 by 128 box. The file is
// untrusted: its header's size is checked before anything decodes it.
class FileToBitmapConverter {
  public:
    static constexpr ImageSize MAX_SIZE = ICON_MAX_SIZE;

    // The icon, or ValueError saying why the file gives none.
    static Icon convert_to_icon(const std::filesystem::path& path);
    // The scaled bitmap, or none when the file gives no icon. Never raises.
    static std::optional<wxBitmap> convert(const std::filesystem::path& path);
};

// The icon page's controls: the hint, Open, Clear and the preview.
class IconEditorGuiCreator : public wxPanel {
  public:
    explicit IconEditorGuiCreator(wxWindow* parent);

  protected:
    wxButton* open_;
    wxButton* clear_;
    wxStaticBitmap* preview_;
};

// The page of the icon: none, or an icon of at most 128 by 128 pixels.
class IconEditor : public IconEditorGuiCreator, public BaseEditor {
  public:
    IconEditor(wxWindow* parent, const EditorFields& editor);

    EventData get_data() override;
    void set_data(const EventData& value) override;
    void clear_data() override;
    wxWindow& focus_window() override { return *open_; }

    // What Open does once the user has chosen a file: the file's icon, or none and the
    // error box saying why.
    void take_file(const std::filesystem::path& path);

  private:
    void set_icon(const std::optional<Icon>& icon);
    void on_open(wxCommandEvent& event);

    std::optional<Icon> icon_;
};

}  // namespace chronark
