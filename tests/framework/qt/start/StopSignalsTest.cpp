// SIGTERM and SIGHUP must reach the event loop even while the program waits inside a file
// call, such as a read from a file system that does not answer.
#include "framework/qt/start/StopSignals.h"
#include "framework/dialogs/AfxMessageBox.h"
#include "framework/dialogs/CDialog.h"
#include "framework/dialogs/FileDialogRequest.h"
#include "framework/files/FileCalls.h"
#include "framework/files/FileForReading.h"
#include "framework/platform/StopRequest.h"
#include "framework/resources/DialogResource.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/StopRequestForTests.h"
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <pthread.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The stop is the process's: each case starts unstopped and leaves no stop to the next.
class StopSignalsTest : public ::testing::Test {
protected:
    void SetUp() override { framework::StopRequestForTests::Forget(); }
    void TearDown() override { framework::StopRequestForTests::Forget(); }
};

// Whether thread `tid` of this process waits in the kernel in read() on `fd`, as
// /proc/self/task/<tid>/syscall shows it: the call's number and its arguments in hex.
bool IsBlockedInRead(pid_t tid, int fd) {
    std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/syscall");
    long nCall = -1;
    std::string firstArgument;
    if (!(in >> nCall >> firstArgument))
        return false;
    return nCall == SYS_read && std::stol(firstArgument, nullptr, 16) == fd;
}

// Whether a thread of this process other than the calling one waits in the kernel in poll()
// with no time limit, as a watchdog waiting for a stop does.
bool AnotherThreadPollsForEver() {
    const std::string self = std::to_string(::syscall(SYS_gettid));
    for (const fs::directory_entry& task : fs::directory_iterator("/proc/self/task")) {
        if (task.path().filename() == self)
            continue;
        std::ifstream in(task.path() / "syscall");
        long nCall = -1;
        std::string fds, count, timeout;
        // The timeout is an int: -1 shows as its 32 bits.
        if (in >> nCall >> fds >> count >> timeout && nCall == SYS_poll &&
            (std::stoull(timeout, nullptr, 16) & 0xFFFF'FFFFU) == 0xFFFF'FFFFU)
            return true;
    }
    return false;
}

TEST_F(StopSignalsTest, ASignalEndsAFileCallUnderWayAndReachesTheLoop) {
    const fs::path game = fs::temp_directory_path() / ("morlisk-stop-" + std::to_string(getpid()));
    std::ofstream(game, std::ios::binary) << std::string(64, '\0');
    struct Case {
        const char* what;
        int nSignal;
        bool bToTheProcess; // else to the sending thread only, which must hand it on
    };
    const Case cases[] = {
        {"SIGTERM to the process", SIGTERM, true},
        {"SIGHUP to another thread", SIGHUP, false},
    };
    for (const Case& c : cases) {
        // A read that waits for ever: nobody writes to this pipe. Only if the signal failed
        // to end the wait is its other end closed, to end the test.
        int never[2];
        ASSERT_EQ(::pipe(never), 0);
        std::atomic<pid_t> reader{0};
        framework::GetFileCalls().read = [&](int, void* buffer, size_t count) {
            reader = static_cast<pid_t>(::syscall(SYS_gettid));
            return ::read(never[0], buffer, count);
        };
        int nStops = 0;
        framework::StopSignals stopSignals([&] { ++nStops; }, [] { return 1; });
        std::atomic<bool> bReturned{false};
        std::thread sender([&] {
            // The signal must find the read already waiting, not about to begin.
            while (!bReturned && (reader == 0 || !IsBlockedInRead(reader, never[0])))
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (c.bToTheProcess)
                ::kill(::getpid(), c.nSignal);
            else
                ::pthread_kill(::pthread_self(), c.nSignal);
            for (int i = 0; i < 300 && !bReturned; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!bReturned)
                ::close(std::exchange(never[1], -1));
        });
        framework::FileForReading file(game.string());
        std::vector<BYTE> bytes;
        const int nError = file.ReadStart(64, bytes);
        bReturned = true;
        sender.join();
        framework::GetFileCalls() = framework::FileCalls::Real();
        EXPECT_EQ(nError, EINTR) << c.what;
        EXPECT_TRUE(framework::IsStopRequested()) << c.what;
        EXPECT_TRUE(QTest::qWaitFor([&] { return nStops > 0; }, 1000)) << c.what;
        ::close(never[0]);
        if (never[1] >= 0)
            ::close(never[1]);
        framework::StopRequestForTests::Forget();
    }
    fs::remove(game);
}

// How a child process ended: its exit code or -1, and what it wrote on the pipe it is given.
struct ChildEnd {
    int nExitCode;
    std::string told;
};

ChildEnd InChildToldOn(const std::function<void(int fdTell)>& work) {
    int tell[2];
    if (::pipe(tell) != 0)
        return {-1, "no pipe"};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(10); // a child that never ends fails the test instead of the whole run
        ::close(tell[0]);
        work(tell[1]);
        ::_exit(0);
    }
    ::close(tell[1]);
    ChildEnd end{-1, {}};
    char buffer[256];
    for (ssize_t n; (n = ::read(tell[0], buffer, sizeof buffer)) > 0;)
        end.told.append(buffer, static_cast<std::size_t>(n));
    ::close(tell[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status))
        end.nExitCode = WEXITSTATUS(status);
    return end;
}

void Tell(int fd, const char* what) {
    [[maybe_unused]] ssize_t n = ::write(fd, what, std::strlen(what));
}

// The toolkit's own file reads start again after a signal: a stop then never reaches the
// loop, and the watchdog must end the program by itself with the exit code its forced end
// gives. A stop the loop takes is the loop's alone.
TEST_F(StopSignalsTest, AStopTheLoopCannotTakeEndsTheProgramAllTheSame) {
    struct Case {
        const char* what;
        bool bLoopKeptFromIt;
        ChildEnd expected;
    };
    const Case cases[] = {
        {"the loop kept from the stop by a read that starts again", true, {7, "forced end;"}},
        {"the loop free to take the stop", false, {0, "loop;done;"}},
    };
    for (const Case& c : cases) {
        const ChildEnd end = InChildToldOn([&](int fdTell) {
            {
                bool bTaken = false;
                framework::StopSignals stopSignals(
                    [&] {
                        Tell(fdTell, "loop;");
                        bTaken = true;
                    },
                    [&] {
                        Tell(fdTell, "forced end;");
                        return 7;
                    });
                // The stop comes once the watchdog waits for it, however long that is.
                if (!QTest::qWaitFor(AnotherThreadPollsForEver, 5000)) {
                    Tell(fdTell, "the watchdog does not wait for a stop;");
                    return;
                }
                std::thread([] { ::kill(::getpid(), SIGTERM); }).detach();
                if (c.bLoopKeptFromIt) {
                    // A pipe nobody writes to, read as the toolkit reads: again after EINTR.
                    int never[2];
                    if (::pipe(never) != 0)
                        return;
                    char byte;
                    while (::read(never[0], &byte, 1) < 0 && errno == EINTR) {
                    }
                    Tell(fdTell, "the read returned;");
                    return;
                }
                if (!QTest::qWaitFor([&] { return bTaken; }, 5000))
                    Tell(fdTell, "the loop never took it;");
            }
            Tell(fdTell, "done;");
        });
        EXPECT_EQ(end.nExitCode, c.expected.nExitCode) << c.what;
        EXPECT_EQ(end.told, c.expected.told) << c.what;
    }
}

// Once told to stop, the program must not start the loop of a box or dialog, which would
// keep it alive, nor show one that its caller could lose with the window: each asked for
// answers at once as if it had been closed without a choice.
TEST_F(StopSignalsTest, AfterAStopABoxOrDialogAnswersAtOnceAsIfClosed) {
    int nShown = 0; // a box that did show is closed, so that the test goes on
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++nShown;
            modal->done(QDialog::Rejected);
        }
    });
    closer.start(10);
    framework::RequestStop();
    framework::QtPlatform& platform = TestPlatform();
    struct Case {
        UINT nType;
        int nAnswer;
    };
    for (const auto [nType, nAnswer] : {Case{MB_OK, IDOK}, Case{MB_OKCANCEL, IDCANCEL},
                                        Case{MB_YESNO, IDNO}, Case{MB_YESNOCANCEL, IDCANCEL}})
        EXPECT_EQ(platform.MessageBox(nullptr, "text", "caption", nType | MB_ICONQUESTION), nAnswer)
            << "box type " << nType;
    std::array<COLORREF, 16> customColors{};
    EXPECT_EQ(platform.ChooseColor(nullptr, RGB(1, 2, 3), customColors), std::nullopt);
    EXPECT_EQ(platform.ChooseFile(nullptr, framework::FileDialogRequest{}), std::nullopt);
    CDialog dialog(1);
    DialogResource about{};
    about.cx = 100;
    about.cy = 50;
    about.lpszCaption = "About";
    about.pointSize = 8;
    EXPECT_EQ(platform.RunDialog(dialog, about, nullptr), IDCANCEL);
    EXPECT_EQ(nShown, 0);
}

} // namespace
