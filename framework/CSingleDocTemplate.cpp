#include "framework/CSingleDocTemplate.h"
#include "framework/AfxMessageBox.h"
#include "framework/CDocument.h"
#include "framework/CFrameWnd.h"
#include "framework/CView.h"
#include "framework/CWinApp.h"

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                       const CRuntimeClass* pFrameClass,
                                       const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}

// An open document is closed with its template, as the template holds the only pointer to it kept
// here.
CSingleDocTemplate::~CSingleDocTemplate() {
    if (m_pOnlyDoc != nullptr)
        m_pOnlyDoc->OnCloseDocument();
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc) {
    // A document that was never taken over, such as one whose frame failed, leaves the pointer
    // alone.
    if (m_pOnlyDoc == pDoc)
        m_pOnlyDoc = nullptr;
}

// The frame is found through the first view; a document without views has none, and the callers'
// null tests allow for that.
CFrameWnd* CSingleDocTemplate::FrameOf(CDocument* pDoc) const {
    const std::vector<CView*>& views = pDoc->GetViews();
    return views.empty() ? nullptr : views.front()->GetParentFrame();
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible) {
    if (lpszPathName != nullptr)
        return nullptr; // this template only makes new documents

    CDocument* pDocument = m_pOnlyDoc;
    CFrameWnd* pFrame = nullptr;
    bool bCreated = false;
    if (pDocument != nullptr) {
        if (!pDocument->SaveModified())
            return nullptr;
        pFrame = FrameOf(pDocument);
    } else {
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

    SetDefaultTitle(pDocument);
    if (!pDocument->OnNewDocument()) {
        if (bCreated)
            pDocument->OnCloseDocument();
        return nullptr;
    }

    CWinApp* pApp = AfxGetApp();
    if (bCreated && pApp != nullptr && pApp->m_pMainWnd == nullptr)
        pApp->m_pMainWnd = pFrame;
    if (pFrame != nullptr)
        InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}
