#pragma once

#include "frames/mainframe/lockhandler.h"

#include <exception>
#include <memory>
#include <string>

namespace chronark {

class MemoryDB;
class ViewProperties;

// Where the main window stands and how big it is.
struct WindowGeometry {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    bool maximized = false;
};

// What the main window's controller needs of the window: the view half of the pair. The
// main frame implements it; tests use a mock.
class MainFrameView : public LockWarnings {
  public:
    // The document (or none) becomes the shown one: the menus learn it and the main panel
    // shows it, or the welcome panel for none.
    virtual void DisplayChronark(const std::shared_ptr<MemoryDB>& document) = 0;
    // The third status field.
    virtual void DisplayReadonly(const std::string& text) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void UpdateOpenRecentSubmenu() = 0;
    virtual void UpdateNavigationMenuItems() = 0;
    virtual void EnableDisableMenus() = 0;
    virtual void RedrawCanvas() = 0;
    // The canvas's view state, whose displayed period and categories a document keeps.
    virtual ViewProperties& GetViewProperties() = 0;
    virtual WindowGeometry GetWindowGeometry() const = 0;
    // The document panel's remembered sidebar width.
    virtual int GetSidebarWidth() const = 0;
    // Destroys the window, which ends the event loop.
    virtual void DestroyFrame() = 0;

    // A box titled "Question" with Yes and No, No preselected; true for Yes.
    virtual bool AskYesNo(const std::string& question) = 0;
    // The box titled "Error" with OK, or with Yes and No; true for Yes (and for OK).
    virtual bool DisplayErrorMessage(const std::string& message, bool yes_no) = 0;
    // The window "Error information" with where the error came from.
    virtual void DisplayErrorInformation(const std::exception_ptr& error) = 0;
};

}  // namespace chronark
