// SIGTERM and SIGHUP must reach the event loop even while the program waits inside a file
// call, such as a read from a file system that does not answer.
#include "framework/qt/StopSignals.h"
#include "framework/FileCalls.h"
#include "framework/FileForReading.h"
#include "framework/StopRequest.h"
#include <QTest>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <pthread.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

TEST(StopSignalsTest, ASignalEndsAFileCallUnderWayAndReachesTheLoop) {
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
        framework::GetFileCalls().read = [&](int, void* buffer, size_t count) {
            return ::read(never[0], buffer, count);
        };
        int nStops = 0;
        framework::StopSignals stopSignals([&] { ++nStops; });
        std::atomic<bool> bReturned{false};
        std::thread sender([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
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
    }
    fs::remove(game);
}

} // namespace
