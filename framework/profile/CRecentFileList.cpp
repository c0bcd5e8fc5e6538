/*
 * Keeps a fixed number of paths, newest first, with empty strings in unused slots. ReadList fills
 * each slot from the profile key of its number and WriteList stores the slots under the same
 * names, so the order survives a round trip.
 */
#include "framework/profile/CRecentFileList.h"
#include "framework/files/FilePaths.h"
#include <algorithm>

CRecentFileList::CRecentFileList(std::string strSection, std::string strEntryFormat, int nSize)
    : m_strSection(std::move(strSection)), m_strEntryFormat(std::move(strEntryFormat)),
      m_entries(static_cast<std::size_t>(std::max(nSize, 0))) {}

void CRecentFileList::Add(const std::string& strPathName) {
    // The later end() - 1 needs at least one slot.
    if (m_entries.empty() || strPathName.empty() || strPathName.find('\n') != std::string::npos)
        return;
    auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const std::string& entry) {
        return framework::IsSameFile(entry, strPathName);
    });
    if (found == m_entries.end())
        found = m_entries.end() - 1; // the oldest drops out
    // With A, B, C, D and C added again, this gives C, A, B, D. The front is then overwritten, so
    // the newest spelling of the path is kept.
    std::rotate(m_entries.begin(), found, found + 1);
    m_entries.front() = strPathName;
}

bool CRecentFileList::IsEmpty() const {
    return std::all_of(m_entries.begin(), m_entries.end(),
                       [](const std::string& entry) { return entry.empty(); });
}

std::string CRecentFileList::EntryName(int nIndex) const {
    std::string name = m_strEntryFormat;
    // Key numbers start at 1: "File%d" with index 0 gives "File1". Only the first "%d" is
    // replaced.
    if (std::size_t at = name.find("%d"); at != std::string::npos)
        name.replace(at, 2, std::to_string(nIndex + 1));
    return name;
}

void CRecentFileList::ReadList(const framework::IniFile& profile) {
    for (int i = 0; i < GetSize(); ++i)
        m_entries[static_cast<std::size_t>(i)] =
            profile.GetString(m_strSection, EntryName(i)).value_or("");
}

void CRecentFileList::WriteList(framework::IniFile& profile) const {
    std::vector<std::string> names;
    for (int i = 0; i < GetSize(); ++i)
        if (!(*this)[i].empty())
            names.push_back(EntryName(i));
    // What goes is taken out first, so that a new entry comes after the keys that stay.
    profile.KeepOnlyKeys(m_strSection, names);
    for (int i = 0; i < GetSize(); ++i)
        if (!(*this)[i].empty())
            profile.SetString(m_strSection, EntryName(i), (*this)[i]);
}
