#include "framework/qt/BackingSurface.h"
#include "framework/CDC.h"
#include "framework/qt/ColorConversion.h"
#include "framework/qt/FontResolver.h"
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>

namespace framework {
namespace {

QRect ToQRect(const CRect& rect) {
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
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

// The smallest rectangle holding every pixel that is not fully transparent.
QRect InkBounds(const QImage& image) {
    const int nWidth = image.width(), nHeight = image.height();
    int nLeft = nWidth, nRight = -1, nTop = nHeight, nBottom = -1;
    for (int y = 0; y < nHeight; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < nWidth; ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            nLeft = std::min(nLeft, x);
            nRight = std::max(nRight, x);
            nTop = std::min(nTop, y);
            nBottom = std::max(nBottom, y);
        }
    }
    return nRight < 0 ? QRect() : QRect(QPoint(nLeft, nTop), QPoint(nRight, nBottom));
}

} // namespace

BackingSurface::BackingSurface(QWidget& widget) : m_widget(widget) {}

bool BackingSurface::Fit() {
    const qreal dpr = m_widget.devicePixelRatioF();
    const QSize device(static_cast<int>(std::ceil(m_widget.width() * dpr)),
                       static_cast<int>(std::ceil(m_widget.height() * dpr)));
    if (m_image.size() == device && m_image.devicePixelRatio() == dpr)
        return false;
    m_image = QImage(device, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(dpr);
    return true;
}

void BackingSurface::Erase(const QColor& background) {
    m_image.fill(background);
    if (!m_bInPaint)
        m_widget.update();
}

void BackingSurface::Touched(const QRect& rect) {
    if (!m_bInPaint)
        m_widget.update(rect);
}

// Solid colour straight into the pixels where the image is at one pixel per unit: the
// painter would fill row by row through its span machinery. Scaled surfaces keep the painter.
void BackingSurface::FillPixels(QRect rect, QRgb rgb) {
    if (m_image.devicePixelRatio() != 1.0) {
        QPainter painter(&m_image);
        painter.fillRect(rect, QColor::fromRgb(rgb));
        return;
    }
    rect = rect.intersected(m_image.rect());
    if (rect.isEmpty())
        return;
    static_assert(sizeof(wchar_t) == sizeof(QRgb), "wmemset fills 32-bit pixels");
    uchar* bits = m_image.bits();
    const qsizetype bytesPerLine = m_image.bytesPerLine();
    auto* pixel = reinterpret_cast<QRgb*>(bits + rect.top() * bytesPerLine) + rect.left();
    const qsizetype step = bytesPerLine / qsizetype(sizeof(QRgb));
    for (int y = rect.top(); y <= rect.bottom(); ++y, pixel += step) {
        if (rect.width() == 1)
            *pixel = rgb;
        else
            std::wmemset(reinterpret_cast<wchar_t*>(pixel), static_cast<wchar_t>(rgb),
                         static_cast<std::size_t>(rect.width()));
    }
}

void BackingSurface::FillSolidRect(const CRect& rect, COLORREF crColor) {
    if (m_image.isNull() || rect.IsRectEmpty())
        return;
    FillPixels(ToQRect(rect), ToQColor(crColor).rgb());
    Touched(ToQRect(rect));
}

void BackingSurface::DrawEdge(const CRect& rect, UINT nEdge, UINT nFlags) {
    if (m_image.isNull() || rect.IsRectEmpty())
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

    QRect r = ToQRect(rect);
    for (const Ring& ring : rings) {
        if (r.width() <= 0 || r.height() <= 0)
            break;
        if (nEdge & (ring.raised | ring.sunken)) {
            bool bRaised = (nEdge & ring.raised) != 0;
            QRgb topLeft = bRaised ? ring.raisedTopLeft : ring.sunkenTopLeft;
            QRgb bottomRight = bRaised ? ring.raisedBottomRight : ring.sunkenBottomRight;
            if (nFlags & BF_LEFT)
                FillPixels(QRect(r.left(), r.top(), 1, r.height()), topLeft);
            if (nFlags & BF_TOP)
                FillPixels(QRect(r.left(), r.top(), r.width(), 1), topLeft);
            if (nFlags & BF_BOTTOM)
                FillPixels(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
            if (nFlags & BF_RIGHT)
                FillPixels(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
        }
        r.adjust(1, 1, -1, -1);
    }
    Touched(ToQRect(rect));
}

const BackingSurface::Label& BackingSurface::LabelFor(std::string_view text, QSize size,
                                                      UINT nFormat, const TextStyle& style) {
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

    // Laid out in a rectangle of the same size at the origin, so that the text lands on the
    // same pixels when copied to the real one; a margin catches glyphs that overhang.
    const QRect target(QPoint(0, 0), size);
    const QString string = ToQString(text);
    const int flags = AlignmentFor(nFormat);
    const bool bClip = (nFormat & DT_NOCLIP) == 0;
    const QFontMetrics metrics(ResolveFont(lf));
    const int nMargin = metrics.height() / 4 + 2;
    QRect area =
        metrics.boundingRect(target, flags, string).adjusted(-nMargin, -nMargin, nMargin, nMargin);
    if (bClip)
        area = area.intersected(target);

    const qreal dpr = m_image.devicePixelRatio();
    QImage pixels(area.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    pixels.setDevicePixelRatio(dpr);
    pixels.fill(Qt::transparent);
    if (!area.isEmpty()) {
        QPainter painter(&pixels);
        ApplyTextStyle(painter, style);
        painter.translate(-area.topLeft());
        if (bClip)
            painter.setClipRect(target);
        painter.drawText(target, flags, string);
    }
    // Only the inked pixels are kept: the copy blends no more than the glyphs cover.
    const QRect ink = InkBounds(pixels);
    Label label{pixels.copy(ink), QPointF(area.topLeft()) + QPointF(ink.topLeft()) / dpr};
    label.pixels.setDevicePixelRatio(dpr);
    return m_labels.emplace(std::move(key), std::move(label)).first->second;
}

void BackingSurface::DrawText(std::string_view text, const CRect& rect, UINT nFormat,
                              const TextStyle& style) {
    if (m_image.isNull())
        return;
    const QRect target = ToQRect(rect);
    const Label& label = LabelFor(text, target.size(), nFormat, style);
    if (label.pixels.isNull())
        return;
    const QPointF at = QPointF(target.topLeft()) + label.offset;
    QPainter painter(&m_image);
    painter.drawImage(at, label.pixels);
    Touched(QRectF(at, label.pixels.deviceIndependentSize()).toAlignedRect());
}

void BackingSurface::TextOut(int x, int y, std::string_view text, const TextStyle& style) {
    if (m_image.isNull())
        return;
    QPainter painter(&m_image);
    ApplyTextStyle(painter, style);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QString string = ToQString(text);
    const QFontMetrics metrics(painter.font());
    painter.translate(x, y);
    painter.rotate(-style.font.lfEscapement / 10.0); // counter-clockwise on screen
    const QRect local(0, 0, metrics.horizontalAdvance(string), metrics.height());
    painter.drawText(QPoint(0, metrics.ascent()), string);
    Touched(painter.transform().mapRect(local).adjusted(-2, -2, 2, 2));
}

} // namespace framework
