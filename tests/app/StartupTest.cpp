/*
 * Checks how the program starts, deals again and ends, and what it does when its view cannot be
 * made. Three tests work on a GameWindow, in which the program has already started; the last one
 * calls InitInstance itself, so it also sets up and clears away what it needs.
 */
#include "board/BloqRandom.h"
#include "framework/docview/CDocTemplate.h"
#include "framework/docview/CFrameWnd.h"
#include "framework/profile/CRecentFileList.h"
#include "tests/support/Boards.h"
#include "tests/support/GameWindow.h"
#include "tests/support/ModalBox.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/WindowCaption.h"
#include <QApplication>
#include <QMainWindow>
#include <gtest/gtest.h>

namespace {

TEST(StartupTest, OneWindowCaptionedMorliskHoldsTheFirstDeal) {
    GameWindow game;
    EXPECT_EQ(game.m_app.m_strAppName, "Morlisk");
    EXPECT_EQ(game.m_app.m_strExeName, "morlisk");
    ASSERT_NE(game.Frame(), nullptr);
    EXPECT_EQ(CaptionOf(*game.Frame()), "Morlisk");
    EXPECT_TRUE(game.FrameWidget()->isVisible());
    EXPECT_EQ(game.Numbers(), kFirstDeal);
    EXPECT_EQ(game.Doc()->GetTitle(), "Untitled");
    ASSERT_NE(game.m_app.m_pRecentFileList, nullptr);
    EXPECT_EQ(game.m_app.m_pRecentFileList->GetSize(), 4); // the File menu lists four games
    EXPECT_FALSE(game.Doc()->IsModified());

    int nTopLevel = 0;
    // isVisible() adds 0 or 1, so hidden top-level widgets do not count.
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
    EXPECT_EQ(CaptionOf(*game.Frame()), "Morlisk");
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

// Without its view the main window is not made: the program says so and does not start.
TEST(StartupTest, AViewThatCannotBeMadeStopsTheStart) {
    // The generator and the recording platform outlive a single test, so both are put in a known
    // state before the start.
    GetBloqRandom() = CBloqRandom();
    TestPlatform().Clear();
    TestPlatform().ForgetQuit();
    TestPlatform().m_bRefuseChildWindows = true;
    // These begin as the opposite of what is expected, so a start that never assigns them fails
    // the checks.
    BOOL bRuns = TRUE;
    bool bWindow = true;
    std::string box;
    CloseNextMessageBox([&](QMessageBox& b) { box = b.text().toStdString(); });
    {
        CBloqApp app;
        app.SetProgramFile("/usr/games/morlisk", {});
        bRuns = app.InitInstance();
        bWindow = app.m_pMainWnd != nullptr;
        // Should a window exist after all, it is closed here, after its existence has been
        // recorded.
        if (app.m_pMainWnd != nullptr)
            app.m_pMainWnd->SendMessage(WM_CLOSE);
        // Widgets given to deleteLater() go only when this event is handled, and no event loop
        // runs here; without this call they could still be among the top-level widgets looked at
        // below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TestPlatform().m_bRefuseChildWindows = false;
    EXPECT_FALSE(bRuns);
    EXPECT_FALSE(bWindow);
    EXPECT_EQ(box, "Failed to create empty document.");
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << widget->metaObject()->className();
}

} // namespace
