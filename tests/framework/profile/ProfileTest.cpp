#include "framework/docview/CWinApp.h"
#include "framework/files/FileCalls.h"
#include "framework/profile/CRecentFileList.h"
#include "framework/profile/IniFile.h"
#include "tests/support/FileFaults.h"
#include "tests/support/InChild.h"
#include "tests/support/RecentFileEntries.h"
#include "tests/support/ScratchFolder.h"
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <thread>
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

TEST(ProfileTest, TheListUpdatesItsSectionInPlaceAndLeavesTheRestByteForByte) {
    const std::string before = "; kept as it is\r\n"
                               "top = 1\n"
                               "[Other Section]\n"
                               "Key=Value with  spaces\n"
                               "\n"
                               "[recent file list]\n"
                               "File1=/old/one.blq\n"
                               "File3=/old/three.blq\n"
                               "Stray=not a file of the list: it goes\n"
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
                                "[recent file list]\n"
                                "File1=/new/game.blq\n"
                                "File2=/old/one.blq\n"
                                "File4=/old/three.blq\n"
                                "\n"
                                "[Last]\n"
                                "x=y\n");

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
    const auto set = [](const std::string& section, const std::string& key,
                        const std::string& value) {
        return [=](IniFile& ini) { ini.SetString(section, key, value); };
    };
    // Every key of the section goes: where a section ends, as a list's own keys are kept.
    const auto empty = [](const std::string& section) {
        return [=](IniFile& ini) { ini.KeepOnlyKeys(section, {}); };
    };
    const auto keep = [](const std::string& section, const std::vector<std::string>& keys) {
        return [=](IniFile& ini) { ini.KeepOnlyKeys(section, keys); };
    };
    const Case cases[] = {
        {"values and keys trimmed of blanks and CR at both ends; a new line ends as most do",
         "[S]\r\n \t key \t= \t two  words \t\r\nblank= \r\nk=a=b\n",
         {{"S", "key", "two  words"},
          {"s", "KEY", "two  words"},
          {"S", "blank", ""},
          {"S", "k", "a=b"},
          {"S", "two", std::nullopt}},
         set("S", "other", "1"),
         "[S]\r\n \t key \t= \t two  words \t\r\nblank= \r\nk=a=b\nother=1\r\n"},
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
        {"emptying the last section",
         "[A]\nx=1\n\n[B]\ny=2\n\n",
         {{"B", "y", "2"}},
         empty("b"),
         "[A]\nx=1\n\n[B]\n\n"},
        {"emptying the first section",
         "top=0\n[A]\nx=1\n[B]\ny=2\n",
         {{"A", "x", "1"}},
         empty("A"),
         "top=0\n[A]\n[B]\ny=2\n"},
        {"emptying a section that is not there", "[A]\nx=1", {}, empty("B"), "[A]\nx=1"},
        {"blank lines first, one of them bare",
         "\n\r\n[Recent File List]\nFile1=/a.blq\n",
         {{"Recent File List", "File1", "/a.blq"}},
         set("Recent File List", "File1", "/b.blq"),
         "\n\r\n[Recent File List]\nFile1=/b.blq\n"},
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
        {"a key set to the value it holds keeps its line as it was written",
         "[S]\n  a = 1 \n",
         {{"S", "a", "1"}},
         set("S", "A", "1"),
         "[S]\n  a = 1 \n"},
        {"a new key goes after the last key, before the comments that follow it",
         "[S]\n; about a\na=1\n; after a\n\n[T]\n",
         {},
         set("S", "b", "2"),
         "[S]\n; about a\na=1\nb=2\n; after a\n\n[T]\n"},
        {"comments are no keys; a section of none takes a new key after its header",
         "[S]\n;a=1\n # b=2\n",
         {{"S", "a", std::nullopt}, {"S", ";a", std::nullopt}, {"S", "# b", std::nullopt}},
         set("S", "a", "3"),
         "[S]\na=3\n;a=1\n # b=2\n"},
        {"keeping some keys of a section takes the lines of its others and nothing else",
         "[S]\r\na=1\r\n;c=1\r\nB=2\r\nc=3\r\nc=4\r\nplain line\r\n\r\n[T]\r\nc=5\r\n[s]\r\nc=6",
         {{"S", "c", "3"}},
         keep("s", {"x", "b"}),
         "[S]\r\n;c=1\r\nB=2\r\nplain line\r\n\r\n[T]\r\nc=5\r\n[s]\r\nc=6"},
        {"each line keeps its own end, and a line added after the last one ends it",
         "[A]\r\nx=1\n[B]\r\ny=2",
         {},
         set("C", "k", "v"),
         "[A]\r\nx=1\n[B]\r\ny=2\r\n[C]\r\nk=v\r\n"},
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
        {"emptying a section that appears twice takes the first",
         "[S]\na=1\n[T]\n[s]\na=2\n",
         {},
         empty("S"),
         "[S]\n[T]\n[s]\na=2\n"},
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
    // Returns the list it kept.
    static std::vector<std::string> Run(const std::vector<std::string>& games) {
        CWinApp app;
        app.SetProgramFile("/usr/games/morlisk", {});
        app.LoadStdProfileSettings(4);
        for (const std::string& game : games)
            app.AddToRecentFileList(game.c_str());
        app.SaveStdProfileSettings();
        return RecentFileEntries(*app.m_pRecentFileList);
    }
    // The list a start of the program reads from the profile.
    static std::vector<std::string> ListRead() {
        CWinApp app;
        app.SetProgramFile("/usr/games/morlisk", {});
        app.LoadStdProfileSettings(4);
        return RecentFileEntries(*app.m_pRecentFileList);
    }
    static std::string Read(const fs::path& path) { return ReadWholeFile(path); }
    std::vector<std::string> Entries() const { return m_scratch.Entries(); }

    ScratchFolder m_scratch{"profile"};
    const fs::path& m_folder = m_scratch.Path();
    const fs::path m_profile = m_folder / "morlisk.INI";
};

// A run changes only the lines of the list's own section, and only those whose entry changes;
// a profile that would come out the same is not written at all. Each case: the profile the
// player left (nothing: none), the games the run opens, and the profile after it.
TEST_F(ProfileFileTest, TheProfileStaysAsThePlayerLeftIt) {
    const auto atLimit = [](const std::string& head, const std::string& tail) {
        return head + std::string((std::size_t{1} << 20) - head.size() - tail.size() - 1, ';') +
               "\n" + tail;
    };
    struct Case {
        const char* what;
        std::optional<std::string> before;
        std::vector<std::string> games;
        std::string after;
        bool bWritten;
    };
    const Case cases[] = {
        {"the list before another section, nothing opened",
         "[Recent File List]\nFile1=/g/a.blq\nFile2=/g/b.blq\n[Other]\nk=v\n",
         {},
         "[Recent File List]\nFile1=/g/a.blq\nFile2=/g/b.blq\n[Other]\nk=v\n",
         false},
        {"keys written otherwise, nothing opened",
         "[recent file list]\n file1 = /g/a.blq \n",
         {},
         "[recent file list]\n file1 = /g/a.blq \n",
         false},
        {"the entries move down where they stand",
         "[Recent File List]\nFile1=/g/1.blq\nFile2=/g/2.blq\nFile3=/g/3.blq\nFile4=/g/4.blq\n"
         "[Other]\nk=v\n",
         {"/g/3.blq"},
         "[Recent File List]\nFile1=/g/3.blq\nFile2=/g/1.blq\nFile3=/g/2.blq\nFile4=/g/4.blq\n"
         "[Other]\nk=v\n",
         true},
        {"comments and blank lines in the section stay; a new key follows the last",
         "[Recent File List]\n; newest first\nFile1=/g/a.blq\n\nFile2=/g/b.blq\n; end\n\n"
         "[Other]\nk=v\n",
         {"/g/new.blq"},
         "[Recent File List]\n; newest first\nFile1=/g/new.blq\n\nFile2=/g/a.blq\n"
         "File3=/g/b.blq\n; end\n\n[Other]\nk=v\n",
         true},
        {"an empty entry's line and a key not of the list go, a comment stays",
         "[Recent File List]\nFile1=/g/a.blq\nFile2=\nStray=x\n; kept\n[Other]\nk=v\n",
         {},
         "[Recent File List]\nFile1=/g/a.blq\n; kept\n[Other]\nk=v\n",
         true},
        {"of two sections of the list the first is read and written, the other left alone",
         "[Recent File List]\nFile1=/g/a.blq\n[Other]\nk=v\n"
         "[recent file list]\nFile1=/g/old.blq\nFile3=/g/stale.blq\n",
         {"/g/new.blq"},
         "[Recent File List]\nFile1=/g/new.blq\nFile2=/g/a.blq\n[Other]\nk=v\n"
         "[recent file list]\nFile1=/g/old.blq\nFile3=/g/stale.blq\n",
         true},
        {"a CRLF profile keeps CRLF, on new lines too",
         "[Other]\r\nk=v\r\n[Recent File List]\r\nFile1=/g/a.blq\r\n",
         {"/g/new.blq"},
         "[Other]\r\nk=v\r\n[Recent File List]\r\nFile1=/g/new.blq\r\nFile2=/g/a.blq\r\n",
         true},
        {"a CRLF profile without the list, its last line unended, gets the list in CRLF",
         "[Other]\r\nk=v",
         {"/g/new.blq"},
         "[Other]\r\nk=v\r\n[Recent File List]\r\nFile1=/g/new.blq\r\n",
         true},
        {"a last line without an end keeps none",
         "[Recent File List]\nFile1=/g/a.blq\n[Other]\nk=v",
         {"/g/new.blq"},
         "[Recent File List]\nFile1=/g/new.blq\nFile2=/g/a.blq\n[Other]\nk=v",
         true},
        {"a profile of exactly 1 MiB is left alone, a comment of the list's with it",
         atLimit("[Recent File List]\n", "File1=/g/a.blq\n"),
         {"/g/new.blq"},
         atLimit("[Recent File List]\n", "File1=/g/a.blq\n"),
         false},
        {"no profile: a new one, as it has always been written",
         std::nullopt,
         {"/g/a.blq", "/g/b.blq"},
         "[Recent File List]\nFile1=/g/b.blq\nFile2=/g/a.blq\n",
         true},
    };
    for (const Case& c : cases) {
        fs::remove(m_profile);
        if (c.before)
            WriteWholeFile(m_profile, *c.before);
        std::vector<std::string> kept;
        {
            // Counts the writes and lets every one through.
            FileFaultInjector writes({FileStep::Write, EIO, 1, 0});
            kept = Run(c.games);
            EXPECT_EQ(writes.Calls() > 0, c.bWritten) << c.what;
        }
        EXPECT_EQ(Read(m_profile), c.after) << c.what;
        if (c.bWritten) {
            EXPECT_EQ(ListRead(), kept) << c.what << ": the next start reads what this run kept";
        }
    }
}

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

// A profile of less than 1 MiB is the program's to read and rewrite; one of 1 MiB or more is
// nobody's profile of this program and is left alone, and none is made that large. The list
// then starts empty and lives in memory only.
TEST_F(ProfileFileTest, AProfileOfAMebibyteOrMoreIsLeftAlone) {
    constexpr std::size_t LIMIT = std::size_t{1} << 20;
    // The list as it stands, and as a run that opens /g/5.blq leaves it.
    const std::string full = "File1=/g/1.blq\nFile2=/g/2.blq\nFile3=/g/3.blq\nFile4=/g/4.blq\n";
    const std::string fullAfter =
        "File1=/g/5.blq\nFile2=/g/1.blq\nFile3=/g/2.blq\nFile4=/g/3.blq\n";
    const std::string one = "File1=/g/1.blq\n";
    const std::string oneAfter = "File1=/g/5.blq\nFile2=/g/1.blq\n";
    const std::size_t nGrowth = oneAfter.size() - one.size();
    struct Case {
        const std::string& list;
        const std::string& listAfter;
        std::size_t nSize;
        bool bWritten;
    };
    const Case cases[] = {
        {full, fullAfter, LIMIT - 1, true}, // the new game takes the oldest one's place
        {full, fullAfter, LIMIT, false},
        {full, fullAfter, LIMIT + 1, false},
        {one, oneAfter, LIMIT - nGrowth - 1, true}, // grows to one byte under the limit
        {one, oneAfter, LIMIT - nGrowth, false},    // would grow to the limit
    };
    const std::string header = "[Recent File List]\n";
    for (const Case& c : cases) {
        const std::string rest =
            "[Other]\n" + std::string(c.nSize - header.size() - c.list.size() - 9, ';') + "\n";
        const std::string text = std::string(header).append(c.list).append(rest);
        ASSERT_EQ(text.size(), c.nSize);
        WriteWholeFile(m_profile, text);
        EXPECT_EQ(ListRead()[0], c.nSize < LIMIT ? "/g/1.blq" : "") << c.nSize;
        EXPECT_EQ(Run({"/g/5.blq"})[0], "/g/5.blq") << c.nSize;
        EXPECT_EQ(Read(m_profile),
                  c.bWritten ? std::string(header).append(c.listAfter).append(rest) : text)
            << c.nSize;
    }
}

// An empty list still owns its section: what stood there without being a file of the list
// goes, and the rest of the profile stays. The header stays too, as a later section of the
// same name would otherwise be read in its place.
TEST_F(ProfileFileTest, AnEmptyListClearsItsSectionOfAnExistingProfile) {
    std::ofstream(m_profile, std::ios::binary)
        << "[Other]\nKey=kept\n[Recent File List]\nFile1=\nStray=x\n";
    Run({});
    EXPECT_EQ(Read(m_profile), "[Other]\nKey=kept\n[Recent File List]\n");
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

// A stop the interface thread is kept from: the watchdog writes the list from its own thread
// as the end would, and nothing writes it after that; while the interface thread is in the
// middle of writing it, the watchdog leaves it to that thread and says so by its exit code.
TEST_F(ProfileFileTest, AForcedEndWritesTheListUnlessTheInterfaceThreadIsAtIt) {
    CWinApp app;
    app.SetProgramFile("/usr/games/morlisk", {});
    app.LoadStdProfileSettings(4);
    app.AddToRecentFileList("/games/first.blq");

    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::atomic<bool> bWriting{false};
    framework::GetFileCalls().pwrite = [&](int fd, const void* buffer, size_t count, off_t at) {
        bWriting = true;
        char byte;
        [[maybe_unused]] ssize_t n = ::read(gate[0], &byte, 1); // held there until let go
        return ::pwrite(fd, buffer, count, at);
    };
    std::thread interfaceThread([&] { app.SaveStdProfileSettings(); });
    while (!bWriting)
        std::this_thread::yield();
    EXPECT_EQ(app.SaveForForcedEnd(), 1) << "while the interface thread writes";
    ASSERT_EQ(::write(gate[1], "x", 1), 1);
    interfaceThread.join();
    framework::GetFileCalls() = framework::FileCalls::Real();
    ::close(gate[0]);
    ::close(gate[1]);
    EXPECT_EQ(Read(m_profile), "[Recent File List]\nFile1=/games/first.blq\n");

    app.AddToRecentFileList("/games/second.blq");
    std::thread watchdog([&] { EXPECT_EQ(app.SaveForForcedEnd(), 0) << "with the list free"; });
    watchdog.join();
    const std::string written =
        "[Recent File List]\nFile1=/games/second.blq\nFile2=/games/first.blq\n";
    EXPECT_EQ(Read(m_profile), written);
    app.AddToRecentFileList("/games/third.blq");
    app.SaveStdProfileSettings();
    EXPECT_EQ(Read(m_profile), written) << "after the forced end";
}

// A copy of the program killed between writing its new profile and renaming it left these;
// the next write takes them away with it.
TEST_F(ProfileFileTest, TheNextWriteRemovesWhatAKilledWriteLeft) {
    std::ofstream(m_profile, std::ios::binary) << "[Recent File List]\nFile1=/games/old.blq\n";
    std::ofstream(m_folder / ".morlisk.INI.Xy12Ab") << "[Recent File List]\n";
    fs::create_hard_link(m_profile, m_folder / ".morlisk.INI.Xy12Ab.old");
    DateBack(m_folder / ".morlisk.INI.Xy12Ab", std::chrono::hours(1));
    DateBack(m_folder / ".morlisk.INI.Xy12Ab.old", std::chrono::hours(1));
    std::ofstream(m_folder / "other.conf") << "someone else's";
    Run({"/games/new.blq"});
    EXPECT_EQ(Entries(), (std::vector<std::string>{"morlisk.INI", "other.conf"}));
    EXPECT_EQ(Read(m_profile), "[Recent File List]\nFile1=/games/new.blq\nFile2=/games/old.blq\n");
}

} // namespace
