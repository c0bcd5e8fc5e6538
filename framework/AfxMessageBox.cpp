#include "framework/AfxMessageBox.h"
#include "framework/AfxLoadString.h"
#include "framework/CWinApp.h"
#include "framework/Platform.h"
#include "framework/TextTranslation.h"
#include <string>

// A text the program gives as it is comes in the player's language too; one loaded from the
// string table, and filled in, is translated already and passes unchanged.
int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp) {
    const std::string strText = framework::TranslateText(lpszText ? lpszText : "");
    if (CWinApp* pApp = AfxGetApp())
        return pApp->DoMessageBox(strText.c_str(), nType, nIDHelp);
    return framework::GetPlatform().MessageBox(nullptr, strText, "", nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    std::string strPrompt;
    AfxLoadString(nIDPrompt, strPrompt);
    // The default help id, -1, means that the prompt's own id is used.
    return AfxMessageBox(strPrompt.c_str(), nType, nIDHelp == UINT(-1) ? nIDPrompt : nIDHelp);
}
