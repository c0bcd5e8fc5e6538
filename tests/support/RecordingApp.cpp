/*
 * Records each box and answers IDOK at once; a null prompt becomes empty text.
 */
#include "tests/support/RecordingApp.h"
#include "framework/dialogs/AfxMessageBox.h"

int CRecordingApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT) {
    m_boxes.emplace_back(lpszPrompt ? lpszPrompt : "");
    m_boxTypes.push_back(nType);
    return IDOK;
}
