/*
 * Draws single squares through CBloqArray::Draw onto a recording surface and checks the entries
 * left there: a fill, an edge and, for a tile, a label. The fixture's CDC is bound to that
 * surface, so what is painted can be compared by order, rectangle, colour and font. Entries pile
 * up until a test clears them.
 */
#include "board/CBloqArray.h"
#include "framework/drawing/CDC.h"
#include "tests/support/RecordingApp.h"
#include "tests/support/RecordingSurface.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

class SquareDrawTest : public ::testing::Test {
protected:
    // Sets the number directly, so it need not match the index, and returns a copy of everything
    // recorded so far, not just this call's entries.
    std::vector<Drawn> Draw(int nIndex, int nNumber, CRect client, COLORREF crColor) {
        CBloqArray square(nIndex);
        square.m_nNumber = nNumber;
        square.m_crColor = crColor;
        square.Draw(nIndex, &m_dc, client);
        return m_surface.m_drawn;
    }

    CRecordingApp m_app;
    RecordingSurface m_surface;
    // Declared after m_surface because it is built from that member's address, and members are
    // constructed in declaration order.
    CDC m_dc{&m_surface};
};

TEST_F(SquareDrawTest, ATileIsFilledEdgedAndLabelledWithItsNumberPlusOneInABoldUprightFont) {
    struct Case {
        int nIndex, nNumber;
        CRect client;
        const char* label;
        CRect square;
        int nFontHeight; // (2 x h) / 3
    };
    // Index 6 sits in column 2, row 1, counting from 0. In a 300 by 200 client the cells are 75 by
    // 50, so its square runs from 151, 51 to 224, 99 and its font height is 100 / 3 = 33.
    const Case cases[] = {
        {0, 0, CRect(0, 0, 400, 400), "1", CRect(1, 1, 99, 99), 66},
        {5, 7, CRect(0, 0, 400, 400), "8", CRect(101, 101, 199, 199), 66},
        {14, 14, CRect(0, 0, 400, 400), "15", CRect(201, 301, 299, 399), 66},
        {6, 9, CRect(0, 0, 300, 200), "10", CRect(151, 51, 224, 99), 33},
        {3, 1, CRect(0, 0, 300, 200), "2", CRect(226, 1, 299, 49), 33},
        {12, 2147483647, CRect(0, 0, 400, 400), "2147483648", CRect(1, 301, 99, 399), 66},
        {1, -1, CRect(0, 0, 400, 400), "0", CRect(101, 1, 199, 99), 66},
        // Away from the origin the font still comes from the height alone.
        {5, 5, CRect(0, 100, 400, 500), "6", CRect(101, 101, 199, 199), 66},
    };
    for (const Case& c : cases) {
        // The surface outlives each round, so without this the second case would see six entries
        // and fail the size check.
        m_surface.m_drawn.clear();
        SCOPED_TRACE(c.label);
        const std::vector<Drawn> drawn = Draw(c.nIndex, c.nNumber, c.client, RGB(10, 20, 30));
        // Asserted, not expected, since the indexing below needs all three entries.
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(drawn[0].what, "fill");
        EXPECT_EQ(drawn[0].rect, c.square);
        EXPECT_EQ(drawn[0].crColor, RGB(10, 20, 30));
        EXPECT_EQ(drawn[1].what, "edge");
        EXPECT_EQ(drawn[1].rect, c.square);
        EXPECT_EQ(drawn[1].nEdge, EDGE_RAISED);
        EXPECT_EQ(drawn[1].nFlags, BF_RECT);

        const Drawn& text = drawn[2];
        EXPECT_EQ(text.what, "text");
        EXPECT_EQ(text.text, c.label);
        EXPECT_EQ(text.rect, c.square);
        EXPECT_EQ(text.nFlags, 0x25u); // centred both ways on one line
        EXPECT_TRUE(text.bTransparent);
        EXPECT_EQ(text.crText, RGB(0, 0, 0));
        const LOGFONT& f = text.font;
        EXPECT_EQ(f.lfHeight, c.nFontHeight);
        EXPECT_EQ(f.lfWidth, 0);
        EXPECT_EQ(f.lfEscapement, 0);
        EXPECT_EQ(f.lfOrientation, 0);
        EXPECT_EQ(f.lfWeight, 700);
        EXPECT_EQ(f.lfItalic, 0);
        EXPECT_EQ(f.lfUnderline, 0);
        EXPECT_EQ(f.lfStrikeOut, 0);
        EXPECT_EQ(f.lfCharSet, DEFAULT_CHARSET);
        EXPECT_EQ(f.lfOutPrecision, OUT_TT_ONLY_PRECIS);
        EXPECT_EQ(f.lfClipPrecision, CLIP_DEFAULT_PRECIS);
        EXPECT_EQ(f.lfQuality, PROOF_QUALITY);
        EXPECT_EQ(f.lfPitchAndFamily, VARIABLE_PITCH);
        EXPECT_STREQ(f.lfFaceName, "");
    }
    EXPECT_TRUE(m_app.m_boxes.empty());
}

TEST_F(SquareDrawTest, TheHoleIsFilledAndEdgedButCarriesNoText) {
    // Number 15 is the hole, for which Draw returns after the edge, before it makes a font.
    const std::vector<Drawn> drawn = Draw(15, 15, CRect(0, 0, 400, 400), RGB(1, 2, 3));
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].what, "fill");
    EXPECT_EQ(drawn[0].rect, CRect(301, 301, 399, 399));
    EXPECT_EQ(drawn[0].crColor, RGB(1, 2, 3));
    EXPECT_EQ(drawn[1].what, "edge");
    EXPECT_EQ(drawn[1].nEdge, EDGE_RAISED);
    EXPECT_EQ(drawn[1].nFlags, BF_RECT);
}

// What the device context had selected before comes back after a square, so text drawn
// next on the same context is not in the label's font.
TEST_F(SquareDrawTest, TheDeviceContextGetsItsPreviousFontBack) {
    CFont previous;
    LOGFONT lf;
    lf.lfHeight = 11;
    lf.lfItalic = 1;
    previous.CreateFontIndirect(&lf);
    m_dc.SelectObject(&previous);
    Draw(4, 4, CRect(0, 0, 400, 400), RGB(1, 2, 3));
    m_dc.TextOut(0, 0, "after", -1);
    // Three entries from the square plus the one from TextOut.
    ASSERT_EQ(m_surface.m_drawn.size(), 4u);
    // Shows that the label did use another font, (2 x 100) / 3 = 66 high, without which the next
    // check would prove little.
    EXPECT_EQ(m_surface.m_drawn[2].font.lfHeight, 66);
    EXPECT_EQ(m_surface.m_drawn[3].font.lfHeight, 11);
    EXPECT_EQ(m_surface.m_drawn[3].font.lfItalic, 1);
}

} // namespace
