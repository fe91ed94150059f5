/*
 * Reads an image file into an icon, keeps that icon and mirrors it in a preview. A path picked in
 * on_open goes to take_file, which converts it and passes the result to set_icon; set_data and
 * clear_data end there too, so icon_ and the preview change together. get_data answers from icon_
 * alone and never looks at the preview.
 */
#include "wxgui/components/propertyeditors/iconeditor.h"

#include "general/errors.h"
#include "general/translation.h"
#include "wxgui/components/guard.h"
#include "wxgui/components/textctrl.h"
#include "wxgui/utils/bitmaps.h"
#include "wxgui/utils/iconfile.h"
#include "wxgui/utils/messages.h"

#include <wx/filedlg.h>
#include <wx/gbsizer.h>
#include <wx/stattext.h>

#include <new>
#include <string>

namespace chronark {

Icon FileToBitmapConverter::convert_to_icon(const std::filesystem::path& path) {
    try {
        return read_icon_file(path);
    } catch (const std::bad_alloc&) {
        // Running out of memory becomes a ValueError here because that is the type take_file
        // catches and shows. Other exceptions of read_icon_file leave unchanged.
        throw ValueError(fill(tr("There is not enough memory to read the image %s."),
                              {path.filename().string()}));
    }
}

std::optional<wxBitmap> FileToBitmapConverter::convert(const std::filesystem::path& path) {
    try {
        if (const auto image = decode_icon_image(read_icon_file(path))) {
            return wxBitmap(*image);
        }
    } catch (const std::exception&) {
    }
    // Reached both when decoding yields no image and after a caught exception, so the caller
    // cannot tell the two apart.
    return std::nullopt;
}

IconEditorGuiCreator::IconEditorGuiCreator(wxWindow* parent) : wxPanel(parent) {
    auto* sizer = new wxGridBagSizer(5, 5);
    auto* hint = new wxStaticText(
        this, wxID_ANY,
        wx_text(fill(tr("Images will be scaled to fit inside a %ix%i box."),
                     {std::to_string(ICON_MAX_SIZE.width), std::to_string(ICON_MAX_SIZE.height)})));
    open_ = new wxButton(this, wxID_OPEN);
    clear_ = new wxButton(this, wxID_CLEAR);
    // The bitmap starts as a 1 by 1 placeholder, but the control gets the full box size, so the
    // page is laid out with room for the largest icon.
    preview_ = new wxStaticBitmap(
        this, wxID_ANY, wxBitmap(1, 1), wxDefaultPosition,
        wxSize(static_cast<int>(ICON_MAX_SIZE.width), static_cast<int>(ICON_MAX_SIZE.height)));
    open_->SetName("open");
    clear_->SetName("clear");
    sizer->Add(hint, wxGBPosition(0, 0), wxGBSpan(1, 2));
    sizer->Add(open_, wxGBPosition(1, 0), wxGBSpan(1, 1));
    sizer->Add(clear_, wxGBPosition(1, 1), wxGBSpan(1, 1));
    sizer->Add(preview_, wxGBPosition(0, 2), wxGBSpan(2, 1));
    SetSizerAndFit(sizer);
}

IconEditor::IconEditor(wxWindow* parent, const EditorFields& editor)
    : IconEditorGuiCreator(parent), BaseEditor(editor) {
    open_->Bind(wxEVT_BUTTON, &IconEditor::on_open, this);
    clear_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { run_guarded([&] { clear_data(); }); });
}

EventData IconEditor::get_data() {
    if (!icon_) {
        return {};
    }
    return *icon_;
}

// A value that holds no Icon leaves the current icon and preview as they are; removing the icon
// takes clear_data.
void IconEditor::set_data(const EventData& value) {
    if (const auto* icon = std::get_if<Icon>(&value)) {
        set_icon(*icon);
    }
}

void IconEditor::clear_data() {
    set_icon(std::nullopt);
}

void IconEditor::set_icon(const std::optional<Icon>& icon) {
    icon_ = icon;
    std::optional<wxImage> image;
    if (icon_) {
        // Decoding can give nothing even though icon_ is set. The preview then falls back to the
        // placeholder while get_data still returns the icon.
        image = decode_icon_image(*icon_);
    }
    preview_->SetBitmap(image ? wxBitmap(*image) : wxBitmap(1, 1));
    Layout();
}

void IconEditor::take_file(const std::filesystem::path& path) {
    try {
        set_icon(FileToBitmapConverter::convert_to_icon(path));
    } catch (const ValueError& error) {
        // A failed file also drops the icon held before, and does so ahead of the message, so the
        // preview is already empty behind the box. Focus then goes to Open for another try.
        set_icon(std::nullopt);
        display_error_message(error.what(), this);
        open_->SetFocus();
    }
}

void IconEditor::on_open(wxCommandEvent&) {
    run_guarded([&] {
        wxFileDialog dialog(this, wx_text(tr("Select Icon")), wxEmptyString, wxEmptyString, "*",
                            wxFD_OPEN);
        if (dialog.ShowModal() == wxID_OK) {
            take_file(std::filesystem::path(dialog.GetPath().fn_str().data()));
        }
    });
}

}  // namespace chronark
