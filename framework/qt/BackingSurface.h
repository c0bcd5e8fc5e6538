#pragma once
#include "framework/DrawingSurface.h"
#include "framework/qt/PixelBatch.h"
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRegion>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

class QBackingStore;
class QPainter;
class QWidget;

namespace framework {

// A window's client area, drawn straight into the pixels of its top-level window's backing
// store: the ones that reach the screen, with no copy of its own. Device contexts draw at any
// time. Outside a paint event each drawing goes to the screen by itself, and only the
// pixels it touched.
class BackingSurface : public DrawingSurface {
public:
    explicit BackingSurface(QWidget& widget);

    // Drawing in a paint event stays inside its region, and its plain pixels are written
    // when the paint ends, each once. With an erase colour, what the drawing leaves bare is
    // erased.
    void BeginPaint(const QRegion& region, std::optional<QColor> erase);
    void EndPaint();
    // In a paint event: whether the window's pixels were made anew (a new size, pixel ratio
    // or place) since the last one, or are cleared by every paint, so that what they held is
    // gone.
    bool PixelsLost();
    // A copy of the client area's pixels, at the screen's pixel ratio; null before the
    // window has any.
    QImage Pixels() const;

    void FillSolidRect(const CRect& rect, COLORREF crColor) override;
    void DrawEdge(const CRect& rect, UINT nEdge, UINT nFlags) override;
    void DrawText(std::string_view text, const CRect& rect, UINT nFormat,
                  const TextStyle& style) override;
    void TextOut(int x, int y, std::string_view text, const TextStyle& style) override;

private:
    // Where a drawing lands: the window's pixels, the client area's place in them, the
    // part of them it may touch, as rectangles that do not overlap, and the plain writes held
    // back to be made row by row.
    struct Canvas {
        QImage& image;
        bool bPlain; // written directly rather than through the painter
        QPoint offset;
        std::span<const QRect> clip; // in the window's pixels, inside the image
        PixelBatch& batch;
    };
    // Text as drawn again: large glyphs bypass Qt's glyph cache and would be hinted and filled
    // as outlines on every paint. The text is drawn on the colour it stands on, so that a copy
    // of the picture lands the pixels drawing the text there would, but where outlines laid out
    // at another place round a level otherwise.
    struct Label {
        bool bDrawn = false; // drawn once already, as text
        QImage pixels = {};  // on the colour below, cropped to the text's ink; null until made
        QRgb on = 0;         // that colour
        QPointF offset = {}; // from the rectangle's top left
        QSizeF size = {};
        std::shared_ptr<const PixelBatch::Ink> ink = {}; // the picture's ink, written without it
        // The picture's format and pixel ratio, kept beside it: the picture's own header lies
        // elsewhere in memory, and a paint would look there for every label it draws.
        QImage::Format format = QImage::Format_Invalid;
        qreal dpr = 0;
    };
    // A rectangle of the client area known to hold one colour, and nothing drawn over it.
    struct Solid {
        QRect rect;
        QRgb rgb;
        // The fill's write, where it was filled in this paint and its pixels are held back.
        std::optional<PixelBatch::Held> fill;
    };
    using LabelKey = std::tuple<std::string, std::string, LONG, LONG, BYTE, BYTE, BYTE, int, int,
                                UINT, COLORREF, bool, COLORREF>;
    // What identifies the window's pixels: when any of it changes, they were made anew.
    using PixelsKey = std::tuple<const uchar*, QSize, qreal, QPoint>;

    // Runs the drawing on the pixels within the touched rectangle.
    template <typename Drawing> void Draw(const QRect& touched, const Drawing& drawing);
    QImage* WindowPixels() const;
    QImage PixelsClearedBy(QBackingStore& store, const QRect& windowRect) const;
    QPoint Offset() const;
    void GiveBackLabelScratch();
    void ScheduleFlush(const QRegion& windowRegion);
    void Flush();
    static QRect WindowRect(const QImage& image);
    static std::span<const QRect> ClipIn(const QRect& window, QPoint offset,
                                         std::span<const QRect> client, QRect& one,
                                         std::vector<QRect>& more);
    static void Clip(QPainter& painter, Canvas& canvas);
    static bool IsPlain(const QImage& image);
    // The fill's one write in the batch, where it made one.
    static std::optional<PixelBatch::Held> FillPixels(Canvas& canvas, const QRect& rect, QRgb rgb);
    static void CopyPixels(Canvas& canvas, const QImage& source, QPoint at);
    static void WriteLabel(Canvas& canvas, const QRect& area, const Label& label, QPoint at,
                           const Solid& solid);
    Label& LabelFor(std::string_view text, QSize size, UINT nFormat, const TextStyle& style);
    Label RenderLabel(std::string_view text, QSize size, UINT nFormat, const TextStyle& style,
                      QRgb on) const;
    QImage::Format LabelFormat() const;
    void DrawTextAsText(std::string_view text, const QRect& target, UINT nFormat,
                        const TextStyle& style);
    std::optional<QRgb> SolidUnder(const QRect& rect) const;
    const Solid* SolidHolding(const QRect& rect) const;
    void AddSolid(const Canvas& canvas, const QRect& area, QRgb rgb,
                  std::optional<PixelBatch::Held> fill);
    void ForgetSolid(const QRect& touched) { ForgetSolid(std::span(&touched, 1)); }
    void ForgetSolid(std::span<const QRect> touched);
    static QRect LargestUntouched(const QRect& solid, const QRect& touched);

    QWidget& m_widget;
    std::map<LabelKey, Label> m_labels;
    QSize m_labelsSize; // the client area's size the labels were made for
    qreal m_labelsRatio = 0;
    PixelsKey m_pixelsKey;
    bool m_bInPaint = false;
    const bool m_bStoreClearsPainted; // Qt's Wayland store: see PixelsClearedBy
    QRegion m_paintRegion;
    QPoint m_paintOffset;             // the client area's place in the window, through a paint
    QImage* m_pPaintPixels = nullptr; // the window's pixels through a paint; not owned
    QRect m_paintWindow;              // their extent
    QRegion m_unflushed;              // in the window's coordinates
    std::vector<Solid> m_solids;
    // A paint event's writes, and those of a drawing outside one, apart: each keeps the layout
    // of its last rows, and a board repainted whole draws the same rectangles every time.
    PixelBatch m_paintBatch;
    PixelBatch m_drawBatch;
    bool m_bLabelsMade = false; // since the last drawing ended
    // The window's pixels' format when last seen, for the labels' pictures.
    QImage::Format m_pixelFormat = QImage::Format_ARGB32_Premultiplied;
};

} // namespace framework
