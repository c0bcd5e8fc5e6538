#include "framework/dialogs/AfxMessageBox.h"
#include "framework/docview/CWinApp.h"
#include "framework/platform/Platform.h"
#include "framework/resources/AfxLoadString.h"
#include "framework/resources/TextTranslation.h"
#include <string>

namespace {

int ShowBox(const std::string& strText, UINT nType, UINT nIDHelp) {
    if (CWinApp* pApp = AfxGetApp())
        return pApp->DoMessageBox(strText.c_str(), nType, nIDHelp);
    return framework::GetPlatform().MessageBox(nullptr, strText, "", nType);
}

} // namespace

// A text the program gives as it is comes in the player's language too; one it filled in
// from the string table is translated already, and passes unchanged.
int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp) {
    return ShowBox(framework::TranslateText(lpszText ? lpszText : ""), nType, nIDHelp);
}

// The string table's text comes translated.
int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    std::string strPrompt;
    AfxLoadString(nIDPrompt, strPrompt);
    return ShowBox(strPrompt, nType, nIDHelp == UINT(-1) ? nIDPrompt : nIDHelp);
}
