/*
 * Integer coordinates, zero unless given, compared by value and usable in constant expressions.
 */
#pragma once
#include "framework/objects/AfxTypes.h"

struct POINT {
    LONG x = 0;
    LONG y = 0;
};

class CPoint : public POINT {
public:
    constexpr CPoint() = default;
    constexpr CPoint(int initX, int initY) : POINT{initX, initY} {}
    friend constexpr bool operator==(const CPoint& a, const CPoint& b) {
        return a.x == b.x && a.y == b.y;
    }
};
