// Every step of saving and loading made to fail, as a full disk, a broken device or a busy
// file would make it fail, even where the tests run as root.
#include "board/CBloqDoc.h"
#include "framework/files/FileCalls.h"
#include "tests/support/Boards.h"
#include "tests/support/FileFaults.h"
#include "tests/support/RecordingApp.h"
#include "tests/support/ScratchFolder.h"
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

using Step = FileStep;

// One call of a step fails; or, with bPersistent, every call from then on.
class FaultInjector : public FileFaultInjector {
public:
    FaultInjector(Step step, int nError, bool bPersistent)
        : FileFaultInjector({step, nError, 1, bPersistent ? FileFault::EVERY_CALL : 1}) {}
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
        std::sort(names.begin(), names.end());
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

// Failures that no write in place could mend: the check that the file may be written, a
// full disk (writing over the old game could leave it half new), a file system gone
// read-only, and the steps after the new file is whole.
const Fault kSaveFaults[] = {
    {Step::Access, EIO, "A hardware I/O error was reported while accessing %1."},
    {Step::Access, EROFS, "Access to %1 was denied."},
    {Step::Write, ENOSPC, "Disk full while accessing %1."},
    {Step::Flush, EDQUOT, "Disk full while accessing %1."},
    {Step::Close, ENOSPC, "Disk full while accessing %1."},
    {Step::Flush, EROFS, "Access to %1 was denied."},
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
            m_doc.SetModifiedFlag(TRUE);
            {
                FaultInjector injector(fault.step, fault.nError, bPersistent);
                EXPECT_FALSE(m_doc.DoSave(m_path.c_str())) << fault.message;
                EXPECT_TRUE(m_doc.IsModified()) << fault.message << ": not saved";
                EXPECT_EQ(injector.Affected() > 0, true) << fault.message;
            }
            EXPECT_EQ(Read(), old) << fault.message;
            EXPECT_EQ(Entries(), std::vector<std::string>{"game.blq"}) << fault.message;
            EXPECT_EQ(m_app.m_boxes, std::vector<std::string>{Message(fault.message)});
            EXPECT_EQ(m_doc.GetPathName(), "");
        }
    }
    // Once the fault has gone, the same save goes through whole, and the game is saved.
    EXPECT_TRUE(m_doc.DoSave(m_path.c_str()));
    EXPECT_EQ(Read(), SavedBytes(kSolved));
    EXPECT_FALSE(m_doc.IsModified());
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
        framework::GetFileCalls().mkostemp = [&](char* p, int flags) {
            pattern = p;
            return framework::FileCalls::Real().mkostemp(p, flags);
        };
        EXPECT_TRUE(m_doc.DoSave(m_path.c_str())) << c.name;
        framework::GetFileCalls() = framework::FileCalls::Real();
        EXPECT_EQ(pattern, (m_folder / ("." + c.kept + ".XXXXXX")).string());
        EXPECT_EQ(Read().size(), 64u);
        fs::remove(m_path);
    }
}

// A write that stores nothing, without an error of its own, is a full disk, not a success,
// nor a call to make again: whatever errno an earlier call left.
TEST_F(FileFaultTest, AWriteThatStoresNothingIsAFullDisk) {
    const std::string old(100, '\x2A');
    for (int nStale : {0, EINTR}) {
        Write(old);
        m_app.m_boxes.clear();
        int nCalls = 0;
        framework::GetFileCalls().pwrite = [&](int, const void*, size_t, off_t) {
            errno = ++nCalls < 10 ? nStale : EIO; // a loop ends, as an I/O error
            return ssize_t(nCalls < 10 ? 0 : -1);
        };
        EXPECT_FALSE(m_doc.DoSave(m_path.c_str())) << nStale;
        framework::GetFileCalls() = framework::FileCalls::Real();
        EXPECT_EQ(nCalls, 1) << nStale;
        EXPECT_EQ(m_app.m_boxes,
                  std::vector<std::string>{Message("Disk full while accessing %1.")});
        EXPECT_EQ(Read(), old) << nStale;
    }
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
// write, a read-only medium, a full disk or quota, a name too long to add to, no inode or
// descriptor left, no free name, an I/O error), keeps it from being the old file's owner's,
// or keeps it from being written whole (an I/O error on the way): the old file itself takes
// the 64 bytes. A pipe holds no game and is refused; a device takes the bytes as
// they come.
TEST_F(FileFaultTest, WhereNoNewFileCanTakeItsPlaceTheGameIsWrittenInPlace) {
    enum class Target { OldGame, Fifo, NullDevice, FullDevice };
    struct Case {
        Target target;
        std::optional<FileFault> fault;
        const char* box; // "" for a save that goes through
    };
    const auto noTemp = [](int nError) {
        return FileFault{Step::MakeTemp, nError, 1, FileFault::EVERY_CALL};
    };
    const Case cases[] = {
        {Target::OldGame, noTemp(EACCES), ""},
        {Target::OldGame, noTemp(EPERM), ""},
        {Target::OldGame, noTemp(EROFS), ""},
        {Target::OldGame, noTemp(ENOSPC), ""},
        {Target::OldGame, noTemp(EDQUOT), ""},
        {Target::OldGame, noTemp(ENAMETOOLONG), ""},
        {Target::OldGame, noTemp(EEXIST), ""},
        {Target::OldGame, noTemp(EMFILE), ""},
        {Target::OldGame, noTemp(ENFILE), ""},
        {Target::OldGame, noTemp(EMLINK), ""},
        {Target::OldGame, FileFault{Step::Chown, EPERM, 1, FileFault::EVERY_CALL}, ""},
        {Target::OldGame, FileFault{Step::Chown, EINVAL, 1, FileFault::EVERY_CALL}, ""},
        {Target::OldGame, noTemp(EIO), ""},
        {Target::OldGame, FileFault{Step::Chown, EIO, 1, FileFault::EVERY_CALL}, ""},
        {Target::OldGame, FileFault{Step::Chmod, EIO, 1, FileFault::EVERY_CALL}, ""},
        // Once each: the new file's call fails, the old file's goes through.
        {Target::OldGame, FileFault{Step::Write, EIO}, ""},
        {Target::OldGame, FileFault{Step::Flush, EIO}, ""},
        {Target::OldGame, FileFault{Step::Flush, EINVAL}, ""},
        {Target::OldGame, FileFault{Step::Close, EIO}, ""},
        {Target::Fifo, std::nullopt, "An invalid file handle was associated with %1."},
        {Target::NullDevice, std::nullopt, ""},
        // A device with nothing to flush says so in two ways; any other failure counts.
        {Target::NullDevice, FileFault{Step::Flush, EROFS, 1, FileFault::EVERY_CALL}, ""},
        {Target::NullDevice, FileFault{Step::Flush, EIO, 1, FileFault::EVERY_CALL},
         "A hardware I/O error was reported while accessing %1."},
        {Target::FullDevice, std::nullopt, "Disk full while accessing %1."},
    };
    const std::string game = m_path;
    const std::string fifo = (m_folder / "fifo.blq").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    // A reader on the pipe, so that writing it would not wait: even then nothing reaches it.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    for (const Case& c : cases) {
        m_path = c.target == Target::Fifo         ? fifo
                 : c.target == Target::NullDevice ? "/dev/null"
                 : c.target == Target::FullDevice ? "/dev/full"
                                                  : game;
        const std::string what = m_path + " " +
                                 std::to_string(c.fault ? static_cast<int>(c.fault->step) : -1) +
                                 " " + std::to_string(c.fault ? c.fault->nError : 0);
        if (c.target == Target::OldGame)
            Write(std::string(100, '\x2A'));
        const ino_t inode = Inode();
        m_app.m_boxes.clear();
        {
            std::optional<FileFaultInjector> injector;
            if (c.fault)
                injector.emplace(*c.fault);
            EXPECT_EQ(m_doc.DoSave(m_path.c_str()), *c.box == '\0') << what;
            if (injector) {
                EXPECT_EQ(injector->Affected(), 1) << what << ": tried once, then in place";
            }
        }
        EXPECT_EQ(m_app.m_boxes,
                  *c.box ? std::vector<std::string>{Message(c.box)} : std::vector<std::string>{})
            << what;
        if (c.target == Target::OldGame) {
            EXPECT_EQ(Read(), SavedBytes(kSolved)) << what << ": the old rest cut off";
            EXPECT_EQ(Inode(), inode) << what << ": not replaced but written over";
        }
        EXPECT_EQ(Entries(), (std::vector<std::string>{"fifo.blq", "game.blq"})) << what;
    }
    char byte;
    EXPECT_EQ(::read(reader, &byte, 1), 0) << "the pipe was written to";
    ::close(reader);
}

// However the kernel splits a write or a signal interrupts it, the save goes on where it
// stopped and all 64 bytes land at their places: into a new file, a replacing one, or the
// old file itself.
TEST_F(FileFaultTest, SplitAndInterruptedCallsStillSaveEveryByteInItsPlace) {
    constexpr int EVERY = FileFault::EVERY_CALL;
    struct Case {
        const char* what;
        std::vector<FileFault> faults; // stacked: the last one sees each call first
    };
    const Case cases[] = {
        {"writes of 10 bytes", {{Step::Write, 0, 1, EVERY, 10}}},
        {"one byte a write from the second on", {{Step::Write, 0, 2, EVERY, 1}}},
        {"the first write interrupted", {{Step::Write, EINTR, 1, 1}}},
        {"short writes, three interrupted after the first",
         {{Step::Write, 0, 1, EVERY, 10}, {Step::Write, EINTR, 2, 3}}},
        {"the open interrupted", {{Step::Open, EINTR, 1, 1}}},
    };
    enum class Target { NewFile, Replaced, InPlace };
    for (Target target : {Target::NewFile, Target::Replaced, Target::InPlace}) {
        for (const Case& c : cases) {
            const std::string what = std::string(c.what) + " " + std::to_string(int(target));
            fs::remove(m_path);
            if (target != Target::NewFile)
                Write(std::string(100, '\x2A'));
            m_app.m_boxes.clear();
            std::vector<FileFault> faults = c.faults;
            if (target == Target::InPlace)
                faults.push_back({Step::MakeTemp, EACCES, 1, EVERY});
            m_doc.SetModifiedFlag(TRUE);
            {
                FileFaultInjector injector(faults);
                EXPECT_TRUE(m_doc.DoSave(m_path.c_str())) << what;
            }
            EXPECT_FALSE(m_doc.IsModified()) << what;
            EXPECT_EQ(Read(), SavedBytes(kSolved)) << what;
            EXPECT_TRUE(m_app.m_boxes.empty()) << what;
            EXPECT_EQ(Entries(), std::vector<std::string>{"game.blq"}) << what;
        }
    }
}

// Reads that bring less than asked, or that a signal interrupts, go on until the file ends;
// the end of the file ends the reading at once.
TEST_F(FileFaultTest, SplitAndInterruptedReadsStillLoadEveryByte) {
    constexpr int EVERY = FileFault::EVERY_CALL;
    std::string reversed;
    for (int i = 15; i >= 0; --i)
        reversed += std::string{static_cast<char>(i), '\0', '\0', '\0'};
    struct Case {
        const char* what;
        std::vector<FileFault> faults;
        int nReads; // read calls made, the one that finds the end included
    };
    const Case cases[] = {
        {"as it comes", {}, 2},
        {"reads of 7 bytes", {{Step::Read, 0, 1, EVERY, 7}}, 11},
        {"the first read interrupted", {{Step::Read, EINTR, 1, 1}}, 3},
        {"short reads, interrupted from the third",
         {{Step::Read, 0, 1, EVERY, 20}, {Step::Read, EINTR, 3, 2}},
         7},
        {"the open interrupted", {{Step::Open, EINTR, 1, 1}}, 2},
    };
    const std::string copy = (m_folder / "copy.blq").string();
    for (const Case& c : cases) {
        Write(reversed);
        m_app.m_boxes.clear();
        {
            // Last, to see every read: counts them, and ends a loop that the end of the file
            // does not end.
            std::vector<FileFault> faults = c.faults;
            faults.push_back({Step::Read, EIO, 50, EVERY});
            FileFaultInjector injector(faults);
            EXPECT_TRUE(m_doc.OnOpenDocument(m_path.c_str())) << c.what;
            EXPECT_EQ(injector.Calls(), c.nReads) << c.what;
        }
        EXPECT_TRUE(m_app.m_boxes.empty()) << c.what;
        EXPECT_FALSE(m_doc.IsModified()) << c.what;
        ASSERT_TRUE(m_doc.DoSave(copy.c_str()));
        EXPECT_EQ(ReadWholeFile(copy), reversed) << c.what;
        fs::remove(copy);
    }
}

// Written in place, the old file is never emptied first, and its rest is cut off only once
// the new bytes are on disk: a failure on the way leaves the old tail. Each failure, up to the
// last flush and the close, is reported.
TEST_F(FileFaultTest, AFailureWhileWritingInPlaceIsReportedAndLeavesTheOldRest) {
    const std::string old(100, '\x2A');
    struct Case {
        FileFault fault;
        const char* box;
        bool bOldRestKept; // else the new game is there, cut to its 64 bytes
    };
    const Case cases[] = {
        {{Step::Write, EIO}, "A hardware I/O error was reported while accessing %1.", true},
        {{Step::Write, ENOSPC, 2, 1}, "Disk full while accessing %1.", true},
        {{Step::Flush, EIO}, "A hardware I/O error was reported while accessing %1.", true},
        {{Step::Flush, EDQUOT}, "Disk full while accessing %1.", true},
        {{Step::Flush, EIO, 2, 1}, "A hardware I/O error was reported while accessing %1.", false},
        {{Step::Close, EIO}, "A hardware I/O error was reported while accessing %1.", false},
        {{Step::Close, ENOSPC}, "Disk full while accessing %1.", false},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.box) + " " + std::to_string(int(c.fault.step));
        Write(old);
        m_app.m_boxes.clear();
        m_doc.SetModifiedFlag(TRUE);
        {
            FileFaultInjector fault({{Step::MakeTemp, EACCES, 1, FileFault::EVERY_CALL},
                                     {Step::Write, 0, 1, FileFault::EVERY_CALL, 32},
                                     c.fault});
            EXPECT_FALSE(m_doc.DoSave(m_path.c_str())) << what;
            EXPECT_EQ(fault.Affected(), 1) << what;
        }
        EXPECT_EQ(m_app.m_boxes, std::vector<std::string>{Message(c.box)}) << what;
        EXPECT_TRUE(m_doc.IsModified()) << what;
        EXPECT_EQ(m_doc.GetPathName(), "") << what;
        if (c.bOldRestKept) {
            EXPECT_EQ(Read().size(), old.size()) << what;
            EXPECT_EQ(Read().substr(64), old.substr(64)) << what;
        } else {
            EXPECT_EQ(Read(), SavedBytes(kSolved)) << what;
        }
    }
}

// Reading began, so a failure of the read or of the close spoils the board; the first
// failure is the one reported.
TEST_F(FileFaultTest, AFailedReadSaysWhyAndLeavesTheGameToBeDealtAgain) {
    Write(SavedBytes(kSolved));
    struct Case {
        std::vector<FileFault> faults;
        const char* box;
    };
    const Case cases[] = {
        {{{Step::Read, EIO, 1, FileFault::EVERY_CALL}},
         "A hardware I/O error was reported while accessing %1."},
        {{{Step::Read, EIO, 2, 1}}, "A hardware I/O error was reported while accessing %1."},
        {{{Step::Close, EIO}}, "A hardware I/O error was reported while accessing %1."},
        {{{Step::Close, EBUSY}}, "A sharing violation occurred while accessing %1."},
        {{{Step::Read, EIO}, {Step::Close, EBUSY}},
         "A hardware I/O error was reported while accessing %1."},
    };
    for (const Case& c : cases) {
        m_app.m_boxes.clear();
        m_doc.SetModifiedFlag(FALSE);
        {
            FileFaultInjector injector(c.faults);
            EXPECT_FALSE(m_doc.OnOpenDocument(m_path.c_str())) << c.box;
        }
        EXPECT_EQ(m_app.m_boxes, std::vector<std::string>{Message(c.box)});
        EXPECT_TRUE(m_doc.IsModified()); // the template deals a new game for a spoilt board
    }
}

} // namespace
