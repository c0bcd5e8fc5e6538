#include "framework/CDocTemplate.h"
#include "framework/CFrameWnd.h"
#include "tests/support/GameWindow.h"
#include "tests/support/RecordingPlatform.h"
#include <QApplication>
#include <QMainWindow>
#include <gtest/gtest.h>

namespace {

TEST(StartupTest, OneWindowCaptionedMorliskHoldsTheFirstDeal) {
    GameWindow game;
    EXPECT_EQ(game.m_app.m_strAppName, "Morlisk");
    EXPECT_EQ(game.m_app.m_strExeName, "morlisk");
    ASSERT_NE(game.Frame(), nullptr);
    EXPECT_EQ(game.Frame()->GetWindowText(), "Morlisk");
    EXPECT_FALSE(game.Frame()->GetStyle() & FWS_ADDTOTITLE);
    EXPECT_TRUE(game.FrameWidget()->isVisible());
    EXPECT_EQ(game.Numbers(),
              (std::array<int, 16>{14, 7, 10, 12, 2, 11, 13, 9, 3, 4, 0, 1, 8, 6, 5, 15}));
    EXPECT_EQ(game.Doc()->GetTitle(), "Untitled");
    EXPECT_FALSE(game.Doc()->IsModified());

    int nTopLevel = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        nTopLevel += widget->isVisible();
    EXPECT_EQ(nTopLevel, 1);
    EXPECT_TRUE(TestPlatform().m_boxCaptions.empty());
}

TEST(StartupTest, NewGameThroughTheApplicationDealsAgainInTheSameWindow) {
    GameWindow game;
    CBloqDoc* pDoc = game.Doc();
    CBloqView* pView = game.View();
    auto first = game.Numbers();
    ASSERT_TRUE(game.m_app.OnCmdMsg(ID_FILE_NEW, CN_COMMAND));
    EXPECT_EQ(game.Doc(), pDoc);
    EXPECT_EQ(game.View(), pView);
    EXPECT_NE(game.Numbers(), first);
    EXPECT_EQ(game.Frame()->GetWindowText(), "Morlisk");
}

TEST(StartupTest, ClosingTheWindowEndsTheGameWithCodeZeroAndNoQuestion) {
    GameWindow game;
    game.Press(CentreOf(11)); // a move first: still nothing to ask about
    game.Frame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(game.m_app.m_pMainWnd, nullptr);
    EXPECT_TRUE(TestPlatform().QuitPosted());
    EXPECT_EQ(TestPlatform().QuitCode(), 0);
    EXPECT_TRUE(TestPlatform().m_boxCaptions.empty());
    EXPECT_EQ(game.m_app.m_pDocManager->GetTemplate(0)->GetOnlyDocument(), nullptr);
}

} // namespace
