/*
 * Opens an address through a replaceable launcher, after a question when opens_without_asking does
 * not accept it. Opening and replacing share one function-local static, so a launcher once set
 * serves the calls that follow.
 */
#include "wxgui/utils/browser.h"

#include "components/propertyeditors/hyperlinks.h"
#include "general/translation.h"
#include "wxgui/utils/messages.h"

#include <wx/utils.h>

namespace chronark {
namespace {

bool launch_with_toolkit(const std::string& address) {
    return wxLaunchDefaultBrowser(wxString::FromUTF8(address));
}

BrowserLauncher& launcher() {
    static BrowserLauncher installed = launch_with_toolkit;
    return installed;
}

}  // namespace

bool open_address_in_browser(const std::string& address, wxWindow* parent) {
    // The question is put only when the first test fails, and a No returns before the launcher is
    // called.
    if (!opens_without_asking(address) &&
        !get_user_ack(fill(tr("This address does not start with http, https, ftp or mailto. "
                              "Open it anyway?\n\n%s"),
                           {address}),
                      parent)) {
        return false;
    }
    return launcher()(address);
}

BrowserLauncher set_browser_launcher(BrowserLauncher replacement) {
    BrowserLauncher previous = std::move(launcher());
    launcher() = std::move(replacement);
    return previous;
}

}  // namespace chronark
