#pragma once
#include "framework/drawing/CRect.h"
#include "framework/objects/AfxTypes.h"
#include <string>

class CDC;

// One square of the board: its colour and the number it holds (15 is the hole).
class CBloqArray {
public:
    static constexpr COLORREF DEFAULT_COLOR = RGB(235, 235, 235);

    explicit CBloqArray(int nIndex) : m_nNumber(nIndex) {}
    virtual ~CBloqArray() = default;

    // Paints this square at board index nIndex, laid out for the client rectangle rect.
    void Draw(int nIndex, CDC* pDC, CRect rect);
    // The number painted on the square, one more than it holds; empty for the hole.
    std::string GetLabel() const;

    COLORREF m_crColor = DEFAULT_COLOR;
    int m_nNumber;
};
