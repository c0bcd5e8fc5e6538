#include "board/CBloqDoc.h"
#include "board/BloqRandom.h"
#include "board/GetXY.h"
#include "framework/dialogs/AfxMessageBox.h"
#include "framework/files/CArchive.h"
#include <cstdlib>
#include <utility>

IMPLEMENT_DYNCREATE(CBloqDoc, CDocument)

BEGIN_MESSAGE_MAP(CBloqDoc, CDocument)
END_MESSAGE_MAP()

CBloqDoc::CBloqDoc() {
    try {
        for (int i = 0; i < SQUARES; ++i)
            m_pSquares[i] = new CBloqArray(i);
    } catch (...) {
        DeleteSquares(); // out of memory: give back the squares already made
        throw;
    }
}

CBloqDoc::~CBloqDoc() {
    DeleteSquares();
}

void CBloqDoc::DeleteSquares() {
    for (CBloqArray*& pSquare : m_pSquares) {
        delete pSquare;
        pSquare = nullptr;
    }
}

BOOL CBloqDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument())
        return FALSE;

    for (int i = 0; i < SQUARES; ++i)
        m_pSquares[i]->m_nNumber = i;

    // 101 exchanges with the factors 15 and 32767, not 16 and 32768, are the game's own deal,
    // not a slip: they keep the hole at the bottom right unless a draw is exactly 32767, and
    // every start deals the same games as before.
    CBloqRandom& random = GetBloqRandom();
    for (int n = 0; n < 101; ++n) {
        int r1 = random.Rand();
        int r2 = random.Rand();
        int i = (r1 * 15) / 32767;
        int j = (r2 * 15) / 32767;
        std::swap(m_pSquares[i]->m_nNumber, m_pSquares[j]->m_nNumber);
    }
    MakeSolvable();
    return TRUE;
}

// Arbitrary exchanges leave about half the deals unsolvable. Such a deal gets one more
// exchange, of the two lowest squares that are not the hole; it draws no random number, so
// the sequence of deals stays the same from run to run.
void CBloqDoc::MakeSolvable() {
    int nInversions = 0;
    for (int i = 0; i < SQUARES; ++i)
        for (int j = i + 1; j < SQUARES; ++j)
            if (m_pSquares[i]->m_nNumber > m_pSquares[j]->m_nNumber)
                ++nInversions;

    int nHole = 0;
    while (nHole < SQUARES && m_pSquares[nHole]->m_nNumber != HOLE)
        ++nHole;
    if (nHole == SQUARES)
        return;
    int nDistance = (3 - nHole % 4) + (3 - nHole / 4);
    if (nInversions % 2 == nDistance % 2)
        return;

    int nFirst = nHole == 0 ? 1 : 0;
    int nSecond = nFirst + 1 == nHole ? nFirst + 2 : nFirst + 1;
    std::swap(m_pSquares[nFirst]->m_nNumber, m_pSquares[nSecond]->m_nNumber);
}

int CBloqDoc::GetEmptyBloq() {
    for (int i = 0; i < SQUARES; ++i)
        if (m_pSquares[i]->m_nNumber == HOLE)
            return i;
    AfxMessageBox("Error calling GetEmptyBloq function.");
    return -1;
}

BOOL CBloqDoc::CanMove(int nIndex) {
    int nHole = GetEmptyBloq();
    int nColumnA = 0, nRowA = 0, nColumnB = 0, nRowB = 0;
    GetXY(nIndex, nColumnA, nRowA);
    GetXY(nHole, nColumnB, nRowB);
    if (nHole == -1)
        return FALSE; // a board without a hole: nothing can slide
    int dx = std::abs(nColumnB - nColumnA);
    int dy = std::abs(nRowB - nRowA);
    return dx <= 1 && dy <= 1 && !(dx == 1 && dy == 1) && nIndex != nHole;
}

BOOL CBloqDoc::IsSolved() const {
    for (int i = 1; i < SQUARES; ++i)
        if (m_pSquares[i]->m_nNumber != i)
            return FALSE;
    return TRUE;
}

void CBloqDoc::Serialize(CArchive& ar) {
    // A load that runs out of data stops there, keeping the numbers it already took.
    for (CBloqArray* pSquare : m_pSquares) {
        if (ar.IsStoring())
            ar << pSquare->m_nNumber;
        else
            ar >> pSquare->m_nNumber;
    }
}

// Both only hand over to the framework, which opens, reads or writes the file and reports
// its failures; the board's own share is Serialize. They stay as the board's place in a
// load and a save, and say TRUE exactly when the framework succeeded.
BOOL CBloqDoc::OnOpenDocument(LPCTSTR lpszPathName) {
    return CDocument::OnOpenDocument(lpszPathName) ? TRUE : FALSE;
}

BOOL CBloqDoc::OnSaveDocument(LPCTSTR lpszPathName) {
    return CDocument::OnSaveDocument(lpszPathName);
}
