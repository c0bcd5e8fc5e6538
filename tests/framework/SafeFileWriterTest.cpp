/*
 * Checks framework::WriteFileSafely against real files: a new one, a replaced one, one reached
 * through a symbolic link, and targets that cannot be written. SetUp gives every test an empty
 * folder, Save makes the call, and the tests then compare both the bytes and the folder's whole
 * listing, so a leftover temporary file fails them as surely as wrong contents. The result is an
 * errno value, with 0 for success.
 */
#include "framework/SafeFileWriter.h"
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class SafeFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test programs that run at the same time out of
        // each other's folders.
        m_folder = fs::temp_directory_path() /
                   ("morlisk-writer-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed never reached TearDown; its files would upset the exact listings
        // if the process id came round again.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    int Save(const fs::path& path, const std::string& text) {
        return framework::WriteFileSafely(
            path.string(), std::span(reinterpret_cast<const BYTE*>(text.data()), text.size()));
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        // directory_iterator promises no order, so the names are sorted to compare with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_folder;
};

TEST_F(SafeFileWriterTest, ANewFileHoldsExactlyTheBytes) {
    EXPECT_EQ(Save(m_folder / "new.blq", "0123456789"), 0);
    EXPECT_EQ(Read(m_folder / "new.blq"), "0123456789");
    EXPECT_EQ(Entries(), std::vector<std::string>{"new.blq"});
}

TEST_F(SafeFileWriterTest, ReplacingKeepsThePermissionBitsAndLeavesNoTemporaryFile) {
    const fs::path path = m_folder / "game.blq";
    Write(path, std::string(100, 'x')); // longer than what replaces it
    // Under the common umask 022 a newly made file would get 0644, so 0640 shows that the old bits
    // were carried over.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    EXPECT_EQ(Save(path, "short"), 0);
    EXPECT_EQ(Read(path), "short");
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(), std::vector<std::string>{"game.blq"});
}

TEST_F(SafeFileWriterTest, ASymbolicLinkStaysAndTheFileItNamesIsReplaced) {
    const fs::path target = m_folder / "real.blq";
    const fs::path link = m_folder / "link.blq";
    Write(target, "old");
    fs::create_symlink(target, link);
    EXPECT_EQ(Save(link, "new"), 0);
    // is_symlink looks at the link itself. A rename over the link would make it a regular file and
    // leave "old" in the target.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(target), "new");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"link.blq", "real.blq"}));
}

TEST_F(SafeFileWriterTest, FailuresSayWhyAndLeaveWhatWasThere) {
    fs::create_directory(m_folder / "folder.blq");
    EXPECT_EQ(Save(m_folder / "folder.blq", "x"), EISDIR);
    EXPECT_EQ(Save(m_folder / "missing" / "game.blq", "x"), ENOENT);
    // On Linux every write to this device fails with ENOSPC, which tests a full disk without
    // filling one.
    EXPECT_EQ(Save("/dev/full", "x"), ENOSPC);
    EXPECT_EQ(Entries(), std::vector<std::string>{"folder.blq"});
}

} // namespace
