/*
 * Splits a board index into column and row by fours.
 */
#include "board/GetXY.h"
#include "framework/dialogs/AfxMessageBox.h"

void GetXY(int nIndex, int& nColumn, int& nRow) {
    if (nIndex < 0 || nIndex > 15) {
        AfxMessageBox("Error calling GetXY function.");
        return;
    }
    // Index 6 gives column 3, row 2.
    nColumn = nIndex % 4 + 1;
    nRow = nIndex / 4 + 1;
}
