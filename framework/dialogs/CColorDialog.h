#pragma once
#include "framework/objects/AfxTypes.h"
#include <array>

class CWnd;

// The desktop's colour chooser, modal over the main window. Its sixteen custom colours are
// one list for the whole run, all white at start.
class CColorDialog {
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);

    // IDOK when a colour was chosen, IDCANCEL otherwise.
    int DoModal();
    COLORREF GetColor() const { return m_crResult; }
    static std::array<COLORREF, 16>& GetSavedCustomColors();

private:
    COLORREF m_crInitial;
    COLORREF m_crResult;
    CWnd* m_pParentWnd;
};
