#pragma once
#include "framework/objects/AfxTypes.h"
#include <initializer_list>
#include <string>
#include <string_view>

namespace framework {

// strFormat with every "%1" replaced by the first of `arguments`, "%2" by the second, and so
// on; what is put in is not searched again, and a number with no argument stays as written.
std::string FormatText(std::string_view strFormat,
                       std::initializer_list<std::string_view> arguments);

} // namespace framework

// String nIDS of the program's table (see AfxLoadString) with every "%1" replaced by lpsz1,
// and in the second form every "%2" by lpsz2; what is put in is not searched again. An
// unknown nIDS gives an empty string.
void AfxFormatString1(std::string& rString, UINT nIDS, LPCTSTR lpsz1);
void AfxFormatString2(std::string& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2);
