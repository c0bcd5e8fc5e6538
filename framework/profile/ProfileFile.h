#pragma once
#include "framework/profile/IniFile.h"
#include <functional>
#include <string>

namespace framework {

// The program's INI profile on disk. It is read without waiting on it and without throwing,
// and written only where that loses nothing: never over a profile that is there but cannot
// be read, never as a new empty file, never when nothing changes, never so large that it
// would not be read again.
class ProfileFile {
public:
    enum class State { Missing, Read, Unreadable };

    explicit ProfileFile(std::string strPath) : m_strPath(std::move(strPath)) {}

    // What the file holds now; an empty profile when it is missing or unreadable (a folder,
    // a pipe, another user's file, one too large to be the program's).
    State Read(IniFile& profile) const;
    // Reads the file again, lets `update` change what it holds, and writes it back safely,
    // first removing what a killed write left. A missing file is made only when bCreate.
    void Update(const std::function<void(IniFile&)>& update, bool bCreate) const;

private:
    std::string m_strPath;
};

} // namespace framework
