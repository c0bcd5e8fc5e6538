#include "framework/docview/CFrameWnd.h"
#include "res/resource.h"
#include "tests/support/GameWindow.h"
#include "tests/support/ModalBox.h"
#include "tests/support/QtWindowAccess.h"
#include "tests/support/RecordingPlatform.h"
#include <QAbstractEventDispatcher>
#include <QTest>
#include <QTimerEvent>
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

constexpr TestClock::Duration kTick(BANNER_TIMER_PERIOD);

// Moves the test clock on by nTicks periods of the banner's timer; returns the ticks delivered.
int Tick(int nTicks = 1) {
    return TestPlatform().m_clock.Advance(nTicks * kTick);
}

// The eight copies of the text lie along `degrees` + 45 k, with nothing halfway between.
void ExpectEightSpokes(const QImage& picture, QPoint hub, double degrees) {
    for (int k = 0; k < 8; ++k) {
        const double spoke = degrees + 45 * k;
        EXPECT_GT(DarkAlongSpoke(picture, hub, spoke), 40) << spoke;
        EXPECT_LT(DarkAlongSpoke(picture, hub, spoke + 22.5), 5) << spoke + 22.5;
    }
}

TEST(BannerTest, EightSpokesFromTheHubTurnThreeDegreesATickAndASecondShowingGoesOn) {
    GameWindow game(500, 300);
    CBloqView* pView = game.View();
    const QPoint hub(250, 150);
    QImage picture;
    CloseNextMessageBox([&](QMessageBox& box) {
        EXPECT_EQ(box.text(), "Click OK to continue.");
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        for (int nTick = 1; nTick <= 3; ++nTick) {
            Tick();
            EXPECT_EQ(pView->m_nAngle, 30 * nTick);
            ExpectEightSpokes(SurfaceImageOf(*pView), hub, 3 * nTick);
        }
        picture = SurfaceImageOf(*pView);
    });
    game.Frame()->OnCommand(ID_VIEW_DEMOMODE);

    EXPECT_EQ(pView->m_nAngle, 90);
    ExpectEightSpokes(picture, hub, 9);
    int nWhite = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            nWhite += picture.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_GT(nWhite, picture.width() * picture.height() * 6 / 10);
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255)); // white, not the window colour's place

    // The timer went with the box: time goes on, the board stays.
    const QImage board = game.Surface();
    EXPECT_EQ(Tick(5), 0);
    EXPECT_EQ(pView->m_nAngle, 90);
    EXPECT_EQ(game.Surface(), board);

    // The next showing starts where this one stopped; two ticks at once are two ticks.
    QImage twoTicksOn;
    CloseNextMessageBox([&](QMessageBox&) {
        Tick();
        EXPECT_EQ(pView->m_nAngle, 120);
        picture = SurfaceImageOf(*pView);
        EXPECT_EQ(Tick(2), 2);
        EXPECT_EQ(pView->m_nAngle, 180);
        twoTicksOn = SurfaceImageOf(*pView);
    });
    game.Frame()->OnCommand(ID_VIEW_DEMOMODE);
    EXPECT_GT(DarkAlongSpoke(picture, hub, 12), 40);
    ExpectEightSpokes(twoTicksOn, hub, 18);
}

// The one test whose ticks come from Qt's own timer, as the program's do: the timer the
// view asked for is Qt's, its event turns the banner, and closing the box stops it.
TEST(BannerTest, OnQtsOwnTimerTheBannerTurnsAndTheTimerStopsWithTheBox) {
    GameWindow game(500, 300);
    TestPlatform().m_bRealTimers = true;
    CBloqView* pView = game.View();
    QWidget* client = game.ViewWidget();
    const QImage board = game.Surface();
    const auto timersOf = [client] {
        return QAbstractEventDispatcher::instance()->registeredTimers(client);
    };
    int nTimerId = 0;
    CloseNextMessageBox([&](QMessageBox&) {
        const auto timers = timersOf();
        ASSERT_EQ(timers.size(), 1);
        EXPECT_EQ(timers[0].interval, static_cast<int>(BANNER_TIMER_PERIOD));
        nTimerId = timers[0].timerId;
        // What Qt's event dispatcher sends the widget when the period is up.
        QTimerEvent tick(nTimerId);
        QCoreApplication::sendEvent(client, &tick);
        EXPECT_EQ(pView->m_nAngle, 30);
        ExpectEightSpokes(SurfaceImageOf(*pView), QPoint(250, 150), 3);
    });
    game.Frame()->OnCommand(ID_VIEW_DEMOMODE);

    EXPECT_TRUE(timersOf().isEmpty());
    // A tick of the stopped timer, late in the queue, is no longer the view's.
    QTimerEvent late(nTimerId);
    QCoreApplication::sendEvent(client, &late);
    EXPECT_EQ(pView->m_nAngle, 30);
    EXPECT_EQ(game.Surface(), board);
}

TEST(BannerTest, DemoModeEndsKillingTheTimerThenClearingTheFlagThenRepainting) {
    GameWindow game;
    CBloqDoc* pDoc = game.Doc();
    CBloqView* pView = game.View();
    const QImage board = game.Surface();
    TestPlatform().m_stateProbe = [pDoc, pView] {
        return std::string("flag=") + (pDoc->m_bAnimating ? "1" : "0") + " timer=" +
               (TestPlatform().m_clock.IsTimerRunning(*pView, BANNER_TIMER_ID) ? "1" : "0");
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
