#include "framework/CRecentFileList.h"
#include "framework/CWinApp.h"
#include "framework/FileCalls.h"
#include "framework/IniFile.h"
#include "tests/support/FileFaults.h"
#include "tests/support/InChild.h"
#include "tests/support/RecentFileEntries.h"
#include "tests/support/ScratchFolder.h"
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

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
        {"", {link, "/G/3.blq", "/g/3.blq", "/g/5.blq"}},   // no name, no entry
        // A line feed would end the entry in the profile and start another line there.
        {"/g/x\n[Recent File List]\nFile1=/etc/passwd", {link, "/G/3.blq", "/g/3.blq", "/g/5.blq"}},
    };
    CRecentFileList list("Recent File List", "File%d", 4);
    for (const Step& step : steps) {
        list.Add(step.add);
        EXPECT_EQ(RecentFileEntries(list), step.after) << step.add;
    }
    // A list of no entries, or fewer, keeps nothing.
    for (int nSize : {0, -1}) {
        CRecentFileList none("Recent File List", "File%d", nSize);
        none.Add("/g/1.blq");
        EXPECT_EQ(none.GetSize(), 0);
        EXPECT_TRUE(none.IsEmpty());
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
    EXPECT_EQ(RecentFileEntries(list),
              (std::vector<std::string>{"/old/one.blq", "", "/old/three.blq", ""}));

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
    EXPECT_EQ(RecentFileEntries(again), RecentFileEntries(list));
    CRecentFileList empty("Recent File List", "File%d", 4);
    empty.ReadList(framework::IniFile(""));
    EXPECT_EQ(RecentFileEntries(empty), (std::vector<std::string>(4)));
}

// The entry's name is the format with its number in place of "%d", whatever stands around it.
TEST(ProfileTest, TheEntryNamesPutTheNumberInThePlaceOfItsMark) {
    CRecentFileList list("Games", "Game %d of the list", 2);
    list.Add("/g/one.blq");
    list.Add("/g/two.blq");
    framework::IniFile profile("");
    list.WriteList(profile);
    EXPECT_EQ(profile.ToText(), "[Games]\n"
                                "Game 1 of the list=/g/two.blq\n"
                                "Game 2 of the list=/g/one.blq\n");
}

// What a profile's text holds, and what a change makes of it: each case reads some entries,
// then makes one change and checks the whole text written back.
TEST(IniFileTest, EntriesAndTheRewrittenText) {
    using Lookups = std::vector<std::tuple<std::string, std::string, std::optional<std::string>>>;
    using framework::IniFile;
    struct Case {
        const char* what;
        std::string text;
        Lookups lookups; // section, key, what it holds (nullopt: nothing)
        std::function<void(IniFile&)> change;
        std::string after;
    };
    const auto set = [](std::string section, std::string key, std::string value) {
        return [=](IniFile& ini) { ini.SetString(section, key, value); };
    };
    const auto remove = [](std::string section) {
        return [=](IniFile& ini) { ini.DeleteSection(section); };
    };
    const Case cases[] = {
        {"values and keys trimmed of blanks and CR at both ends",
         "[S]\r\n \t key \t= \t two  words \t\r\nblank= \r\nk=a=b\n",
         {{"S", "key", "two  words"},
          {"s", "KEY", "two  words"},
          {"S", "blank", ""},
          {"S", "k", "a=b"},
          {"S", "two", std::nullopt}},
         set("S", "other", "1"),
         "[S]\r\n \t key \t= \t two  words \t\r\nblank= \r\nk=a=b\nother=1\n"},
        {"a header needs both brackets; [] names the empty section",
         "[S]\n[Half\nb=2\nHalf]\nc=3\n [ Both ] \r\nk=3\n[]\nk=4\n[\nm=5\n",
         {{"S", "b", "2"},
          {"S", "c", "3"},
          {"Hal", "b", std::nullopt},
          {"Both", "k", "3"},
          {"", "k", "4"},
          {"", "m", "5"}},
         set("", "k", "new"),
         "[S]\n[Half\nb=2\nHalf]\nc=3\n [ Both ] \r\nk=3\n[]\nk=new\n[\nm=5\n"},
        {"a section with no keys before another",
         "[Empty]\n[Full]\nk=v\n",
         {{"Empty", "k", std::nullopt}, {"Full", "k", "v"}},
         set("Empty", "k", "new"),
         "[Empty]\nk=new\n[Full]\nk=v\n"},
        {"a section with no keys at the end, closed by blank lines",
         "[A]\nx=1\n[Empty]\n\n\n",
         {{"Empty", "x", std::nullopt}, {"A", "x", "1"}},
         set("Empty", "k", "v"),
         "[A]\nx=1\n[Empty]\nk=v\n\n\n"},
        {"a section with no keys at the very end",
         "[A]\nx=1\n[Empty]",
         {{"Empty", "x", std::nullopt}},
         set("empty", "k", "v"),
         "[A]\nx=1\n[Empty]\nk=v\n"},
        {"deleting the last section",
         "[A]\nx=1\n\n[B]\ny=2\n\n",
         {{"B", "y", "2"}},
         remove("b"),
         "[A]\nx=1\n\n"},
        {"deleting the first section",
         "top=0\n[A]\nx=1\n[B]\ny=2\n",
         {{"A", "x", "1"}},
         remove("A"),
         "top=0\n[B]\ny=2\n"},
        {"deleting a section that is not there", "[A]\nx=1", {}, remove("B"), "[A]\nx=1\n"},
        {"a key of an existing section is replaced where it stands",
         "[S]\na=1\n B = 2 \nc=3\n\n[T]\nb=9\n",
         {{"S", "b", "2"}, {"T", "b", "9"}},
         set("S", "b", "new"),
         "[S]\na=1\nb=new\nc=3\n\n[T]\nb=9\n"},
        {"a new key of an existing section goes before its closing blank lines",
         "[S]\na=1\n\n \t\r\n[T]\n",
         {{"S", "d", std::nullopt}},
         set("S", "d", "4"),
         "[S]\na=1\nd=4\n\n \t\r\n[T]\n"},
        {"a new section comes at the end",
         "[S]\na=1\n",
         {},
         set("New", "k", "v"),
         "[S]\na=1\n[New]\nk=v\n"},
        {"of a section that appears twice the first counts",
         "[S]\na=1\n[T]\n[s]\na=2\nb=3\n",
         {{"S", "a", "1"}, {"S", "b", std::nullopt}},
         set("S", "b", "x"),
         "[S]\na=1\nb=x\n[T]\n[s]\na=2\nb=3\n"},
        {"deleting a section that appears twice takes the first",
         "[S]\na=1\n[T]\n[s]\na=2\n",
         {},
         remove("S"),
         "[T]\n[s]\na=2\n"},
    };
    for (const Case& c : cases) {
        IniFile ini(c.text);
        for (const auto& [section, key, value] : c.lookups)
            EXPECT_EQ(ini.GetString(section, key), value)
                << c.what << ": " << section << "/" << key;
        c.change(ini);
        EXPECT_EQ(ini.ToText(), c.after) << c.what;
    }
}

// Where the profile lives: in XDG_CONFIG_HOME when that is an absolute path, else in
// $HOME/.config, else nowhere.
TEST(ProfilePathTest, XdgConfigHomeThenHomeThenNone) {
    struct Case {
        const char* config; // nullptr: not set
        const char* home;
        const char* path;
    };
    const Case cases[] = {
        {"/x/config", "/home/me", "/x/config/morlisk.INI"},
        {"relative/config", "/home/me", "/home/me/.config/morlisk.INI"},
        {"", "/home/me", "/home/me/.config/morlisk.INI"},
        {nullptr, "/home/me", "/home/me/.config/morlisk.INI"},
        {"/x/config", nullptr, "/x/config/morlisk.INI"},
        {nullptr, "", ""},
        {"relative", nullptr, ""},
    };
    const std::string config = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const auto put = [](const char* name, const char* value) {
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    };
    for (const Case& c : cases) {
        put("XDG_CONFIG_HOME", c.config);
        put("HOME", c.home);
        CWinApp app;
        app.SetProgramFile("/usr/games/morlisk", {});
        EXPECT_EQ(app.GetProfilePath(), c.path)
            << (c.config ? c.config : "-") << " " << (c.home ? c.home : "-");
    }
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("HOME", home.c_str(), 1);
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

// The list holds four files: of five in the profile the first four are read, and a new game
// pushes the oldest of them out; four are written back.
TEST_F(ProfileFileTest, TheListHoldsExactlyFourFiles) {
    std::ofstream(m_profile, std::ios::binary)
        << "[Recent File List]\nFile0=/g/0.blq\nFile1=/g/1.blq\nFile2=/g/2.blq\n"
           "File3=/g/3.blq\nFile4=/g/4.blq\nFile5=/g/5.blq\n";
    CWinApp app;
    app.SetProgramFile("/usr/games/morlisk", {});
    app.LoadStdProfileSettings();
    ASSERT_NE(app.m_pRecentFileList, nullptr);
    EXPECT_EQ(app.m_pRecentFileList->GetSize(), 4);
    EXPECT_EQ(RecentFileEntries(*app.m_pRecentFileList),
              (std::vector<std::string>{"/g/1.blq", "/g/2.blq", "/g/3.blq", "/g/4.blq"}));
    app.AddToRecentFileList("/g/new.blq");
    app.SaveStdProfileSettings();
    EXPECT_EQ(Read(m_profile), "[Recent File List]\nFile1=/g/new.blq\nFile2=/g/1.blq\n"
                               "File3=/g/2.blq\nFile4=/g/3.blq\n");
}

// A profile whose reading failed only at its close was not read for certain: it is not
// written over.
TEST_F(ProfileFileTest, AProfileWhoseCloseFailedIsNotRewritten) {
    const std::string text = "[Recent File List]\nFile1=/games/old.blq\n";
    std::ofstream(m_profile, std::ios::binary) << text;
    {
        FileFaultInjector fault({FileStep::Close, EIO});
        Run({"/games/new.blq"});
        EXPECT_EQ(fault.Affected(), 1);
    }
    EXPECT_EQ(Read(m_profile), text);
}

// A profile of up to 1 MiB is the program's to read and rewrite; a larger one is nobody's
// profile of this program and is left alone.
TEST_F(ProfileFileTest, AProfileOfMoreThanAMebibyteIsLeftAlone) {
    const std::string head = "[Recent File List]\nFile1=/games/old.blq\n[Other]\n";
    for (std::size_t nSize : {std::size_t{1} << 20, (std::size_t{1} << 20) + 1}) {
        const std::string text = head + std::string(nSize - head.size() - 1, ';') + "\n";
        std::ofstream(m_profile, std::ios::binary) << text;
        Run({"/games/new.blq"});
        const bool bRead = nSize <= (std::size_t{1} << 20);
        EXPECT_EQ(Read(m_profile) == text, !bRead) << nSize;
        if (bRead) {
            EXPECT_TRUE(Read(m_profile).starts_with("[Other]\n;;;"))
                << "the list rewritten at the end";
            EXPECT_TRUE(Read(m_profile).ends_with(
                "\n[Recent File List]\nFile1=/games/new.blq\nFile2=/games/old.blq\n"));
        }
    }
}

// An empty list still owns its section: what stood there without being a file of the list
// goes, and the rest of the profile stays.
TEST_F(ProfileFileTest, AnEmptyListClearsItsSectionOfAnExistingProfile) {
    std::ofstream(m_profile, std::ios::binary)
        << "[Other]\nKey=kept\n[Recent File List]\nFile1=\nStray=x\n";
    Run({});
    EXPECT_EQ(Read(m_profile), "[Other]\nKey=kept\n");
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
