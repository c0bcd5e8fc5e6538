#pragma once
#include "framework/commands/CCmdTarget.h"
#include <string>

class CDocument;
class CFrameWnd;

// Binds a document class, a frame class and a view class to one resource number.
class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    // The fields of the template string, in order.
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName
    };

    ~CDocTemplate() override;

    virtual BOOL GetDocString(std::string& rString, DocStringIndex index) const;
    // Loads the template string; the document manager calls it when the template is added.
    virtual void LoadTemplate();

    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual CDocument* GetOnlyDocument() const = 0;
    virtual void RemoveDocument(CDocument* pDoc) = 0;
    virtual void SetDefaultTitle(CDocument* pDocument);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);

protected:
    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                 const CRuntimeClass* pViewClass);
    // The caller owns the new document, which already knows this template.
    std::unique_ptr<CDocument> CreateNewDocument();
    // The new frame deletes itself with its window; null when it could not be made.
    CFrameWnd* CreateNewFrame(CDocument* pDoc);

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    std::string m_strDocStrings;
};
