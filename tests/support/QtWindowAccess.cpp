#include "tests/support/QtWindowAccess.h"
#include "framework/CWnd.h"
#include "framework/qt/BackingSurface.h"
#include "framework/qt/QtWindow.h"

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

QImage SurfaceImageOf(const CWnd& view) {
    const framework::BackingSurface* surface = SurfaceOf(view);
    return surface ? surface->Pixels() : QImage();
}

framework::PaintWork PaintWorkOf(const CWnd& view) {
    const framework::BackingSurface* surface = SurfaceOf(view);
    return surface ? surface->WorkDone() : framework::PaintWork();
}
