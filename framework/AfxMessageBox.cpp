/*
 * Brings both forms onto one path: an id is turned into text, then the application object shows
 * the box, or the platform does while there is no application.
 */
#include "framework/AfxMessageBox.h"
#include "framework/AfxLoadString.h"
#include "framework/CWinApp.h"
#include "framework/Platform.h"
#include <string>

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp) {
    if (CWinApp* pApp = AfxGetApp())
        return pApp->DoMessageBox(lpszText, nType, nIDHelp);
    return framework::GetPlatform().MessageBox(nullptr, lpszText ? lpszText : "", "", nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    std::string strPrompt;
    AfxLoadString(nIDPrompt, strPrompt);
    // The default help id, -1, means that the prompt's own id is used.
    return AfxMessageBox(strPrompt.c_str(), nType, nIDHelp == UINT(-1) ? nIDPrompt : nIDHelp);
}
