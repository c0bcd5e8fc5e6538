/*
 * Holds four edges and derives sizes from them. Edges stay as given and are not swapped into
 * order, so Width and Height can be negative.
 */
#pragma once
#include "framework/drawing/CPoint.h"
#include "framework/objects/AfxTypes.h"

// Right and bottom are exclusive.
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

class CRect : public RECT {
public:
    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& rc) : RECT(rc) {}
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    // Reversed edges count as empty too.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    // Halves are cut toward zero: edges 0 and 5 give 2, -5 and 0 give -2.
    constexpr CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    friend constexpr bool operator==(const CRect& a, const CRect& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};
