#pragma once
#include "framework/DrawingSurface.h"
#include <QColor>
#include <QImage>
#include <QPalette>

class QWidget;

namespace framework {

// A window's client area kept as an image at the screen's pixel ratio. Device contexts draw
// into it at any time; each drawing schedules a repaint of just the pixels it touched, and
// the window's paint events copy the image to the screen.
class BackingSurface : public DrawingSurface {
public:
    explicit BackingSurface(QWidget& widget);

    // Matches the image to the widget's size and pixel ratio; true when it had to be remade.
    bool Fit();
    void Erase(const QColor& background);
    const QImage& Image() const { return m_image; }
    // While a paint event redraws the image it copies it to the screen itself.
    void SetInPaint(bool bInPaint) { m_bInPaint = bInPaint; }

    void FillSolidRect(const CRect& rect, COLORREF crColor) override;
    void DrawEdge(const CRect& rect, UINT nEdge, UINT nFlags) override;
    void DrawText(std::string_view text, const CRect& rect, UINT nFormat,
                  const TextStyle& style) override;
    void TextOut(int x, int y, std::string_view text, const TextStyle& style) override;

private:
    void Touched(const QRect& rect);

    QWidget& m_widget;
    QImage m_image;
    bool m_bInPaint = false;
};

} // namespace framework
