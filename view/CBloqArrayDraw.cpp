// A square paints itself here, with the view, since painting is the view's concern.
#include "board/CBloqArray.h"
#include "board/CBloqDoc.h"
#include "framework/drawing/CDC.h"
#include "view/BoardGeometry.h"
#include <string>

void CBloqArray::Draw(int nIndex, CDC* pDC, CRect rect) {
    CRect rcSquare = GetSquareRect(nIndex, rect);
    int h = (rect.bottom - rect.top) / 4;

    pDC->FillSolidRect(&rcSquare, m_crColor);
    pDC->DrawEdge(&rcSquare, EDGE_RAISED, BF_RECT);
    if (m_nNumber == CBloqDoc::HOLE)
        return;

    CFont font;
    font.CreateFont((2 * h) / 3, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                    OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, VARIABLE_PITCH, "");
    pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(&font);

    std::string strLabel = GetLabel();
    pDC->DrawText(strLabel.c_str(), -1, &rcSquare, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    pDC->SelectObject(pOldFont);
    font.DeleteObject();
}

std::string CBloqArray::GetLabel() const {
    if (m_nNumber == CBloqDoc::HOLE)
        return std::string();
    // Widened first: a number from a foreign file may be the largest int.
    return std::to_string(static_cast<long long>(m_nNumber) + 1);
}
