/*
 * Assembles the date field, the optional calendar button and the time field into one picker and
 * serves as the view of its controller. A click on the button goes to the controller, which can
 * ask for the pop-up through PopupCalendar; dates chosen there return to the controller as
 * ToolkitDate values. The controller reads and writes both fields through the view methods, so the
 * fields hold the picker's value.
 */
#include "calendar/generic/timepicker/datetimepicker.h"

#include "calendar/generic/datetime.h"
#include "calendar/generic/timepicker/calendarpopup.h"
#include "config/dotfile.h"
#include "config/paths.h"
#include "wxgui/components/guard.h"
#include "wxgui/components/textctrl.h"
#include "wxgui/utils/bitmaps.h"
#include "wxgui/utils/messages.h"

#include <wx/sizer.h>

namespace chronark {

DateTimePicker::DateTimePicker(wxWindow* parent, const DateTimePickerBinding& binding,
                               const Config& config, bool show_time,
                               std::function<void()> on_change)
    : TimePickerWindow(parent),
      config_(config),
      use_calendar_popup_(binding.use_calendar_popup),
      time_type_(binding.make_time_type()) {
    // The date field gets a copy of on_change; the controller takes the original below, so the
    // move has to come last.
    date_picker_ = new DatePicker(this, DateModifier(*binding.make_time_type()),
                                  binding.make_formatter(config), on_change, binding.use_bc_button);
    time_picker_ = new TimeOfDayField(this, picker_uses_second(binding, config), {":", ":"},
                                      DateTime::is_valid_time);
    controller_ = std::make_unique<DateTimePickerController>(
        static_cast<DateTimePickerView&>(*this), time_type_->date_time_class(),
        [now_type = std::shared_ptr<TimeType>(binding.make_time_type())] {
            return now_type->now();
        },
        std::move(on_change));
    // The button and the sizer must exist before show_time fills the sizer.
    create_gui();
    this->show_time(show_time);
}

void DateTimePicker::create_gui() {
    if (use_calendar_popup_) {
        date_button_ = new wxBitmapButton(this, wxID_ANY,
                                          load_bitmap(resource_dir(ICONS_DIR) / "calendar.png"));
        date_button_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            run_guarded([this] { controller_->date_button_on_click(); });
        });
    }
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(sizer);
}

void DateTimePicker::show_time(bool show) {
    wxSizer* sizer = GetSizer();
    // Detaches the windows without deleting them, so that repeated calls can add the same ones
    // again in the right order.
    sizer->Clear(false);
    sizer->Add(date_picker_, 1, wxALIGN_CENTER_VERTICAL);
    if (date_button_ != nullptr) {
        sizer->Add(date_button_, 0, wxALIGN_CENTER_VERTICAL);
    }
    if (show) {
        sizer->Add(time_picker_, 0, wxALIGN_CENTER_VERTICAL);
        time_picker_->Show();
    } else {
        // Being hidden is also the state that IsTimeShown reports to the controller.
        time_picker_->Hide();
    }
    sizer->Fit(this);
    // The fitted size becomes the minimum, and the parent is laid out again because showing or
    // hiding the time changes the width.
    SetMinSize(GetSize());
    if (GetParent() != nullptr) {
        GetParent()->Layout();
    }
}

DateTuple DateTimePicker::Today() const {
    const wxDateTime today = wxDateTime::Today();
    // wxDateTime counts months from 0 and the tuple from 1: December is 11 there and 12 here.
    return {BigInt(today.GetYear()), static_cast<int>(today.GetMonth()) + 1, today.GetDay()};
}

bool DateTimePicker::PopupCalendar(const ToolkitDate& date) {
    if (!use_calendar_popup_ || date_button_ == nullptr) {
        return true;
    }
    // The weak reference turns null when a pop-up destroys itself, so this meets only a window
    // that still exists.
    if (calendar_popup_) {
        calendar_popup_->Destroy();
    }
    auto* popup = new CalendarPopup(this, date, config_, *time_type_);
    // Capturing the pop-up is sound because the calendar that holds this handler is its child and
    // goes with it.
    popup->calendar().Bind(wxEVT_CALENDAR_SEL_CHANGED, [this, popup](wxCalendarEvent&) {
        run_guarded(
            [&] { controller_->calendar_date_changed(toolkit_date(popup->calendar().GetDate())); });
    });
    popup->calendar().Bind(wxEVT_CALENDAR_DOUBLECLICKED, [this](wxCalendarEvent&) {
        run_guarded([this] { controller_->calendar_day_activated(); });
    });
    const wxPoint corner = date_button_->ClientToScreen(wxPoint(0, 0));
    // The height places the pop-up below the button, and the width of 0 keeps it level with the
    // button's left edge.
    popup->Position(corner, wxSize(0, date_button_->GetSize().GetHeight()));
    popup->Popup();
    calendar_popup_ = popup;
    return true;
}

void DateTimePicker::DisplayInformationMessage(const std::string& caption,
                                               const std::string& message) {
    display_information_message(caption, message, this);
}

void DateTimePicker::CloseCalendar() {
    time_picker_->SetFocus();
    // A click outside may already have closed and destroyed the pop-up.
    if (calendar_popup_) {
        calendar_popup_->close();
    }
}

}  // namespace chronark
