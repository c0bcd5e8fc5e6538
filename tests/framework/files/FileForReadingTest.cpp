#include "framework/files/FileForReading.h"
#include "framework/docview/CDocument.h"
#include "framework/files/CArchive.h"
#include "framework/files/CFileException.h"
#include "framework/files/FileCalls.h"
#include "tests/support/DescriptorZeroFree.h"
#include "tests/support/FileFaults.h"
#include "tests/support/RecordingApp.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SpecialFiles.h"
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// The first file each case opens is descriptor 0, a good one.
class FileForReadingTest : public ::testing::Test {
protected:
    DescriptorZeroFree m_zeroFree;
};

// What opening and reading gives for each kind of thing a path may name; none of them waits.
TEST_F(FileForReadingTest, EachKindOfPathOpensOrSaysWhyAtOnce) {
    ScratchFolder scratch("reading");
    const fs::path& folder = scratch.Path();
    WriteWholeFile(folder / "game.blq", "0123456789");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    const BoundSocket socket((folder / "socket").string());
    ASSERT_TRUE(socket.IsBound());
    fs::create_directory(folder / "folder");
    struct Case {
        const char* name;
        int nOpenError;
        std::string bytes;
    };
    const Case cases[] = {
        {"game.blq", 0, "0123456"}, // no more than the limit
        {"missing", ENOENT, ""},
        {"fifo", framework::NOT_A_FILE_ERROR, ""},
        {"socket", framework::NOT_A_FILE_ERROR, ""},
        {"folder", EISDIR, ""},
    };
    for (const Case& c : cases) {
        framework::FileForReading file((folder / c.name).string());
        EXPECT_EQ(file.OpenError(), c.nOpenError) << c.name;
        std::vector<BYTE> bytes{'x'};
        EXPECT_EQ(file.ReadStart(7, bytes), c.nOpenError) << c.name;
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes) << c.name;
        EXPECT_EQ(file.Close(), 0) << c.name;
    }
}

// A read that brings less than asked is followed by one for no more than the rest: the
// bytes stop at the limit however the reads were split.
TEST_F(FileForReadingTest, ASplitReadStopsAtTheLimit) {
    ScratchFolder scratch("reading");
    WriteWholeFile(scratch.Path() / "game.blq", "0123456789");
    std::vector<std::size_t> asked;
    framework::GetFileCalls().read = [&](int fd, void* buffer, size_t count) {
        asked.push_back(count);
        return framework::FileCalls::Real().read(fd, buffer, std::min<size_t>(count, 3));
    };
    framework::FileForReading file((scratch.Path() / "game.blq").string());
    std::vector<BYTE> bytes;
    EXPECT_EQ(file.ReadStart(7, bytes), 0);
    framework::GetFileCalls() = framework::FileCalls::Real();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "0123456");
    EXPECT_EQ(asked, (std::vector<std::size_t>{7, 4, 1}));
}

// Close gives the descriptor back at once, whichever it is, and a second Close has nothing
// left to close.
TEST_F(FileForReadingTest, CloseGivesTheDescriptorBack) {
    ScratchFolder scratch("reading");
    WriteWholeFile(scratch.Path() / "game.blq", "0123456789");
    framework::FileForReading file((scratch.Path() / "game.blq").string());
    ASSERT_NE(::fcntl(0, F_GETFD), -1) << "the file is not descriptor 0";
    EXPECT_EQ(file.Close(), 0);
    EXPECT_EQ(::fcntl(0, F_GETFD), -1) << "descriptor 0 still open after Close";
    EXPECT_EQ(file.Close(), 0);
}

// A read that fails gives its error and no bytes, not what came before it.
TEST_F(FileForReadingTest, AFailedReadGivesNoBytes) {
    ScratchFolder scratch("reading");
    WriteWholeFile(scratch.Path() / "game.blq", "0123456789");
    FileFaultInjector fault({{FileStep::Read, 0, 1, 1, 3}, {FileStep::Read, EIO, 2, 1}});
    framework::FileForReading file((scratch.Path() / "game.blq").string());
    std::vector<BYTE> bytes{'x'};
    EXPECT_EQ(file.ReadStart(7, bytes), EIO);
    EXPECT_TRUE(bytes.empty());
}

// Only a socket's own refusal (ENXIO) reads as "not a file": any other failure to open a
// pipe says what it is, and ENXIO for anything else stays what it is.
TEST_F(FileForReadingTest, OtherFailuresToOpenSayWhatTheyAre) {
    ScratchFolder scratch("reading");
    const fs::path fifo = scratch.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    WriteWholeFile(scratch.Path() / "game.blq", "x");
    struct Case {
        const char* name;
        int nError;
        int nOpenError;
    };
    const Case cases[] = {
        {"fifo", EACCES, EACCES},
        {"game.blq", EPERM, EPERM},
        {"fifo", ENXIO, framework::NOT_A_FILE_ERROR},
        {"game.blq", ENXIO, ENXIO},
        {"fifo", EINTR, framework::NOT_A_FILE_ERROR}, // opened at the second try: a pipe
    };
    for (const Case& c : cases) {
        FileFaultInjector fault({FileStep::Open, c.nError});
        framework::FileForReading file((scratch.Path() / c.name).string());
        EXPECT_EQ(file.OpenError(), c.nOpenError) << c.name << " " << c.nError;
        std::vector<BYTE> bytes;
        EXPECT_EQ(file.ReadStart(7, bytes), c.nOpenError) << c.name << " " << c.nError;
        EXPECT_EQ(fault.Calls(), c.nError == EINTR ? 2 : 1) << c.name;
    }
}

// A kind of error with no text of its own says it is an unknown one.
TEST_F(FileForReadingTest, AKindWithoutATextOfItsOwnIsAnUnknownError) {
    EXPECT_EQ(CFileException(CFileException::removeCurrentDir, "/g/x.blq").GetErrorMessage(),
              "An unknown error occurred while accessing /g/x.blq.");
    EXPECT_EQ(CFileException(CFileException::endOfFile, "/g/x.blq").GetErrorMessage(),
              "An attempt was made to access /g/x.blq past its end.");
}

// A document reads at most the first 64 KiB of its file; the rest is not its own.
class CCountingDoc : public CDocument {
public:
    void Serialize(CArchive& ar) override {
        m_nValues = 0;
        try {
            for (int value; true; ++m_nValues)
                ar >> value;
        } catch (const CArchiveException&) {
        }
    }
    int m_nValues = 0;
};

TEST_F(FileForReadingTest, ADocumentReadsTheFirst64KiB) {
    ScratchFolder scratch("reading");
    CRecordingApp app;
    for (std::size_t nSize : {std::size_t{64}, std::size_t{64} * 1024, std::size_t{100} * 1024}) {
        const fs::path path = scratch.Path() / "big.blq";
        WriteWholeFile(path, std::string(nSize, '\1'));
        CCountingDoc doc;
        EXPECT_TRUE(doc.OnOpenDocument(path.c_str())) << nSize;
        EXPECT_EQ(doc.m_nValues, static_cast<int>(std::min(nSize, std::size_t{64} * 1024) / 4))
            << nSize;
    }
    EXPECT_TRUE(app.m_boxes.empty());
}

} // namespace
