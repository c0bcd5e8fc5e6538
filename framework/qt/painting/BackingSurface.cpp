/*
 * Draws a view's fills, edges and text through the canvas, and keeps a record of which areas hold
 * one colour so that a label can be copied instead of drawn again. BeginPaint stores the erase as
 * pending; each drawing then settles the part of it that it touches, draws, and reports the
 * changed area to m_solids. EndPaint erases what is left before it closes the canvas. A new
 * drawing method has to follow the same order: erase, draw, report.
 */
#include "framework/qt/painting/BackingSurface.h"
#include "framework/drawing/CDC.h"
#include "framework/qt/painting/ColorConversion.h"
#include "framework/qt/painting/FontResolver.h"
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTransform>
#include <QWidget>
#include <algorithm>
#include <cwchar>
#include <utility>

namespace framework {
namespace {

using Patch = BackingStoreCanvas::Patch;

// Built from width and height, as QRect's right() is the last pixel inside: left 10 and right 20
// give a width of 10 and a right() of 19.
QRect ToQRect(const CRect& rect) {
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// DT_VCENTER counts only together with DT_SINGLELINE; other text wraps at words and starts at the
// top.
int AlignmentFor(UINT nFormat) {
    int flags = (nFormat & DT_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft;
    if (nFormat & DT_SINGLELINE) {
        flags |= Qt::TextSingleLine;
        flags |= (nFormat & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop;
    } else {
        flags |= Qt::AlignTop | Qt::TextWordWrap;
    }
    return flags;
}

// Transparent text sets no background mode and relies on the painter still having its default.
// That holds because Draw restores the state after each drawing in a paint, and outside one begins
// the painter anew.
void ApplyTextStyle(QPainter& painter, const TextStyle& style, const QFont& font) {
    painter.setFont(font);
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

// Where drawing the text in the rectangle may touch: its lines' box, with a margin for glyphs
// that overhang, within the rectangle.
QRect TextArea(const QFontMetrics& metrics, const QRect& target, int flags, const QString& text) {
    // A font 16 pixels high gets a margin of 16 / 4 + 2 = 6 on each side.
    const int nMargin = metrics.height() / 4 + 2;
    const QRect area =
        TextBox(metrics, target, flags, text).adjusted(-nMargin, -nMargin, nMargin, nMargin);
    return area.intersected(target);
}

} // namespace

BackingSurface::BackingSurface(QWidget& widget) : m_widget(widget), m_canvas(widget) {}

void BackingSurface::BeginPaint(const QRegion& region, std::optional<QColor> erase) {
    m_canvas.BeginPaint(region);
    m_solids.Touched(std::span(region.begin(), region.end()));
    // Replaces whatever was pending; without an erase colour nothing is, and EraseUnder then does
    // nothing.
    m_unerased = erase ? region.intersected(m_widget.rect()) : QRegion();
    m_eraseColour = erase ? QColor::fromRgb(erase->rgb()) : QColor();
}

void BackingSurface::EndPaint() {
    // Must come before the canvas ends its paint, while the paint's painter and clip still serve
    // the fill.
    EraseUnder(m_widget.rect());
    m_canvas.EndPaint();
}

// The erase goes under everything a paint draws, and so only where a fill does not cover it:
// the whole board written once, not twice. What else is drawn has the erase first.
void BackingSurface::EraseUnder(const QRect& touched) {
    if (m_unerased.isEmpty() || !m_unerased.intersects(touched))
        return;
    // Taken out of the pending region as it is filled, so no pixel is erased twice and a later
    // erase cannot wipe out what is about to be drawn here.
    const QRegion bare = m_unerased.intersected(touched);
    m_unerased -= bare;
    std::vector<Patch> patches;
    for (const QRect& rect : bare)
        patches.push_back({rect, m_eraseColour});
    m_canvas.Fill(patches, bare.boundingRect());
}

void BackingSurface::FillSolidRect(const CRect& rect, COLORREF crColor) {
    if (rect.IsRectEmpty())
        return;
    const QRect area = ToQRect(rect);
    const QRgb rgb = ToQColor(crColor).rgb();
    const QRegion reached = m_canvas.Reached(area);
    const Patch patch{area, QColor::fromRgb(rgb)};
    m_unerased -= area; // the fill covers it
    m_canvas.Fill(std::span(&patch, 1), area);
    ++m_work.nFills;
    // Only what the fill reached has the new colour: the paint's region may clip the rest of the
    // area. One rectangle can be recorded as solid; several pieces, or none, are reported as
    // merely touched.
    if (reached.rectCount() == 1)
        m_solids.Filled(reached.boundingRect(), rgb);
    else
        m_solids.Touched(area);
}

void BackingSurface::DrawEdge(const CRect& rect, UINT nEdge, UINT nFlags) {
    if (rect.IsRectEmpty())
        return;
    const QPalette& palette = m_widget.palette();
    const QColor hilight = palette.color(QPalette::Light);
    const QColor light = palette.color(QPalette::Midlight);
    const QColor shadow = palette.color(QPalette::Dark);
    const QColor darkShadow = palette.color(QPalette::Shadow);

    struct Ring {
        UINT raised, sunken;
        QColor raisedTopLeft, raisedBottomRight, sunkenTopLeft, sunkenBottomRight;
    };
    // From the outside in. Each ring has its pair of flags, then its colours when raised and when
    // sunken.
    const Ring rings[] = {
        {BDR_RAISEDOUTER, BDR_SUNKENOUTER, light, darkShadow, shadow, hilight},
        {BDR_RAISEDINNER, BDR_SUNKENINNER, hilight, shadow, darkShadow, light},
    };

    // Each ring is four lines a pixel wide, drawn left, top, bottom, right.
    std::vector<Patch> lines;
    const QRect outer = ToQRect(rect);
    QRect r = outer;
    for (const Ring& ring : rings) {
        if (r.width() <= 0 || r.height() <= 0)
            break;
        // A ring that is not asked for still takes up its pixel, so an inner edge alone is drawn
        // one pixel in from the rectangle. If both flags of a ring are set, raised wins.
        if (nEdge & (ring.raised | ring.sunken)) {
            const bool bRaised = (nEdge & ring.raised) != 0;
            const QColor topLeft = bRaised ? ring.raisedTopLeft : ring.sunkenTopLeft;
            const QColor bottomRight = bRaised ? ring.raisedBottomRight : ring.sunkenBottomRight;
            if (nFlags & BF_LEFT)
                lines.push_back({QRect(r.left(), r.top(), 1, r.height()), topLeft});
            if (nFlags & BF_TOP)
                lines.push_back({QRect(r.left(), r.top(), r.width(), 1), topLeft});
            // Bottom and right come after left and top, so the bottom left and top right corners
            // take the bottom right colour.
            if (nFlags & BF_BOTTOM)
                lines.push_back({QRect(r.left(), r.bottom(), r.width(), 1), bottomRight});
            if (nFlags & BF_RIGHT)
                lines.push_back({QRect(r.right(), r.top(), 1, r.height()), bottomRight});
        }
        r.adjust(1, 1, -1, -1);
    }
    // The whole rectangle and not just the lines, so the inside is erased as well.
    EraseUnder(outer);
    m_canvas.Fill(lines, outer);
    ++m_work.nEdges;
    // The lines alone are reported, as drawing them leaves the colour of the inside as it was.
    std::vector<QRect> touched;
    touched.reserve(lines.size());
    for (const Patch& line : lines)
        touched.push_back(line.rect);
    m_solids.Touched(touched);
}

LabelPictures::Key BackingSurface::KeyOf(std::string_view text, QSize size, UINT nFormat,
                                         const TextStyle& style) const {
    // The label's position is left out, so equal labels of equal size share a picture wherever
    // they stand. The face name is measured with a limit because it may fill its array without a
    // terminator. A transparent label's background colour is not used in drawing, so it counts as
    // 0 and cannot cause a needless miss.
    const LOGFONT& lf = style.font;
    return {std::string(text),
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
}

// Drawn again where all its picture covers holds the colour the picture was cut on, a label
// is copied.
void BackingSurface::DrawText(std::string_view text, const CRect& rect, UINT nFormat,
                              const TextStyle& style) {
    const QRect target = ToQRect(rect);
    m_pictures.KeepOnlyFor(m_widget.size(), m_widget.devicePixelRatioF());
    LabelPictures::Key key = KeyOf(text, target.size(), nFormat, style);
    const LabelPictures::Picture* picture = m_pictures.Find(key);
    // A picture without ink changes no pixels, so the colour beneath it does not matter. Otherwise
    // the picture brings its own background along, and copying it onto another colour would show
    // as a box.
    if (picture != nullptr &&
        (picture->ink.isNull() ||
         m_solids.ColourHolding(picture->rect.translated(target.topLeft())) == picture->on)) {
        DrawPicture(target, *picture);
        return;
    }
    DrawTextAsText(text, target, nFormat, style, key);
}

// Where all that the text changes held one colour, what the text left there is kept as the
// label's picture.
void BackingSurface::DrawTextAsText(std::string_view text, const QRect& target, UINT nFormat,
                                    const TextStyle& style, const LabelPictures::Key& key) {
    const QString string = ToQString(text);
    const int flags = AlignmentFor(nFormat);
    const QFont font = ResolveFont(style.font);
    const QRect area = TextArea(QFontMetrics(font), target, flags, string);
    // A picture is cut only if the drawing reaches the whole area; one cut from a clipped drawing
    // would lack part of the text each time it was copied.
    const bool bCut = !area.isEmpty() && m_canvas.Reached(area) == QRegion(area);
    // Done before Draw, so that the copy taken as "before" already shows the erased background.
    EraseUnder(target);
    m_canvas.Draw(target, [&](QPainter& painter) {
        const QImage before = bCut ? m_canvas.CopyOf(area) : QImage();
        ApplyTextStyle(painter, style, font);
        painter.drawText(target, flags, string);
        // The area is stored relative to the target's corner, which lets DrawPicture place it in a
        // target elsewhere.
        if (bCut &&
            m_pictures.Keep(key, area.translated(-target.topLeft()), before, m_canvas.CopyOf(area)))
            ++m_work.nPicturesMade;
    });
    ++m_work.nLabelsAsText;
    m_solids.Touched(target);
}

void BackingSurface::DrawPicture(const QRect& target, const LabelPictures::Picture& picture) {
    ++m_work.nPicturesDrawn;
    if (picture.ink.isNull())
        return;
    // The picture's place is in device pixels, hence the division: at a ratio of 2, (3, 5) becomes
    // an offset of (1.5, 2.5).
    const QPointF at =
        QPointF(target.topLeft()) + QPointF(picture.at) / picture.ink.devicePixelRatio();
    // Widened to whole pixels: a picture 10 wide at x 1.5 touches 1 up to 12.
    const QRect touched = QRectF(at, picture.ink.deviceIndependentSize()).toAlignedRect();
    EraseUnder(touched);
    m_canvas.Copy(picture.ink, at);
    m_solids.Touched(touched);
}

void BackingSurface::TextOut(int x, int y, std::string_view text, const TextStyle& style) {
    const QFont font = ResolveFont(style.font);
    const QString string = ToQString(text);
    const QFontMetrics metrics(font);
    // Moving before turning makes (x, y) the pivot. The escapement is in tenths of a degree, and
    // Qt turns clockwise for positive angles, so 900 becomes -90 and the text reads upwards.
    QTransform turn;
    turn.translate(x, y);
    turn.rotate(-style.font.lfEscapement / 10.0); // counter-clockwise on screen
    const QRect local(0, 0, metrics.horizontalAdvance(string), metrics.height());
    const QRect touched = turn.mapRect(local).adjusted(-2, -2, 2, 2);
    EraseUnder(touched);
    m_canvas.Draw(touched, [&](QPainter& painter) {
        ApplyTextStyle(painter, style, font);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Combined with the painter's transform, not put in its place: the canvas has already
        // moved the origin to the widget's corner within the window.
        painter.setTransform(turn, true);
        // drawText takes the baseline, so going down by the ascent puts the top left of the
        // unturned text at (x, y).
        painter.drawText(QPoint(0, metrics.ascent()), string);
    });
    m_solids.Touched(touched);
}

} // namespace framework
