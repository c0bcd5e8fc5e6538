/*
 * Reaches from a framework window to its Qt widget, its pixels and its paint counts by casting to
 * the binding's classes. A missing window or one of another kind gives a null or empty result
 * instead of a failure.
 */
#include "tests/support/QtWindowAccess.h"
#include "framework/docview/CWnd.h"
#include "framework/qt/painting/BackingSurface.h"
#include "framework/qt/windows/QtWindow.h"
#include <QBackingStore>
#include <QImage>
#include <QWidget>

QWidget* WidgetOf(const CWnd& wnd) {
    auto* window = dynamic_cast<framework::QtWindow*>(wnd.GetPlatformWindow());
    return window ? window->Widget() : nullptr;
}

namespace {

const framework::BackingSurface* SurfaceOf(const CWnd& view) {
    framework::PlatformWindow* window = view.GetPlatformWindow();
    return window ? dynamic_cast<framework::BackingSurface*>(window->GetSurface()) : nullptr;
}

} // namespace

// The view's pixels as its window's backing store holds them, at the screen's pixel ratio;
// null before the window has any. X11's store has no pixels before its first resize.
QImage SurfaceImageOf(const CWnd& view) {
    QWidget* widget = WidgetOf(view);
    QBackingStore* store = widget ? widget->backingStore() : nullptr;
    if (store == nullptr || store->paintDevice() == nullptr)
        return {};
    // The empty region announces nothing to redraw; the store is only read before endPaint.
    store->beginPaint(QRegion());
    QImage pixels;
    if (auto* image = dynamic_cast<QImage*>(store->paintDevice()); image && !image->isNull()) {
        const qreal dpr = image->devicePixelRatio();
        const QPoint offset = widget->mapTo(widget->window(), QPoint(0, 0));
        // The store covers the whole top-level window in device pixels. A 400x400 view at (0, 30)
        // with ratio 2 is the 800x800 area at (0, 60).
        const QRectF area(QPointF(offset) * dpr, QSizeF(widget->size()) * dpr);
        // The copy stays as it is when the window paints again.
        pixels = image->copy(area.toAlignedRect()).convertToFormat(QImage::Format_RGB32);
        pixels.setDevicePixelRatio(dpr);
    }
    store->endPaint();
    return pixels;
}

framework::PaintWork PaintWorkOf(const CWnd& view) {
    const framework::BackingSurface* surface = SurfaceOf(view);
    return surface ? surface->WorkDone() : framework::PaintWork();
}
