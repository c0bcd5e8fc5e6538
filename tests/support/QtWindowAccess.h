#pragma once
// For tests and benchmarks: the Qt widgets and pixels behind the framework's windows, found
// through the binding's own interfaces.
#include "framework/qt/painting/PaintWork.h"
#include <QImage>
#include <QWidget>

class CWnd;

// The frame's top-level widget, or the view's client-area widget; null without a window.
QWidget* WidgetOf(const CWnd& wnd);
// A copy of the view's pixels as its device contexts have drawn them, from the window's
// backing store; null for a window without a surface.
QImage SurfaceImageOf(const CWnd& view);
// What the view's surface has drawn so far; nothing for a window without a surface.
framework::PaintWork PaintWorkOf(const CWnd& view);
