#pragma once
#include "framework/docview/CWinApp.h"
#include <string>
#include <vector>

// An application object that writes down each message box instead of showing it.
class CRecordingApp : public CWinApp {
public:
    int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt) override;

    std::vector<std::string> m_boxes;
    std::vector<UINT> m_boxTypes;
};
