/*
 * Looks up a template by number and has the platform run the dialog on it. EndDialog closes
 * nothing itself: it records a flag and a code for the platform to read.
 */
#include "framework/dialogs/CDialog.h"
#include "framework/docview/CWinApp.h"
#include "framework/docview/CWnd.h"
#include "framework/platform/Platform.h"
#include "framework/resources/ResourceTables.h"

IMPLEMENT_DYNAMIC(CDialog, CCmdTarget)

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

int CDialog::DoModal() {
    const DialogResource* pTemplate = framework::FindDialog(m_nIDTemplate);
    if (pTemplate == nullptr)
        return -1;
    // Cleared so that an object whose earlier run has ended can run again.
    m_bEnded = false;
    CWnd* pOwner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    return framework::GetPlatform().RunDialog(*this, *pTemplate,
                                              pOwner ? pOwner->GetPlatformWindow() : nullptr);
}

void CDialog::EndDialog(int nResult) {
    m_bEnded = true;
    m_nResult = nResult;
}
