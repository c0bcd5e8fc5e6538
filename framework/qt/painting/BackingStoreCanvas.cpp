#include "framework/qt/painting/BackingStoreCanvas.h"
#include <QBackingStore>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace framework {

BackingStoreCanvas::BackingStoreCanvas(QWidget& widget)
    : m_widget(widget),
      m_bStoreClearsPainted(QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {}

// Valid only between the backing store's beginPaint and endPaint: a scaled store hands out
// an image that shares the pixels it had then.
QImage* BackingStoreCanvas::WindowPixels() const {
    QBackingStore* store = m_widget.backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    return image->isNull() ? nullptr : image;
}

// X11's store has no pixels before its first resize, and ending a paint there would crash.
bool BackingStoreCanvas::HasPixels(QBackingStore* store) {
    return store != nullptr && store->paintDevice() != nullptr;
}

QPoint BackingStoreCanvas::Offset() const {
    return m_widget.mapTo(m_widget.window(), QPoint(0, 0));
}

BackingStoreCanvas::PixelsKey BackingStoreCanvas::KeyOf(const QImage& image) const {
    return {image.constBits(), image.size(), image.devicePixelRatio(), Offset()};
}

bool BackingStoreCanvas::HoldsLastPaint() const {
    const QImage* image = WindowPixels();
    // A store with an alpha channel clears what it repaints to transparent.
    return image != nullptr && KeyOf(*image) == m_lastPaint && !image->hasAlphaChannel();
}

void BackingStoreCanvas::BeginPaint(const QRegion& region) {
    m_bInPaint = true;
    m_paintRegion = region.intersected(m_widget.rect());
    m_pPixels = WindowPixels();
    if (m_pPixels == nullptr)
        return;
    m_lastPaint = KeyOf(*m_pPixels);
    m_painter.begin(m_pPixels);
    m_painter.translate(Offset());
    m_painter.setClipRegion(m_paintRegion);
}

void BackingStoreCanvas::EndPaint() {
    if (m_painter.isActive())
        m_painter.end();
    m_pPixels = nullptr;
    m_paintRegion = QRegion();
    m_bInPaint = false;
}

QPainter* BackingStoreCanvas::Open(const QRect& touched, StateKept bKeep) {
    const QRect bounded = touched.intersected(m_widget.rect());
    if (bounded.isEmpty())
        return nullptr;
    if (m_bInPaint) {
        if (!m_painter.isActive())
            return nullptr;
        if (bKeep) {
            m_painter.save();
            m_painter.setClipRect(bounded, Qt::IntersectClip);
        }
        return &m_painter;
    }
    QBackingStore* store = m_widget.backingStore();
    if (!HasPixels(store) || !m_widget.isVisible())
        return nullptr;
    const QRect windowRect = bounded.translated(Offset());
    const QImage kept = PixelsClearedBy(windowRect);
    store->beginPaint(windowRect);
    m_pPixels = WindowPixels();
    if (m_pPixels == nullptr) {
        store->endPaint();
        return nullptr;
    }
    m_painter.begin(m_pPixels);
    if (!kept.isNull()) {
        m_painter.setCompositionMode(QPainter::CompositionMode_Source);
        m_painter.drawImage(windowRect.topLeft(), kept);
        m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    m_painter.translate(Offset());
    m_painter.setClipRect(bounded);
    return &m_painter;
}

void BackingStoreCanvas::Close(const QRect& touched, StateKept bKeep) {
    if (m_bInPaint) {
        if (bKeep)
            m_painter.restore();
        return;
    }
    m_painter.end();
    m_pPixels = nullptr;
    m_widget.backingStore()->endPaint();
    ScheduleFlush(touched.intersected(m_widget.rect()).translated(Offset()));
}

void BackingStoreCanvas::Fill(std::span<const Patch> patches, const QRect& bounds) {
    if (QPainter* painter = Open(bounds, STATE_AS_IS)) {
        for (const Patch& patch : patches)
            painter->fillRect(patch.rect, patch.colour);
        Close(bounds, STATE_AS_IS);
    }
}

void BackingStoreCanvas::Copy(const QImage& picture, QPointF at) {
    const QRect bounds = QRectF(at, picture.deviceIndependentSize()).toAlignedRect();
    if (QPainter* painter = Open(bounds, STATE_AS_IS)) {
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->drawImage(at, picture);
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        Close(bounds, STATE_AS_IS);
    }
}

QRegion BackingStoreCanvas::Reached(const QRect& rect) const {
    const QRect bounded = rect.intersected(m_widget.rect());
    if (m_bInPaint)
        return m_pPixels != nullptr ? m_paintRegion.intersected(bounded) : QRegion();
    const bool bDrawable = HasPixels(m_widget.backingStore()) && m_widget.isVisible();
    return bDrawable ? QRegion(bounded) : QRegion();
}

QImage BackingStoreCanvas::CopyOf(const QRect& rect) const {
    if (m_pPixels == nullptr)
        return {};
    const qreal dpr = m_pPixels->devicePixelRatio();
    QImage pixels =
        m_pPixels->copy(QRectF(QPointF(rect.topLeft() + Offset()) * dpr, QSizeF(rect.size()) * dpr)
                            .toAlignedRect());
    pixels.setDevicePixelRatio(dpr);
    return pixels;
}

// Qt's Wayland store clears to transparent what beginPaint is given wherever its image has an
// alpha channel (X11's does so only for a window that has one), and a drawing outside a paint
// event would lose what lay under it: a square's face under its edges. What the rectangle
// holds, read without clearing, to be put back first; nothing where the store keeps it.
QImage BackingStoreCanvas::PixelsClearedBy(const QRect& windowRect) const {
    if (!m_bStoreClearsPainted)
        return {};
    QBackingStore* store = m_widget.backingStore();
    store->beginPaint(QRegion());
    QImage kept;
    if (const QImage* image = WindowPixels(); image != nullptr && image->hasAlphaChannel()) {
        const qreal dpr = image->devicePixelRatio();
        kept =
            image->copy(QRectF(QPointF(windowRect.topLeft()) * dpr, QSizeF(windowRect.size()) * dpr)
                            .toAlignedRect());
        kept.setDevicePixelRatio(dpr);
    }
    store->endPaint();
    return kept;
}

// Every drawing of one turn of the event loop reaches the screen together.
void BackingStoreCanvas::ScheduleFlush(const QRegion& windowRegion) {
    const bool bFirst = m_unflushed.isEmpty();
    m_unflushed += windowRegion;
    if (bFirst)
        QMetaObject::invokeMethod(
            &m_widget, [this] { Flush(); }, Qt::QueuedConnection);
}

void BackingStoreCanvas::Flush() {
    const QRegion region = std::exchange(m_unflushed, QRegion());
    QBackingStore* store = m_widget.backingStore();
    QWindow* window = m_widget.window()->windowHandle();
    if (store != nullptr && window != nullptr && window->isExposed())
        store->flush(region, window);
}

} // namespace framework
