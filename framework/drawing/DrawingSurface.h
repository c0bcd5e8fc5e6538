#pragma once
#include "framework/drawing/CRect.h"
#include "framework/drawing/LOGFONT.h"
#include <string_view>

namespace framework {

struct TextStyle {
    const LOGFONT& font;
    bool bTransparent;
    COLORREF crText;
    COLORREF crBackground;
};

// The drawing interface a device context paints through: a window's client area.
// Whatever is drawn shows on screen without a repaint of the rest of the window.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    virtual void FillSolidRect(const CRect& rect, COLORREF crColor) = 0;
    virtual void DrawEdge(const CRect& rect, UINT nEdge, UINT nFlags) = 0;
    virtual void DrawText(std::string_view text, const CRect& rect, UINT nFormat,
                          const TextStyle& style) = 0;
    // (x, y) is the left and top of the text; a turned font turns the text about that point.
    virtual void TextOut(int x, int y, std::string_view text, const TextStyle& style) = 0;
};

} // namespace framework
