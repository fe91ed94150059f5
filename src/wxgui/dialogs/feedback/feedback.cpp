/*
 * Joins the information line, the subject and the body with blank lines into one text and shows it
 * modally.
 */
#include "wxgui/dialogs/feedback/feedback.h"

#include "general/translation.h"
#include "wxgui/dialogs/feedback/textdisplay.h"

namespace chronark {

void show_feedback_dialog(const std::string& info, const std::string& subject,
                          const std::string& body, wxWindow* parent) {
    show_text_display(tr("Feedback"), info + "\n\n" + subject + "\n\n" + body, parent);
}

}  // namespace chronark
