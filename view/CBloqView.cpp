#include "view/CBloqView.h"
#include "ProgramIdentity.h"
#include "board/CBloqDoc.h"
#include "framework/AfxMessageBox.h"
#include "framework/Beep.h"
#include "framework/CClientDC.h"
#include "framework/CColorDialog.h"
#include "res/resource.h"
#include "view/HitTest.h"
#include <string>

IMPLEMENT_DYNCREATE(CBloqView, CView)

namespace {

// The address the banner spells out, after four blanks that keep the hub clear.
const std::string& BannerText() {
    static const std::string text = std::string("    ") + PROGRAM_WEB_ADDRESS;
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CBloqView, CView)
    ON_WM_LBUTTONDOWN()
    ON_WM_TIMER()
    ON_COMMAND(ID_VIEW_DEMOMODE, &CBloqView::OnDemoMode)
    ON_COMMAND(ID_VIEW_SETCOLOR, &CBloqView::OnSetColor)
END_MESSAGE_MAP()

CBloqDoc* CBloqView::GetDocument() const {
    CDocument* pDoc = CView::GetDocument();
    return pDoc && pDoc->IsKindOf(RUNTIME_CLASS(CBloqDoc)) ? static_cast<CBloqDoc*>(pDoc) : nullptr;
}

BOOL CBloqView::PreCreateWindow(CREATESTRUCT& cs) {
    return CView::PreCreateWindow(cs);
}

void CBloqView::OnDraw(CDC*) {
    CBloqDoc* pDoc = GetDocument();
    if (pDoc == nullptr || pDoc->m_bAnimating)
        return; // the banner's ticks paint the view meanwhile

    CClientDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    for (int i = 0; i < CBloqDoc::SQUARES; ++i)
        pDoc->m_pSquares[i]->Draw(i, &dc, rect);
}

void CBloqView::OnLButtonDown(UINT, CPoint point) {
    CBloqDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    CClientDC dc(this);
    CRect rect;
    GetClientRect(&rect);

    int k = HitTest(rect.left, rect.top, rect.right, rect.bottom, point.x, point.y);
    if (k == -1 || !pDoc->CanMove(k)) {
        Beep(0, 0);
        return;
    }

    int e = pDoc->GetEmptyBloq();
    CBloqArray* pA = pDoc->m_pSquares[k];
    CBloqArray* pB = pDoc->m_pSquares[e];
    std::swap(pA->m_nNumber, pB->m_nNumber);
    pA->Draw(k, &dc, rect);
    pB->Draw(e, &dc, rect);

    if (pDoc->IsSolved())
        ShowBanner("Congratulations!\nClick OK to continue.");
}

void CBloqView::ShowBanner(LPCTSTR lpszText) {
    CBloqDoc* pDoc = GetDocument();
    pDoc->m_bAnimating = TRUE;
    pDoc->UpdateAllViews(nullptr, 0, nullptr);
    SetTimer(BANNER_TIMER_ID, BANNER_TIMER_PERIOD, nullptr);
    AfxMessageBox(lpszText);
    KillTimer(BANNER_TIMER_ID);
    pDoc->m_bAnimating = FALSE;
    pDoc->UpdateAllViews(nullptr, 0, nullptr);
}

void CBloqView::OnDemoMode() {
    if (GetDocument() != nullptr)
        ShowBanner("Click OK to continue.");
}

void CBloqView::OnSetColor() {
    CBloqDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    CColorDialog dlg(0, 0, nullptr);
    if (dlg.DoModal() != IDOK)
        return;
    for (CBloqArray* pSquare : pDoc->m_pSquares)
        pSquare->m_crColor = dlg.GetColor();
    pDoc->UpdateAllViews(nullptr, 0, nullptr);
}

void CBloqView::OnTimer(UINT_PTR nIDEvent) {
    CBloqDoc* pDoc = GetDocument();
    if (pDoc != nullptr && pDoc->m_bAnimating) {
        m_nAngle += 30;
        CClientDC dc(this);
        CRect rect;
        GetClientRect(&rect);
        dc.FillSolidRect(&rect, RGB(255, 255, 255));

        LOGFONT lf;
        lf.lfHeight = 24;
        lf.lfWeight = FW_NORMAL;
        lf.lfCharSet = DEFAULT_CHARSET;
        lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
        lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        lf.lfQuality = PROOF_QUALITY;
        lf.lfPitchAndFamily = VARIABLE_PITCH;
        dc.SetBkMode(TRANSPARENT);
        for (int k = 0; k < 3600; k += 450) {
            lf.lfEscapement = lf.lfOrientation = m_nAngle + k;
            CFont font;
            font.CreateFontIndirect(&lf);
            CFont* pOldFont = dc.SelectObject(&font);
            dc.TextOut((rect.right - rect.left) / 2, (rect.bottom - rect.top) / 2,
                       BannerText().c_str(), static_cast<int>(BannerText().size()));
            dc.SelectObject(pOldFont);
            font.DeleteObject();
        }
    }
    CView::OnTimer(nIDEvent);
}
