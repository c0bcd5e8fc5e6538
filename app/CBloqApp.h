#pragma once
#include "framework/docview/CWinApp.h"

// The program: registers the one template and starts with a new deal.
class CBloqApp : public CWinApp {
public:
    CBloqApp();
    BOOL InitInstance() override;

protected:
    afx_msg void OnAppAbout();
    DECLARE_MESSAGE_MAP()
};
