#pragma once
#include "framework/commands/CCmdTarget.h"
#include "framework/dialogs/AfxMessageBox.h"

class CWnd;

// A modal dialog made from a dialog template. Enter ends it with IDOK, Esc and the close box
// with IDCANCEL.
class CDialog : public CCmdTarget {
    DECLARE_DYNAMIC(CDialog)
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // The code it ended with, or -1 when its template does not exist.
    virtual int DoModal();
    virtual BOOL OnInitDialog() { return TRUE; }
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    void EndDialog(int nResult);

    // For the platform while the dialog runs.
    bool HasEnded() const { return m_bEnded; }
    int GetResult() const { return m_nResult; }

private:
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    bool m_bEnded = false;
    int m_nResult = 0;
};
