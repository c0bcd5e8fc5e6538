#pragma once
#include "framework/drawing/LOGFONT.h"
#include <optional>

// A font made from a description; the device context turns it into glyphs when it draws.
class CFont {
public:
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                    BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                    BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily,
                    LPCTSTR lpszFacename);
    BOOL DeleteObject();

    // Null until created and after DeleteObject.
    const LOGFONT* GetLogFont() const { return m_logFont ? &*m_logFont : nullptr; }

private:
    std::optional<LOGFONT> m_logFont;
};
