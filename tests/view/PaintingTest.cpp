#include "tests/support/GameWindow.h"
#include "tests/view/PixelDifference.h"
#include "view/BoardGeometry.h"
#include <QPalette>
#include <gtest/gtest.h>

namespace {

constexpr QRgb kTile = qRgb(200, 40, 40); // far from every palette colour

QRect PaintedRect(int nIndex, int nWidth, int nHeight) {
    CRect r = GetSquareRect(nIndex, CRect(0, 0, nWidth, nHeight));
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// The pixels inside a square's two-pixel raised edge that differ from the fill.
QRect LabelBounds(const QImage& image, const QRect& painted) {
    QRect bounds;
    const QRect inside = painted.adjusted(2, 2, -2, -2);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixel(x, y) != kTile)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

class PaintingTest : public ::testing::Test {
protected:
    void Paint(int nWidth, int nHeight) {
        m_game.SetClientSize(nWidth, nHeight);
        for (CBloqArray* pSquare : m_game.Doc()->m_pSquares)
            pSquare->m_crColor = RGB(qRed(kTile), qGreen(kTile), qBlue(kTile));
        m_game.Doc()->UpdateAllViews(nullptr);
        m_image = m_game.Surface();
        const QPalette& palette = m_game.ViewWidget()->palette();
        m_background = palette.color(QPalette::Base).rgb();
        m_light = palette.color(QPalette::Light).rgb();
        m_midlight = palette.color(QPalette::Midlight).rgb();
        m_dark = palette.color(QPalette::Dark).rgb();
        m_shadow = palette.color(QPalette::Shadow).rgb();
    }

    GameWindow m_game;
    QImage m_image;
    QRgb m_background = 0, m_light = 0, m_midlight = 0, m_dark = 0, m_shadow = 0;
};

TEST_F(PaintingTest, SquaresFillTheirCellsInsideTwoPixelGapsWithARaisedEdge) {
    Paint(400, 400);
    ASSERT_EQ(m_image.size(), QSize(400, 400));
    for (int i = 0; i < 16; ++i) {
        int c = i % 4 + 1, r = i / 4 + 1;
        int left = (c - 1) * 100 + 1, right = c * 100 - 2; // the last painted pixel
        int top = (r - 1) * 100 + 1, bottom = r * 100 - 2;
        SCOPED_TRACE(i);
        EXPECT_EQ(m_image.pixel(left + 50, top), m_midlight);  // outer ring, top
        EXPECT_EQ(m_image.pixel(left, top + 50), m_midlight);  // outer ring, left
        EXPECT_EQ(m_image.pixel(left + 50, bottom), m_shadow); // outer ring, bottom
        EXPECT_EQ(m_image.pixel(right, top + 50), m_shadow);   // outer ring, right
        EXPECT_EQ(m_image.pixel(left + 50, top + 1), m_light); // inner ring, top
        EXPECT_EQ(m_image.pixel(right - 1, top + 50), m_dark); // inner ring, right
        for (QPoint corner : {QPoint(left + 2, top + 2), QPoint(right - 2, top + 2),
                              QPoint(left + 2, bottom - 2), QPoint(right - 2, bottom - 2)})
            EXPECT_EQ(m_image.pixel(corner), kTile);
    }
    // Between squares two pixel columns and rows stay background, one at the left and top.
    for (int k = 0; k < 400; ++k) {
        for (int gap : {0, 99, 100, 199, 200, 299, 300, 399}) {
            ASSERT_EQ(m_image.pixel(gap, k), m_background) << "column " << gap << " at " << k;
            ASSERT_EQ(m_image.pixel(k, gap), m_background) << "row " << gap << " at " << k;
        }
    }
}

TEST_F(PaintingTest, HoleIsRaisedAndBlankAndLabelsStayCentredInTheirTiles) {
    Paint(400, 400);
    const QRect hole = PaintedRect(15, 400, 400);
    EXPECT_TRUE(LabelBounds(m_image, hole).isNull());
    EXPECT_EQ(m_image.pixel(hole.left() + 50, hole.top()), m_midlight);

    for (int i = 0; i < 15; ++i) {
        const QRect painted = PaintedRect(i, 400, 400);
        const QRect label = LabelBounds(m_image, painted);
        SCOPED_TRACE(i);
        ASSERT_FALSE(label.isNull());
        EXPECT_TRUE(painted.adjusted(2, 2, -2, -2).contains(label));
        EXPECT_LE(label.height(), 66); // the cell height (2 x 100) / 3
        EXPECT_GE(label.height(), 40);
        EXPECT_LE(std::abs(label.center().x() - painted.center().x()), 3);
        EXPECT_LE(std::abs(label.center().y() - painted.center().y()), 8);
    }
    // Two-digit labels are wider than one-digit ones: the number is drawn, not a glyph.
    EXPECT_GT(LabelBounds(m_image, PaintedRect(0, 400, 400)).width(),          // "15"
              LabelBounds(m_image, PaintedRect(1, 400, 400)).width() * 3 / 2); // "8"
}

// The first time a label is drawn at a size its text is drawn; later it is copied from a
// picture of it, made at the origin. Both land the same picture, with glyphs from Qt's cache
// and as outlines, but for the rounding of outlines laid out at another place: a few pixels
// a level or two apart.
TEST_F(PaintingTest, ALabelCopiedFromItsPictureLandsThePixelsItsTextDid) {
    for (const QSize size : {QSize(400, 400), QSize(240, 200), QSize(1000, 700)}) {
        SCOPED_TRACE(size.width());
        Paint(size.width(), size.height());
        // The labels go with the size they were drawn at.
        m_game.SetClientSize(size.width() + 1, size.height());
        m_game.SetClientSize(size.width(), size.height());
        const QImage asText = m_game.Surface();
        m_game.Doc()->UpdateAllViews(nullptr);
        const QImage fromNewPictures = m_game.Surface();
        m_game.Doc()->UpdateAllViews(nullptr);
        const QImage fromKeptPictures = m_game.Surface();
        ASSERT_EQ(asText.size(), size);
        int nInk = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                nInk += asText.pixel(x, y) != kTile;
        const PixelDifference difference = DifferenceOf(asText, fromNewPictures);
        EXPECT_LE(difference.nWorst, 2) << difference.worstAt.x() << "," << difference.worstAt.y();
        EXPECT_LE(difference.nPixels, nInk / 100);
        EXPECT_TRUE(fromKeptPictures == fromNewPictures);
    }
}

TEST_F(PaintingTest, AWideLowAreaGivesNonSquareTilesAndAFontFromTheHeight) {
    Paint(300, 200); // w = 75, h = 50
    const QRect painted = PaintedRect(6, 300, 200);
    EXPECT_EQ(painted.size(), QSize(73, 48));
    EXPECT_EQ(m_image.pixel(painted.right(), painted.top() + 20), m_shadow);
    EXPECT_EQ(m_image.pixel(painted.right() + 1, painted.top() + 20), m_background);
    EXPECT_EQ(m_image.pixel(painted.left() + 20, painted.bottom()), m_shadow);
    EXPECT_EQ(m_image.pixel(painted.left() + 20, painted.bottom() + 1), m_background);
    for (int i = 0; i < 15; ++i) {
        const QRect label = LabelBounds(m_image, PaintedRect(i, 300, 200));
        EXPECT_LE(label.height(), 33) << i; // (2 x 50) / 3
        EXPECT_GE(label.height(), 18) << i;
    }
}

TEST_F(PaintingTest, WhileTheBannerFlagIsSetARepaintLeavesOnlyTheBackground) {
    Paint(400, 400);
    m_game.Doc()->m_bAnimating = TRUE;
    m_game.Doc()->UpdateAllViews(nullptr);
    QImage image = m_game.Surface();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), m_background) << x << "," << y;
    m_game.Doc()->m_bAnimating = FALSE;
}

TEST_F(PaintingTest, LabelsOfForeignNumbersNeverLeaveTheirTile) {
    m_game.SetNumbers(
        {2147483647, -2147483647 - 1, 999, 15, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1});
    Paint(400, 400);
    for (int i : {0, 1, 2}) {
        const QRect label = LabelBounds(m_image, PaintedRect(i, 400, 400));
        EXPECT_FALSE(label.isNull()) << i;
    }
    // Beside them the gaps are untouched.
    for (int y = 0; y < 100; ++y)
        for (int x : {0, 99, 100, 199, 200, 299, 300})
            ASSERT_EQ(m_image.pixel(x, y), m_background) << x << "," << y;
    EXPECT_TRUE(LabelBounds(m_image, PaintedRect(3, 400, 400)).isNull()); // 15: a hole
}

} // namespace
