/*
 * Reaches from a CWnd through its platform window to the Qt widget, and for views on to the
 * surface image and timers. A window of another kind gives null or false.
 */
#include "framework/qt/QtWindowAccess.h"
#include "framework/CWnd.h"
#include "framework/qt/QtWindow.h"
#include "framework/qt/ViewWidget.h"

namespace framework {
namespace {

// The cast also turns a frame's widget, or no widget, into null.
ViewWidget* ViewWidgetOf(const CWnd& view) {
    return dynamic_cast<ViewWidget*>(WidgetOf(view));
}

} // namespace

QWidget* WidgetOf(const CWnd& wnd) {
    auto* window = dynamic_cast<QtWindow*>(wnd.GetPlatformWindow());
    return window ? window->Widget() : nullptr;
}

const QImage* SurfaceImageOf(const CWnd& view) {
    ViewWidget* widget = ViewWidgetOf(view);
    return widget ? &widget->Surface().Image() : nullptr;
}

bool IsTimerRunning(const CWnd& view, UINT_PTR nIDEvent) {
    ViewWidget* widget = ViewWidgetOf(view);
    return widget && widget->IsTimerRunning(nIDEvent);
}

} // namespace framework
