/*
 * Declares the window behind a view, a bordered edge with the drawing client inside. The caption,
 * minimizing and raising calls do nothing here, as those belong to a top-level window.
 */
#pragma once
#include "framework/docview/CREATESTRUCT.h"
#include "framework/qt/windows/QtWindow.h"
#include "framework/qt/windows/ViewWidget.h"
#include <QFrame>
#include <QPointer>

namespace framework {

// A view: its client area inside a sunken edge that fills the parent frame's client area.
class QtViewWindow : public QtWindow {
public:
    QtViewWindow(CWnd& owner, QtWindow& parent, const CREATESTRUCT& cs);
    ~QtViewWindow() override;

    // The client, not the edge around it, so a caller that shows or moves this widget leaves the
    // border as it is.
    QWidget* Widget() const override { return m_client.data(); }
    CRect GetClientRect() const override;
    void SetCaption(const std::string&) override {}
    std::string GetCaption() const override { return {}; }
    void Show(int nCmdShow) override;
    bool IsMinimized() const override { return false; }
    bool IsVisible() const override;
    void BringToTop() override {}
    void Invalidate(bool bErase) override;
    void SetTimer(UINT_PTR nIDEvent, UINT nElapse) override;
    bool KillTimer(UINT_PTR nIDEvent) override;
    DrawingSurface* GetSurface() override;
    void AccessiblePartChanged(int nPart) override;
    void AccessibleContentChanged() override;

private:
    // The edge is the client's Qt parent, so deleting it deletes both, and each pointer then turns
    // null.
    QPointer<QFrame> m_edge;
    QPointer<ViewWidget> m_client;
};

} // namespace framework
