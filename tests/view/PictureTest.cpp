#include "framework/docview/CFrameWnd.h"
#include "res/resource.h"
#include "tests/support/GameWindow.h"
#include "tests/support/ModalBox.h"
#include "tests/support/QtWindowAccess.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/view/ReferencePicture.h"
#include <gtest/gtest.h>

namespace {

// Whole pictures against references drawn once by the program and looked at by eye: they
// notice what probes at a few places cannot, a copy too many, a font a size off, a spoke a
// tenth of a degree astray, a label that reads another number.

TEST(PictureTest, TheBannerAfterOneAndAfterThreeTicks) {
    GameWindow game(240, 200);
    QImage afterOne, afterThree;
    CloseNextMessageBox([&](QMessageBox&) {
        ASSERT_EQ(TestPlatform().m_clock.Advance(TestClock::Duration(BANNER_TIMER_PERIOD)), 1);
        afterOne = SurfaceImageOf(*game.View());
        ASSERT_EQ(TestPlatform().m_clock.Advance(2 * TestClock::Duration(BANNER_TIMER_PERIOD)), 2);
        afterThree = SurfaceImageOf(*game.View());
    });
    game.Frame()->OnCommand(ID_VIEW_DEMOMODE);
    EXPECT_TRUE(LooksLikeReference(afterOne, "banner-1-tick"));
    EXPECT_TRUE(LooksLikeReference(afterThree, "banner-3-ticks"));
}

TEST(PictureTest, TheFirstDealOfAStart) {
    GameWindow game(200, 200);
    EXPECT_TRUE(LooksLikeReference(game.Surface(), "first-deal"));
}

} // namespace
