/*
 * Turns program arguments, handed over one at a time, into one shell command and up to four names.
 * Flags set the command as they come, and the other arguments fill the names in a fixed order.
 * What a name is taken for depends on the flags before it, so the arguments must be passed in
 * their original order.
 */
#include "framework/docview/CCommandLineInfo.h"
#include <algorithm>
#include <cctype>

namespace {

// Only a is lowered, so b must be given in lower case. The lambda takes unsigned char because
// std::tolower is undefined for negative values other than EOF.
bool EqualsIgnoringCase(const std::string& a, const char* b) {
    std::string lower(a.size(), '\0');
    std::transform(a.begin(), a.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == b;
}

} // namespace

bool CCommandLineInfo::IsFlag(const std::string& strArgument) {
    if (strArgument.empty())
        return false;
    if (strArgument[0] == '-')
        return true;
    return strArgument[0] == '/' && strArgument.find('/', 1) == std::string::npos;
}

bool CCommandLineInfo::EndsWithoutShowing() const {
    return m_nShellCommand == AppRegister || m_nShellCommand == FileDDE ||
           (m_nShellCommand == AppUnregister && m_bRunEmbedded);
}

void CCommandLineInfo::ParseParam(LPCTSTR lpszParam, BOOL bFlag, BOOL bLast) {
    const std::string strParam = lpszParam ? lpszParam : "";
    if (bFlag)
        ParseFlag(strParam);
    else
        ParseNotFlag(strParam);
    // A file with no other command is opened.
    if (bLast && m_nShellCommand == FileNew && !m_strFileName.empty())
        m_nShellCommand = FileOpen;
}

void CCommandLineInfo::ParseFlag(const std::string& strFlag) {
    // "p", "pt" and "dde" match only in this letter case; the others in any.
    if (strFlag == "pt")
        m_nShellCommand = FilePrintTo;
    else if (strFlag == "p")
        m_nShellCommand = FilePrint;
    else if (strFlag == "dde")
        m_nShellCommand = FileDDE;
    else if (EqualsIgnoringCase(strFlag, "register") || EqualsIgnoringCase(strFlag, "regserver"))
        m_nShellCommand = AppRegister;
    else if (EqualsIgnoringCase(strFlag, "unregister") ||
             EqualsIgnoringCase(strFlag, "unregserver"))
        m_nShellCommand = AppUnregister;
    else if (EqualsIgnoringCase(strFlag, "embedding"))
        m_bRunEmbedded = TRUE;
    // "/Automation" is taken as any other flag: the program starts as without it.
}

// After "/pt", the arguments "a.blq lp drv port" fill file, printer, driver and port in turn.
// Without that flag before them, names after the first are dropped.
void CCommandLineInfo::ParseNotFlag(const std::string& strParam) {
    if (m_strFileName.empty())
        m_strFileName = strParam;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.empty())
        m_strPrinterName = strParam;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.empty())
        m_strDriverName = strParam;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.empty())
        m_strPortName = strParam;
}
