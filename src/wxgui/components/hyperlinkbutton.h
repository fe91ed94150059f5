#pragma once

#include <wx/hyperlink.h>
#include <wx/generic/hyperlink.h>

#include <string>

namespace chronark {

// A borderless link that looks the same after it was clicked; its owner handles the
// toolkit's hyperlink event. The toolkit's generic link: the native GTK one keeps the
// theme's colour for visited links.
class HyperlinkButton : public wxGenericHyperlinkCtrl {
  public:
    HyperlinkButton(wxWindow* parent, const std::string& label, const std::string& url = {});
};

}  // namespace chronark
