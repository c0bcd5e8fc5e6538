/*
 * Puts a regular file, a FIFO, a bound socket and a folder in a scratch folder, then takes each of
 * them, and a missing name, through open, read and close, checking errors and bytes against one
 * table.
 */
#include "framework/FileForReading.h"
#include "framework/FileCalls.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SpecialFiles.h"
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// What opening and reading gives for each kind of thing a path may name; none of them waits.
TEST(FileForReadingTest, EachKindOfPathOpensOrSaysWhyAtOnce) {
    ScratchFolder scratch("reading");
    const fs::path folder = scratch.Path();
    WriteWholeFile(folder / "game.blq", "0123456789");
    // Nobody opens this FIFO for writing, so a plain blocking open for reading would hang the test
    // here.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    const BoundSocket socket((folder / "socket").string());
    ASSERT_TRUE(socket.IsBound());
    fs::create_directory(folder / "folder");
    struct Case {
        const char* name;
        // Expected from OpenError and again from ReadStart; 0 when the path opens.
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
        // The leftover byte shows that ReadStart replaces the contents: "0123456", not "x0123456",
        // and empty after a failed open.
        std::vector<BYTE> bytes{'x'};
        EXPECT_EQ(file.ReadStart(7, bytes), c.nOpenError) << c.name;
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes) << c.name;
        // Close reports 0 even where the open failed.
        EXPECT_EQ(file.Close(), 0) << c.name;
    }
}

} // namespace
