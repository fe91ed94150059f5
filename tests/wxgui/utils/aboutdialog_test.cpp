#include "wxgui/utils/aboutdialog.h"

#include "meta/version.h"

#include <gtest/gtest.h>

namespace chronark {
namespace {

TEST(AboutDialogTest, NamesTheProgramItsVersionDescriptionAndWebSite) {
    Credits credits;
    credits.website = "https://chronark.example/";
    credits.developers = {"Ada"};
    credits.rights = "(C) The authors";
    const wxAboutDialogInfo info = about_dialog_info(credits);
    EXPECT_EQ(info.GetName(), "Chronark");
    EXPECT_EQ(info.GetVersion(), wxString::FromUTF8(get_full_version()));
    EXPECT_EQ(info.GetDescription(),
              "Chronark is a free, cross-platform application for displaying and navigating "
              "events on a chronark.");
    EXPECT_EQ(info.GetWebSiteURL(), "https://chronark.example/");
    EXPECT_EQ(info.GetWebSiteDescription(), "Chronark Website");
    EXPECT_EQ(info.GetCopyright(), "(C) The authors");
    ASSERT_EQ(info.GetDevelopers().size(), 1u);
    // The label is part of the entry itself: "Ada" becomes "Developers: Ada".
    EXPECT_EQ(info.GetDevelopers()[0], "Developers: Ada");
    EXPECT_FALSE(about_dialog_info(Credits{}).HasWebSite());
}

}  // namespace
}  // namespace chronark
