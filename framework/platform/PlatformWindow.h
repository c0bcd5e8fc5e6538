#pragma once
#include "framework/drawing/CRect.h"
#include "framework/drawing/DrawingSurface.h"
#include <string>

struct MenuResource;
struct AcceleratorResource;

namespace framework {

// One window of the windowing system, owned by its CWnd. The platform reports what happens
// to it (creation, presses, ticks, paint, close) through CWnd::DispatchMessage.
class PlatformWindow {
public:
    virtual ~PlatformWindow() = default; // destroys the window

    virtual CRect GetClientRect() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual std::string GetCaption() const = 0;
    virtual void Show(int nCmdShow) = 0;
    virtual bool IsMinimized() const = 0;
    virtual bool IsVisible() const = 0;
    virtual void BringToTop() = 0;
    // The whole client area is repainted soon: erased to the background first when bErase.
    virtual void Invalidate(bool bErase) = 0;
    virtual void SetTimer(UINT_PTR nIDEvent, UINT nElapse) = 0;
    virtual bool KillTimer(UINT_PTR nIDEvent) = 0;
    // Drawing on the client area at any time; null for windows that draw nothing themselves.
    virtual DrawingSurface* GetSurface() = 0;
    // A top-level window's menu bar and shortcuts; their commands reach CWnd::OnCommand.
    virtual void SetMenu(const MenuResource&) {}
    virtual void SetAccelerators(const AcceleratorResource&) {}
    // The desktop's accessibility layer is told that one part of the window (see
    // CWnd::GetAccessiblePart), or anything about it, may read differently now.
    virtual void AccessiblePartChanged(int) {}
    virtual void AccessibleContentChanged() {}
};

} // namespace framework
