#pragma once

#include "dataimport/icsoptions.h"
#include "wxgui/framework/dialog.h"

namespace chronark {

// "Options for ICS import": three check boxes that steer how calendar entries become
// events, all unchecked at first.
class ImportIcsDialog : public Dialog {
  public:
    explicit ImportIcsDialog(wxWindow* parent = nullptr);

    bool get_import_location() const;
    bool get_trigger_as_start_time() const;
    bool get_trigger_as_alarm() const;

    static const char* const LAYOUT;
    static Variables layout_variables();

  private:
    // Nothing to do: the import reads the boxes once the dialog has closed.
    class NoOperations : public drassel::ControllerBase {};
    NoOperations controller_;
};

// Shows the dialog modally without parent and answers its boxes, however it was closed.
IcsImportOptions open_import_ics_dialog();

}  // namespace chronark
