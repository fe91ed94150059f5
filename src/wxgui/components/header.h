#pragma once

#include <wx/stattext.h>

#include <string>

namespace chronark {

// A bold label above a group of controls.
class Header : public wxStaticText {
  public:
    Header(wxWindow* parent, const std::string& label, const wxSize& size = wxDefaultSize,
           long style = 0);
};

}  // namespace chronark
