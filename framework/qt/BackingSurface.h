#pragma once
#include "framework/DrawingSurface.h"
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPointF>
#include <map>
#include <string>
#include <tuple>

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
    // Text as drawn once: large glyphs bypass Qt's glyph cache and would be hinted and
    // filled as outlines on every paint.
    struct Label {
        QImage pixels;  // premultiplied, transparent around the text
        QPointF offset; // from the rectangle's top left
    };
    using LabelKey = std::tuple<std::string, std::string, LONG, LONG, BYTE, BYTE, BYTE, int, int,
                                UINT, COLORREF, bool, COLORREF>;

    void Touched(const QRect& rect);
    void FillPixels(QRect rect, QRgb rgb);
    const Label& LabelFor(std::string_view text, QSize size, UINT nFormat, const TextStyle& style);

    QWidget& m_widget;
    QImage m_image;
    std::map<LabelKey, Label> m_labels;
    bool m_bInPaint = false;
};

} // namespace framework
