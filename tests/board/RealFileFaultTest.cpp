// Real failures of the file system, each in a child process so that what it changes (the
// open-file limit, the user, a private mount) goes away with it.
#include "board/CBloqDoc.h"
#include "tests/support/DescriptorZeroFree.h"
#include "tests/support/InChild.h"
#include "tests/support/RecordingApp.h"
#include "tests/support/SpecialFiles.h"
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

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

struct stat StatOf(const fs::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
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
    DescriptorZeroFree m_zeroFree; // the first file each case opens is descriptor 0
};

TEST_F(RealFileFaultTest, TooManyOpenFiles) {
    const std::string told = InChild([&] {
        // An open takes the lowest free descriptor: a limit there leaves it none, whichever
        // descriptors are open.
        const int nLowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(nLowestFree);
        const auto nLimit = static_cast<rlim_t>(nLowestFree);
        const struct rlimit limit { nLimit, nLimit };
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
    EXPECT_EQ(AsNobody([&] { return SaveAndTell(m_game); }),
              "failed: Access to " + m_game + " was denied.");
    EXPECT_EQ(AsNobody([&] { return LoadAndTell(m_game); }),
              "failed: Access to " + m_game + " was denied.");
    EXPECT_EQ(Read(m_game), std::string(64, '\x2A'));
}

// The player's own folder and the player's own file: read-only is read-only, although the
// folder would let a new file take its place.
TEST_F(RealFileFaultTest, AReadOnlyGameOfThePlayersOwnIsNotReplaced) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to become another user";
    const fs::path folder = m_folder / "nobody";
    fs::create_directory(folder);
    const std::string game = (folder / "game.blq").string();
    std::ofstream(game, std::ios::binary) << std::string(64, '\x2A');
    ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chown(game.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(game.c_str(), 0444), 0);
    const ino_t inode = StatOf(game).st_ino;
    EXPECT_EQ(AsNobody([&] { return SaveAndTell(game); }),
              "failed: Access to " + game + " was denied.");
    EXPECT_EQ(Read(game), std::string(64, '\x2A'));
    EXPECT_EQ(StatOf(game).st_ino, inode);
    EXPECT_EQ(StatOf(game).st_mode & 07777, 0444u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

// Somebody else's file that the player may write, in the player's folder: a new file could
// not be its owner's, so the game is written into it where it is, and it stays theirs.
TEST_F(RealFileFaultTest, AGameOwnedBySomebodyElseIsWrittenInPlaceAndStaysTheirs) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to become another user";
    const fs::path folder = m_folder / "nobody";
    fs::create_directory(folder);
    const std::string game = (folder / "shared.blq").string();
    std::ofstream(game, std::ios::binary) << std::string(100, '\x2A');
    ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(game.c_str(), 0666), 0);
    const ino_t inode = StatOf(game).st_ino;
    EXPECT_EQ(AsNobody([&] { return SaveAndTell(game); }), "saved: ");
    EXPECT_EQ(Read(game).size(), 64u);
    EXPECT_EQ(StatOf(game).st_ino, inode);
    EXPECT_EQ(StatOf(game).st_uid, 0u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

// Pipes and sockets hold no game: loading or saving one never waits for the other end,
// says so, and writes nothing into it.
TEST_F(RealFileFaultTest, PipesAndSocketsAreRefusedWithoutWaiting) {
    const std::string fifo = (m_folder / "fifo.blq").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const std::string refused = " An invalid file handle was associated with " + fifo + ".";
    EXPECT_EQ(InChild([&] { return LoadAndTell(fifo); }), "failed:" + refused);
    EXPECT_EQ(InChild([&] { return SaveAndTell(fifo); }), "failed:" + refused);
    // With somebody at the other end, the same.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, std::string(64, '\0').data(), 64), 64);
    EXPECT_EQ(InChild([&] { return LoadAndTell(fifo); }), "failed:" + refused);
    EXPECT_EQ(InChild([&] { return SaveAndTell(fifo); }), "failed:" + refused);
    char buffer[128];
    EXPECT_EQ(::read(reader, buffer, sizeof buffer), 64) << "only what the test wrote";
    ::close(writer);
    ::close(reader);

    const std::string socketPath = (m_folder / "socket.blq").string();
    const BoundSocket sock(socketPath);
    ASSERT_TRUE(sock.IsBound());
    EXPECT_EQ(LoadAndTell(socketPath),
              "failed: An invalid file handle was associated with " + socketPath + ".");
    EXPECT_EQ(SaveAndTell(socketPath),
              "failed: An invalid file handle was associated with " + socketPath + ".");
}

TEST_F(RealFileFaultTest, DiskFullOnASmallFileSystem) {
    const fs::path mountPoint = m_folder / "small";
    fs::create_directory(mountPoint);
    const std::string told = OnPrivateTmpfs(mountPoint, "size=16k,nr_inodes=64", [&] {
        const std::string game = (mountPoint / "game.blq").string();
        std::ofstream(game, std::ios::binary) << std::string(64, '\x2A');
        {
            std::ofstream filler(mountPoint / "filler", std::ios::binary);
            const std::string block(4096, 'f');
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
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

// A file system with room for the bytes but no inode left for a new file: the game is
// written over the old one instead of failing as a full disk.
TEST_F(RealFileFaultTest, NoInodeLeftStillSavesOverTheOldGame) {
    const fs::path mountPoint = m_folder / "few-inodes";
    fs::create_directory(mountPoint);
    const std::string told = OnPrivateTmpfs(mountPoint, "size=1m,nr_inodes=16", [&] {
        const std::string game = (mountPoint / "game.blq").string();
        std::ofstream(game, std::ios::binary) << std::string(64, '\x2A');
        for (int i = 0; std::ofstream(mountPoint / ("filler" + std::to_string(i))); ++i) {
        }
        const std::string result = SaveAndTell(game);
        return result + "|" + std::to_string(Read(game).size()) + "|" +
               std::to_string(Read(game).find('\x2A'));
    });
    if (told == "no mount")
        GTEST_SKIP() << "no private tmpfs here";
    EXPECT_EQ(told, "saved: |64|" + std::to_string(std::string::npos));
}

} // namespace
