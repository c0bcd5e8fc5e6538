/*
 * Builds a frame window from one resource number, makes the view inside it, routes commands and
 * handles closing. LoadFrame must succeed before InitialUpdateFrame activates the view, sets the
 * caption and shows the window. The creation context passes through the create structure to
 * OnCreate, and from there to CreateView. Frame and view delete themselves with their windows, so
 * the pointers kept here do not own anything. The application's main window pointer and start-up
 * show state steer both the first showing and the closing.
 */
#include "framework/docview/CFrameWnd.h"
#include "framework/commands/CCmdUI.h"
#include "framework/docview/CCreateContext.h"
#include "framework/docview/CDocManager.h"
#include "framework/docview/CDocument.h"
#include "framework/docview/CView.h"
#include "framework/docview/CWinApp.h"
#include "framework/platform/Platform.h"
#include "framework/resources/AfxLoadString.h"
#include "framework/resources/ResourceTables.h"
#include <utility>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd*, CCreateContext* pContext) {
    std::string strFull;
    AfxLoadString(nIDResource, strFull);
    // Only the first field is the title; if there is no newline, find gives npos and the whole
    // string is taken.
    m_strTitle = strFull.substr(0, strFull.find('\n'));

    // The window class that carries the icon is prepared first, with its own look at the style.
    CREATESTRUCT csClass;
    csClass.style = dwDefaultStyle;
    csClass.nIDIcon = nIDResource;
    // An override of PreCreateWindow therefore runs twice for one frame. What it changes in this
    // structure does not carry over to cs, so it has to make the same change both times.
    if (!PreCreateWindow(csClass))
        return FALSE;

    CREATESTRUCT cs;
    cs.style = dwDefaultStyle;
    cs.x = cs.y = cs.cx = cs.cy = CW_USEDEFAULT;
    cs.lpszName = m_strTitle;
    cs.nIDIcon = nIDResource;
    cs.lpCreateParams = pContext;
    if (!PreCreateWindow(cs))
        return FALSE;
    // Kept after PreCreateWindow, so an override that removes FWS_ADDTOTITLE also stops the
    // caption updates.
    m_dwStyle = cs.style;

    const MenuResource* pMenu = framework::FindMenu(nIDResource);
    if (pMenu == nullptr)
        return FALSE; // a frame without its menu is not made
    std::unique_ptr<framework::PlatformWindow> pWindow =
        framework::GetPlatform().CreateFrameWindow(*this, cs);
    if (pWindow)
        pWindow->SetMenu(*pMenu);
    if (!AttachCreatedWindow(std::move(pWindow), cs))
        return FALSE;
    // Shortcuts are optional, unlike the menu: a frame without them is still made.
    if (const AcceleratorResource* pAccelerators = framework::FindAccelerators(nIDResource))
        GetPlatformWindow()->SetAccelerators(*pAccelerators);
    return TRUE;
}

// By the convention for this message, 0 lets the creation go on and -1 stops it.
int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    CCreateContext* pContext = lpCreateStruct ? lpCreateStruct->lpCreateParams : nullptr;
    return OnCreateClient(lpCreateStruct, pContext) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    // A frame with no view class to create is valid and simply has no view.
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr)
        return TRUE;
    return CreateView(pContext) != nullptr;
}

CView* CFrameWnd::CreateView(CCreateContext* pContext) {
    std::unique_ptr<CView> pView = CreateObjectOf<CView>(pContext->m_pNewViewClass);
    // Until Create succeeds the local pointer owns the view, so a failure deletes it on return.
    if (!pView || !pView->Create(*this, pContext))
        return nullptr;
    m_pChildView = pView.release(); // from now on the view deletes itself with its window
    return m_pChildView;
}

void CFrameWnd::DestroyChildren() {
    // Both pointers are cleared before the view's window is destroyed, so that code running
    // meanwhile cannot reach the dying view through this frame. A second call finds null and does
    // nothing.
    m_pViewActive = nullptr;
    if (CView* pView = std::exchange(m_pChildView, nullptr))
        pView->DestroyWindow();
}

// The frame must come from new, and nothing may touch it after this call.
void CFrameWnd::PostNcDestroy() {
    delete this;
}

CDocument* CFrameWnd::GetActiveDocument() const {
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

// The active view is set first because the caption takes its document from there. With
// bMakeVisible FALSE, that is all that happens: no initial update, caption or showing.
void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) {
    if (m_pViewActive == nullptr)
        SetActiveView(m_pChildView);
    if (!bMakeVisible)
        return;
    if (m_pChildView != nullptr)
        m_pChildView->OnInitialUpdate();
    OnUpdateFrameTitle(pDoc != nullptr);
    ActivateFrame();
}

// The default -1 means that the state is worked out here. The application's start state is taken
// by exchange, so it serves once and a later showing from hidden uses SW_SHOWNORMAL.
void CFrameWnd::ActivateFrame(int nCmdShow) {
    if (nCmdShow == -1) {
        CWinApp* pApp = AfxGetApp();
        if (!IsWindowVisible()) {
            // The first showing of the main window takes the state the program was started with.
            nCmdShow = SW_SHOWNORMAL;
            if (pApp != nullptr && pApp->m_pMainWnd == this && pApp->m_nCmdShow != -1)
                nCmdShow = std::exchange(pApp->m_nCmdShow, -1);
        } else if (IsIconic()) {
            nCmdShow = SW_RESTORE;
        }
    }
    // Still -1 for a window that is visible and not minimised: its state is kept and it only comes
    // to the front.
    if (nCmdShow != -1)
        ShowWindow(nCmdShow);
    BringWindowToTop();
}

// A document titled "a.blq" in a frame titled "Game" gives "a.blq - Game". Without FWS_ADDTOTITLE,
// or with FALSE, the caption is not touched.
void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (!(m_dwStyle & FWS_ADDTOTITLE) || !bAddToTitle)
        return;
    CDocument* pDoc = GetActiveDocument();
    std::string caption = pDoc ? pDoc->GetTitle() + " - " + m_strTitle : m_strTitle;
    SetWindowText(caption.c_str());
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    return CWnd::PreCreateWindow(cs);
}

// The first target to return TRUE ends the route, so a handler in the view takes precedence over
// one here for the same command.
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bProbeOnly) {
    if (m_pViewActive != nullptr && m_pViewActive->OnCmdMsg(nID, nCode, pCmdUI, bProbeOnly))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pCmdUI, bProbeOnly))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->OnCmdMsg(nID, nCode, pCmdUI, bProbeOnly);
}

// A refusal from CanCloseFrame keeps the window open, and it comes before anything is hidden or
// destroyed.
void CFrameWnd::OnClose() {
    CDocument* pDoc = GetActiveDocument();
    if (pDoc != nullptr && !pDoc->CanCloseFrame(this))
        return;
    // Closing the documents can delete this frame, so the code after that asks the application,
    // through this local, whether the frame is still there before using any member.
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pMainWnd == this) {
        // The main window goes out of sight before its document is closed.
        ShowWindow(SW_HIDE);
        if (pApp->m_pDocManager)
            pApp->m_pDocManager->CloseAllDocuments(FALSE); // destroys this frame with them
        if (pApp->m_pMainWnd != nullptr)                   // still this frame: it had no document
            DestroyWindow();
        return;
    }
    // Closing the document destroys the frame through its view, so DestroyWindow is called
    // directly only when there is no document.
    if (pDoc != nullptr)
        pDoc->OnCloseDocument();
    else
        DestroyWindow();
}

void CFrameWnd::GetCommandState(CCmdUI& state) {
    if (OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state))
        return;
    // Without an enabling test, a command is available exactly when someone handles it.
    state.Enable(OnCmdMsg(state.m_nID, CN_COMMAND, nullptr, true));
}
