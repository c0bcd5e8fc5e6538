#include "framework/qt/BackingSurface.h"
#include "framework/CDC.h"
#include "framework/qt/ColorConversion.h"
#include "framework/qt/FontResolver.h"
#include <QBackingStore>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QStyle>
#include <QTransform>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <utility>

namespace framework {
namespace {

QRect ToQRect(const CRect& rect) {
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

// QRect's own is not inline, and the board's drawings make thousands of these.
QRect Intersect(const QRect& a, const QRect& b) {
    return QRect(QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
                 QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())));
}

// The smallest rectangle holding both, neither of them empty.
QRect BoundsOf(const QRect& a, const QRect& b) {
    return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                 QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

bool Intersects(const QRect& a, const QRect& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom() && !a.isEmpty() && !b.isEmpty();
}

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int AlignmentFor(UINT nFormat) {
    int flags = (nFormat & DT_CENTER)  ? Qt::AlignHCenter
                : (nFormat & DT_RIGHT) ? Qt::AlignRight
                                       : Qt::AlignLeft;
    if (nFormat & DT_SINGLELINE) {
        flags |= Qt::TextSingleLine;
        flags |= (nFormat & DT_VCENTER)  ? Qt::AlignVCenter
                 : (nFormat & DT_BOTTOM) ? Qt::AlignBottom
                                         : Qt::AlignTop;
    } else {
        flags |= Qt::AlignTop | Qt::TextWordWrap;
    }
    return flags;
}

void ApplyTextStyle(QPainter& painter, const TextStyle& style) {
    painter.setFont(ResolveFont(style.font));
    painter.setPen(ToQColor(style.crText));
    if (!style.bTransparent) {
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(ToQColor(style.crBackground));
    }
}

// Where the text's lines go in the rectangle. One line is as wide as its advance and as tall
// as the font, placed as aligned.
QRect TextBox(const QFontMetrics& metrics, const QRect& rect, int flags, const QString& text) {
    if ((flags & Qt::TextSingleLine) == 0)
        return metrics.boundingRect(rect, flags, text);
    const QSize size(metrics.horizontalAdvance(text), metrics.height());
    return QStyle::alignedRect(
        Qt::LeftToRight, Qt::Alignment(flags) & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask),
        size, rect);
}

// The smallest rectangle holding every pixel that is not the blank one, in a 32-bit image. The
// blank rows above and below go first, then each row between them only up to the ink found so
// far.
QRect InkBounds(const QImage& image, QRgb blank) {
    const int nWidth = image.width(), nHeight = image.height();
    auto row = [&](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); };
    auto isBlank = [&](int y) {
        return std::all_of(row(y), row(y) + nWidth, [&](QRgb pixel) { return pixel == blank; });
    };
    int nTop = 0;
    while (nTop < nHeight && isBlank(nTop))
        ++nTop;
    if (nTop == nHeight)
        return {};
    int nBottom = nHeight - 1;
    while (isBlank(nBottom))
        --nBottom;
    int nLeft = nWidth, nRight = -1;
    for (int y = nTop; y <= nBottom; ++y) {
        const QRgb* pixels = row(y);
        int x = 0;
        while (x < nLeft && pixels[x] == blank)
            ++x;
        nLeft = std::min(nLeft, x);
        x = nWidth - 1;
        while (x > nRight && pixels[x] == blank)
            --x;
        nRight = std::max(nRight, x);
    }
    return QRect(QPoint(nLeft, nTop), QPoint(nRight, nBottom));
}

// Where drawing the text in the rectangle may touch: its lines' box, with a margin for glyphs
// that overhang, within the rectangle.
QRect TextArea(const QFontMetrics& metrics, const QRect& target, int flags, const QString& text) {
    const int nMargin = metrics.height() / 4 + 2;
    const QRect area =
        TextBox(metrics, target, flags, text).adjusted(-nMargin, -nMargin, nMargin, nMargin);
    return area.intersected(target);
}

} // namespace

BackingSurface::BackingSurface(QWidget& widget)
    : m_widget(widget),
      m_bStoreClearsPainted(QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {}

// Valid only between the backing store's beginPaint and endPaint: a scaled store hands out
// an image that shares the pixels it had then.
QImage* BackingSurface::WindowPixels() const {
    QBackingStore* store = m_widget.backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    return image->isNull() ? nullptr : image;
}

QPoint BackingSurface::Offset() const {
    return m_widget.mapTo(m_widget.window(), QPoint(0, 0));
}

void BackingSurface::BeginPaint(const QRegion& region, std::optional<QColor> erase) {
    m_bInPaint = true;
    m_paintRegion = region.intersected(m_widget.rect());
    m_paintOffset = Offset();
    m_pPaintPixels = WindowPixels();
    if (m_pPaintPixels != nullptr)
        m_paintWindow = WindowRect(*m_pPaintPixels);
    if (!erase)
        return;
    // The erase goes under everything the paint draws: held back with the drawing, it
    // reaches only the pixels that the drawing leaves bare.
    for (const QRect& rect : m_paintRegion)
        ForgetSolid(rect);
    const QRect area = m_paintRegion.boundingRect();
    Draw(area, [&](Canvas& canvas) { FillPixels(canvas, area, erase->rgb()); });
}

void BackingSurface::EndPaint() {
    if (m_pPaintPixels != nullptr)
        m_paintBatch.WriteTo(*m_pPaintPixels);
    m_paintBatch.Clear();
    m_paintRegion = QRegion();
    m_pPaintPixels = nullptr;
    m_bInPaint = false;
    for (Solid& solid : m_solids)
        solid.fill.reset();
    GiveBackLabelScratch();
}

bool BackingSurface::PixelsLost() {
    QImage* image = WindowPixels();
    if (image == nullptr)
        return true;
    m_pixelFormat = image->format();
    const qreal dpr = image->devicePixelRatio();
    if (m_widget.size() != m_labelsSize || dpr != m_labelsRatio) {
        m_labels.clear(); // made for a size that is gone
        m_labelsSize = m_widget.size();
        m_labelsRatio = dpr;
    }
    PixelsKey key{image->constBits(), image->size(), dpr, Offset()};
    const bool bRemade = key != m_pixelsKey;
    m_pixelsKey = key;
    if (bRemade)
        m_solids.clear();
    // A store with an alpha channel clears what it repaints to transparent.
    return bRemade || image->hasAlphaChannel();
}

QImage BackingSurface::Pixels() const {
    QBackingStore* store = m_widget.backingStore();
    if (store == nullptr)
        return {};
    store->beginPaint(QRegion());
    QImage pixels;
    if (const QImage* image = WindowPixels()) {
        const qreal dpr = image->devicePixelRatio();
        const QRectF area(QPointF(Offset()) * dpr, QSizeF(m_widget.size()) * dpr);
        pixels = image->copy(area.toAlignedRect()).convertToFormat(QImage::Format_RGB32);
        pixels.setDevicePixelRatio(dpr);
    }
    store->endPaint();
    return pixels;
}

template <typename Drawing>
void BackingSurface::Draw(const QRect& touched, const Drawing& drawing) {
    const QRect bounded = Intersect(touched, m_widget.rect());
    if (bounded.isEmpty())
        return;
    QRect one;
    std::vector<QRect> more;
    if (m_bInPaint) {
        if (m_pPaintPixels == nullptr)
            return;
        // A paint's region is mostly one rectangle, and then so is every drawing's part of it.
        std::span<const QRect> clip;
        if (m_paintRegion.rectCount() == 1) {
            const QRect part = Intersect(bounded, m_paintRegion.boundingRect());
            clip = ClipIn(m_paintWindow, m_paintOffset, std::span(&part, 1), one, more);
        } else {
            const QRegion region = m_paintRegion.intersected(bounded);
            clip = ClipIn(m_paintWindow, m_paintOffset, std::span(region.begin(), region.end()),
                          one, more);
        }
        if (clip.empty())
            return;
        Canvas canvas{*m_pPaintPixels, IsPlain(*m_pPaintPixels), m_paintOffset, clip, m_paintBatch};
        drawing(canvas);
        return;
    }
    // Before the window is first shown it has no pixels; its first paint draws them all.
    QBackingStore* store = m_widget.backingStore();
    if (store == nullptr || !m_widget.isVisible())
        return;
    const QPoint offset = Offset();
    const QRect windowRect = bounded.translated(offset);
    const QImage kept = PixelsClearedBy(*store, windowRect);
    store->beginPaint(windowRect);
    if (QImage* image = WindowPixels()) {
        if (!kept.isNull()) {
            QPainter painter(image);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(windowRect.topLeft(), kept);
        }
        m_pixelFormat = image->format();
        const std::span<const QRect> clip =
            ClipIn(WindowRect(*image), offset, std::span(&bounded, 1), one, more);
        Canvas canvas{*image, IsPlain(*image), offset, clip, m_drawBatch};
        if (!clip.empty())
            drawing(canvas);
        m_drawBatch.WriteTo(*image);
    }
    m_drawBatch.Clear();
    store->endPaint();
    ScheduleFlush(windowRect);
    GiveBackLabelScratch();
}

// Qt's Wayland store clears to transparent what beginPaint is given wherever its image has an
// alpha channel (X11's does so only for a window that has one), and a drawing outside a paint
// event would lose what lay under it: a square's face under its edges. What the rectangle
// holds, read without clearing, to be put back first; nothing where the store keeps it.
QImage BackingSurface::PixelsClearedBy(QBackingStore& store, const QRect& windowRect) const {
    if (!m_bStoreClearsPainted)
        return {};
    store.beginPaint(QRegion());
    QImage kept;
    if (const QImage* image = WindowPixels(); image != nullptr && image->hasAlphaChannel()) {
        const qreal dpr = image->devicePixelRatio();
        kept =
            image->copy(QRectF(QPointF(windowRect.topLeft()) * dpr, QSizeF(windowRect.size()) * dpr)
                            .toAlignedRect());
        kept.setDevicePixelRatio(dpr);
    }
    store.endPaint();
    return kept;
}

// The window's pixels' extent, in its own coordinates.
QRect BackingSurface::WindowRect(const QImage& image) {
    return QRectF(QPointF(0, 0), image.deviceIndependentSize()).toAlignedRect();
}

// The rectangles of the client area, moved to the window's and kept inside its pixels: one
// lands in the given rectangle, more in the vector.
std::span<const QRect> BackingSurface::ClipIn(const QRect& window, QPoint offset,
                                              std::span<const QRect> client, QRect& one,
                                              std::vector<QRect>& more) {
    if (client.size() == 1) {
        one = Intersect(client.front().translated(offset), window);
        return one.isEmpty() ? std::span<const QRect>() : std::span(&one, 1);
    }
    more.clear();
    for (const QRect& rect : client)
        if (const QRect part = Intersect(rect.translated(offset), window); !part.isEmpty())
            more.push_back(part);
    return more;
}

// A label is drawn in an image a margin larger than its text and then cropped: at full screen
// each is a few hundred kilobytes, freed at once. The C library keeps freed pages of its heap for
// later, and the board's sixteen would stay with the program for good.
void BackingSurface::GiveBackLabelScratch() {
    if (!std::exchange(m_bLabelsMade, false))
        return;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Every drawing of one turn of the event loop reaches the screen together.
void BackingSurface::ScheduleFlush(const QRegion& windowRegion) {
    const bool bFirst = m_unflushed.isEmpty();
    m_unflushed += windowRegion;
    if (bFirst)
        QMetaObject::invokeMethod(
            &m_widget, [this] { Flush(); }, Qt::QueuedConnection);
}

void BackingSurface::Flush() {
    const QRegion region = std::exchange(m_unflushed, QRegion());
    QBackingStore* store = m_widget.backingStore();
    QWindow* window = m_widget.window()->windowHandle();
    if (store != nullptr && window != nullptr && window->isExposed())
        store->flush(region, window);
}

// Whether the pixels are 32-bit at one pixel per unit, to be written directly: the painter
// would fill row by row through its span machinery. Scaled pixels keep the painter.
bool BackingSurface::IsPlain(const QImage& image) {
    return image.devicePixelRatio() == 1.0 &&
           (image.format() == QImage::Format_RGB32 ||
            image.format() == QImage::Format_ARGB32_Premultiplied);
}

// Drawing through the painter comes after every plain write held back before it.
void BackingSurface::Clip(QPainter& painter, Canvas& canvas) {
    canvas.batch.WriteTo(canvas.image);
    QRegion clip;
    clip.setRects(canvas.clip.data(), int(canvas.clip.size()));
    painter.setClipRegion(clip); // in the window's pixels, before the client area's offset
    painter.translate(canvas.offset);
}

std::optional<PixelBatch::Held> BackingSurface::FillPixels(Canvas& canvas, const QRect& rect,
                                                           QRgb rgb) {
    QImage& image = canvas.image;
    if (!canvas.bPlain) {
        QPainter painter(&image);
        Clip(painter, canvas);
        painter.fillRect(rect, QColor::fromRgb(rgb));
        return std::nullopt;
    }
    const QRect area = rect.translated(canvas.offset);
    if (canvas.clip.size() == 1)
        return canvas.batch.Fill(Intersect(canvas.clip.front(), area), rgb);
    for (const QRect& part : canvas.clip)
        canvas.batch.Fill(Intersect(part, area), rgb);
    return std::nullopt;
}

// The label lands with its picture's top left at the given point, and the colour it was made on
// over the rest of the area: its ink is written from the picture's runs of colour.
void BackingSurface::WriteLabel(Canvas& canvas, const QRect& area, const Label& label, QPoint at,
                                const Solid& solid) {
    QImage& image = canvas.image;
    if (!canvas.bPlain || label.format != image.format() || label.dpr != 1.0) {
        CopyPixels(canvas, label.pixels, at); // the colour is there already
        return;
    }
    // Nothing drawn since the face's fill touched the label's pixels: the ink goes with it.
    if (solid.fill && canvas.batch.InkFill(*solid.fill, label.on, at + canvas.offset, label.ink))
        return;
    const QRect rect = area.translated(canvas.offset);
    for (const QRect& part : canvas.clip)
        canvas.batch.DrawInk(Intersect(part, rect), label.on, at + canvas.offset, label.ink);
}

// The source, in the pixels' own format, lands with its top left at the given point.
void BackingSurface::CopyPixels(Canvas& canvas, const QImage& source, QPoint at) {
    QImage& image = canvas.image;
    if (!canvas.bPlain || source.format() != image.format() || source.devicePixelRatio() != 1.0) {
        QPainter painter(&image);
        Clip(painter, canvas);
        painter.drawImage(at, source);
        return;
    }
    const QRect rect = QRect(at, source.size()).translated(canvas.offset);
    for (const QRect& part : canvas.clip) {
        const QRect area = Intersect(part, rect);
        canvas.batch.Copy(area, source, area.topLeft() - rect.topLeft());
    }
}

void BackingSurface::FillSolidRect(const CRect& rect, COLORREF crColor) {
    if (rect.IsRectEmpty())
        return;
    const QRect area = ToQRect(rect);
    const QRgb rgb = ToQColor(crColor).rgb();
    Draw(area, [&](Canvas& canvas) { AddSolid(canvas, area, rgb, FillPixels(canvas, area, rgb)); });
}

void BackingSurface::DrawEdge(const CRect& rect, UINT nEdge, UINT nFlags) {
    if (rect.IsRectEmpty())
        return;
    const QPalette& palette = m_widget.palette();
    const QRgb hilight = palette.color(QPalette::Light).rgb();
    const QRgb light = palette.color(QPalette::Midlight).rgb();
    const QRgb shadow = palette.color(QPalette::Dark).rgb();
    const QRgb darkShadow = palette.color(QPalette::Shadow).rgb();

    struct Ring {
        UINT raised, sunken;
        QRgb raisedTopLeft, raisedBottomRight, sunkenTopLeft, sunkenBottomRight;
    };
    const Ring rings[] = {
        {BDR_RAISEDOUTER, BDR_SUNKENOUTER, light, darkShadow, shadow, hilight},
        {BDR_RAISEDINNER, BDR_SUNKENINNER, hilight, shadow, darkShadow, light},
    };

    const QRect outer = ToQRect(rect);
    // Its two rings at most: the strips along its four sides.
    const int nRings = std::min({2, outer.width(), outer.height()});
    const QRect sides[] = {
        QRect(outer.left(), outer.top(), outer.width(), nRings),
        QRect(outer.left(), outer.bottom() - nRings + 1, outer.width(), nRings),
        QRect(outer.left(), outer.top(), nRings, outer.height()),
        QRect(outer.right() - nRings + 1, outer.top(), nRings, outer.height()),
    };
    ForgetSolid(sides);
    Draw(outer, [&](Canvas& canvas) {
        QRect r = outer;
        for (const Ring& ring : rings) {
            if (r.width() <= 0 || r.height() <= 0)
                break;
            if (nEdge & (ring.raised | ring.sunken)) {
                bool bRaised = (nEdge & ring.raised) != 0;
                QRgb topLeft = bRaised ? ring.raisedTopLeft : ring.sunkenTopLeft;
                QRgb bottomRight = bRaised ? ring.raisedBottomRight : ring.sunkenBottomRight;
                if (nFlags & BF_LEFT)
                    FillPixels(canvas, QRect(r.left(), r.top(), 1, r.height()), topLeft);
                if (nFlags & BF_TOP)
                    FillPixels(canvas, QRect(r.left(), r.top(), r.width(), 1), topLeft);
                if (nFlags & BF_BOTTOM)
                    FillPixels(canvas, QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
                if (nFlags & BF_RIGHT)
                    FillPixels(canvas, QRect(r.right(), r.top(), 1, r.height()), bottomRight);
            }
            r.adjust(1, 1, -1, -1);
        }
    });
}

BackingSurface::Label& BackingSurface::LabelFor(std::string_view text, QSize size, UINT nFormat,
                                                const TextStyle& style) {
    const LOGFONT& lf = style.font;
    LabelKey key{std::string(text),
                 std::string(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE)),
                 lf.lfHeight,
                 lf.lfWeight,
                 lf.lfItalic,
                 lf.lfUnderline,
                 lf.lfStrikeOut,
                 size.width(),
                 size.height(),
                 nFormat,
                 style.crText,
                 style.bTransparent,
                 style.bTransparent ? 0 : style.crBackground};
    if (auto it = m_labels.find(key); it != m_labels.end())
        return it->second;
    if (m_labels.size() >= 256)
        m_labels.clear(); // a board needs a few dozen; more means the layout changed
    return m_labels.emplace(std::move(key), Label()).first->second;
}

BackingSurface::Label BackingSurface::RenderLabel(std::string_view text, QSize size, UINT nFormat,
                                                  const TextStyle& style, QRgb on) const {
    // Laid out in a rectangle of the same size at the origin, so that the text lands on the
    // same pixels when copied to the real one.
    const QRect target(QPoint(0, 0), size);
    const QString string = ToQString(text);
    const int flags = AlignmentFor(nFormat);
    const QRect area = TextArea(QFontMetrics(ResolveFont(style.font)), target, flags, string);
    if (area.isEmpty())
        return Label{.bDrawn = true, .on = on};

    const qreal dpr = m_widget.devicePixelRatioF();
    QImage pixels(area.size() * dpr, LabelFormat());
    pixels.setDevicePixelRatio(dpr);
    pixels.fill(QColor::fromRgb(on));
    const QRgb blank = *reinterpret_cast<const QRgb*>(pixels.constBits());
    {
        QPainter painter(&pixels);
        ApplyTextStyle(painter, style);
        painter.translate(-area.topLeft());
        // Clipped to the rectangle by the image's own edges, which lie inside it.
        painter.drawText(target, flags, string);
    }
    // Only the inked pixels are kept: the copy writes no more than the glyphs cover.
    const QRect ink = InkBounds(pixels, blank);
    QImage cropped = pixels.copy(ink);
    cropped.setDevicePixelRatio(dpr);
    return Label{.bDrawn = true,
                 .pixels = cropped,
                 .on = on,
                 .offset = QPointF(area.topLeft()) + QPointF(ink.topLeft()) / dpr,
                 .size = cropped.deviceIndependentSize(),
                 .ink = std::make_shared<const PixelBatch::Ink>(PixelBatch::InkOf(cropped, blank)),
                 .format = cropped.format(),
                 .dpr = dpr};
}

// The window's own format where its pixels are 32-bit, so that the text blends on the colour as
// it would on the window.
QImage::Format BackingSurface::LabelFormat() const {
    return m_pixelFormat == QImage::Format_RGB32 ? QImage::Format_RGB32
                                                 : QImage::Format_ARGB32_Premultiplied;
}

// A label is drawn as text the first time it is asked for. At the first frame, or at a size
// that a resize passes through, it is drawn once, and a picture of it would cost more than the
// drawing. Drawn again on one colour, it is copied from a picture made on that colour.
void BackingSurface::DrawText(std::string_view text, const CRect& rect, UINT nFormat,
                              const TextStyle& style) {
    const QRect target = ToQRect(rect);
    Label& label = LabelFor(text, target.size(), nFormat, style);
    const std::optional<QRgb> under = SolidUnder(QRect(target.center(), QSize(1, 1)));
    if (!std::exchange(label.bDrawn, true) || !under) {
        DrawTextAsText(text, target, nFormat, style);
        return;
    }
    if (label.pixels.isNull() || label.on != *under || label.format != LabelFormat()) {
        label = RenderLabel(text, target.size(), nFormat, style, *under);
        m_bLabelsMade = true;
    }
    const QPointF at = QPointF(target.topLeft()) + label.offset;
    const QRect touched = QRectF(at, label.size).toAlignedRect();
    // The picture holds the colour around the ink: it stands for the text only on that colour.
    const Solid* solid = label.size.isEmpty() ? nullptr : SolidHolding(touched);
    if (solid == nullptr || solid->rgb != *under) {
        DrawTextAsText(text, target, nFormat, style);
        return;
    }
    // Where the fill under the label is still held back, the label is written with it, all
    // of it, as one: the fill's rows then go on through the label's. Where the fill is on the
    // screen already, as when a press draws its squares, the picture alone is copied.
    const bool bWithFill = solid->fill.has_value();
    const QRect area = bWithFill ? solid->rect : touched;
    Draw(area, [&](Canvas& canvas) {
        const QPoint atPixel = at.toPoint();
        if (QPointF(atPixel) == at) {
            if (bWithFill)
                WriteLabel(canvas, area, label, atPixel, *solid);
            else
                CopyPixels(canvas, label.pixels, atPixel);
            return;
        }
        QPainter painter(&canvas.image);
        Clip(painter, canvas);
        painter.drawImage(at, label.pixels);
    });
    ForgetSolid(touched);
}

void BackingSurface::DrawTextAsText(std::string_view text, const QRect& target, UINT nFormat,
                                    const TextStyle& style) {
    const QString string = ToQString(text);
    const int flags = AlignmentFor(nFormat);
    // Text stays in its rectangle, so it touches no more than that, known without laying it out.
    Draw(target, [&](Canvas& canvas) {
        QPainter painter(&canvas.image);
        Clip(painter, canvas);
        ApplyTextStyle(painter, style);
        painter.drawText(target, flags, string);
    });
    ForgetSolid(target);
}

std::optional<QRgb> BackingSurface::SolidUnder(const QRect& rect) const {
    const Solid* solid = SolidHolding(rect);
    return solid != nullptr ? std::optional(solid->rgb) : std::nullopt;
}

// The solid rectangles do not overlap, and the one a drawing asks about is mostly the last
// filled: the search goes from the end.
const BackingSurface::Solid* BackingSurface::SolidHolding(const QRect& rect) const {
    for (auto it = m_solids.rbegin(); it != m_solids.rend(); ++it)
        if (it->rect.contains(rect))
            return &*it;
    return nullptr;
}

// What a fill left visible is solid where the clip is one rectangle.
void BackingSurface::AddSolid(const Canvas& canvas, const QRect& area, QRgb rgb,
                              std::optional<PixelBatch::Held> fill) {
    for (const QRect& rect : canvas.clip)
        ForgetSolid(Intersect(rect.translated(-canvas.offset), area));
    if (canvas.clip.size() == 1)
        m_solids.push_back({Intersect(canvas.clip.front().translated(-canvas.offset), area), rgb,
                            m_bInPaint ? fill : std::nullopt});
}

// What is drawn over a solid rectangle leaves of it the largest rectangle it did not touch:
// the part above, below, to the left or to the right of what was drawn. Each solid rectangle
// takes the drawings in turn, so that one pass serves a drawing of several parts.
void BackingSurface::ForgetSolid(std::span<const QRect> touched) {
    // A board holds a solid rectangle for each square, and a drawing touches one square: the
    // others are passed over by one test of the drawing's bounds.
    QRect bounds;
    for (const QRect& drawn : touched)
        if (!drawn.isEmpty())
            bounds = bounds.isNull() ? drawn : BoundsOf(bounds, drawn);
    bool bAnyGone = false;
    for (Solid& solid : m_solids) {
        if (!Intersects(solid.rect, bounds))
            continue;
        for (const QRect& drawn : touched)
            if (Intersects(solid.rect, drawn)) // false once nothing of it is left
                solid.rect = LargestUntouched(solid.rect, drawn);
        bAnyGone = bAnyGone || solid.rect.isEmpty();
    }
    if (bAnyGone)
        std::erase_if(m_solids, [](const Solid& solid) { return solid.rect.isEmpty(); });
}

QRect BackingSurface::LargestUntouched(const QRect& solid, const QRect& touched) {
    const QRect parts[] = {
        QRect(QPoint(solid.left(), solid.top()), QPoint(solid.right(), touched.top() - 1)),
        QRect(QPoint(solid.left(), touched.bottom() + 1), solid.bottomRight()),
        QRect(QPoint(solid.left(), solid.top()), QPoint(touched.left() - 1, solid.bottom())),
        QRect(QPoint(touched.right() + 1, solid.top()), solid.bottomRight()),
    };
    QRect largest;
    for (const QRect& part : parts)
        if (part.isValid() && part.width() * part.height() > largest.width() * largest.height())
            largest = part;
    return largest;
}

void BackingSurface::TextOut(int x, int y, std::string_view text, const TextStyle& style) {
    const QFont font = ResolveFont(style.font);
    const QString string = ToQString(text);
    const QFontMetrics metrics(font);
    QTransform turn;
    turn.translate(x, y);
    turn.rotate(-style.font.lfEscapement / 10.0); // counter-clockwise on screen
    const QRect local(0, 0, metrics.horizontalAdvance(string), metrics.height());
    Draw(turn.mapRect(local).adjusted(-2, -2, 2, 2), [&](Canvas& canvas) {
        QPainter painter(&canvas.image);
        Clip(painter, canvas);
        ApplyTextStyle(painter, style);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setTransform(turn, true);
        painter.drawText(QPoint(0, metrics.ascent()), string);
    });
    ForgetSolid(turn.mapRect(local).adjusted(-2, -2, 2, 2));
}

} // namespace framework
