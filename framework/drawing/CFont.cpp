/*
 * Keeps a font's description, one at a time: creating needs an empty font, and deleting empties it
 * for the next. CreateFont only packs its arguments into a LOGFONT and hands it to
 * CreateFontIndirect, which does the storing.
 */
#include "framework/drawing/CFont.h"
#include <cstring>

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) {
    if (lpLogFont == nullptr || m_logFont)
        return FALSE;
    m_logFont = *lpLogFont;
    // A caller's LOGFONT may fill all 32 bytes of the name, so the last is forced to NUL.
    m_logFont->lfFaceName[LF_FACESIZE - 1] = '\0';
    return TRUE;
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                       BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                       BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily,
                       LPCTSTR lpszFacename) {
    LOGFONT lf;
    lf.lfHeight = nHeight;
    lf.lfWidth = nWidth;
    lf.lfEscapement = nEscapement;
    lf.lfOrientation = nOrientation;
    lf.lfWeight = nWeight;
    lf.lfItalic = bItalic;
    lf.lfUnderline = bUnderline;
    lf.lfStrikeOut = cStrikeOut;
    lf.lfCharSet = nCharSet;
    lf.lfOutPrecision = nOutPrecision;
    lf.lfClipPrecision = nClipPrecision;
    lf.lfQuality = nQuality;
    lf.lfPitchAndFamily = nPitchAndFamily;
    // With 31 or more characters strncpy writes no NUL; the zeroed array supplies it.
    if (lpszFacename != nullptr)
        std::strncpy(lf.lfFaceName, lpszFacename, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::DeleteObject() {
    if (!m_logFont)
        return FALSE;
    m_logFont.reset();
    return TRUE;
}
