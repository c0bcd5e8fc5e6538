#pragma once
// For tests and fuzz targets: what a recent-file list holds, newest first, empty slots kept.
#include "framework/profile/CRecentFileList.h"
#include <string>
#include <vector>

inline std::vector<std::string> RecentFileEntries(const CRecentFileList& list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetSize(); ++i)
        entries.push_back(list[i]);
    return entries;
}
