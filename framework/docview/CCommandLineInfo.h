#pragma once
#include "framework/objects/AfxTypes.h"
#include <string>

// What the command line asks the program to do.
class CCommandLineInfo {
public:
    enum ShellCommand {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppRegister,
        AppUnregister,
        FileNothing
    };

    virtual ~CCommandLineInfo() = default;
    // Called for each argument in turn; a flag comes without its leading "/" or "-".
    virtual void ParseParam(LPCTSTR lpszParam, BOOL bFlag, BOOL bLast);
    // Whether an argument is a flag: it begins with "-", or with "/" and holds no other "/"
    // (a path such as /home/me/game.blq is a file). A lone "-" or "/" is a flag with an empty
    // word, which nothing takes.
    static bool IsFlag(const std::string& strArgument);
    // Whether the command ends the program without ever showing anything: the registration
    // forms (an unregistration only with "/Embedding", else it says so in a box) and "/dde".
    bool EndsWithoutShowing() const;

    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
    std::string m_strPrinterName;
    std::string m_strDriverName;
    std::string m_strPortName;
    BOOL m_bRunEmbedded = FALSE;

private:
    void ParseFlag(const std::string& strFlag);
    void ParseNotFlag(const std::string& strParam);
};
