#include "framework/docview/CFrameWnd.h"
#include "res/resource.h"
#include "tests/support/AccessibleUpdates.h"
#include "tests/support/Boards.h"
#include "tests/support/GameWindow.h"
#include "tests/support/ModalBox.h"
#include "tests/support/QtWindowAccess.h"
#include "tests/support/RecordingPlatform.h"
#include "view/BoardGeometry.h"
#include <QAbstractButton>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QStyleHints>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr Board kOneMoveFromSolved{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14};

QRect PaintedRect(int nIndex) {
    CRect r = GetSquareRect(nIndex, CRect(0, 0, 400, 400));
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// Collects the regions the view's paint events cover.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            m_painted |= static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion m_painted;
};

// The pixels where two images differ.
QRegion Differences(const QImage& a, const QImage& b) {
    QRegion region;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                region |= QRect(x, y, 1, 1);
    return region;
}

TEST(SlidingTest, APressAboveTheHoleRepaintsJustThoseTwoSquares) {
    GameWindow game;
    ASSERT_EQ(game.Numbers(), kFirstDeal);
    const QImage before = game.Surface();
    PaintRecorder recorder(game.ViewWidget());

    game.Press(CentreOf(11)); // "2", right above the hole
    QApplication::processEvents();

    Board expected = kFirstDeal;
    std::swap(expected[11], expected[15]);
    EXPECT_EQ(game.Numbers(), expected);
    EXPECT_EQ(TestPlatform().m_nBeeps, 0);
    EXPECT_TRUE(TestPlatform().m_events.empty())
        << TestPlatform().m_events.front(); // no invalidation

    // The two squares are drawn straight into the window's pixels: no paint event redraws
    // anything, and no pixel outside them changes.
    const QRegion twoSquares = QRegion(PaintedRect(11)) | PaintedRect(15);
    EXPECT_TRUE(recorder.m_painted.isEmpty()) << [&] {
        std::string rects;
        for (const QRect& r : recorder.m_painted)
            rects += std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
                     std::to_string(r.width()) + "x" + std::to_string(r.height()) + "; ";
        return rects;
    }();
    const QImage after = SurfaceImageOf(*game.View());
    const QRegion changed = Differences(before, after);
    EXPECT_TRUE((changed - twoSquares).isEmpty());
    EXPECT_FALSE((changed & PaintedRect(11)).isEmpty());
    EXPECT_FALSE((changed & PaintedRect(15)).isEmpty());
    // What the two squares show now is what a full repaint would show.
    EXPECT_EQ(after, game.Surface());
    game.Doc()->UpdateAllViews(nullptr);
    EXPECT_EQ(after, game.Surface());
}

TEST(SlidingTest, RefusedPressesBeepAndChangeNothing) {
    GameWindow game;
    const QImage before = game.Surface();
    const QPoint refused[] = {
        CentreOf(0),   // far from the hole
        CentreOf(10),  // diagonal neighbour
        CentreOf(15),  // the hole itself
        QPoint(0, 50), // the unpainted left edge
        QPoint(50, 0), // the unpainted top edge
    };
    for (QPoint point : refused)
        game.Press(point);
    EXPECT_EQ(TestPlatform().m_nBeeps, 5);
    EXPECT_EQ(game.Numbers(), kFirstDeal);
    EXPECT_EQ(game.Surface(), before);
}

TEST(SlidingTest, OnABoardWithoutAHoleAPressSaysSoTwiceThenBeeps) {
    GameWindow game;
    const Board noHole{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14};
    game.SetNumbers(noHole);
    std::vector<std::string> texts;
    CloseNextMessageBox([&](QMessageBox& first) {
        texts.push_back(first.text().toStdString());
        CloseNextMessageBox(
            [&](QMessageBox& second) { texts.push_back(second.text().toStdString()); });
    });
    game.Press(CentreOf(14));
    EXPECT_EQ(texts, (std::vector<std::string>{"Error calling GetEmptyBloq function.",
                                               "Error calling GetXY function."}));
    EXPECT_EQ(TestPlatform().m_nBeeps, 1);
    EXPECT_EQ(game.Numbers(), noHole);
}

TEST(SlidingTest, TheSecondPressOfADoubleClickDoesNothing) {
    GameWindow game;
    game.DoubleClick(CentreOf(11));
    Board once = kFirstDeal;
    std::swap(once[11], once[15]);
    EXPECT_EQ(game.Numbers(), once);
    EXPECT_EQ(TestPlatform().m_nBeeps, 0);

    // A later press is a press again: the tile slides back.
    game.Press(CentreOf(15));
    EXPECT_EQ(game.Numbers(), kFirstDeal);
}

// Fast clicks are presses and double-clicks by turns: the first slides the tile into the hole,
// the second does nothing, and the third is a press again, now on the hole, which beeps.
TEST(SlidingTest, AThirdQuickClickIsAPressAgain) {
    GameWindow game;
    game.QuickClicks(CentreOf(11), 3);
    Board once = kFirstDeal;
    std::swap(once[11], once[15]);
    EXPECT_EQ(game.Numbers(), once);
    EXPECT_EQ(TestPlatform().m_nBeeps, 1);

    // Four slide the tile back, then beep on the hole it left; the fourth pairs with the third.
    game.QuickClicks(CentreOf(15), 4);
    EXPECT_EQ(game.Numbers(), kFirstDeal);
    EXPECT_EQ(TestPlatform().m_nBeeps, 2);
}

// The windowing system's clicks pair across windows: OK on a box that lies over a tile beside
// the hole, and a quick click on that tile, come to the board as a double-click. Only two
// presses on the board make one: this one is a press, and slides the tile.
TEST(SlidingTest, AQuickPressAfterAClickOnABoxIsAPress) {
    GameWindow game;
    QWindow* window = game.FrameWidget()->windowHandle();
    const QPointF onTile =
        window->mapToGlobal(game.ViewWidget()->mapTo(game.FrameWidget(), CentreOf(11)));
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    const int nOkTime = QTest::lastMouseTimestamp;
    CloseNextMessageBox([&](QMessageBox& box) {
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        box.move(box.pos() + onTile.toPoint() - ok->mapToGlobal(ok->rect().center()));
        QApplication::processEvents();
        ClickOnWindow(*box.windowHandle(), onTile, nOkTime);
    });
    game.Frame()->OnCommand(ID_VIEW_DEMOMODE);
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);

    ClickOnWindow(*window, onTile, nOkTime + 100);
    Board moved = kFirstDeal;
    std::swap(moved[11], moved[15]);
    EXPECT_EQ(game.Numbers(), moved);
    EXPECT_EQ(TestPlatform().m_nBeeps, 0);

    // A quick second press there makes the board's own double-click, and does nothing; a third
    // is a press again, on the hole, which beeps.
    ClickOnWindow(*window, onTile, nOkTime + 200);
    EXPECT_EQ(game.Numbers(), moved);
    ClickOnWindow(*window, onTile, nOkTime + 300);
    EXPECT_EQ(game.Numbers(), moved);
    EXPECT_EQ(TestPlatform().m_nBeeps, 1);
    QTest::lastMouseTimestamp = nOkTime + 300 + QTest::mouseDoubleClickInterval;
}

// Two presses on one place a whole double-click interval apart are two presses: the tile
// slides into the hole, and the second press, now on the hole, beeps.
TEST(SlidingTest, PressesADoubleClickIntervalApartAreTwoPresses) {
    GameWindow game;
    QWindow* window = game.FrameWidget()->windowHandle();
    const QPointF onTile =
        window->mapToGlobal(game.ViewWidget()->mapTo(game.FrameWidget(), CentreOf(11)));
    const int nInterval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const int nFirst = QTest::lastMouseTimestamp + 2 * nInterval;
    ClickOnWindow(*window, onTile, nFirst);
    ClickOnWindow(*window, onTile, nFirst + nInterval);
    Board once = kFirstDeal;
    std::swap(once[11], once[15]);
    EXPECT_EQ(game.Numbers(), once);
    EXPECT_EQ(TestPlatform().m_nBeeps, 1);
    QTest::lastMouseTimestamp = nFirst + 2 * nInterval;
}

// An arrow slides the tile beside the hole the arrow's way, the keypad's arrows alike; with
// no tile on that side it beeps. Held with a modifier, or any other key, it is not the board's.
TEST(SlidingTest, ArrowKeysSlideTheTileBesideTheHoleTheirWay) {
    // The hole at row 2, column 2, with a tile on each side.
    constexpr Board kHoleInside{0, 1, 2, 3, 4, 15, 6, 7, 8, 9, 10, 11, 12, 13, 14, 5};
    const struct {
        const char* pszCase;
        Board board;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int nSlid; // the index of the tile that slid into the hole, -1 for none
        int nBeeps;
    } cases[] = {
        {"Left: the tile right of the hole", kHoleInside, Qt::Key_Left, {}, 6, 0},
        {"Right: the tile left of it", kHoleInside, Qt::Key_Right, {}, 4, 0},
        {"Up: the tile below it", kHoleInside, Qt::Key_Up, {}, 9, 0},
        {"Down: the tile above it", kHoleInside, Qt::Key_Down, {}, 1, 0},
        {"the keypad's Down", kHoleInside, Qt::Key_Down, Qt::KeypadModifier, 1, 0},
        {"Left with no tile right of the hole", kFirstDeal, Qt::Key_Left, {}, -1, 1},
        {"Up with no tile below it", kFirstDeal, Qt::Key_Up, {}, -1, 1},
        {"Down in the bottom right corner", kFirstDeal, Qt::Key_Down, {}, 11, 0},
        {"Ctrl+Down", kHoleInside, Qt::Key_Down, Qt::ControlModifier, -1, 0},
        {"Shift+Left", kHoleInside, Qt::Key_Left, Qt::ShiftModifier, -1, 0},
        {"Space", kHoleInside, Qt::Key_Space, {}, -1, 0},
        {"Return", kHoleInside, Qt::Key_Return, {}, -1, 0},
    };
    for (const auto& c : cases) {
        GameWindow game;
        game.SetNumbers(c.board);
        TestPlatform().Clear();
        game.Key(c.key, c.modifiers);
        Board expected = c.board;
        if (c.nSlid != -1) {
            const auto hole = std::find(c.board.begin(), c.board.end(), 15) - c.board.begin();
            std::swap(expected.at(static_cast<std::size_t>(c.nSlid)),
                      expected.at(static_cast<std::size_t>(hole)));
        }
        EXPECT_EQ(game.Numbers(), expected) << c.pszCase;
        EXPECT_EQ(TestPlatform().m_nBeeps, c.nBeeps) << c.pszCase;
    }
}

// On a board without a hole an arrow says so, as a press does, and beeps.
TEST(SlidingTest, OnABoardWithoutAHoleAnArrowSaysSoAndBeeps) {
    GameWindow game;
    const Board noHole{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14};
    game.SetNumbers(noHole);
    TestPlatform().Clear();
    std::string strBox;
    CloseNextMessageBox([&](QMessageBox& box) { strBox = box.text().toStdString(); });
    game.Key(Qt::Key_Left);
    EXPECT_EQ(strBox, "Error calling GetEmptyBloq function.");
    EXPECT_EQ(TestPlatform().m_nBeeps, 1);
    EXPECT_EQ(game.Numbers(), noHole);
}

// A key's move is a click's: two squares drawn and nothing invalidated, the accessibility
// layer told of both, and what they show is what a full repaint shows.
TEST(SlidingTest, AKeyMovesAsAPressDoes) {
    GameWindow game;
    AccessibleUpdates events(game.ViewWidget());
    const QImage before = game.Surface();
    PaintRecorder recorder(game.ViewWidget());

    game.Key(Qt::Key_Down); // "2", above the hole, slides down

    Board expected = kFirstDeal;
    std::swap(expected[11], expected[15]);
    EXPECT_EQ(game.Numbers(), expected);
    EXPECT_TRUE(TestPlatform().m_events.empty()) << TestPlatform().m_events.front();
    EXPECT_TRUE(recorder.m_painted.isEmpty());
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"name 11 Hole", "name 15 Tile 2"}));
    const QImage after = SurfaceImageOf(*game.View());
    EXPECT_TRUE(
        (Differences(before, after) - (QRegion(PaintedRect(11)) | PaintedRect(15))).isEmpty());
    game.Doc()->UpdateAllViews(nullptr);
    EXPECT_EQ(game.Surface(), after);
}

// The winning move by key celebrates as a click's does; while the banner turns, no key
// reaches the board, not even one sent to the board itself.
TEST(SlidingTest, SolvingByKeyCelebratesAndNoKeyActsDuringTheBanner) {
    GameWindow game;
    game.SetNumbers(kOneMoveFromSolved);
    TestPlatform().Clear();
    std::string strBox;
    CloseNextMessageBox([&](QMessageBox& box) {
        strBox = box.text().toStdString();
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
            QTest::keyClick(game.ViewWidget(), key);
        EXPECT_TRUE(game.Doc()->IsSolved());
        EXPECT_EQ(TestPlatform().m_nBeeps, 0);
    });
    game.Key(Qt::Key_Left); // tile 15, right of the hole, slides left

    EXPECT_EQ(strBox, "Congratulations!\nClick OK to continue.");
    EXPECT_TRUE(game.Doc()->IsSolved());
    EXPECT_FALSE(game.Doc()->m_bAnimating);
    EXPECT_EQ(TestPlatform().m_nBeeps, 0);
}

TEST(SlidingTest, SolvingCelebratesBehindTheRealBoxAndBringsTheBoardBack) {
    GameWindow game;
    game.SetNumbers(kOneMoveFromSolved);
    CBloqDoc* pDoc = game.Doc();
    CBloqView* pView = game.View();
    TestPlatform().Clear();
    TestPlatform().m_stateProbe = [pDoc, pView] {
        return std::string("flag=") + (pDoc->m_bAnimating ? "1" : "0") + " timer=" +
               (TestPlatform().m_clock.IsTimerRunning(*pView, BANNER_TIMER_ID) ? "1" : "0");
    };

    bool bSawBanner = false;
    CloseNextMessageBox([&](QMessageBox& box) {
        EXPECT_EQ(box.text(), "Congratulations!\nClick OK to continue.");
        EXPECT_EQ(box.windowTitle(), "Morlisk");
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        EXPECT_TRUE(box.isModal());
        EXPECT_TRUE(pDoc->m_bAnimating);
        // A tick of the timer turns the banner while the box is open.
        TestPlatform().m_clock.Advance(std::chrono::milliseconds(BANNER_TIMER_PERIOD));
        EXPECT_GE(pView->m_nAngle, 30);
        // White all over, with the dark spokes of text on it.
        const QImage banner = SurfaceImageOf(*pView);
        int nWhite = 0, nDark = 0;
        for (int y = 0; y < banner.height(); ++y)
            for (int x = 0; x < banner.width(); ++x) {
                QRgb pixel = banner.pixel(x, y);
                nWhite += pixel == qRgb(255, 255, 255);
                nDark += qGray(pixel) < 100;
            }
        EXPECT_GT(nWhite, banner.width() * banner.height() * 7 / 10);
        EXPECT_GT(nDark, 200);
        bSawBanner = true;
    });
    game.Press(CentreOf(15));
    QApplication::processEvents();

    EXPECT_TRUE(bSawBanner);
    EXPECT_EQ(TestPlatform().m_events,
              (std::vector<std::string>{
                  "invalidate flag=1 timer=0",
                  "set-timer 1000 800 flag=1 timer=0",
                  "box Congratulations!\nClick OK to continue. flag=1 timer=1",
                  "box-closed flag=1 timer=1",
                  "kill-timer 1000 flag=1 timer=1",
                  "invalidate flag=0 timer=0",
              }));
    EXPECT_FALSE(pDoc->m_bAnimating);
    EXPECT_TRUE(pDoc->IsSolved());

    // The solved board is back on the pixels: a full repaint shows nothing new.
    QImage after = game.Surface();
    EXPECT_EQ(after.pixel(5, 5), qRgb(235, 235, 235));
    pDoc->UpdateAllViews(nullptr);
    EXPECT_EQ(game.Surface(), after);
    // The celebration is over: later time turns nothing.
    const int nAngle = pView->m_nAngle;
    EXPECT_EQ(TestPlatform().m_clock.Advance(std::chrono::milliseconds(3 * BANNER_TIMER_PERIOD)),
              0);
    EXPECT_EQ(pView->m_nAngle, nAngle);
    EXPECT_EQ(game.Surface(), after);
}

} // namespace
