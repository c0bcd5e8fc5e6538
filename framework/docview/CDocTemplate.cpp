/*
 * Creates documents and frames from their runtime classes and serves the text fields of one
 * resource string. A new document gets a pointer back to its template. The view class and the
 * document travel in a creation context through LoadFrame, and the frame makes the view from it.
 * LoadTemplate has to run before the text fields can be read.
 */
#include "framework/docview/CDocTemplate.h"
#include "framework/docview/CCreateContext.h"
#include "framework/docview/CDocument.h"
#include "framework/docview/CFrameWnd.h"
#include "framework/resources/AfxLoadString.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                           const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass) {}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::LoadTemplate() {
    AfxLoadString(m_nIDResource, m_strDocStrings);
}

// With "Game\nDeal\n\nGame files", index 1 starts at offset 5 and gives "Deal". Index 2 gives an
// empty string but TRUE, as the field exists; index 4 runs out of separators and gives FALSE.
BOOL CDocTemplate::GetDocString(std::string& rString, DocStringIndex index) const {
    std::size_t begin = 0;
    for (int field = 0; field < index; ++field) {
        begin = m_strDocStrings.find('\n', begin);
        if (begin == std::string::npos) {
            rString.clear();
            return FALSE;
        }
        ++begin;
    }
    // For the last field find returns npos, and the huge count that results is cut by substr to
    // the end of the string.
    rString = m_strDocStrings.substr(begin, m_strDocStrings.find('\n', begin) - begin);
    return TRUE;
}

void CDocTemplate::SetDefaultTitle(CDocument* pDocument) {
    std::string strTitle;
    // A field that is missing and one that is present but empty both fall back to the untitled
    // name.
    if (!GetDocString(strTitle, docName) || strTitle.empty())
        AfxLoadString(AFX_IDS_UNTITLED, strTitle);
    pDocument->SetTitle(strTitle.c_str());
}

std::unique_ptr<CDocument> CDocTemplate::CreateNewDocument() {
    std::unique_ptr<CDocument> pDocument = CreateObjectOf<CDocument>(m_pDocClass);
    // The document's destructor uses this pointer to take itself off the template.
    if (pDocument)
        pDocument->m_pDocTemplate = this;
    return pDocument;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc) {
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = pDoc;
    std::unique_ptr<CFrameWnd> pFrame = CreateObjectOf<CFrameWnd>(m_pFrameClass);
    if (!pFrame ||
        !pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;
    return pFrame.release(); // from now on the frame deletes itself with its window
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}
