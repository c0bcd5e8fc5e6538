#pragma once
#include "framework/AfxTypes.h"
#include <memory>
#include <vector>

class CDocTemplate;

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
    void CloseAllDocuments(BOOL bEndSession);

private:
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
};
