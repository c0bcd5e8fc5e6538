/*
 * Holds the document templates and passes new, open and close requests to them. New and open use
 * the first template, while closing goes through the whole list. A path is made full before it is
 * compared with the current document's or handed to the template.
 */
#include "framework/docview/CDocManager.h"
#include "framework/commands/StandardIds.h"
#include "framework/dialogs/AfxMessageBox.h"
#include "framework/docview/CDocTemplate.h"
#include "framework/docview/CDocument.h"
#include "framework/docview/CWinApp.h"
#include "framework/docview/CWnd.h"
#include "framework/files/FilePaths.h"

// Constructor and destructor are defined here, where CDocTemplate is complete, since unique_ptr
// needs the full type to delete it.
CDocManager::CDocManager() = default;

CDocManager::~CDocManager() = default;

void CDocManager::AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate) {
    if (!pTemplate)
        return;
    pTemplate->LoadTemplate();
    m_templates.push_back(std::move(pTemplate));
}

void CDocManager::OnFileNew() {
    if (m_templates.empty()) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return;
    }
    // With several templates a type chooser would come first; this program has one.
    m_templates.front()->OpenDocumentFile(nullptr);
}

// OnCloseDocument may delete the document, so pDoc must not be used after the call.
void CDocManager::CloseAllDocuments(BOOL) {
    for (const std::unique_ptr<CDocTemplate>& pTemplate : m_templates)
        if (CDocument* pDoc = pTemplate->GetOnlyDocument())
            pDoc->OnCloseDocument();
}

CDocument* CDocManager::OpenDocumentFile(LPCTSTR lpszFileName) {
    if (m_templates.empty() || lpszFileName == nullptr || *lpszFileName == '\0')
        return nullptr;
    const std::string strFull = framework::FullPathOf(lpszFileName);
    CDocTemplate* pTemplate = m_templates.front().get();
    // A document without a file has an empty path and is not compared, so the request goes on to
    // the template.
    if (CDocument* pDoc = pTemplate->GetOnlyDocument();
        pDoc != nullptr && !pDoc->GetPathName().empty() &&
        framework::IsSameFile(pDoc->GetPathName(), strFull)) {
        if (CWnd* pMainWnd = AfxGetMainWnd())
            pMainWnd->BringWindowToTop();
        return pDoc;
    }
    return pTemplate->OpenDocumentFile(strFull.c_str());
}
