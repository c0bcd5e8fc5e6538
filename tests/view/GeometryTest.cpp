#include "tests/support/RecordingApp.h"
#include "view/BoardGeometry.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(HitTestTest, IntervalsAreOpenBelowAndClosedAbove) {
    struct Case {
        int nWidth, nHeight, x, y, nExpected;
    };
    const Case cases[] = {
        {400, 400, 1, 1, 0},      {400, 400, 100, 100, 0},  {400, 400, 101, 100, 1},
        {400, 400, 100, 101, 4},  {400, 400, 400, 400, 15}, {400, 400, 0, 50, -1},
        {400, 400, 50, 0, -1},    {400, 400, 401, 50, -1},  {400, 400, 50, 401, -1},
        {401, 399, 401, 10, -1},  {401, 399, 10, 396, 12},  {401, 399, 10, 397, -1},
        {3, 400, 1, 1, -1},       {400, 3, 1, 1, -1},       {0, 0, 0, 0, -1},
        {300, 200, 301, 100, -1}, {300, 200, 300, 200, 15}, {300, 200, 76, 51, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitTest(0, 0, c.nWidth, c.nHeight, c.x, c.y), c.nExpected)
            << c.nWidth << "x" << c.nHeight << " at (" << c.x << "," << c.y << ")";
}

// A client rectangle not at the origin sizes the cells by its width and height only: the
// point is still measured from the origin, never from the rectangle's left and top.
TEST(HitTestTest, TheRectanglesLeftAndTopEnterOnlyThroughItsSize) {
    struct Case {
        int x, y, nExpected;
    };
    // 400 x 400 wide and high, so cells of 100 as at the origin.
    for (Case c : {Case{101, 101, 5}, Case{100, 100, 0}, Case{400, 400, 15}, Case{401, 1, -1},
                   Case{1, 401, -1}})
        EXPECT_EQ(HitTest(100, 50, 500, 450, c.x, c.y), c.nExpected) << c.x << "," << c.y;
}

TEST(HitTestTest, EveryPixelOfTheBoardHitsExactlyItsOwnCell) {
    for (int y = 1; y <= 400; ++y)
        for (int x = 1; x <= 400; ++x)
            ASSERT_EQ(HitTest(0, 0, 400, 400, x, y), ((y - 1) / 100) * 4 + (x - 1) / 100)
                << x << "," << y;
}

TEST(SquareRectTest, LeavesTwoPixelGapsAndOneAtTheOuterEdges) {
    CRecordingApp app;
    struct Case {
        int nIndex, nWidth, nHeight;
        CRect expected;
    };
    const Case cases[] = {
        {5, 400, 400, CRect(101, 101, 199, 199)},
        {0, 400, 400, CRect(1, 1, 99, 99)},
        {15, 400, 400, CRect(301, 301, 399, 399)},
        {6, 300, 200, CRect(151, 51, 224, 99)},    // 73 x 48, not square
        {15, 403, 402, CRect(301, 301, 399, 399)}, // the remainder strips belong to no square
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetSquareRect(c.nIndex, CRect(0, 0, c.nWidth, c.nHeight)), c.expected)
            << c.nIndex << " in " << c.nWidth << "x" << c.nHeight;
        // Away from the origin only the size counts.
        EXPECT_EQ(GetSquareRect(c.nIndex, CRect(30, 20, 30 + c.nWidth, 20 + c.nHeight)), c.expected)
            << c.nIndex << " in " << c.nWidth << "x" << c.nHeight << " at (30,20)";
    }
    EXPECT_TRUE(app.m_boxes.empty());
}

// An index off the board says so and gives a rectangle wholly above and left of the client
// area, where nothing painted can be seen.
TEST(SquareRectTest, AnIndexOffTheBoardLiesOutsideTheClientArea) {
    CRecordingApp app;
    for (int nIndex : {-1, 16})
        EXPECT_EQ(GetSquareRect(nIndex, CRect(0, 0, 400, 400)), CRect(-99, -99, -1, -1)) << nIndex;
    EXPECT_EQ(app.m_boxes, std::vector<std::string>(2, "Error calling GetXY function."));
}

} // namespace
