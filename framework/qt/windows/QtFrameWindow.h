/*
 * Declares the top-level window behind a frame, which passes calls on to a FrameWidget and adds
 * menus, accelerators and system keys to it.
 */
#pragma once
#include "framework/docview/CREATESTRUCT.h"
#include "framework/qt/windows/FrameWidget.h"
#include "framework/qt/windows/QtWindow.h"
#include <QPointer>

namespace framework {

class QtFrameWindow : public QtWindow {
public:
    QtFrameWindow(CWnd& owner, const CREATESTRUCT& cs);
    ~QtFrameWindow() override;

    QWidget* Widget() const override { return m_widget.data(); }
    CRect GetClientRect() const override;
    void SetCaption(const std::string& caption) override;
    std::string GetCaption() const override;
    void Show(int nCmdShow) override;
    bool IsMinimized() const override;
    bool IsVisible() const override;
    void BringToTop() override;
    void Invalidate(bool bErase) override;
    // A frame keeps no timers and has no drawing surface, so KillTimer never finds one to stop.
    void SetTimer(UINT_PTR, UINT) override {}
    bool KillTimer(UINT_PTR) override { return false; }
    DrawingSurface* GetSurface() override { return nullptr; }
    void SetMenu(const MenuResource& menu) override;
    void SetAccelerators(const AcceleratorResource& accelerators) override;

private:
    void AddSystemKeys();

    // Turns null by itself if Qt deletes the widget first; otherwise the destructor detaches it
    // and leaves its deletion to the event loop.
    QPointer<FrameWidget> m_widget;
};

} // namespace framework
