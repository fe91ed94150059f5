#pragma once

#include <functional>
#include <string>

class wxWindow;

namespace chronark {

// Hands an address to the user's web browser through the toolkit's launcher, never a
// shell. http, https, ftp and mailto addresses open at once; any other address only after
// the user has said yes to it, shown whole. Answers whether the browser got it.
bool open_address_in_browser(const std::string& address, wxWindow* parent = nullptr);

// What hands an address to the browser: the toolkit's launcher unless a test replaced it.
using BrowserLauncher = std::function<bool(const std::string& address)>;
// Installs a launcher and answers the one it replaced.
BrowserLauncher set_browser_launcher(BrowserLauncher launcher);

}  // namespace chronark
