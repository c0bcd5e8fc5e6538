#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

// A folder of the running test's own in the system's temporary folder: made empty when the
// test starts, removed with all it holds when the test ends.
class ScratchFolder {
public:
    // `strWhat` names the tests that use it, to tell leftovers apart.
    explicit ScratchFolder(const std::string& strWhat);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // The names in it, sorted.
    std::vector<std::string> Entries() const;

private:
    std::filesystem::path m_path;
};

std::string ReadWholeFile(const std::filesystem::path& path);
void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes);
// Dates the last change of the file at `path` (a link itself, not what it names) `age` back,
// as if it had been left there that long ago.
void DateBack(const std::filesystem::path& path, std::chrono::seconds age);
