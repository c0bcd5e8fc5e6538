#include "framework/files/SafeFileWriter.h"
#include "framework/files/FileCalls.h"
#include "framework/files/FileForReading.h"
#include "tests/support/DescriptorZeroFree.h"
#include "tests/support/FileFaults.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SpecialFiles.h"
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class SafeFileWriterTest : public ::testing::Test {
protected:
    static std::string Read(const fs::path& path) { return ReadWholeFile(path); }
    static void Write(const fs::path& path, const std::string& text) { WriteWholeFile(path, text); }
    int Save(const fs::path& path, const std::string& text) {
        return framework::WriteFileSafely(
            path.string(), std::span(reinterpret_cast<const BYTE*>(text.data()), text.size()));
    }
    std::vector<std::string> Entries() const { return m_scratch.Entries(); }
    static struct stat Stat(const fs::path& path) {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        return st;
    }

    ScratchFolder m_scratch{"writer"};
    const fs::path& m_folder = m_scratch.Path();
    DescriptorZeroFree m_zeroFree; // the first file each case opens is descriptor 0
};

// A new file is as any program makes one: readable and writable as the umask lets it be.
TEST_F(SafeFileWriterTest, ANewFileHoldsExactlyTheBytes) {
    const mode_t before = ::umask(022);
    EXPECT_EQ(Save(m_folder / "new.blq", "0123456789"), 0);
    ::umask(before);
    EXPECT_EQ(Read(m_folder / "new.blq"), "0123456789");
    EXPECT_EQ(Stat(m_folder / "new.blq").st_mode & 07777, 0644u);
    EXPECT_EQ(Entries(), std::vector<std::string>{"new.blq"});
}

TEST_F(SafeFileWriterTest, ReplacingKeepsThePermissionBitsAndLeavesNoTemporaryFile) {
    const fs::path path = m_folder / "game.blq";
    Write(path, std::string(100, 'x')); // longer than what replaces it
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
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(target), "new");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"link.blq", "real.blq"}));
}

TEST_F(SafeFileWriterTest, FailuresSayWhyAndLeaveWhatWasThere) {
    fs::create_directory(m_folder / "folder.blq");
    EXPECT_EQ(Save(m_folder / "folder.blq", "x"), EISDIR);
    EXPECT_EQ(Save(m_folder / "missing" / "game.blq", "x"), ENOENT);
    EXPECT_EQ(Save("/dev/full", "x"), ENOSPC);
    EXPECT_EQ(Entries(), std::vector<std::string>{"folder.blq"});
}

// A chain of as many links as the system follows leads to the file, and every link stays;
// one link more is a loop, and nothing is written.
TEST_F(SafeFileWriterTest, AChainOfFortyLinksIsFollowedAndOneMoreIsALoop) {
    for (int nLinks : {40, 41}) {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        Write(m_folder / "game.blq", "old");
        fs::path next = "game.blq";
        for (int i = 0; i < nLinks; ++i) {
            const fs::path link = "link" + std::to_string(i);
            fs::create_symlink(next, m_folder / link);
            next = link;
        }
        const std::vector<std::string> before = Entries();
        EXPECT_EQ(Save(m_folder / next, "new"), nLinks == 40 ? 0 : ELOOP) << nLinks;
        EXPECT_EQ(Read(m_folder / "game.blq"), nLinks == 40 ? "new" : "old") << nLinks;
        EXPECT_TRUE(fs::is_symlink(m_folder / next)) << nLinks;
        EXPECT_EQ(Entries(), before) << nLinks;
    }
}

// What a replaced file keeps: each case prepares an existing file, saves over it, and checks
// the file and its folder afterwards.
TEST_F(SafeFileWriterTest, AReplacedFileKeepsItsOwnerItsOtherNamesAndItsLink) {
    const bool bRoot = ::geteuid() == 0;
    struct Case {
        const char* what;
        bool bNeedsRoot;
        std::function<fs::path(const fs::path& folder)> prepare; // returns the path to save
        std::function<void(const fs::path& folder)> check;
    };
    const Case cases[] = {
        {"a second hard link sees the new game", false,
         [](const fs::path& folder) {
             Write(folder / "game.blq", std::string(100, 'o'));
             fs::create_hard_link(folder / "game.blq", folder / "other-name.blq");
             return folder / "game.blq";
         },
         [](const fs::path& folder) {
             EXPECT_EQ(Read(folder / "other-name.blq"), "new");
             EXPECT_EQ(fs::hard_link_count(folder / "game.blq"), 2u);
         }},
        {"another user's file stays theirs", true,
         [](const fs::path& folder) {
             Write(folder / "game.blq", "old");
             EXPECT_EQ(::chown((folder / "game.blq").c_str(), 65534, 65534), 0);
             EXPECT_EQ(::chmod((folder / "game.blq").c_str(), 0604), 0);
             return folder / "game.blq";
         },
         [](const fs::path& folder) {
             const struct stat st = Stat(folder / "game.blq");
             EXPECT_EQ(st.st_uid, 65534u);
             EXPECT_EQ(st.st_gid, 65534u);
             EXPECT_EQ(st.st_mode & 07777, 0604u);
         }},
        {"a link to a file not made yet makes it and stays a link", false,
         [](const fs::path& folder) {
             fs::create_directory(folder / "saves");
             fs::create_symlink("saves/later.blq", folder / "link.blq");
             return folder / "link.blq";
         },
         [](const fs::path& folder) {
             EXPECT_TRUE(fs::is_symlink(folder / "link.blq"));
             EXPECT_EQ(Read(folder / "saves" / "later.blq"), "new");
         }},
        {"a name of 250 bytes, saved twice", false,
         [](const fs::path& folder) {
             fs::path path = folder / (std::string(246, 'n') + ".blq");
             Write(path, "old");
             EXPECT_EQ(framework::WriteFileSafely(path.string(), std::span<const BYTE>()), 0);
             return path;
         },
         [](const fs::path&) {}},
    };
    for (const Case& c : cases) {
        if (c.bNeedsRoot && !bRoot)
            continue;
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        const fs::path path = c.prepare(m_folder);
        const std::vector<std::string> before = Entries();
        EXPECT_EQ(Save(path, "new"), 0) << c.what;
        EXPECT_EQ(Read(path), "new") << c.what;
        c.check(m_folder);
        EXPECT_EQ(Entries(), before) << c.what << ": nothing left beside it";
    }
}

// Root may write anything, yet a file with no write bit at all is read-only for root too;
// a pipe or a socket holds no game. None of them is written, nor their folder changed.
TEST_F(SafeFileWriterTest, ReadOnlyFilesPipesAndSocketsAreNeverWritten) {
    const fs::path readOnly = m_folder / "read-only.blq";
    Write(readOnly, "kept");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    const fs::path fifo = m_folder / "fifo.blq";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const fs::path socketPath = m_folder / "socket.blq";
    const BoundSocket sock(socketPath.string());
    ASSERT_TRUE(sock.IsBound());
    // A reader on the pipe: even then nothing reaches it.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const std::vector<std::string> before = Entries();

    EXPECT_TRUE(framework::IsReadOnlyFile(readOnly.string()));
    EXPECT_EQ(Save(readOnly, "new"), EACCES);
    EXPECT_EQ(Read(readOnly), "kept");
    EXPECT_EQ(Stat(readOnly).st_mode & 07777, 0444u);
    EXPECT_EQ(Save(fifo, "new"), framework::NOT_A_FILE_ERROR);
    char byte;
    EXPECT_EQ(::read(reader, &byte, 1), 0) << "the pipe was written to";
    EXPECT_EQ(Save(socketPath, "new"), framework::NOT_A_FILE_ERROR);
    EXPECT_EQ(Entries(), before);

    EXPECT_FALSE(framework::IsReadOnlyFile((m_folder / "missing.blq").string()));
    ::close(reader);
}

// Only a denial makes a file read-only; any other failure of the check is what it is, and
// the file stays as it was either way.
TEST_F(SafeFileWriterTest, TheAccessCheckTellsADenialFromOtherFailures) {
    const fs::path path = m_folder / "game.blq";
    Write(path, "old");
    struct Case {
        int nError;
        bool bReadOnly;
    };
    for (const Case& c : {Case{EACCES, true}, Case{EPERM, true}, Case{EROFS, true},
                          Case{EIO, false}, Case{ENOMEM, false}}) {
        const FileFaultInjector fault({FileStep::Access, c.nError, 1, FileFault::EVERY_CALL});
        EXPECT_EQ(framework::IsReadOnlyFile(path.string()), c.bReadOnly) << c.nError;
        EXPECT_EQ(Save(path, "new"), c.nError) << c.nError;
    }
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"game.blq"});
}

// An open a signal interrupts is made again, once: the descriptor it then gives may be 0, and
// the errno the interruption left behind is no reason for another.
TEST_F(SafeFileWriterTest, AnInterruptedOpenIsMadeAgainOnce) {
    struct Case {
        const char* what;
        bool bSecondName; // a second name makes the save write the old file in place
        int nInterrupted; // which open
        int nOpens;       // every open the save makes, the one made again included
    };
    const Case cases[] = {
        {"a new file", false, 1, 3},
        {"a new file's folder", false, 2, 3},
        {"a file written in place", true, 1, 2},
    };
    for (const Case& c : cases) {
        const fs::path path = m_folder / "game.blq";
        fs::remove(path);
        fs::remove(m_folder / "other-name.blq");
        if (c.bSecondName) {
            Write(path, "old game");
            fs::create_hard_link(path, m_folder / "other-name.blq");
        }
        const FileFaultInjector fault({FileStep::Open, EINTR, c.nInterrupted});
        EXPECT_EQ(Save(path, "new"), 0) << c.what;
        EXPECT_EQ(fault.Calls(), c.nOpens) << c.what;
        EXPECT_EQ(Read(path), "new") << c.what;
    }
}

// The descriptors the process has open that a program it started would inherit.
std::set<int> InheritedDescriptors() {
    std::set<int> fds;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0 && (flags & FD_CLOEXEC) == 0)
            fds.insert(fd);
    }
    return fds;
}

// No descriptor that a save or a load opens, the lock on a new file included, outlives them
// in a program they start (a file dialog's helper, a browser the player opens): at every
// call they make, every descriptor of theirs is closed on exec.
TEST_F(SafeFileWriterTest, EveryDescriptorASaveOrALoadOpensIsClosedOnExec) {
    const fs::path game = m_folder / "game.blq";
    const fs::path linked = m_folder / "linked.blq";
    Write(game, "old");
    Write(linked, "old");
    fs::create_hard_link(linked, m_folder / "other-name.blq"); // written in place
    const std::set<int> before = InheritedDescriptors();
    int nCalls = 0;
    std::set<int> inherited;
    {
        const FileCallWatch watch([&] {
            ++nCalls;
            for (int fd : InheritedDescriptors())
                if (before.count(fd) == 0)
                    inherited.insert(fd);
        });
        EXPECT_EQ(Save(game, "new"), 0);
        EXPECT_EQ(Save(m_folder / "new.blq", "new"), 0);
        EXPECT_EQ(Save(linked, "new"), 0);
        framework::FileForReading file(game.string());
        std::vector<BYTE> bytes;
        EXPECT_EQ(file.ReadStart(64, bytes), 0);
        EXPECT_EQ(file.Close(), 0);
    }
    EXPECT_GT(nCalls, 20);
    EXPECT_EQ(inherited, std::set<int>());
}

constexpr std::chrono::hours LONG_AGO{1};

// The file opened and locked as a write under way holds it, on a descriptor above 0: the
// check of whether a writer holds a file must itself find descriptor 0 free. -1 on failure.
int LockAboveZero(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const int above = fd < 0 ? -1 : ::fcntl(fd, F_DUPFD_CLOEXEC, 1);
    if (fd >= 0)
        ::close(fd);
    if (above >= 0 && ::flock(above, LOCK_EX) != 0) {
        ::close(above);
        return -1;
    }
    return above;
}

// Left by a program killed half-way through writing its profile: the next write of the
// profile removes them, but not what a write under way still holds or has only just made,
// nor any other name.
TEST_F(SafeFileWriterTest, LeftoverTemporaryFilesOfThisFileAreRemovedOthersStay) {
    const fs::path profile = m_folder / "morlisk.INI";
    Write(profile, "[Recent File List]\n");
    const std::vector<std::string> leftovers = {".morlisk.INI.a1B2c3", ".morlisk.INI.a1B2c3.old",
                                                ".morlisk.INI.Zz9900.old"};
    const std::vector<std::string> kept = {
        ".morlisk.INI.busy00",     // a write under way holds it
        ".morlisk.INI.busy00.old", // and its companion
        ".morlisk.INI.short",      // not the pattern: five random letters
        ".morlisk.INI.a1B2c3.new", // nor this
        ".morlisk.INI.bak-01",     // nor what mkstemp never makes
        ".game.blq.a1B2c3",        // another file's
        "morlisk.INI.a1B2c3",      // no leading dot
        "notes.txt",
    };
    for (const std::string& name : leftovers)
        Write(m_folder / name, "x");
    for (const std::string& name : kept)
        Write(m_folder / name, "x");
    // Named as one, but a link to somebody's file: not this program's leftover.
    fs::create_symlink("notes.txt", m_folder / ".morlisk.INI.Lnk123");
    for (const std::string& name : Entries())
        DateBack(m_folder / name, LONG_AGO);
    // Just made, by a write that has not locked it yet.
    const std::vector<std::string> young = {".morlisk.INI.n3wOne", ".morlisk.INI.n3wOne.old"};
    for (const std::string& name : young)
        Write(m_folder / name, "x");
    const int busy = LockAboveZero(m_folder / ".morlisk.INI.busy00");
    ASSERT_GT(busy, 0);

    framework::RemoveLeftoverTemporaries(profile.string());
    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), young.begin(), young.end());
    expected.push_back("morlisk.INI");
    expected.push_back(".morlisk.INI.Lnk123");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(), expected);

    // After its rename a write under way holds the profile itself: its companion stays too.
    const int held = LockAboveZero(profile);
    ASSERT_GT(held, 0);
    Write(m_folder / ".morlisk.INI.q7R8s9.old", "x");
    DateBack(m_folder / ".morlisk.INI.q7R8s9.old", LONG_AGO);
    framework::RemoveLeftoverTemporaries(profile.string());
    EXPECT_TRUE(fs::exists(m_folder / ".morlisk.INI.q7R8s9.old"));
    ::close(held);
    framework::RemoveLeftoverTemporaries(profile.string());
    EXPECT_FALSE(fs::exists(m_folder / ".morlisk.INI.q7R8s9.old"));
    ::close(busy);
}

// Whether a write holds a leftover is asked of a descriptor of its own, which may be 0.
TEST_F(SafeFileWriterTest, ALeftoverHeldByAWriteStaysWhateverDescriptorTheCheckGets) {
    const fs::path profile = m_folder / "morlisk.INI";
    Write(profile, "[Recent File List]\n");
    const fs::path busy = m_folder / ".morlisk.INI.busy00";
    Write(busy, "x");
    DateBack(busy, LONG_AGO);
    const int lock = LockAboveZero(busy);
    ASSERT_GT(lock, 0);
    ASSERT_EQ(::fcntl(0, F_GETFD), -1) << "descriptor 0 is taken";
    framework::RemoveLeftoverTemporaries(profile.string());
    EXPECT_TRUE(fs::exists(busy));
    EXPECT_EQ(::fcntl(0, F_GETFD), -1) << "the check left a descriptor open";
    ::close(lock);
}

// A write killed between giving the old file its second name and the rename left the file
// with two names, one of them its own. That one is no reason to write the file in place,
// whether it is stale (and goes) or young (and stays until it is stale); a name the player
// gave it still is, and so is it when the kept old name holds another file.
TEST_F(SafeFileWriterTest, TheFilesOwnKeptOldNameIsNotASecondName) {
    struct Case {
        const char* what;
        bool bStale;
        bool bPlayersName;
        bool bKeptOldIsThisFile; // else the kept old name is another file's
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"stale", true, false, true, {"game.blq"}},
        {"young", false, false, true, {".game.blq.k1LLed", ".game.blq.k1LLed.old", "game.blq"}},
        {"stale, beside a name of the player's", true, true, true, {"game.blq", "other-name.blq"}},
        {"young and another file, beside a name of the player's",
         false,
         true,
         false,
         {".game.blq.k1LLed", ".game.blq.k1LLed.old", "game.blq", "other-name.blq"}},
    };
    for (const Case& c : cases) {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        const fs::path game = m_folder / "game.blq";
        Write(game, "old");
        if (c.bKeptOldIsThisFile)
            fs::create_hard_link(game, m_folder / ".game.blq.k1LLed.old");
        else
            Write(m_folder / ".game.blq.k1LLed.old", "old");
        Write(m_folder / ".game.blq.k1LLed", "new"); // the killed write's new file
        if (c.bPlayersName)
            fs::create_hard_link(game, m_folder / "other-name.blq");
        if (c.bStale) {
            DateBack(game, LONG_AGO);
            DateBack(m_folder / ".game.blq.k1LLed", LONG_AGO);
        }
        const ino_t inode = Stat(game).st_ino;
        EXPECT_EQ(Save(game, "new"), 0) << c.what;
        EXPECT_EQ(Read(game), "new") << c.what;
        EXPECT_EQ(Stat(game).st_ino == inode, c.bPlayersName) << c.what << ": written in place";
        if (c.bPlayersName) {
            EXPECT_EQ(Read(m_folder / "other-name.blq"), "new") << c.what;
        }
        EXPECT_EQ(Entries(), c.after) << c.what;
    }
}

} // namespace
