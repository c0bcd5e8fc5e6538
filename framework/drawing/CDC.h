#pragma once
#include "framework/drawing/CFont.h"
#include "framework/drawing/CRect.h"
#include "framework/drawing/DrawingSurface.h"
#include <string>

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_SINGLELINE = 0x0020;

inline constexpr UINT BDR_RAISEDOUTER = 0x0001;
inline constexpr UINT BDR_SUNKENOUTER = 0x0002;
inline constexpr UINT BDR_RAISEDINNER = 0x0004;
inline constexpr UINT BDR_SUNKENINNER = 0x0008;
inline constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
inline constexpr UINT BF_LEFT = 0x0001;
inline constexpr UINT BF_TOP = 0x0002;
inline constexpr UINT BF_RIGHT = 0x0004;
inline constexpr UINT BF_BOTTOM = 0x0008;
inline constexpr UINT BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;

// A device context: draws on a window's client area with a selected font and text settings.
class CDC {
public:
    explicit CDC(framework::DrawingSurface* pSurface = nullptr) : m_pSurface(pSurface) {}
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC() = default;

    void FillSolidRect(LPCRECT lpRect, COLORREF crColor);
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags);
    CFont* SelectObject(CFont* pFont); // returns the font selected before
    int SetBkMode(int nBkMode);
    // nCount -1: the text runs to its terminating NUL. Clipped to the rectangle.
    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);

private:
    static CFont& StockFont();
    framework::TextStyle CurrentTextStyle() const;

    framework::DrawingSurface* m_pSurface;
    CFont* m_pSelectedFont = &StockFont();
    int m_nBkMode = OPAQUE;
    // Text is drawn in the device context's defaults: nothing here changes them.
    static constexpr COLORREF TEXT_COLOR = RGB(0, 0, 0);
    static constexpr COLORREF BACKGROUND_COLOR = RGB(255, 255, 255);
};
