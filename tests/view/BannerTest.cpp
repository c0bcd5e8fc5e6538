#include "framework/CFrameWnd.h"
#include "framework/qt/QtWindowAccess.h"
#include "res/resource.h"
#include "tests/support/GameWindow.h"
#include "tests/support/ModalBox.h"
#include "tests/support/RecordingPlatform.h"
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Dark pixels in the band where a copy of the text turned by `degrees` counter-clockwise
// about the hub lies: from its reference point (left and top of the text) along the text,
// and a little below its top edge.
int DarkAlongSpoke(const QImage& image, QPoint hub, double degrees) {
    const double a = degrees * M_PI / 180.0;
    int nDark = 0;
    for (int along = 50; along <= 140; ++along)
        for (int below = 6; below <= 16; ++below) {
            const int x =
                hub.x() + static_cast<int>(std::lround(along * std::cos(a) + below * std::sin(a)));
            const int y =
                hub.y() + static_cast<int>(std::lround(-along * std::sin(a) + below * std::cos(a)));
            if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128)
                ++nDark;
        }
    return nDark;
}

// Waits inside the open box until the banner's angle reaches `nAngle`, then keeps a picture.
QImage BannerAt(CBloqView* pView, int nAngle) {
    for (int n = 0; n < 400 && pView->m_nAngle < nAngle; ++n)
        QTest::qWait(10);
    EXPECT_EQ(pView->m_nAngle, nAngle);
    return *framework::SurfaceImageOf(*pView);
}

TEST(BannerTest, EightSpokesFromTheHubTurnThreeDegreesATickAndASecondShowingGoesOn) {
    GameWindow game(500, 300);
    CBloqView* pView = game.View();
    QImage picture;
    CloseNextMessageBox([&](QMessageBox& box) {
        EXPECT_EQ(box.text(), "Click OK to continue.");
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        picture = BannerAt(pView, 90); // three ticks
    });
    game.Frame()->OnCommand(ID_VIEW_DEMOMODE);

    const QPoint hub(250, 150);
    for (int k = 0; k < 8; ++k) {
        const double degrees = 9 + 45 * k;
        EXPECT_GT(DarkAlongSpoke(picture, hub, degrees), 40) << degrees;
        EXPECT_LT(DarkAlongSpoke(picture, hub, degrees + 22.5), 5) << degrees + 22.5;
    }
    int nWhite = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            nWhite += picture.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_GT(nWhite, picture.width() * picture.height() * 6 / 10);
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255)); // white, not the window colour's place

    // The next showing starts where this one stopped.
    CloseNextMessageBox([&](QMessageBox&) { picture = BannerAt(pView, 120); });
    game.Frame()->OnCommand(ID_VIEW_DEMOMODE);
    EXPECT_GT(DarkAlongSpoke(picture, hub, 12), 40);
}

TEST(BannerTest, DemoModeEndsKillingTheTimerThenClearingTheFlagThenRepainting) {
    GameWindow game;
    CBloqDoc* pDoc = game.Doc();
    CBloqView* pView = game.View();
    const QImage board = game.Surface();
    TestPlatform().m_stateProbe = [pDoc, pView] {
        return std::string("flag=") + (pDoc->m_bAnimating ? "1" : "0") +
               " timer=" + (framework::IsTimerRunning(*pView, BANNER_TIMER_ID) ? "1" : "0");
    };
    CloseNextMessageBox([&](QMessageBox& box) {
        // Closed the other way a player can: the box's own key for OK.
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    game.Frame()->OnCommand(ID_VIEW_DEMOMODE);
    EXPECT_EQ(TestPlatform().m_events, (std::vector<std::string>{
                                           "invalidate flag=1 timer=0",
                                           "set-timer 1000 800 flag=1 timer=0",
                                           "box Click OK to continue. flag=1 timer=1",
                                           "box-closed flag=1 timer=1",
                                           "kill-timer 1000 flag=1 timer=1",
                                           "invalidate flag=0 timer=0",
                                       }));
    EXPECT_EQ(game.Surface(), board);
}

TEST(BannerTest, ATickWithTheFlagClearDrawsNothingAndKeepsTheAngle) {
    GameWindow game;
    const QImage board = game.Surface();
    framework::MessageArgs args;
    args.nIDEvent = BANNER_TIMER_ID;
    game.View()->DispatchMessage(WM_TIMER, args);
    EXPECT_EQ(game.View()->m_nAngle, 0);
    EXPECT_EQ(game.Surface(), board);
}

} // namespace
