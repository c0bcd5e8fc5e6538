// A view's paint on the window's own pixels: erases, regions, and labels drawn again.
#include "framework/drawing/CClientDC.h"
#include "tests/framework/docview/DocViewTest.h"
#include "tests/support/ActiveView.h"
#include <QPaintEvent>
#include <gtest/gtest.h>

namespace {

// A paint with an erase erases just what the view's drawing leaves bare, text included, and
// one without keeps what was there; the pixels are the window's own.
TEST_F(DocViewTest, APaintErasesWhatTheDrawingLeavesBare) {
    QWidget* client = ShownView();
    ASSERT_NE(client, nullptr);
    const QRgb bare = client->palette().color(QPalette::Base).rgb();
    const int w = client->width(), h = client->height();
    const CRect all(0, 0, w, h), left(0, 0, w / 2, h), right(w / 2, 0, w, h);

    const QImage blue = Paint([&](CDC* pDC) { pDC->FillSolidRect(&all, RGB(0, 0, 255)); });
    ASSERT_EQ(blue.size(), client->size());
    EXPECT_EQ(blue.pixel(w - 1, h - 1), qRgb(0, 0, 255));

    // Red on the left, a word on the right, where nothing was filled.
    const QImage drawn = Paint([&](CDC* pDC) {
        pDC->FillSolidRect(&left, RGB(255, 0, 0));
        CRect text = right;
        pDC->DrawText("Route", -1, &text, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    });
    int nBare = 0, nInk = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            ASSERT_NE(pixel, qRgb(0, 0, 255)) << x << "," << y; // nothing of the old picture
            if (x < w / 2)
                ASSERT_EQ(pixel, qRgb(255, 0, 0)) << x << "," << y;
            else
                (pixel == bare ? nBare : nInk)++;
        }
    }
    EXPECT_GT(nInk, 20); // the word, blended on the erase
    EXPECT_GT(nBare, (w - w / 2) * h * 3 / 4);

    // Without an erase, what the drawing leaves is kept.
    const QImage kept = Paint([&](CDC* pDC) { pDC->FillSolidRect(&right, RGB(0, 255, 0)); }, FALSE);
    EXPECT_EQ(kept.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(kept.pixel(w - 1, h - 1), qRgb(0, 255, 0));
}

// A paint of a region of two rectangles draws, and erases, inside them alone.
TEST_F(DocViewTest, APaintOfTwoRectanglesTouchesNothingOutsideThem) {
    QWidget* client = ShownView();
    ASSERT_NE(client, nullptr);
    CView* pView = ActiveViewOf(*Frame());
    const QRgb bare = client->palette().color(QPalette::Base).rgb();
    const int w = client->width(), h = client->height();
    const CRect all(0, 0, w, h), left(0, 0, w / 2, h);
    Paint([&](CDC* pDC) { pDC->FillSolidRect(&all, RGB(0, 0, 255)); });

    // Red on the left half; the right half is left to the erase.
    CRouteBaseView::drawing = [&](CDC* pDC) { pDC->FillSolidRect(&left, RGB(255, 0, 0)); };
    pView->Invalidate(TRUE);
    const QRect topLeft(0, 0, w / 4, h / 4), bottomRight(w * 3 / 4, h * 3 / 4, w / 4, h / 4);
    // As the window system asks when two parts of the window come back into view.
    QPaintEvent expose(QRegion(topLeft) | bottomRight);
    QCoreApplication::sendEvent(client, &expose);
    const QImage painted = SurfaceImageOf(*pView);
    ASSERT_EQ(painted.size(), client->size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb expected = topLeft.contains(x, y)       ? qRgb(255, 0, 0)
                                  : bottomRight.contains(x, y) ? bare
                                                               : qRgb(0, 0, 255);
            ASSERT_EQ(painted.pixel(x, y), expected) << x << "," << y;
        }
}

// A label drawn again, on a square just filled in a colour over another, stands on the
// square's colour: what was under the square is gone.
TEST_F(DocViewTest, ALabelDrawnAgainStandsOnTheColourFilledLast) {
    QWidget* client = ShownView();
    ASSERT_NE(client, nullptr);
    const int w = client->width(), h = client->height();
    // The label lies along the square's top, next to what was white above it.
    const CRect all(0, 0, w, h), square(0, h / 2, w, h), label(w / 4, h / 2, w * 3 / 4, h / 2 + 14);
    const auto drawing = [&](CDC* pDC) {
        pDC->FillSolidRect(&all, RGB(255, 255, 255));
        pDC->FillSolidRect(&square, RGB(0, 0, 255));
        pDC->SetBkMode(TRANSPARENT);
        CRect text = label;
        pDC->DrawText("88", -1, &text, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    };
    // Drawn as text the first time, and from its picture the second.
    for (int nPaint = 1; nPaint <= 2; ++nPaint) {
        const QImage painted = Paint(drawing);
        ASSERT_EQ(painted.size(), client->size());
        int nInk = 0;
        for (int y = square.top; y < square.bottom; ++y)
            for (int x = square.left; x < square.right; ++x) {
                const QRgb pixel = painted.pixel(x, y);
                // Black blended on blue has no red in it; on white it would.
                ASSERT_EQ(qRed(pixel), 0) << "paint " << nPaint << " at " << x << "," << y;
                nInk += pixel != qRgb(0, 0, 255);
            }
        EXPECT_GT(nInk, 20) << "paint " << nPaint;
    }
}

// A label's picture holds the colour around its ink, so it may stand in for the text only where
// all of its rectangle is that colour. A bar or an edge drawn across the square after its fill,
// over the first or last rows or columns of the label's ink, takes the square's colour away from
// there: the label drawn again is drawn over it, as text is, in a paint and outside one.
TEST_F(DocViewTest, ALabelDrawnAgainGoesOverWhatCrossedItsSquareAfterTheFill) {
    QWidget* client = ShownView();
    ASSERT_NE(client, nullptr);
    CView* pView = ActiveViewOf(*Frame());
    const int w = client->width(), h = client->height();
    const CRect square(0, 0, w, h);
    const QRgb blue = qRgb(0, 0, 255);

    struct Case {
        const char* name;
        // The label lies in the corner away from what crosses it, so that the part of the
        // square beyond that is the larger one and stays known as blue.
        CRect label;
        // Where it crosses, given where the label's ink lies: a red bar over two rows or
        // columns of the ink's edge and one past it, or the two-pixel ring along the bottom or
        // right of a raised edge drawn from the square's top left.
        bool bEdge;
        std::function<CRect(const QRect& ink)> crossing;
    };
    const CRect nearCorner(4, 4, w / 2, h / 2), farCorner(w / 2, h / 2, w - 4, h - 4);
    const Case cases[] = {
        {"a bar below", farCorner, false,
         [&](const QRect& ink) { return CRect(0, ink.bottom() - 1, w, ink.bottom() + 2); }},
        {"a bar on the right", farCorner, false,
         [&](const QRect& ink) { return CRect(ink.right() - 1, 0, ink.right() + 2, h); }},
        {"a bar above", nearCorner, false,
         [&](const QRect& ink) { return CRect(0, ink.top() - 1, w, ink.top() + 2); }},
        {"a bar on the left", nearCorner, false,
         [&](const QRect& ink) { return CRect(ink.left() - 1, 0, ink.left() + 2, h); }},
        {"an edge below", farCorner, true,
         [&](const QRect& ink) { return CRect(0, ink.bottom(), w, ink.bottom() + 2); }},
        {"an edge on the right", farCorner, true,
         [&](const QRect& ink) { return CRect(ink.right(), 0, ink.right() + 2, h); }},
    };
    for (const Case& c : cases) {
        const auto drawLabel = [&](CDC* pDC) {
            pDC->SetBkMode(TRANSPARENT);
            CRect text = c.label;
            pDC->DrawText("88", -1, &text, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        };
        // Where the ink lies, from the label drawn on the square alone.
        const QImage alone = Paint([&](CDC* pDC) {
            pDC->FillSolidRect(&square, RGB(0, 0, 255));
            drawLabel(pDC);
        });
        ASSERT_EQ(alone.size(), client->size());
        QRect ink;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (alone.pixel(x, y) != blue)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty()) << c.name;

        const CRect crossing = c.crossing(ink);
        const auto underLabel = [&](CDC* pDC) {
            pDC->FillSolidRect(&square, RGB(0, 0, 255));
            CRect across = c.bEdge ? CRect(0, 0, crossing.right, crossing.bottom) : crossing;
            if (c.bEdge)
                pDC->DrawEdge(&across, EDGE_RAISED, BF_RECT);
            else
                pDC->FillSolidRect(&across, RGB(255, 0, 0));
        };
        const QImage crossed = Paint(underLabel);
        const auto drawing = [&](CDC* pDC) {
            underLabel(pDC);
            drawLabel(pDC);
        };
        // Where it crosses, no pixel is the square's blue, and the ink shows over it.
        const auto expectInkOverTheCrossing = [&](const QImage& painted, const char* when) {
            int nInk = 0;
            for (int y = crossing.top; y < crossing.bottom; ++y)
                for (int x = crossing.left; x < crossing.right; ++x) {
                    ASSERT_NE(painted.pixel(x, y), blue)
                        << c.name << ", " << when << " at " << x << "," << y;
                    nInk += painted.pixel(x, y) != crossed.pixel(x, y);
                }
            EXPECT_GT(nInk, 0) << c.name << ", " << when;
        };
        for (const char* when : {"paint 1", "paint 2", "paint 3"})
            expectInkOverTheCrossing(Paint(drawing), when);
        {
            CClientDC dc(pView); // as a press draws, over what is on the screen
            drawing(&dc);
        }
        expectInkOverTheCrossing(SurfaceImageOf(*pView), "outside a paint");
    }
}

// Two labels alike on one square: the second one's ink cannot go with the square's fill, which
// holds the first one's, and is written over it on its own. Both land the same pixels.
TEST_F(DocViewTest, TwoLabelsAlikeOnOneSquareLandTheSamePixels) {
    QWidget* client = ShownView();
    ASSERT_NE(client, nullptr);
    const int w = client->width(), h = client->height();
    const CRect square(0, 0, w, h);
    const CRect first(0, 0, w / 2, h / 2), second(w / 2, h / 2, 2 * (w / 2), 2 * (h / 2));
    const auto drawing = [&](CDC* pDC) {
        pDC->FillSolidRect(&square, RGB(0, 0, 255));
        pDC->SetBkMode(TRANSPARENT);
        for (CRect text : {first, second})
            pDC->DrawText("88", -1, &text, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    };
    for (int nPaint = 1; nPaint <= 3; ++nPaint) {
        const QImage painted = Paint(drawing);
        ASSERT_EQ(painted.size(), client->size());
        int nInk = 0;
        for (int y = 0; y < first.Height(); ++y)
            for (int x = 0; x < first.Width(); ++x) {
                const QRgb pixel = painted.pixel(first.left + x, first.top + y);
                // The first paint draws the first one as text, which may round a few pixels
                // otherwise; from the second on, both come from the one picture.
                if (nPaint > 1) {
                    ASSERT_EQ(painted.pixel(second.left + x, second.top + y), pixel)
                        << "paint " << nPaint << " at " << x << "," << y;
                }
                nInk += pixel != qRgb(0, 0, 255);
            }
        EXPECT_GT(nInk, 20) << "paint " << nPaint;
    }
}

} // namespace
