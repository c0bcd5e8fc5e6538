#pragma once
#include "framework/objects/AfxTypes.h"
#include <memory>
#include <string>
#include <vector>

class CDocTemplate;
class CDocument;

// Owns the program's document templates.
class CDocManager {
public:
    CDocManager();
    ~CDocManager();
    CDocManager(const CDocManager&) = delete;
    CDocManager& operator=(const CDocManager&) = delete;

    void AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate);
    std::size_t GetTemplateCount() const { return m_templates.size(); }
    CDocTemplate* GetTemplate(std::size_t nIndex) const { return m_templates[nIndex].get(); }
    void OnFileNew();
    // The current game's own file is not read again: its window just comes to the front.
    CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    void CloseAllDocuments(BOOL bEndSession);

private:
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
};
