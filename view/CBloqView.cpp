/*
 * Turns presses, arrow keys and menu commands into changes to the document's squares and paints
 * the result. A press and an arrow both end in SlideIntoHole, which swaps two numbers, repaints
 * those two squares and, on a solved board, calls ShowBanner. The document's m_bAnimating flag
 * decides who paints: while it is set, OnDraw stands back and OnTimer draws the turning banner;
 * once it is cleared, the squares return.
 */
#include "view/CBloqView.h"
#include "ProgramIdentity.h"
#include "board/CBloqDoc.h"
#include "board/GetXY.h"
#include "framework/commands/VirtualKeys.h"
#include "framework/dialogs/AfxMessageBox.h"
#include "framework/dialogs/Beep.h"
#include "framework/dialogs/CColorDialog.h"
#include "framework/drawing/CClientDC.h"
#include "framework/resources/AfxFormatString.h"
#include "framework/resources/AfxLoadString.h"
#include "res/resource.h"
#include "view/BoardGeometry.h"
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
    ON_WM_KEYDOWN()
    ON_WM_TIMER()
    ON_COMMAND(ID_VIEW_DEMOMODE, &CBloqView::OnDemoMode)
    ON_COMMAND(ID_VIEW_SETCOLOR, &CBloqView::OnSetColor)
END_MESSAGE_MAP()

CBloqDoc* CBloqView::GetDocument() const {
    // Yields null both for no document and for one of another class, so the handlers need test
    // only one pointer.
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

    // The paint message's own device context goes unused: the squares are drawn through a
    // client-area one, the same way a move redraws its two squares, so both paint alike.
    CClientDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    for (int i = 0; i < CBloqDoc::SQUARES; ++i)
        pDoc->m_pSquares[i]->Draw(i, &dc, rect);
}

std::string CBloqView::GetAccessibleName() const {
    std::string strName;
    AfxLoadString(IDS_BOARD, strName);
    return strName;
}

// While the banner turns the board is not to be seen, and the squares say so too.
std::string CBloqView::GetAccessibleDescription() const {
    CBloqDoc* pDoc = GetDocument();
    std::string strDescription;
    AfxLoadString(pDoc != nullptr && pDoc->m_bAnimating ? IDS_BOARD_BANNER : IDS_BOARD_HOW_TO,
                  strDescription);
    return strDescription;
}

int CBloqView::GetAccessiblePartCount() const {
    return GetDocument() != nullptr ? CBloqDoc::SQUARES : 0;
}

framework::AccessiblePart CBloqView::GetAccessiblePart(int nPart) const {
    framework::AccessiblePart part;
    CBloqDoc* pDoc = GetDocument();
    if (pDoc == nullptr || nPart < 0 || nPart >= CBloqDoc::SQUARES)
        return part;
    const CBloqArray* pSquare = pDoc->m_pSquares[nPart];
    const BOOL bHole = pSquare->m_nNumber == CBloqDoc::HOLE;
    if (bHole)
        AfxLoadString(IDS_HOLE, part.strName);
    else
        AfxFormatString1(part.strName, IDS_TILE, pSquare->GetLabel().c_str());

    int nColumn = 0, nRow = 0;
    GetXY(nPart, nColumn, nRow);
    AfxFormatString2(part.strDescription, IDS_SQUARE_PLACE, std::to_string(nRow).c_str(),
                     std::to_string(nColumn).c_str());

    CRect rect;
    GetClientRect(&rect);
    part.rect = GetSquareRect(nPart, rect);
    part.bShown = !pDoc->m_bAnimating;
    part.bPressable = !bHole; // a press on the hole can only beep
    return part;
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
    SlideIntoHole(k, dc, rect);
}

// An arrow slides the tile beside the hole its way: Left the tile right of the hole, Down
// the tile above it. With no tile on that side it beeps, as a refused press does.
void CBloqView::OnKeyDown(UINT nChar, UINT, UINT) {
    CBloqDoc* pDoc = GetDocument();
    if (pDoc == nullptr || pDoc->m_bAnimating)
        return;
    // The step from the hole to the tile that will move, so it points against the arrow. With the
    // hole at column 2, row 2, Left gives column 3, row 2, which is index (2 - 1) * 4 + 2 = 6.
    int dx = 0, dy = 0;
    switch (nChar) {
    case VK_LEFT:
        dx = 1;
        break;
    case VK_RIGHT:
        dx = -1;
        break;
    case VK_UP:
        dy = 1;
        break;
    case VK_DOWN:
        dy = -1;
        break;
    default:
        return;
    }
    int e = pDoc->GetEmptyBloq();
    int nColumn = 0, nRow = 0;
    if (e != -1)
        GetXY(e, nColumn, nRow);
    nColumn += dx;
    nRow += dy;
    // Testing column and row apart keeps a step from wrapping round: Left with the hole at column
    // 4, row 1 gives column 5, which the formula below would turn into index 4, the first square
    // of the next row.
    if (e == -1 || nColumn < 1 || nColumn > 4 || nRow < 1 || nRow > 4) {
        Beep(0, 0);
        return;
    }
    CClientDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    SlideIntoHole((nRow - 1) * 4 + (nColumn - 1), dc, rect);
}

// Expects a document and a k beside the hole: OnLButtonDown has asked CanMove, and OnKeyDown has
// stepped one square from the hole.
void CBloqView::SlideIntoHole(int k, CDC& dc, const CRect& rect) {
    CBloqDoc* pDoc = GetDocument();
    int e = pDoc->GetEmptyBloq();
    CBloqArray* pA = pDoc->m_pSquares[k];
    CBloqArray* pB = pDoc->m_pSquares[e];
    // Only the numbers change places. The objects and their colours stay, so array position and
    // board index still agree; afterwards pA is the hole.
    std::swap(pA->m_nNumber, pB->m_nNumber);
    pA->Draw(k, &dc, rect);
    pB->Draw(e, &dc, rect);
    NotifyAccessiblePartChanged(k);
    NotifyAccessiblePartChanged(e);

    if (pDoc->IsSolved())
        ShowBanner("Congratulations!\nClick OK to continue.");
}

void CBloqView::ShowBanner(LPCTSTR lpszText) {
    CBloqDoc* pDoc = GetDocument();
    // Set before the update, so the repaint finds the flag and leaves the view to the ticks.
    pDoc->m_bAnimating = TRUE;
    pDoc->UpdateAllViews(nullptr, 0, nullptr);
    SetTimer(BANNER_TIMER_ID, BANNER_TIMER_PERIOD, nullptr);
    // The box is modal and runs its own message loop, so timer messages reach OnTimer while this
    // call waits for the user.
    AfxMessageBox(lpszText);
    KillTimer(BANNER_TIMER_ID);
    // Cleared before the last update, or OnDraw would return early and leave the banner on screen.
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
    // The hole is recoloured too: colour belongs to the position, so a tile that slides there is
    // drawn in the chosen colour.
    for (CBloqArray* pSquare : pDoc->m_pSquares)
        pSquare->m_crColor = dlg.GetColor();
    pDoc->UpdateAllViews(nullptr, 0, nullptr);
}

void CBloqView::OnTimer(UINT_PTR nIDEvent) {
    CBloqDoc* pDoc = GetDocument();
    if (pDoc != nullptr && pDoc->m_bAnimating) {
        // Three degrees a tick. The angle is not reset, so the next banner goes on from where the
        // last one stopped.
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
            // The old font goes back first, since a font must not be deleted while a device
            // context has it selected.
            dc.SelectObject(pOldFont);
            font.DeleteObject();
        }
    }
    CView::OnTimer(nIDEvent);
}
