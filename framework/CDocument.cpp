#include "framework/CDocument.h"
#include "framework/CDocTemplate.h"
#include "framework/CFrameWnd.h"
#include "framework/CView.h"
#include <algorithm>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
END_MESSAGE_MAP()

CDocument::~CDocument() {
    // Views may outlive the document, so their pointers back to it are cleared.
    for (CView* pView : m_views)
        pView->m_pDocument = nullptr;
    // The derived part of the document is already gone here, so RemoveDocument may use the pointer
    // to identify it but not to reach derived data.
    if (m_pDocTemplate != nullptr)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR lpszTitle) {
    m_strTitle = lpszTitle ? lpszTitle : "";
}

void CDocument::SetPathName(LPCTSTR lpszPathName) {
    m_strPathName = lpszPathName ? lpszPathName : "";
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Agrees to closing without asking. An override that returns FALSE keeps the window open, since
// CanCloseFrame hands the answer to CFrameWnd::OnClose.
BOOL CDocument::SaveModified() {
    return TRUE;
}

BOOL CDocument::CanCloseFrame(CFrameWnd*) {
    return SaveModified();
}

void CDocument::OnCloseDocument() {
    while (!m_views.empty()) {
        CView* pView = m_views.front();
        RemoveView(pView); // first, so that the loop always moves on
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame != nullptr)
            pFrame->DestroyWindow(); // takes its view with it
        else
            pView->DestroyWindow();
    }
    // Called while the object is still whole: from the base destructor a virtual call would not
    // reach a derived override.
    DeleteContents();
    delete this;
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    // The loop walks m_views itself, so OnUpdate must not add or remove views. A null sender
    // leaves no view out.
    for (CView* pView : m_views)
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bProbeOnly) {
    if (CCmdTarget::OnCmdMsg(nID, nCode, pCmdUI, bProbeOnly))
        return TRUE;
    return m_pDocTemplate != nullptr && m_pDocTemplate->OnCmdMsg(nID, nCode, pCmdUI, bProbeOnly);
}

void CDocument::AddView(CView* pView) {
    m_views.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView) {
    // Erasing a view that is not listed does nothing. The view's pointer is cleared only if it
    // still leads here, so a view that has moved to another document keeps its new link.
    std::erase(m_views, pView);
    if (pView->m_pDocument == this)
        pView->m_pDocument = nullptr;
}
