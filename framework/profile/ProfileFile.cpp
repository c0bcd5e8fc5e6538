#include "framework/profile/ProfileFile.h"
#include "framework/files/FileForReading.h"
#include "framework/files/SafeFileWriter.h"
#include <cerrno>
#include <filesystem>
#include <vector>

namespace framework {
namespace {

// No profile of this program comes near this: a file of this size or more is not ours to
// rewrite, and none is made that large, as it could not be read back.
constexpr std::size_t PROFILE_LIMIT = std::size_t{1024} * 1024;

} // namespace

ProfileFile::State ProfileFile::Read(IniFile& profile) const {
    profile = IniFile();
    FileForReading file(m_strPath);
    if (file.OpenError() == ENOENT)
        return State::Missing;
    std::vector<BYTE> bytes;
    int nError = file.OpenError();
    if (nError == 0)
        nError = file.ReadStart(PROFILE_LIMIT, bytes);
    if (int nCloseError = file.Close(); nError == 0)
        nError = nCloseError;
    if (nError != 0 || bytes.size() >= PROFILE_LIMIT)
        return State::Unreadable;
    profile = IniFile(std::string(bytes.begin(), bytes.end()));
    return State::Read;
}

void ProfileFile::Update(const std::function<void(IniFile&)>& update, bool bCreate) const {
    // Read again now: what others keep in it stays as it is in the file at this moment.
    IniFile profile;
    const State state = Read(profile);
    if (state == State::Unreadable || (state == State::Missing && !bCreate))
        return;
    const std::string strBefore = profile.ToText();
    update(profile);
    const std::string strText = profile.ToText();
    if ((state == State::Read && strText == strBefore) || strText.size() >= PROFILE_LIMIT)
        return;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(m_strPath).parent_path(), ec);
    WriteFileSafely(m_strPath,
                    std::span(reinterpret_cast<const BYTE*>(strText.data()), strText.size()));
}

} // namespace framework
