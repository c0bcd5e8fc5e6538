// Saves killed at each of their file calls in turn, as a kill -9 or a crash would stop them:
// the file is the whole old one or the whole new one, and what the killed save left beside
// it lasts no longer than the next save, which replaces the file whole again.
#include "board/CBloqDoc.h"
#include "framework/profile/ProfileFile.h"
#include "tests/support/Boards.h"
#include "tests/support/FileFaults.h"
#include "tests/support/RecordingApp.h"
#include "tests/support/ScratchFolder.h"
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::hours LONG_AGO{1};

// Runs `write` in a child process that is killed just before its nCall-th call through the
// file seam. False when the write ended before making that many calls.
bool KilledAtCall(int nCall, const std::function<void()>& write) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        int nCalls = 0;
        const FileCallWatch watch([&] {
            if (++nCalls == nCall)
                ::kill(::getpid(), SIGKILL);
        });
        write();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

ino_t InodeOf(const fs::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_ino;
}

void SaveGame(const fs::path& path) {
    CRecordingApp app;
    CBloqDoc doc;
    EXPECT_TRUE(doc.DoSave(path.c_str()));
}

std::string ProfileWith(const std::string& strGame) {
    return "[Recent File List]\nFile1=" + strGame + "\n";
}

void PutInProfile(const fs::path& path, const std::string& strGame) {
    framework::ProfileFile(path.string())
        .Update(
            [&](framework::IniFile& profile) {
                profile.SetString("Recent File List", "File1", strGame);
            },
            true);
}

TEST(KilledSaveTest, AWriteKilledAtAnyCallLeavesAWholeFileAndTheNextWriteOnlyTheFile) {
    struct Case {
        const char* what;
        std::string name;
        std::string old;
        std::string written;
        std::function<void(const fs::path&)> write;
        std::function<void(const fs::path&)> next; // the next run's write
    };
    const Case cases[] = {
        {"the game", "game.blq", std::string(64, '\x2A'), SavedBytes(kSolved), SaveGame, SaveGame},
        {"the profile", "morlisk.INI", ProfileWith("/games/old.blq"), ProfileWith("/games/new.blq"),
         [](const fs::path& path) { PutInProfile(path, "/games/new.blq"); },
         [](const fs::path& path) { PutInProfile(path, "/games/next.blq"); }},
    };
    for (const Case& c : cases) {
        const ScratchFolder scratch("killed");
        const fs::path path = scratch.Path() / c.name;
        int nKills = 0;
        for (int nCall = 1;; ++nCall) {
            const std::string what =
                std::string(c.what) + ", killed at call " + std::to_string(nCall);
            WriteWholeFile(path, c.old);
            const bool bKilled = KilledAtCall(nCall, [&] { c.write(path); });
            const std::string left = ReadWholeFile(path);
            EXPECT_TRUE(left == c.old || left == c.written) << what << ": " << left;
            // Long enough ago that no write can be making them still.
            for (const std::string& name : scratch.Entries())
                DateBack(scratch.Path() / name, LONG_AGO);
            const ino_t inode = InodeOf(path);
            c.next(path);
            EXPECT_NE(InodeOf(path), inode) << what << ": replaced, not written over";
            EXPECT_EQ(scratch.Entries(), std::vector<std::string>{c.name}) << what;
            if (!bKilled)
                break;
            ++nKills;
        }
        // From making the new file to syncing the folder after the rename, at the least.
        EXPECT_GE(nKills, 9) << c.what;
    }
}

// Loading the game also takes away what a killed save left beside it, but not what a save
// under way may just have made.
TEST(KilledSaveTest, ALoadRemovesWhatAKilledSaveLeft) {
    const ScratchFolder scratch("killed-load");
    const fs::path game = scratch.Path() / "game.blq";
    WriteWholeFile(game, SavedBytes(kSolved));
    WriteWholeFile(scratch.Path() / ".game.blq.a1B2c3", std::string(64, '\x2A'));
    fs::create_hard_link(game, scratch.Path() / ".game.blq.a1B2c3.old");
    for (const std::string& name : scratch.Entries())
        DateBack(scratch.Path() / name, LONG_AGO);
    WriteWholeFile(scratch.Path() / ".game.blq.Young1", "");

    CRecordingApp app;
    CBloqDoc doc;
    EXPECT_TRUE(doc.OnOpenDocument(game.c_str()));
    EXPECT_EQ(scratch.Entries(), (std::vector<std::string>{".game.blq.Young1", "game.blq"}));
}

} // namespace
