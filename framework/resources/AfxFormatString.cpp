/*
 * Builds a message in two steps: the format is loaded by its number, already translated, then its
 * numbered marks are filled in from the caller's strings.
 */
#include "framework/resources/AfxFormatString.h"
#include "framework/resources/AfxLoadString.h"

namespace {

std::string LoadFormat(UINT nIDS) {
    std::string strFormat;
    // The result can be ignored: on failure strFormat stays empty, and so does the finished text.
    AfxLoadString(nIDS, strFormat);
    return strFormat;
}

std::string_view OrEmpty(LPCTSTR lpsz) {
    // A string_view must not be built from a null pointer, so null becomes empty text.
    return lpsz != nullptr ? lpsz : "";
}

} // namespace

namespace framework {

std::string FormatText(std::string_view strFormat,
                       std::initializer_list<std::string_view> arguments) {
    std::string strResult;
    for (std::size_t at = 0; at < strFormat.size(); ++at) {
        const char next = at + 1 < strFormat.size() ? strFormat[at + 1] : '\0';
        // With one argument, "%1" gives index 0 and is replaced, while "%2" gives 1 and stays as
        // written. A character below '1' would wrap to a huge index.
        const auto nArgument = static_cast<std::size_t>(next - '1');
        if (strFormat[at] == '%' && next >= '1' && nArgument < arguments.size()) {
            strResult += arguments.begin()[nArgument];
            ++at;
        } else {
            strResult += strFormat[at];
        }
    }
    return strResult;
}

} // namespace framework

void AfxFormatString1(std::string& rString, UINT nIDS, LPCTSTR lpsz1) {
    // The text is built apart from rString and assigned last, so lpsz1 may point into rString
    // itself.
    rString = framework::FormatText(LoadFormat(nIDS), {OrEmpty(lpsz1)});
}

void AfxFormatString2(std::string& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2) {
    rString = framework::FormatText(LoadFormat(nIDS), {OrEmpty(lpsz1), OrEmpty(lpsz2)});
}
