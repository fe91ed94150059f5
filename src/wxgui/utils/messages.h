#pragma once

#include <wx/window.h>

#include <string>

namespace chronark {

// The modal message boxes of the program. The texts given are shown as they are (callers
// translate them); the titles are translated when the box is made. No parent means a
// top-level box.

// "Error": OK, or Yes and No when yesno is set; answers the toolkit's code of the button
// pressed (wxID_OK, wxID_YES, wxID_NO).
int display_error_message(const std::string& message, wxWindow* parent = nullptr,
                          bool yesno = false);
// "Warning", OK.
void display_warning_message(const std::string& message, wxWindow* parent = nullptr);
// The caption as title, OK.
void display_information_message(const std::string& caption, const std::string& message,
                                 wxWindow* parent = nullptr);
// "Question", Yes and No with No preselected, centred: true when Yes was pressed.
bool get_user_ack(const std::string& question, wxWindow* parent = nullptr);
// The same box; answers wxID_YES or wxID_NO.
int _ask_question(const std::string& question, wxWindow* parent = nullptr);

}  // namespace chronark
