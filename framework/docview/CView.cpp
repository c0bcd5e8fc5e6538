/*
 * Ties a child window to its frame and its document. Create passes the context through the create
 * structure, and OnCreate uses it to join the document's view list; the destructor leaves that
 * list. Painting goes to OnDraw, and commands the view does not handle go on to the document.
 */
#include "framework/docview/CView.h"
#include "framework/commands/CCmdUI.h"
#include "framework/docview/CCreateContext.h"
#include "framework/docview/CDocument.h"
#include "framework/docview/CFrameWnd.h"
#include "framework/drawing/CPaintDC.h"
#include "framework/platform/Platform.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_UPDATE_COMMAND_UI(ID_NEXT_PANE, &CView::OnUpdateNextPaneMenu)
    ON_COMMAND(ID_NEXT_PANE, &CView::OnNextPaneCmd)
    ON_UPDATE_COMMAND_UI(ID_PREV_PANE, &CView::OnUpdateNextPaneMenu)
    ON_COMMAND(ID_PREV_PANE, &CView::OnNextPaneCmd)
END_MESSAGE_MAP()

CView::~CView() {
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

BOOL CView::Create(CFrameWnd& parent, CCreateContext* pContext) {
    if (!parent.HasWindow())
        return FALSE;
    // Set before the window is created, so handlers that run during WM_CREATE can already reach
    // the frame.
    m_pParentFrame = &parent;
    CREATESTRUCT cs;
    cs.style = WS_CHILD | WS_VISIBLE;
    cs.dwExStyle = WS_EX_CLIENTEDGE;
    cs.lpCreateParams = pContext;
    if (!PreCreateWindow(cs))
        return FALSE;
    // FALSE when the platform made no window or OnCreate refused it.
    return AttachCreatedWindow(
        framework::GetPlatform().CreateChildWindow(*this, *parent.GetPlatformWindow(), cs), cs);
}

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    CCreateContext* pContext = lpCreateStruct ? lpCreateStruct->lpCreateParams : nullptr;
    // A view created without a context or document stays unattached.
    if (pContext != nullptr && pContext->m_pCurrentDoc != nullptr)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnPaint() {
    CPaintDC dc(this);
    OnDraw(&dc);
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) {
    Invalidate(TRUE);
    NotifyAccessibleContentChanged();
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
    return CWnd::PreCreateWindow(cs);
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bProbeOnly) {
    // The view's own map comes first, so it can override a document command.
    if (CWnd::OnCmdMsg(nID, nCode, pCmdUI, bProbeOnly))
        return TRUE;
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pCmdUI, bProbeOnly);
}

void CView::PostNcDestroy() {
    // CWnd::DestroyWindow calls this last; a view must therefore be allocated with new.
    delete this;
}

void CView::OnUpdateNextPaneMenu(CCmdUI* pCmdUI) {
    pCmdUI->Enable(FALSE);
}

void CView::OnNextPaneCmd() {}
