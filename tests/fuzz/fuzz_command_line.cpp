// Any arguments (the input split at NUL bytes): parsing ends in one of the known commands,
// and Open always has a file to open.
#include "framework/docview/CCommandLineInfo.h"
#include "framework/docview/CWinApp.h"
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CWinApp app;
    std::vector<std::string> arguments(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\0')
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(data[i]);
    }
    app.SetProgramFile("/usr/games/morlisk", arguments);
    CCommandLineInfo info;
    app.ParseCommandLine(info);
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen && info.m_strFileName.empty())
        __builtin_trap();
    if (info.m_nShellCommand < CCommandLineInfo::FileNew ||
        info.m_nShellCommand > CCommandLineInfo::FileNothing)
        __builtin_trap();
    return 0;
}
