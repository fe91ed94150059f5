#include "wxgui/components/propertyeditors/iconeditor.h"

#include "general/translation.h"
#include "wxgui/components/guard.h"
#include "wxgui/components/textctrl.h"
#include "wxgui/utils/bitmaps.h"
#include "wxgui/utils/messages.h"

#include <wx/filedlg.h>
#include <wx/gbsizer.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/stattext.h>

#include <new>
#include <string>

namespace chronark {

wxImage FileToBitmapConverter::scaled_image(const std::filesystem::path& path) {
    const ImageSize declared = check_icon_file(path);
    const auto not_an_image = [&] {
        return IconFileError(
            fill(tr("The file %s is not an image that can be used as an icon."), {path.string()}));
    };
    wxImage image;
    {
        const wxLogNull quiet;
        if (!image.LoadFile(wxString(path.c_str(), *wxConvFileName), wxBITMAP_TYPE_ANY) ||
            !image.IsOk()) {
            throw not_an_image();
        }
    }
    // The decoder must have read the image its header declared.
    if (image.GetWidth() != declared.width || image.GetHeight() != declared.height) {
        throw not_an_image();
    }
    const auto size = scaled_icon_size(declared);
    if (!size) {
        throw IconFileError(
            fill(tr("The image %s is too narrow to be used as an icon."), {path.string()}));
    }
    if (size != declared) {
        image.Rescale(size->width, size->height, wxIMAGE_QUALITY_HIGH);
    }
    return image;
}

Icon FileToBitmapConverter::convert_to_icon(const std::filesystem::path& path) {
    wxImage image;
    try {
        image = scaled_image(path);
    } catch (const std::bad_alloc&) {
        throw IconFileError(
            fill(tr("There is not enough memory to read the image %s."), {path.string()}));
    }
    wxMemoryOutputStream stream;
    const wxLogNull quiet;
    if (!image.SaveFile(stream, wxBITMAP_TYPE_PNG)) {
        throw IconFileError(fill(tr("Unable to convert the image %s."), {path.string()}));
    }
    std::vector<std::uint8_t> png(stream.GetSize());
    stream.CopyTo(png.data(), png.size());
    return Icon(std::move(png), image.GetWidth(), image.GetHeight());
}

std::optional<wxBitmap> FileToBitmapConverter::convert(const std::filesystem::path& path) {
    try {
        return wxBitmap(scaled_image(path));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

IconEditorGuiCreator::IconEditorGuiCreator(wxWindow* parent) : wxPanel(parent) {
    auto* sizer = new wxGridBagSizer(5, 5);
    auto* hint = new wxStaticText(
        this, wxID_ANY,
        wx_text(fill(tr("Images will be scaled to fit inside a %ix%i box."),
                     {std::to_string(ICON_MAX_SIZE.width), std::to_string(ICON_MAX_SIZE.height)})));
    open_ = new wxButton(this, wxID_OPEN);
    clear_ = new wxButton(this, wxID_CLEAR);
    preview_ = new wxStaticBitmap(this, wxID_ANY, wxBitmap(1, 1), wxDefaultPosition,
                                  wxSize(ICON_MAX_SIZE.width, ICON_MAX_SIZE.height));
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
        image = decode_icon_image(*icon_);
    }
    preview_->SetBitmap(image ? wxBitmap(*image) : wxBitmap(1, 1));
    Layout();
}

void IconEditor::take_file(const std::filesystem::path& path) {
    try {
        set_icon(FileToBitmapConverter::convert_to_icon(path));
    } catch (const IconFileError& error) {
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
