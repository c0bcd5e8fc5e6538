#include "framework/qt/BackingSurface.h"
#include "framework/CDC.h"
#include "framework/qt/FontResolver.h"
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <cmath>

namespace framework {
namespace {

QColor ToQColor(COLORREF cr) {
    return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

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

void BackingSurface::FillSolidRect(const CRect& rect, COLORREF crColor) {
    if (m_image.isNull() || rect.IsRectEmpty())
        return;
    QPainter painter(&m_image);
    painter.fillRect(ToQRect(rect), ToQColor(crColor));
    Touched(ToQRect(rect));
}

void BackingSurface::DrawEdge(const CRect& rect, UINT nEdge, UINT nFlags) {
    if (m_image.isNull() || rect.IsRectEmpty())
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
    const Ring rings[] = {
        {BDR_RAISEDOUTER, BDR_SUNKENOUTER, light, darkShadow, shadow, hilight},
        {BDR_RAISEDINNER, BDR_SUNKENINNER, hilight, shadow, darkShadow, light},
    };

    QPainter painter(&m_image);
    QRect r = ToQRect(rect);
    for (const Ring& ring : rings) {
        if (r.width() <= 0 || r.height() <= 0)
            break;
        if (nEdge & (ring.raised | ring.sunken)) {
            bool bRaised = (nEdge & ring.raised) != 0;
            QColor topLeft = bRaised ? ring.raisedTopLeft : ring.sunkenTopLeft;
            QColor bottomRight = bRaised ? ring.raisedBottomRight : ring.sunkenBottomRight;
            if (nFlags & BF_LEFT)
                painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
            if (nFlags & BF_TOP)
                painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
            if (nFlags & BF_BOTTOM)
                painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
            if (nFlags & BF_RIGHT)
                painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
        }
        r.adjust(1, 1, -1, -1);
    }
    Touched(ToQRect(rect));
}

void BackingSurface::DrawText(std::string_view text, const CRect& rect, UINT nFormat,
                              const TextStyle& style) {
    if (m_image.isNull())
        return;
    QPainter painter(&m_image);
    ApplyTextStyle(painter, style);
    const QRect target = ToQRect(rect);
    const bool bClip = (nFormat & DT_NOCLIP) == 0;
    if (bClip)
        painter.setClipRect(target);
    QRect drawn;
    painter.drawText(target, AlignmentFor(nFormat), ToQString(text), &drawn);
    Touched(bClip ? drawn.intersected(target) : drawn);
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
