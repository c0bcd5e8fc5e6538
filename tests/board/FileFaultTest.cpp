// Every step of saving and loading made to fail, as a full disk, a broken device or a busy
// file would make it fail, even where the tests run as root.
#include "board/CBloqDoc.h"
#include "framework/FileCalls.h"
#include "tests/support/RecordingApp.h"
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

enum class Step { Open, MakeTemp, Chown, Write, Flush, Close, Replace, FolderSync, Read };

// Makes one file call fail with a chosen errno: once, or every time, until it goes away.
class FaultInjector {
public:
    FaultInjector(Step step, int nError, bool bPersistent) {
        framework::FileCalls& calls = framework::GetFileCalls();
        auto fail = [this, nError, bPersistent] {
            if (m_nFailures > 0 && !bPersistent)
                return false;
            ++m_nFailures;
            errno = nError;
            return true;
        };
        const framework::FileCalls real = framework::FileCalls::Real();
        switch (step) {
        case Step::Open:
            calls.open = [=](const char* p, int f, mode_t m) {
                return fail() ? -1 : real.open(p, f, m);
            };
            break;
        case Step::MakeTemp:
            calls.mkstemp = [=](char* p) { return fail() ? -1 : real.mkstemp(p); };
            break;
        case Step::Chown:
            calls.fchown = [=](int fd, uid_t u, gid_t g) {
                return fail() ? -1 : real.fchown(fd, u, g);
            };
            break;
        case Step::Write:
            calls.pwrite = [=](int fd, const void* b, size_t n, off_t o) {
                return fail() ? ssize_t(-1) : real.pwrite(fd, b, n, o);
            };
            break;
        case Step::Flush:
            calls.fdatasync = [=](int fd) { return fail() ? -1 : real.fdatasync(fd); };
            break;
        case Step::Close:
            // The descriptor goes away even when close reports an error.
            calls.close = [=](int fd) {
                bool bFail = fail();
                real.close(fd);
                return bFail ? -1 : 0;
            };
            break;
        case Step::Replace:
            calls.rename = [=](const char* a, const char* b) {
                return fail() ? -1 : real.rename(a, b);
            };
            break;
        case Step::FolderSync:
            calls.fsyncFolder = [=](int fd) { return fail() ? -1 : real.fsyncFolder(fd); };
            break;
        case Step::Read:
            calls.read = [=](int fd, void* b, size_t n) {
                return fail() ? ssize_t(-1) : real.read(fd, b, n);
            };
            break;
        }
    }
    ~FaultInjector() { framework::GetFileCalls() = framework::FileCalls::Real(); }
    FaultInjector(const FaultInjector&) = delete;
    FaultInjector& operator=(const FaultInjector&) = delete;

    int m_nFailures = 0;
};

class FileFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() / ("morlisk-faults-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_path = (m_folder / "game.blq").string();
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string Read() const {
        std::ifstream in(m_path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Write(const std::string& bytes) const { std::ofstream(m_path, std::ios::binary) << bytes; }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        return names;
    }
    ino_t Inode() const { return fs::exists(m_path) ? InodeOf(m_path) : 0; }
    static ino_t InodeOf(const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_ino;
    }
    std::string Message(const char* text) const {
        std::string message = text;
        message.replace(message.find("%1"), 2, m_path);
        return message;
    }

    CRecordingApp m_app;
    CBloqDoc m_doc;
    fs::path m_folder;
    std::string m_path;
};

struct Fault {
    Step step;
    int nError;
    const char* message;
};

const Fault kSaveFaults[] = {
    {Step::MakeTemp, EIO, "A hardware I/O error was reported while accessing %1."},
    {Step::Write, ENOSPC, "Disk full while accessing %1."},
    {Step::Write, EIO, "A hardware I/O error was reported while accessing %1."},
    {Step::Flush, EIO, "A hardware I/O error was reported while accessing %1."},
    {Step::Flush, EDQUOT, "Disk full while accessing %1."},
    {Step::Close, EIO, "A hardware I/O error was reported while accessing %1."},
    {Step::Replace, EBUSY, "A sharing violation occurred while accessing %1."},
    {Step::Replace, EACCES, "Access to %1 was denied."},
    {Step::FolderSync, EIO, "A hardware I/O error was reported while accessing %1."},
};

TEST_F(FileFaultTest, AFailedSaveOverAFileLeavesItAsItWasAndSaysWhy) {
    const std::string old(100, '\x2A');
    for (bool bPersistent : {false, true}) {
        for (const Fault& fault : kSaveFaults) {
            Write(old);
            m_app.m_boxes.clear();
            {
                FaultInjector injector(fault.step, fault.nError, bPersistent);
                EXPECT_FALSE(m_doc.DoSave(m_path.c_str())) << fault.message;
                EXPECT_EQ(injector.m_nFailures > 0, true) << fault.message;
            }
            EXPECT_EQ(Read(), old) << fault.message;
            EXPECT_EQ(Entries(), std::vector<std::string>{"game.blq"}) << fault.message;
            EXPECT_EQ(m_app.m_boxes, std::vector<std::string>{Message(fault.message)});
            EXPECT_EQ(m_doc.GetPathName(), "");
        }
    }
    // Once the fault has gone, the same save goes through whole.
    EXPECT_TRUE(m_doc.DoSave(m_path.c_str()));
    EXPECT_EQ(Read().size(), 64u);
}

// The temporary file beside a game of a long name takes only the start of that name, whole
// characters of it, however the name is spelt.
TEST_F(FileFaultTest, TheTemporaryNameIsShortAndCutsNoCharacter) {
    std::string eAcute = "\xC3\xA9";
    std::string longName;
    for (int i = 0; i < 120; ++i)
        longName += eAcute; // 240 bytes, and no 32-byte cut falls between two characters
    struct Case {
        std::string name;
        std::string kept; // what the temporary name keeps of it
    };
    const Case cases[] = {
        {"game.blq", "game.blq"},
        {longName + ".blq", longName.substr(0, 32)},
        {"x" + longName, "x" + longName.substr(0, 30)},
        {std::string(40, '\x80'), ""}, // not UTF-8 at all: nothing whole to keep
    };
    for (const Case& c : cases) {
        m_path = (m_folder / c.name).string();
        Write("old");
        std::string pattern;
        framework::GetFileCalls().mkstemp = [&](char* p) {
            pattern = p;
            return framework::FileCalls::Real().mkstemp(p);
        };
        EXPECT_TRUE(m_doc.DoSave(m_path.c_str())) << c.name;
        framework::GetFileCalls() = framework::FileCalls::Real();
        EXPECT_EQ(pattern, (m_folder / ("." + c.kept + ".XXXXXX")).string());
        EXPECT_EQ(Read().size(), 64u);
        fs::remove(m_path);
    }
}

// A write that stores nothing, without an error of its own, is a full disk, not a success.
TEST_F(FileFaultTest, AWriteThatStoresNothingIsAFullDisk) {
    const std::string old(100, '\x2A');
    Write(old);
    framework::GetFileCalls().pwrite = [](int, const void*, size_t, off_t) {
        errno = 0;
        return ssize_t(0);
    };
    EXPECT_FALSE(m_doc.DoSave(m_path.c_str()));
    framework::GetFileCalls() = framework::FileCalls::Real();
    EXPECT_EQ(m_app.m_boxes, std::vector<std::string>{Message("Disk full while accessing %1.")});
    EXPECT_EQ(Read(), old);
}

TEST_F(FileFaultTest, AFailedSaveOfANewFileLeavesNoFile) {
    for (Step step : {Step::Open, Step::Write, Step::Flush, Step::Close, Step::FolderSync}) {
        m_app.m_boxes.clear();
        FaultInjector injector(step, EIO, true);
        EXPECT_FALSE(m_doc.DoSave(m_path.c_str()));
        EXPECT_TRUE(Entries().empty()) << static_cast<int>(step);
        EXPECT_EQ(m_app.m_boxes.size(), 1u);
    }
}

// Whatever keeps a new file from being made beside the old one (a folder the player may not
// write, a name too long to add to, no inode left, no descriptor left for it), or keeps it
// from being the old file's owner's: the old file itself takes the 64 bytes.
TEST_F(FileFaultTest, WhereNoNewFileCanTakeItsPlaceTheGameIsWrittenInPlace) {
    struct Case {
        Step step;
        int nError;
    };
    const Case cases[] = {
        {Step::MakeTemp, EACCES},       {Step::MakeTemp, EPERM},  {Step::MakeTemp, EROFS},
        {Step::MakeTemp, ENAMETOOLONG}, {Step::MakeTemp, ENOSPC}, {Step::MakeTemp, EDQUOT},
        {Step::MakeTemp, EMFILE},       {Step::MakeTemp, ENFILE}, {Step::MakeTemp, EMLINK},
        {Step::Chown, EPERM},           {Step::Chown, EINVAL},
    };
    for (const Case& c : cases) {
        Write(std::string(100, '\x2A'));
        const ino_t inode = Inode();
        m_app.m_boxes.clear();
        {
            FaultInjector injector(c.step, c.nError, true);
            EXPECT_TRUE(m_doc.DoSave(m_path.c_str())) << c.nError;
            EXPECT_EQ(injector.m_nFailures, 1) << c.nError;
        }
        EXPECT_EQ(Read().size(), 64u) << c.nError;
        EXPECT_EQ(Read().substr(0, 4), std::string("\0\0\0\0", 4)); // square 0 holds number 0
        EXPECT_EQ(Inode(), inode) << c.nError << ": not replaced but written over";
        EXPECT_EQ(Entries(), std::vector<std::string>{"game.blq"}) << c.nError;
        EXPECT_TRUE(m_app.m_boxes.empty()) << c.nError;
    }
}

// Written in place, the old file is never emptied first, and its rest is cut off only once
// the new bytes are on disk: a failure on the way leaves the old tail.
TEST_F(FileFaultTest, AFailureWhileWritingInPlaceLeavesTheOldRest) {
    const std::string old(100, '\x2A');
    for (Step step : {Step::Write, Step::Flush}) {
        Write(old);
        FaultInjector noTemp(Step::MakeTemp, EACCES, true);
        FaultInjector fault(step, EIO, false);
        EXPECT_FALSE(m_doc.DoSave(m_path.c_str()));
        EXPECT_EQ(Read().size(), old.size()) << static_cast<int>(step);
        EXPECT_EQ(Read().substr(64), old.substr(64)) << static_cast<int>(step);
    }
}

// Reading began, so a failure of the read or of the close spoils the board.
TEST_F(FileFaultTest, AFailedReadSaysWhyAndLeavesTheGameToBeDealtAgain) {
    Write(std::string(64, '\0'));
    for (Step step : {Step::Read, Step::Close}) {
        m_app.m_boxes.clear();
        FaultInjector injector(step, EIO, true);
        EXPECT_FALSE(m_doc.OnOpenDocument(m_path.c_str()));
        EXPECT_EQ(m_app.m_boxes, std::vector<std::string>{Message(
                                     "A hardware I/O error was reported while accessing %1.")});
        EXPECT_TRUE(m_doc.IsModified()); // the template deals a new game for a spoilt board
    }
}

} // namespace
