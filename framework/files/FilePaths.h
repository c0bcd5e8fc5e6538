#pragma once
#include <string>

namespace framework {

// The absolute, normalised form of a path; empty for an empty path.
std::string FullPathOf(const std::string& strPath);
// Whether two paths name the same file, as the file system sees it: the same name (letter
// case counts), or two names of one file.
bool IsSameFile(const std::string& a, const std::string& b);

} // namespace framework
