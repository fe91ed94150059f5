#include "calendar/generic/timepicker/periodpicker.h"

#include "general/translation.h"
#include "wxgui/components/guard.h"
#include "wxgui/components/pickerregistry.h"
#include "wxgui/components/textctrl.h"

#include <wx/sizer.h>

namespace chronark {

PeriodPicker::PeriodPicker(wxWindow* parent, const TimeType& time_type, const Config* config,
                           bool with_time_box)
    : PeriodPickerWindow(parent) {
    const TimePickerOptions options{config, true, {}};
    start_time_ = create_time_picker(this, time_type, options);
    to_label_ = new wxStaticText(this, wxID_ANY, wx_text(tr("to")));
    end_time_ = create_time_picker(this, time_type, options);
    period_checkbox_ = new wxCheckBox(this, wxID_ANY, wx_text(tr("Period")));
    period_checkbox_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        run_guarded([&] { SetShowPeriod(event.IsChecked()); });
    });
    if (with_time_box) {
        show_time_checkbox_ = new wxCheckBox(this, wxID_ANY, wx_text(tr("Show time")));
        show_time_checkbox_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
            run_guarded([&] { SetShowTime(event.IsChecked()); });
        });
    }

    auto* times = new wxBoxSizer(wxHORIZONTAL);
    times->Add(start_time_, 0, wxEXPAND);
    times->AddSpacer(6);
    times->Add(to_label_, 0, wxALIGN_CENTER_VERTICAL);
    times->AddSpacer(6);
    times->Add(end_time_, 0, wxEXPAND);
    auto* boxes = new wxBoxSizer(wxHORIZONTAL);
    boxes->Add(period_checkbox_, 0, wxEXPAND);
    if (show_time_checkbox_ != nullptr) {
        boxes->Add(show_time_checkbox_, 0, wxEXPAND);
    }
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(times, 0, wxEXPAND);
    sizer->AddSpacer(6);
    sizer->Add(boxes, 0, wxEXPAND);
    SetSizerAndFit(sizer);
}

std::optional<Time> PeriodPicker::GetStartValue() const {
    return start_time_->get_value();
}

void PeriodPicker::SetStartValue(const std::optional<Time>& time) {
    start_time_->set_value(time);
}

std::optional<Time> PeriodPicker::GetEndValue() const {
    return end_time_->get_value();
}

void PeriodPicker::SetEndValue(const std::optional<Time>& time) {
    end_time_->set_value(time);
}

bool PeriodPicker::GetShowPeriod() const {
    return period_checkbox_->GetValue();
}

void PeriodPicker::SetShowPeriod(bool show) {
    period_checkbox_->SetValue(show);
    to_label_->Show(show);
    end_time_->Show(show);
    relayout();
}

bool PeriodPicker::GetShowTime() const {
    return show_time_checkbox_ != nullptr && show_time_checkbox_->GetValue();
}

void PeriodPicker::SetShowTime(bool show) {
    if (show_time_checkbox_ == nullptr) {
        return;
    }
    show_time_checkbox_->SetValue(show);
    start_time_->show_time(show);
    end_time_->show_time(show);
    relayout();
}

void PeriodPicker::DisableTime() {
    SetShowTime(false);
    if (show_time_checkbox_ != nullptr) {
        show_time_checkbox_->Disable();
    }
}

void PeriodPicker::relayout() {
    Layout();
    GetSizer()->SetSizeHints(this);
    if (GetParent() != nullptr) {
        GetParent()->Layout();
    }
}

}  // namespace chronark
