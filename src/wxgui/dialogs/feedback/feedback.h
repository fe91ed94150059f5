#pragma once

#include <wx/window.h>

#include <string>

namespace chronark {

// Shows the feedback texts modally: the information line, the subject and the body, in
// the text display, from which they can be copied. Without an owner window when parent is
// null.
void show_feedback_dialog(const std::string& info, const std::string& subject,
                          const std::string& body, wxWindow* parent = nullptr);

}  // namespace chronark
