/*
 * Forwards window operations to the platform window it owns and brings that window's messages back
 * through the message map. AttachCreatedWindow starts the link and DestroyWindow ends it. Outside
 * that span m_pPlatformWindow is null, and the operations do nothing or return zero, FALSE or an
 * empty rectangle.
 */
#include "framework/docview/CWnd.h"
#include "framework/commands/CCmdUI.h"
#include "framework/docview/CWinApp.h"
#include "framework/platform/Platform.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

CWnd::CWnd() = default;

CWnd::~CWnd() = default;

void CWnd::GetClientRect(LPRECT lpRect) const {
    *lpRect = m_pPlatformWindow ? m_pPlatformWindow->GetClientRect() : CRect();
}

void CWnd::Invalidate(BOOL bErase) {
    if (m_pPlatformWindow)
        m_pPlatformWindow->Invalidate(bErase != FALSE);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer) {
    // Zero tells the caller that no timer was started.
    if (!m_pPlatformWindow || lpfnTimer != nullptr)
        return 0;
    m_pPlatformWindow->SetTimer(nIDEvent, nElapse);
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    return m_pPlatformWindow && m_pPlatformWindow->KillTimer(nIDEvent);
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
    if (m_pPlatformWindow)
        m_pPlatformWindow->SetCaption(lpszString ? lpszString : "");
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    if (!m_pPlatformWindow)
        return FALSE;
    // Read before Show changes it: the result is the earlier visibility, not success.
    BOOL bWasVisible = m_pPlatformWindow->IsVisible();
    m_pPlatformWindow->Show(nCmdShow);
    return bWasVisible;
}

BOOL CWnd::IsIconic() const {
    return m_pPlatformWindow && m_pPlatformWindow->IsMinimized();
}

BOOL CWnd::IsWindowVisible() const {
    return m_pPlatformWindow && m_pPlatformWindow->IsVisible();
}

BOOL CWnd::BringWindowToTop() {
    if (!m_pPlatformWindow)
        return FALSE;
    m_pPlatformWindow->BringToTop();
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (!m_pPlatformWindow)
        return FALSE;
    // Children go first, while their parent window still exists. A second call finds no platform
    // window and returns FALSE.
    DestroyChildren();
    m_pPlatformWindow.reset();
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pMainWnd == this) {
        pApp->m_pMainWnd = nullptr;
        framework::GetPlatform().PostQuitMessage(0);
    }
    PostNcDestroy(); // may delete this
    // No member may be touched from here on, as the object may be gone.
    return TRUE;
}

LRESULT CWnd::SendMessage(UINT message) {
    return DispatchMessage(message, {});
}

LRESULT CWnd::DispatchMessage(UINT message, const framework::MessageArgs& args) {
    // A mapped handler replaces the default, so one for WM_CLOSE must destroy the window itself if
    // it is to close.
    if (const framework::MessageMapEntry* entry = FindMessageEntry(message, 0, 0))
        return entry->pfnThunk(*this, args);
    if (message == WM_CLOSE)
        DestroyWindow();
    return 0;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) {
    return TRUE;
}

BOOL CWnd::AttachCreatedWindow(std::unique_ptr<framework::PlatformWindow> pWindow,
                               CREATESTRUCT& cs) {
    if (!pWindow)
        return FALSE;
    // Stored before WM_CREATE is sent, so that OnCreate can already use the window.
    m_pPlatformWindow = std::move(pWindow);
    framework::MessageArgs args;
    args.lpCreateStruct = &cs;
    // A refusal drops the window but skips PostNcDestroy, so the object does not delete itself and
    // still belongs to its creator.
    if (DispatchMessage(WM_CREATE, args) == -1) {
        DestroyChildren();
        m_pPlatformWindow.reset();
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::OnCommand(UINT nID) {
    // A command whose enabling test greys it is dropped without a word.
    CCmdUI state(nID);
    // If nothing answers the enabling test, the command is sent anyway.
    if (OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state) && !state.m_bEnabled)
        return TRUE;
    return OnCmdMsg(nID, CN_COMMAND);
}

void CWnd::OnTimer(UINT_PTR) {}

framework::AccessiblePart CWnd::GetAccessiblePart(int) const {
    return {};
}

void CWnd::DoAccessibleDefaultAction(int nPart) {
    // The number comes from outside, so it is checked before GetAccessiblePart sees it.
    if (nPart < 0 || nPart >= GetAccessiblePartCount())
        return;
    const framework::AccessiblePart part = GetAccessiblePart(nPart);
    if (!part.bPressable)
        return;
    framework::MessageArgs args;
    args.nFlags = MK_LBUTTON;
    // A part from (10, 20) to (30, 40) is pressed at (20, 30).
    args.point = part.rect.CenterPoint();
    DispatchMessage(WM_LBUTTONDOWN, args);
}

void CWnd::NotifyAccessiblePartChanged(int nPart) {
    if (m_pPlatformWindow)
        m_pPlatformWindow->AccessiblePartChanged(nPart);
}

void CWnd::NotifyAccessibleContentChanged() {
    if (m_pPlatformWindow)
        m_pPlatformWindow->AccessibleContentChanged();
}
