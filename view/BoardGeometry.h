#pragma once
// The board laid out on a client area: which square a point hits, and which rectangle a
// square paints. Both take the client rectangle afresh each time; nothing keeps a size.
#include "framework/drawing/CRect.h"

// The board index under the point (x, y) of a client area, or -1. A square owns the pixels
// above its left edge up to and including its right edge, likewise down.
int HitTest(int nLeft, int nTop, int nRight, int nBottom, int x, int y);

// The rectangle painted for board index nIndex in the client rectangle: one pixel in from
// its cell at the left and top, and the right and bottom exclusive one pixel short of the next.
CRect GetSquareRect(int nIndex, const CRect& rcClient);
