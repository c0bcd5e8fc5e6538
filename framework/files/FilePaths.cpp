/*
 * Normalises paths and compares them by the file they lead to.
 */
#include "framework/files/FilePaths.h"
#include <filesystem>

namespace framework {

std::string FullPathOf(const std::string& strPath) {
    if (strPath.empty())
        return {};
    std::error_code ec;
    return std::filesystem::absolute(strPath, ec).lexically_normal().string();
}

bool IsSameFile(const std::string& a, const std::string& b) {
    // Equal strings match even when no such file exists; otherwise a failed lookup means
    // different.
    if (a == b)
        return true;
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

} // namespace framework
