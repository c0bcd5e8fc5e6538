#pragma once
#include "framework/docview/CDocTemplate.h"

// A template with at most one document: every later New reuses it, its frame and its view.
class CSingleDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CSingleDocTemplate)
public:
    CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                       const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass);
    ~CSingleDocTemplate() override;

    // A null path makes a new document; otherwise the file is loaded into it.
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    CDocument* GetOnlyDocument() const override { return m_pOnlyDoc; }
    void RemoveDocument(CDocument* pDoc) override;

private:
    CFrameWnd* FrameOf(CDocument* pDoc) const;
    CDocument* m_pOnlyDoc = nullptr; // deletes itself when closed
};
