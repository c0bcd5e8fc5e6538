/*
 * Passes drawing calls to a surface, adding the selected font and background mode to text. Without
 * a surface nothing is drawn, and the calls that return a result give zero or FALSE. Font and mode
 * stay in force until changed, so callers restore them with the values the setters return.
 */
#include "framework/drawing/CDC.h"
#include <cstring>
#include <string_view>

namespace {

std::string_view TextOf(LPCTSTR lpszString, int nCount) {
    // A negative count reads up to the terminating zero; ("Score", 3) gives "Sco".
    if (lpszString == nullptr)
        return {};
    return nCount < 0 ? std::string_view(lpszString)
                      : std::string_view(lpszString, static_cast<std::size_t>(nCount));
}

} // namespace

CFont& CDC::StockFont() {
    // Built at first use and shared by every CDC.
    static CFont font = [] {
        CFont f;
        f.CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_TT_ONLY_PRECIS,
                     CLIP_DEFAULT_PRECIS, PROOF_QUALITY, VARIABLE_PITCH, "");
        return f;
    }();
    return font;
}

framework::TextStyle CDC::CurrentTextStyle() const {
    const LOGFONT* lf = m_pSelectedFont->GetLogFont();
    // A selected font without a LOGFONT falls back to the stock font.
    return {lf ? *lf : *StockFont().GetLogFont(), m_nBkMode == TRANSPARENT, TEXT_COLOR,
            BACKGROUND_COLOR};
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF crColor) {
    if (m_pSurface && lpRect)
        m_pSurface->FillSolidRect(CRect(*lpRect), crColor);
}

BOOL CDC::DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags) {
    if (!m_pSurface || !lpRect)
        return FALSE;
    m_pSurface->DrawEdge(CRect(*lpRect), nEdge, nFlags);
    return TRUE;
}

CFont* CDC::SelectObject(CFont* pFont) {
    CFont* pOld = m_pSelectedFont;
    // Null selects the stock font.
    m_pSelectedFont = pFont ? pFont : &StockFont();
    return pOld;
}

int CDC::SetBkMode(int nBkMode) {
    int nOld = m_nBkMode;
    m_nBkMode = nBkMode;
    return nOld;
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    if (!m_pSurface || !lpRect)
        return 0;
    m_pSurface->DrawText(TextOf(lpszString, nCount), CRect(*lpRect), nFormat, CurrentTextStyle());
    // Means drawn; it is not a text height.
    return 1;
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount) {
    if (!m_pSurface)
        return FALSE;
    m_pSurface->TextOut(x, y, TextOf(lpszString, nCount), CurrentTextStyle());
    return TRUE;
}
