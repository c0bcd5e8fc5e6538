#pragma once
// For tests and benchmarks: the Qt widgets and pixels behind the framework's windows, found
// through the binding's own interfaces.
#include <QImage>
#include <QWidget>

class CWnd;

// The frame's top-level widget, or the view's client-area widget; null without a window.
QWidget* WidgetOf(const CWnd& wnd);
// What the view's device contexts have drawn; null for a window without a surface.
const QImage* SurfaceImageOf(const CWnd& view);
