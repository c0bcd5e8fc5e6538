#pragma once
#include "framework/AfxTypes.h"
#include <string>

// What the command line asks the program to do.
class CCommandLineInfo {
public:
    enum { FileNew, FileNothing } m_nShellCommand = FileNew;

    virtual ~CCommandLineInfo() = default;
    // Called for each argument in turn; a flag comes without its leading "/" or "-".
    virtual void ParseParam(LPCTSTR lpszParam, BOOL bFlag, BOOL bLast);
};
