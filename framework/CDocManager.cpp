#include "framework/CDocManager.h"
#include "framework/AfxMessageBox.h"
#include "framework/CDocTemplate.h"
#include "framework/CDocument.h"
#include "framework/StandardIds.h"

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

void CDocManager::CloseAllDocuments(BOOL) {
    // CDocument::OnCloseDocument ends by deleting the document, so pDoc must not be used after the
    // call.
    for (const std::unique_ptr<CDocTemplate>& pTemplate : m_templates)
        if (CDocument* pDoc = pTemplate->GetOnlyDocument())
            pDoc->OnCloseDocument();
}
