/*
 * Divides a client area into four by four equal cells, to find the cell under a point or the
 * rectangle painted in one.
 */
#include "view/BoardGeometry.h"
#include "board/GetXY.h"

int HitTest(int nLeft, int nTop, int nRight, int nBottom, int x, int y) {
    // Rounds down: a width of 403 gives cells of 100, and x = 401 hits nothing.
    int w = (nRight - nLeft) / 4;
    int h = (nBottom - nTop) / 4;
    for (int k = 0; k < 16; ++k) {
        int j = k % 4;
        int i = k / 4;
        if (j * w < x && x <= (j + 1) * w && i * h < y && y <= (i + 1) * h)
            return k;
    }
    return -1;
}

CRect GetSquareRect(int nIndex, const CRect& rcClient) {
    int w = rcClient.Width() / 4;
    int h = rcClient.Height() / 4;
    int c = 0, r = 0;
    GetXY(nIndex, c, r);
    return CRect((c - 1) * w + 1, (r - 1) * h + 1, c * w - 1, r * h - 1);
}
