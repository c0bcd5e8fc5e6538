#include "framework/docview/CWinApp.h"
#include <gtest/gtest.h>

namespace {

// No program strings are registered in this test program, so string 57344 is missing.
TEST(AppTitleTest, WithoutATitleStringTheExecutableTitleServes) {
    CWinApp app;
    app.SetProgramFile("/usr/local/games/some-game.bin", {"a", "b"});
    EXPECT_EQ(app.m_strExeName, "some-game");
    EXPECT_EQ(app.m_strAppName, "some-game");
    EXPECT_EQ(app.m_arguments, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_TRUE(app.InitInstance()) << "a program that adds nothing runs";
}

TEST(AppTitleTest, ANameGivenByTheProgramWins) {
    CWinApp app("Given");
    app.SetProgramFile("/usr/bin/other", {});
    EXPECT_EQ(app.m_strAppName, "Given");
}

// A program may make its application object again (each test does): once one has gone,
// nothing finds it, nor its main window, and the next is the one found.
TEST(AppTitleTest, TheApplicationObjectIsFoundWhileItLivesOnly) {
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(AfxGetApp(), nullptr) << i;
        {
            CWinApp app;
            EXPECT_EQ(AfxGetApp(), &app) << i;
        }
        EXPECT_EQ(AfxGetApp(), nullptr) << i;
        EXPECT_EQ(AfxGetMainWnd(), nullptr) << i;
    }
}

} // namespace
