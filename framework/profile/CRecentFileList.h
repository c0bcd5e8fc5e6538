#pragma once
#include "framework/profile/IniFile.h"
#include <string>
#include <vector>

// The most recently loaded or saved game files, newest first, as kept in the profile.
class CRecentFileList {
public:
    CRecentFileList(std::string strSection, std::string strEntryFormat, int nSize);

    // To the top; a path naming the same file as an entry moves that entry up instead. A path
    // with a line feed in it cannot be kept in the profile's lines and is not added.
    void Add(const std::string& strPathName);
    int GetSize() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const;
    const std::string& operator[](int nIndex) const {
        return m_entries[static_cast<std::size_t>(nIndex)];
    }

    void ReadList(const framework::IniFile& profile);
    // Leaves the section holding the entries that are not empty and no other key: an entry
    // that is there already keeps its line, and its comments and blank lines stay.
    void WriteList(framework::IniFile& profile) const;

private:
    std::string EntryName(int nIndex) const;

    std::string m_strSection;
    std::string m_strEntryFormat;
    std::vector<std::string> m_entries;
};
