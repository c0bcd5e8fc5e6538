#pragma once
#include "framework/docview/CView.h"
#include "framework/drawing/CPoint.h"

class CBloqDoc;

inline constexpr UINT_PTR BANNER_TIMER_ID = 1000;
inline constexpr UINT BANNER_TIMER_PERIOD = 800; // milliseconds

// The drawn board: paints the squares, slides a pressed tile, and shows the banner.
class CBloqView : public CView {
    DECLARE_DYNCREATE(CBloqView)
public:
    CBloqDoc* GetDocument() const;
    void OnDraw(CDC* pDC) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // The board as the desktop's accessibility layer reads it: its sixteen squares in
    // board-index order, each named by the label it shows and placed where it is painted.
    std::string GetAccessibleName() const override;
    std::string GetAccessibleDescription() const override;
    int GetAccessiblePartCount() const override;
    framework::AccessiblePart GetAccessiblePart(int nPart) const override;

    int m_nAngle = 0; // the banner's base angle, tenths of a degree

protected:
    CBloqView() = default;

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDemoMode();
    afx_msg void OnSetColor();

    DECLARE_MESSAGE_MAP()

private:
    // Slides the tile at index k into the hole beside it, and celebrates a solved board.
    void SlideIntoHole(int k, CDC& dc, const CRect& rect);
    // Shows the banner behind a box with this text until the box is closed.
    void ShowBanner(LPCTSTR lpszText);
};
