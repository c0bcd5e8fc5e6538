/*
 * Opens or renews one document and keeps it in m_pOnlyDoc. The first OpenDocumentFile creates
 * document and frame together; later calls find the frame through the document's first view and
 * reuse both. The document is then filled, by OnNewDocument or from the path, before the frame
 * gets its initial update.
 */
#include "framework/docview/CSingleDocTemplate.h"
#include "framework/dialogs/AfxMessageBox.h"
#include "framework/docview/CDocument.h"
#include "framework/docview/CFrameWnd.h"
#include "framework/docview/CView.h"
#include "framework/docview/CWinApp.h"

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                       const CRuntimeClass* pFrameClass,
                                       const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}

CSingleDocTemplate::~CSingleDocTemplate() {
    // Closing, rather than deleting, lets the document end itself.
    if (m_pOnlyDoc != nullptr)
        m_pOnlyDoc->OnCloseDocument();
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc) {
    // A different document leaves the pointer alone.
    if (m_pOnlyDoc == pDoc)
        m_pOnlyDoc = nullptr;
}

CFrameWnd* CSingleDocTemplate::FrameOf(CDocument* pDoc) const {
    const std::vector<CView*>& views = pDoc->GetViews();
    // With no view there is no frame, so callers must accept null.
    return views.empty() ? nullptr : views.front()->GetParentFrame();
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible) {
    CDocument* pDocument = m_pOnlyDoc;
    CFrameWnd* pFrame = nullptr;
    bool bCreated = false;
    if (pDocument != nullptr) {
        // A refusal here leaves the current document and its frame as they were.
        if (!pDocument->SaveModified())
            return nullptr;
        pFrame = FrameOf(pDocument);
    } else {
        // The unique_ptr keeps ownership until a frame exists: if CreateNewFrame fails, returning
        // destroys the document.
        std::unique_ptr<CDocument> pNewDocument = CreateNewDocument();
        if (pNewDocument)
            pFrame = CreateNewFrame(pNewDocument.get());
        if (pFrame == nullptr) {
            AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
            return nullptr;
        }
        pDocument = m_pOnlyDoc = pNewDocument.release(); // deletes itself when closed
        bCreated = true;
    }

    if (lpszPathName == nullptr) {
        SetDefaultTitle(pDocument);
        if (!pDocument->OnNewDocument()) {
            // Only a document made by this call is closed; a reused one stays open.
            if (bCreated)
                pDocument->OnCloseDocument();
            return nullptr;
        }
    } else if (!pDocument->OnOpenDocument(lpszPathName)) {
        if (bCreated) {
            pDocument->OnCloseDocument(); // at start-up there is no game to go back to
            return nullptr;
        }
        if (pDocument->IsModified()) {
            // Reading began and failed: the board is spoilt, so a new game takes its place.
            SetDefaultTitle(pDocument);
            pDocument->OnNewDocument();
            if (pFrame != nullptr)
                InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
        }
        // Null here means the load failed, not that no document is open.
        return nullptr;
    } else {
        pDocument->SetPathName(lpszPathName);
    }

    CWinApp* pApp = AfxGetApp();
    // The main window is set before the initial update, and one already set is not replaced.
    if (bCreated && pApp != nullptr && pApp->m_pMainWnd == nullptr)
        pApp->m_pMainWnd = pFrame;
    if (pFrame != nullptr)
        InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}
