#include "framework/CRecentFileList.h"
#include "framework/CWinApp.h"
#include "framework/FileCalls.h"
#include "framework/IniFile.h"
#include "tests/support/InChild.h"
#include "tests/support/ScratchFolder.h"
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Entries(const CRecentFileList& list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetSize(); ++i)
        entries.push_back(list[i]);
    return entries;
}

TEST(RecentFileListTest, NewestFirstFourAtMostTheSameFileOnce) {
    const fs::path folder = fs::temp_directory_path() / ("morlisk-mru-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "real.blq") << "x";
    fs::create_symlink(folder / "real.blq", folder / "link.blq");
    const std::string real = (folder / "real.blq").string(), link = (folder / "link.blq").string();

    struct Step {
        std::string add;
        std::vector<std::string> after;
    };
    const Step steps[] = {
        {"/g/1.blq", {"/g/1.blq", "", "", ""}},
        {"/g/2.blq", {"/g/2.blq", "/g/1.blq", "", ""}},
        {"/g/3.blq", {"/g/3.blq", "/g/2.blq", "/g/1.blq", ""}},
        {"/g/4.blq", {"/g/4.blq", "/g/3.blq", "/g/2.blq", "/g/1.blq"}},
        {"/g/5.blq", {"/g/5.blq", "/g/4.blq", "/g/3.blq", "/g/2.blq"}},
        {"/g/3.blq", {"/g/3.blq", "/g/5.blq", "/g/4.blq", "/g/2.blq"}},
        {"/g/3.blq", {"/g/3.blq", "/g/5.blq", "/g/4.blq", "/g/2.blq"}},
        {"/G/3.blq", {"/G/3.blq", "/g/3.blq", "/g/5.blq", "/g/4.blq"}}, // names are case-sensitive
        {real, {real, "/G/3.blq", "/g/3.blq", "/g/5.blq"}},
        {link, {link, "/G/3.blq", "/g/3.blq", "/g/5.blq"}}, // the same file under another name
        // A line feed would end the entry in the profile and start another line there.
        {"/g/x\n[Recent File List]\nFile1=/etc/passwd", {link, "/G/3.blq", "/g/3.blq", "/g/5.blq"}},
    };
    CRecentFileList list("Recent File List", "File%d", 4);
    for (const Step& step : steps) {
        list.Add(step.add);
        EXPECT_EQ(Entries(list), step.after) << step.add;
    }
    fs::remove_all(folder);
}

TEST(ProfileTest, TheListReplacesItsSectionAndLeavesTheRestByteForByte) {
    const std::string before = "; kept as it is\r\n"
                               "top = 1\n"
                               "[Other Section]\n"
                               "Key=Value with  spaces\n"
                               "\n"
                               "[recent file list]\n"
                               "File1=/old/one.blq\n"
                               "File3=/old/three.blq\n"
                               "Stray=kept? no: the section goes whole\n"
                               "\n"
                               "[Last]\n"
                               "x=y\n";
    framework::IniFile profile(before);
    CRecentFileList list("Recent File List", "File%d", 4);
    list.ReadList(profile);
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"/old/one.blq", "", "/old/three.blq", ""}));

    list.Add("/new/game.blq");
    list.WriteList(profile);
    EXPECT_EQ(profile.ToText(), "; kept as it is\r\n"
                                "top = 1\n"
                                "[Other Section]\n"
                                "Key=Value with  spaces\n"
                                "\n"
                                "[Last]\n"
                                "x=y\n"
                                "[Recent File List]\n"
                                "File1=/new/game.blq\n"
                                "File2=/old/one.blq\n"
                                "File4=/old/three.blq\n");

    // Read back, the list is the same; an empty or missing profile gives an empty list.
    CRecentFileList again("Recent File List", "File%d", 4);
    again.ReadList(framework::IniFile(profile.ToText()));
    EXPECT_EQ(Entries(again), Entries(list));
    CRecentFileList empty("Recent File List", "File%d", 4);
    empty.ReadList(framework::IniFile(""));
    EXPECT_EQ(Entries(empty), (std::vector<std::string>(4)));
}

// The program's profile in a folder of its own, as XDG_CONFIG_HOME names it.
class ProfileFileTest : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1); }
    void TearDown() override { framework::GetFileCalls() = framework::FileCalls::Real(); }

    // A run of the program as far as its profile goes: read it, add the games, write it.
    static void Run(const std::vector<std::string>& games) {
        CWinApp app;
        app.SetProgramFile("/usr/games/morlisk", {});
        app.LoadStdProfileSettings(4);
        for (const std::string& game : games)
            app.AddToRecentFileList(game.c_str());
        app.SaveStdProfileSettings();
    }
    static std::string Read(const fs::path& path) { return ReadWholeFile(path); }
    std::vector<std::string> Entries() const { return m_scratch.Entries(); }

    ScratchFolder m_scratch{"profile"};
    const fs::path& m_folder = m_scratch.Path();
    const fs::path m_profile = m_folder / "morlisk.INI";
};

// Whatever stands in the profile's place and cannot be read is left exactly as it is: the
// program runs with an empty list and keeps it in memory only.
TEST_F(ProfileFileTest, AProfileThatCannotBeReadIsNeverWritten) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& profile)> make;
        std::function<std::string(const fs::path& profile)> describe;
    };
    const auto listing = [](const fs::path& profile) {
        std::string text;
        for (const auto& entry : fs::directory_iterator(profile))
            text += entry.path().filename().string() + ":" + Read(entry.path()) + ";";
        return text;
    };
    const Case cases[] = {
        {"a folder",
         [](const fs::path& profile) {
             fs::create_directory(profile);
             std::ofstream(profile / "inside") << "kept";
         },
         listing},
        {"a pipe", [](const fs::path& profile) { ::mkfifo(profile.c_str(), 0600); },
         [](const fs::path& profile) {
             return fs::is_fifo(profile) ? std::string("fifo") : std::string("not a fifo");
         }},
    };
    for (const Case& c : cases) {
        fs::remove_all(m_profile);
        c.make(m_profile);
        const std::string before = c.describe(m_profile);
        EXPECT_EQ(InChild([&] {
                      Run({"/games/one.blq"});
                      return std::string("ran");
                  }),
                  "ran")
            << c.what;
        EXPECT_EQ(c.describe(m_profile), before) << c.what;
    }
}

TEST_F(ProfileFileTest, AProfileThePlayerMayNotReadIsLeftAlone) {
    const std::string text = "[Other]\nKey=kept\n[Recent File List]\nFile1=/games/old.blq\n";
    std::ofstream(m_profile, std::ios::binary) << text;
    // Refused at the open, as for another user's file with mode 000.
    framework::GetFileCalls().open = [real = framework::FileCalls::Real()](const char* path,
                                                                           int flags, mode_t m) {
        if (std::strstr(path, "morlisk.INI") != nullptr) {
            errno = EACCES;
            return -1;
        }
        return real.open(path, flags, m);
    };
    Run({"/games/new.blq"});
    framework::GetFileCalls() = framework::FileCalls::Real();
    EXPECT_EQ(Read(m_profile), text);
    EXPECT_EQ(Entries(), std::vector<std::string>{"morlisk.INI"});

    // The same for real: root's file, mode 000, in the folder of a player who is not root.
    if (::geteuid() != 0)
        return;
    ASSERT_EQ(::chmod(m_profile.c_str(), 0), 0);
    ASSERT_EQ(::chown(m_folder.c_str(), 65534, 65534), 0);
    EXPECT_EQ(AsNobody([&] {
                  ::setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
                  Run({"/games/new.blq"});
                  return std::string("ran");
              }),
              "ran");
    EXPECT_EQ(Read(m_profile), text);
    struct stat st {};
    ASSERT_EQ(::stat(m_profile.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0u);
    EXPECT_EQ(Entries(), std::vector<std::string>{"morlisk.INI"});
}

// Nothing to keep, nothing written: no empty profile appears, and one that would not change
// is not written again.
TEST_F(ProfileFileTest, NothingToStoreWritesNothing) {
    ::setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
    Run({});
    EXPECT_FALSE(fs::exists(m_folder / "config"));

    ::setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
    std::ofstream(m_profile, std::ios::binary) << "[Other]\nKey=kept\n";
    struct stat before {};
    ASSERT_EQ(::stat(m_profile.c_str(), &before), 0);
    Run({});
    struct stat after {};
    ASSERT_EQ(::stat(m_profile.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(Read(m_profile), "[Other]\nKey=kept\n");
}

// A copy of the program killed between writing its new profile and renaming it left these;
// the next write takes them away with it.
TEST_F(ProfileFileTest, TheNextWriteRemovesWhatAKilledWriteLeft) {
    std::ofstream(m_profile, std::ios::binary) << "[Recent File List]\nFile1=/games/old.blq\n";
    std::ofstream(m_folder / ".morlisk.INI.Xy12Ab") << "[Recent File List]\n";
    fs::create_hard_link(m_profile, m_folder / ".morlisk.INI.Xy12Ab.old");
    std::ofstream(m_folder / "other.conf") << "someone else's";
    Run({"/games/new.blq"});
    EXPECT_EQ(Entries(), (std::vector<std::string>{"morlisk.INI", "other.conf"}));
    EXPECT_EQ(Read(m_profile), "[Recent File List]\nFile1=/games/new.blq\nFile2=/games/old.blq\n");
}

} // namespace
