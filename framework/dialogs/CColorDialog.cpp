/*
 * Runs the platform's colour chooser and keeps its answer for the caller to read after IDOK.
 */
#include "framework/dialogs/CColorDialog.h"
#include "framework/dialogs/AfxMessageBox.h"
#include "framework/docview/CWinApp.h"
#include "framework/docview/CWnd.h"
#include "framework/platform/Platform.h"

CColorDialog::CColorDialog(COLORREF clrInit, DWORD, CWnd* pParentWnd)
    : m_crInitial(clrInit), m_crResult(clrInit), m_pParentWnd(pParentWnd) {}

std::array<COLORREF, 16>& CColorDialog::GetSavedCustomColors() {
    // Filled with white once, on the first call; later calls return the same array by reference.
    static std::array<COLORREF, 16> customColors = [] {
        std::array<COLORREF, 16> colors;
        colors.fill(RGB(255, 255, 255));
        return colors;
    }();
    return customColors;
}

int CColorDialog::DoModal() {
    CWnd* pOwner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    std::optional<COLORREF> chosen = framework::GetPlatform().ChooseColor(
        pOwner ? pOwner->GetPlatformWindow() : nullptr, m_crInitial, GetSavedCustomColors());
    // A cancel leaves m_crResult as it was: the initial colour, or the one chosen in an earlier
    // run.
    if (!chosen)
        return IDCANCEL;
    m_crResult = *chosen;
    return IDOK;
}
