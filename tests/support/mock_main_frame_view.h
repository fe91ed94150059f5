/*
 * Stands in for the main window, so that a test can check the messages, title, menu updates and
 * document display requested of it, and can script the answers to questions.
 */
#pragma once

#include "frames/mainframe/mainframeview.h"

#include <gmock/gmock.h>

namespace chronark::testing {

class MockMainFrameView : public MainFrameView {
  public:
    MOCK_METHOD(void, DisplayWarningMessage, (const std::string& text), (override));
    MOCK_METHOD(void, DisplayUnownedWarning, (const std::string& text), (override));
    MOCK_METHOD(void, DisplayChronark, (const std::shared_ptr<MemoryDB>& document), (override));
    MOCK_METHOD(void, DisplayReadonly, (const std::string& text), (override));
    MOCK_METHOD(void, SetTitle, (const std::string& title), (override));
    MOCK_METHOD(void, UpdateOpenRecentSubmenu, (), (override));
    MOCK_METHOD(void, UpdateNavigationMenuItems, (), (override));
    MOCK_METHOD(void, EnableDisableMenus, (), (override));
    MOCK_METHOD(void, RedrawCanvas, (), (override));
    // gMock has no default for a reference, so a test that reaches this call must set an action
    // such as ReturnRef, with an object that outlives the mock's use.
    MOCK_METHOD(ViewProperties&, GetViewProperties, (), (override));
    MOCK_METHOD(WindowGeometry, GetWindowGeometry, (), (const, override));
    MOCK_METHOD(int, GetSidebarWidth, (), (const, override));
    MOCK_METHOD(void, DestroyFrame, (), (override));
    MOCK_METHOD(bool, AskYesNo, (const std::string& question), (override));
    // Answers false unless configured, as does AskYesNo.
    MOCK_METHOD(bool, DisplayErrorMessage, (const std::string& message, bool yes_no), (override));
    MOCK_METHOD(void, DisplayErrorInformation, (const std::exception_ptr& error), (override));
};

}  // namespace chronark::testing
