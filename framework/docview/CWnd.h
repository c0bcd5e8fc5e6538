#pragma once
#include "framework/commands/CCmdTarget.h"
#include "framework/drawing/CRect.h"
#include "framework/platform/AccessiblePart.h"
#include "framework/platform/PlatformWindow.h"
#include <memory>
#include <string>

// A window: its message map receives what happens to the platform window it owns.
class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    ~CWnd() override;

    void GetClientRect(LPRECT lpRect) const;
    void Invalidate(BOOL bErase = TRUE);
    // Ticks arrive as WM_TIMER in this window's message map; no callback routine is supported.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer);
    BOOL KillTimer(UINT_PTR nIDEvent);
    void SetWindowText(LPCTSTR lpszString);
    BOOL ShowWindow(int nCmdShow);
    BOOL IsIconic() const;
    BOOL IsWindowVisible() const;
    BOOL BringWindowToTop();
    // Destroys the window and its children; ends the message loop when it is the main window.
    virtual BOOL DestroyWindow();
    // Delivers a message without arguments (WM_CLOSE) at once.
    LRESULT SendMessage(UINT message);

    // The platform's entry: runs the handler of this window's map, or the default handling.
    LRESULT DispatchMessage(UINT message, const framework::MessageArgs& args);

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    framework::PlatformWindow* GetPlatformWindow() const { return m_pPlatformWindow.get(); }
    // A command from the menu or a shortcut: dropped when its enabling test greys it.
    virtual BOOL OnCommand(UINT nID);
    BOOL HasWindow() const { return m_pPlatformWindow != nullptr; }
    framework::DrawingSurface* GetSurface() const {
        return m_pPlatformWindow ? m_pPlatformWindow->GetSurface() : nullptr;
    }

    // What the desktop's accessibility layer reads: the window as one named element, made of
    // parts in a fixed order. By default a window has no name, description or parts.
    virtual std::string GetAccessibleName() const { return {}; }
    virtual std::string GetAccessibleDescription() const { return {}; }
    virtual int GetAccessiblePartCount() const { return 0; }
    virtual framework::AccessiblePart GetAccessiblePart(int nPart) const;
    // The press action of a part: a left click in the middle of its rectangle, through this
    // window's message map as the windowing system delivers one. Nothing for a part that
    // offers no press.
    virtual void DoAccessibleDefaultAction(int nPart);
    // Tell the accessibility layer that one part, or anything at all, may read differently.
    void NotifyAccessiblePartChanged(int nPart);
    void NotifyAccessibleContentChanged();

protected:
    // Takes the created platform window and sends WM_CREATE; FALSE when OnCreate refused.
    BOOL AttachCreatedWindow(std::unique_ptr<framework::PlatformWindow> pWindow, CREATESTRUCT& cs);
    // Runs after the window is gone; frames and views delete themselves here.
    virtual void PostNcDestroy() {}
    virtual void DestroyChildren() {}

    afx_msg void OnTimer(UINT_PTR nIDEvent);

private:
    std::unique_ptr<framework::PlatformWindow> m_pPlatformWindow;
};
