#pragma once
#include "board/CBloqArray.h"
#include "framework/docview/CDocument.h"

// The board: sixteen squares in row-major order and the banner flag.
class CBloqDoc : public CDocument {
    DECLARE_DYNCREATE(CBloqDoc)
public:
    static constexpr int HOLE = 15; // the number the hole holds
    static constexpr int SQUARES = 16;

    CBloqDoc();
    ~CBloqDoc() override;

    BOOL OnNewDocument() override;
    // Sixteen 32-bit numbers, least significant byte first, in board-index order.
    void Serialize(CArchive& ar) override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    int GetEmptyBloq();
    BOOL CanMove(int nIndex);
    BOOL IsSolved() const;

    BOOL m_bAnimating = FALSE;
    CBloqArray* m_pSquares[SQUARES] = {};

protected:
    DECLARE_MESSAGE_MAP()

private:
    void MakeSolvable();
    void DeleteSquares();
};
