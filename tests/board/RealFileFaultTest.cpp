// Real failures of the file system, each in a child process so that what it changes (the
// open-file limit, the user, a private mount) goes away with it.
#include "board/CBloqDoc.h"
#include "tests/support/RecordingApp.h"
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs `work` in a child process and returns what it returned, or "child failed".
std::string InChild(const std::function<std::string()>& work) {
    int fds[2];
    if (::pipe(fds) != 0)
        return "no pipe";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const std::string result = work();
        [[maybe_unused]] ssize_t n = ::write(fds[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string result;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "child failed";
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Saves the game to `path` and reports the message it showed ("" for none).
std::string SaveAndTell(const std::string& path) {
    CRecordingApp app;
    CBloqDoc doc;
    bool bSaved = doc.DoSave(path.c_str());
    return (bSaved ? "saved" : "failed") + std::string(": ") +
           (app.m_boxes.empty() ? "" : app.m_boxes.front());
}

std::string LoadAndTell(const std::string& path) {
    CRecordingApp app;
    CBloqDoc doc;
    bool bLoaded = doc.OnOpenDocument(path.c_str());
    return (bLoaded ? "loaded" : "failed") + std::string(": ") +
           (app.m_boxes.empty() ? "" : app.m_boxes.front());
}

class RealFileFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() / ("morlisk-real-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_game = (m_folder / "game.blq").string();
        std::ofstream(m_game, std::ios::binary) << std::string(64, '\x2A');
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path m_folder;
    std::string m_game;
};

TEST_F(RealFileFaultTest, TooManyOpenFiles) {
    const std::string told = InChild([&] {
        struct rlimit limit {
            3, 3
        }; // standard input, output and error are all it may have
        ::setrlimit(RLIMIT_NOFILE, &limit);
        return SaveAndTell(m_game);
    });
    EXPECT_EQ(told,
              "failed: " + m_game + " could not be opened because there are too many open files.");
    EXPECT_EQ(Read(m_game), std::string(64, '\x2A'));
}

TEST_F(RealFileFaultTest, AccessDeniedToAnotherUser) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to become another user";
    fs::permissions(m_game, fs::perms::owner_read | fs::perms::owner_write);
    const auto asNobody = [](std::function<std::string()> work) {
        return InChild([work] {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                return std::string("could not become nobody");
            return work();
        });
    };
    EXPECT_EQ(asNobody([&] { return SaveAndTell(m_game); }),
              "failed: Access to " + m_game + " was denied.");
    EXPECT_EQ(asNobody([&] { return LoadAndTell(m_game); }),
              "failed: Access to " + m_game + " was denied.");
    EXPECT_EQ(Read(m_game), std::string(64, '\x2A'));
}

TEST_F(RealFileFaultTest, DiskFullOnASmallFileSystem) {
    const fs::path mountPoint = m_folder / "small";
    fs::create_directory(mountPoint);
    const std::string told = InChild([&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=16k,nr_inodes=64") != 0)
            return "no mount";
        const std::string game = (mountPoint / "game.blq").string();
        std::ofstream(game, std::ios::binary) << std::string(64, '\x2A');
        {
            std::ofstream filler(mountPoint / "filler", std::ios::binary);
            const std::string block(4096, 'f');
            while (filler.write(block.data(), block.size()))
                filler.flush();
        }
        const std::string result = SaveAndTell(game);
        return result + "|" + Read(game);
    });
    if (told == "no mount")
        GTEST_SKIP() << "no private tmpfs here";
    const std::string game = (mountPoint / "game.blq").string();
    EXPECT_EQ(told, "failed: Disk full while accessing " + game + ".|" + std::string(64, '\x2A'));
}

} // namespace
