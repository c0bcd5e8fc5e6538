#pragma once
#include "framework/CWinApp.h"

// The program: registers the one template and starts with a new deal.
class CBloqApp : public CWinApp {
public:
    CBloqApp() = default;
    BOOL InitInstance() override;

protected:
    DECLARE_MESSAGE_MAP()
};
