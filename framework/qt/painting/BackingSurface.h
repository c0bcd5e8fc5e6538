#pragma once
#include "framework/drawing/DrawingSurface.h"
#include "framework/qt/painting/BackingStoreCanvas.h"
#include "framework/qt/painting/LabelPictures.h"
#include "framework/qt/painting/PaintWork.h"
#include "framework/qt/painting/SolidAreas.h"
#include <QColor>
#include <QImage>
#include <QRegion>
#include <optional>

class QWidget;

namespace framework {

// A view's client area, drawn with QPainter straight into its window's backing store. A drawing
// in a paint event lands inside the paint's region and reaches the screen with the paint;
// outside one it lands at once, and what one turn of the event loop drew is flushed when the
// turn ends. A label is drawn as text the first time, on one colour, and from then on copied
// from the picture that drawing left. Kept between drawings: those pictures, for the client
// area's size, and the rectangles known to hold one colour, which tell where a picture may
// stand for its text.
class BackingSurface : public DrawingSurface {
public:
    explicit BackingSurface(QWidget& widget);

    // See BackingStoreCanvas::HoldsLastPaint.
    bool HoldsLastPaint() const { return m_canvas.HoldsLastPaint(); }
    // Drawing in a paint event lands only inside its region. With an erase colour, the region
    // is erased to it under whatever the paint draws.
    void BeginPaint(const QRegion& region, std::optional<QColor> erase);
    void EndPaint();
    const PaintWork& WorkDone() const { return m_work; }

    void FillSolidRect(const CRect& rect, COLORREF crColor) override;
    void DrawEdge(const CRect& rect, UINT nEdge, UINT nFlags) override;
    void DrawText(std::string_view text, const CRect& rect, UINT nFormat,
                  const TextStyle& style) override;
    void TextOut(int x, int y, std::string_view text, const TextStyle& style) override;

private:
    void EraseUnder(const QRect& touched);
    void DrawTextAsText(std::string_view text, const QRect& target, UINT nFormat,
                        const TextStyle& style, const LabelPictures::Key& key);
    void DrawPicture(const QRect& target, const LabelPictures::Picture& picture);
    LabelPictures::Key KeyOf(std::string_view text, QSize size, UINT nFormat,
                             const TextStyle& style) const;

    QWidget& m_widget;
    BackingStoreCanvas m_canvas;
    SolidAreas m_solids;
    LabelPictures m_pictures;
    PaintWork m_work;
    QRegion m_unerased; // what a paint's erase has yet to reach
    QColor m_eraseColour;
};

} // namespace framework
