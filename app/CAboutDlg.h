#pragma once
#include "framework/dialogs/CDialog.h"

// Help > About: the program's name, version, icon and publisher, all from its template.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};
