// Run with QT_SCALE_FACTOR=2: the board keeps its logical geometry and is drawn at the
// screen's pixel density, not drawn small and scaled up.
#include "tests/support/GameWindow.h"
#include "tests/view/PixelDifference.h"
#include "view/BoardGeometry.h"
#include <QAccessible>
#include <gtest/gtest.h>

namespace {

TEST(HighDpiTest, SurfaceIsKeptAtTheScreensPixelRatio) {
    GameWindow game;
    const qreal dpr = game.ViewWidget()->devicePixelRatioF();
    ASSERT_EQ(dpr, 2.0) << "run with QT_SCALE_FACTOR=2";
    const QImage image = game.Surface();
    EXPECT_EQ(image.size(), QSize(800, 800));
    EXPECT_EQ(image.devicePixelRatio(), 2.0);

    // Geometry stays logical: a press on the tile above the hole still slides it.
    game.Press(CentreOf(11));
    EXPECT_EQ(game.Doc()->m_pSquares[11]->m_nNumber, CBloqDoc::HOLE);

    // A label drawn at device resolution has edges that fall between the pixel pairs an
    // enlarged low-resolution picture would be made of.
    CRect r = GetSquareRect(0, CRect(0, 0, 400, 400));
    int nBrokenPairs = 0;
    for (int y = 2 * r.top + 4; y < 2 * r.bottom - 4; y += 2)
        for (int x = 2 * r.left + 4; x < 2 * r.right - 4; x += 2)
            nBrokenPairs += image.pixel(x, y) != image.pixel(x + 1, y) ||
                            image.pixel(x, y) != image.pixel(x, y + 1);
    EXPECT_GT(nBrokenPairs, 20);
}

// Drawn again, a label is copied from a picture made at the screen's pixel ratio: it lands the
// pixels its text did, but for a few, at most a few levels apart, where outlines laid out at
// another place round otherwise.
TEST(HighDpiTest, ALabelDrawnAgainLandsThePixelsItsTextDid) {
    GameWindow game;
    const QImage asText = game.Surface();
    game.Doc()->UpdateAllViews(nullptr);
    const QImage fromPictures = game.Surface();
    ASSERT_EQ(fromPictures.size(), asText.size());
    const PixelDifference difference = DifferenceOf(asText, fromPictures);
    EXPECT_LE(difference.nWorst, 3) << difference.worstAt.x() << "," << difference.worstAt.y();
    EXPECT_LE(difference.nPixels, 100); // of some 640 000
}

// The accessibility layer wants logical screen coordinates too; Qt scales them for the desktop.
TEST(HighDpiTest, SquaresAreReadAtTheirLogicalPlaces) {
    GameWindow game;
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(game.ViewWidget());
    ASSERT_NE(board, nullptr);
    for (int i : {0, 6, 15}) {
        const CRect r = GetSquareRect(i, CRect(0, 0, 400, 400));
        EXPECT_EQ(board->child(i)->rect(),
                  QRect(game.ViewWidget()->mapToGlobal(QPoint(r.left, r.top)),
                        QSize(r.Width(), r.Height())))
            << i;
    }
}

} // namespace
