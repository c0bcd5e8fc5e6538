/*
 * Loads a format by its id, then copies it once from left to right, filling placeholders on the
 * way. The caller's string is assigned only after that, so an argument may point into it.
 */
#include "framework/AfxFormatString.h"
#include "framework/AfxLoadString.h"
#include <initializer_list>

namespace {

// Replaces "%1" with the first argument, "%2" with the second, and so on.
std::string FormatStrings(const std::string& strFormat, std::initializer_list<LPCTSTR> arguments) {
    std::string strResult;
    for (std::size_t at = 0; at < strFormat.size(); ++at) {
        const char next = at + 1 < strFormat.size() ? strFormat[at + 1] : '\0';
        // A character below '1' wraps to a huge value, so the range test fails and the '%' is
        // copied as it stands. With two arguments "%2" gives 1 and is replaced; "%3" gives 2 and
        // stays.
        const auto nArgument = static_cast<std::size_t>(next - '1');
        if (strFormat[at] == '%' && next >= '1' && nArgument < arguments.size()) {
            const LPCTSTR lpsz = arguments.begin()[nArgument];
            // A null argument counts as empty text, since a std::string cannot append a null
            // pointer.
            strResult += lpsz ? lpsz : "";
            ++at;
        } else {
            strResult += strFormat[at];
        }
    }
    return strResult;
}

std::string LoadFormat(UINT nIDS) {
    std::string strFormat;
    AfxLoadString(nIDS, strFormat);
    return strFormat;
}

} // namespace

void AfxFormatString1(std::string& rString, UINT nIDS, LPCTSTR lpsz1) {
    rString = FormatStrings(LoadFormat(nIDS), {lpsz1});
}

void AfxFormatString2(std::string& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2) {
    rString = FormatStrings(LoadFormat(nIDS), {lpsz1, lpsz2});
}
