#pragma once

// Board index 0..15 (row-major from the top left) to column and row, each 1..4. Any other
// index shows "Error calling GetXY function." and leaves both outputs as they were.
void GetXY(int nIndex, int& nColumn, int& nRow);
