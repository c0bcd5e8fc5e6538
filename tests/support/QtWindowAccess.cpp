/*
 * Finds the Qt widget or the pixels behind a framework window with dynamic casts, so a window of
 * another kind gives null just as a missing one does.
 */
#include "tests/support/QtWindowAccess.h"
#include "framework/CWnd.h"
#include "framework/qt/BackingSurface.h"
#include "framework/qt/QtWindow.h"

QWidget* WidgetOf(const CWnd& wnd) {
    auto* window = dynamic_cast<framework::QtWindow*>(wnd.GetPlatformWindow());
    return window ? window->Widget() : nullptr;
}

QImage SurfaceImageOf(const CWnd& view) {
    framework::PlatformWindow* window = view.GetPlatformWindow();
    auto* surface =
        window ? dynamic_cast<framework::BackingSurface*>(window->GetSurface()) : nullptr;
    return surface ? surface->Pixels() : QImage();
}
