#pragma once
#include "framework/AfxTypes.h"
#include <string>

// String nIDS of the program's table (see AfxLoadString) with every "%1" replaced by lpsz1,
// and in the second form every "%2" by lpsz2; what is put in is not searched again. An
// unknown nIDS gives an empty string.
void AfxFormatString1(std::string& rString, UINT nIDS, LPCTSTR lpsz1);
void AfxFormatString2(std::string& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2);
