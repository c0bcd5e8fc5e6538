// What one Load Game dialog leaves behind. The game's own window runs offscreen; Load Game is
// opened through its command and dismissed with Escape, as a player does, a few hundred times.
// Heap in use (mallinfo2) and resident memory (/proc/self/statm) are read after a warm-up and
// then every hundred openings; the report is their growth per opening.
//
//   dialog_memory_bench [--openings N] [--warmup N] [--check]
//
// With --check it fails (exit code 1) when the heap grows by more than its target per opening:
// the suite runs it so.
// The configuration folder and the folder the dialog shows are temporary ones of its own, with
// a few saved games in the second, so that no run depends on what the machine holds.
#include "app/CBloqApp.h"
#include "framework/commands/StandardIds.h"
#include "framework/docview/CFrameWnd.h"
#include "framework/qt/start/QtPlatform.h"
#include "tests/support/QtWindowAccess.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr double TARGET_BYTES_PER_OPENING = 1024;
constexpr int GAMES = 12;

struct Memory {
    double heapBytes = 0; // in use by malloc, small blocks and mapped ones
    double rssBytes = 0;
};

Memory MeasureMemory() {
    Memory m;
    const struct mallinfo2 info = ::mallinfo2();
    m.heapBytes = static_cast<double>(info.uordblks + info.hblkhd);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    m.rssBytes = static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
    return m;
}

// Makes the platform the framework's for as long as this lives.
class PlatformInUse {
public:
    explicit PlatformInUse(framework::Platform& platform) { framework::SetPlatform(&platform); }
    ~PlatformInUse() { framework::SetPlatform(nullptr); }
    PlatformInUse(const PlatformInUse&) = delete;
    PlatformInUse& operator=(const PlatformInUse&) = delete;
};

// The file dialog as a player has it in front of them: shown, and its list filled with the
// folder's games (what Qt draws then is what a dialog keeps afterwards).
bool Seen(QFileDialog& dialog) {
    auto* list = dialog.findChild<QAbstractItemView*>("listView");
    return dialog.isVisible() && dialog.windowHandle() != nullptr &&
           dialog.windowHandle()->isExposed() && list != nullptr &&
           list->model()->rowCount(list->rootIndex()) == GAMES;
}

// Presses Escape in the file dialog once it has been seen, through the window system as a
// key press.
void EscapeWhenSeen(int nTriesLeft) {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !Seen(*dialog)) {
        if (nTriesLeft == 0)
            throw std::runtime_error("Load Game showed no file dialog with the games in it");
        QTimer::singleShot(1, [nTriesLeft] { EscapeWhenSeen(nTriesLeft - 1); });
        return;
    }
    QCoreApplication::processEvents(); // the paint that follows the list
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
}

// The game started as the program starts it, in a folder with a few saved games.
class Game {
public:
    Game() {
        if (!m_config.isValid() || !m_games.isValid())
            throw std::runtime_error("no temporary folder");
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        for (int i = 0; i < GAMES; ++i) {
            QFile game(m_games.filePath(QString("game%1.blq").arg(i)));
            if (!game.open(QIODevice::WriteOnly) || game.write(QByteArray(64, '\0')) != 64)
                throw std::runtime_error("cannot write a saved game");
        }
        QDir::setCurrent(m_games.path());
        m_app.SetProgramFile("morlisk", {});
        if (!m_app.InitInstance() || m_app.m_pMainWnd == nullptr)
            throw std::runtime_error("the game did not start");
        QWidget* frame = WidgetOf(*m_app.m_pMainWnd);
        if (!QTest::qWaitForWindowExposed(frame))
            throw std::runtime_error("the game's window was not shown");
    }

    ~Game() {
        if (m_app.m_pMainWnd != nullptr)
            m_app.m_pMainWnd->DestroyWindow();
        if (m_app.m_pDocManager)
            m_app.m_pDocManager->CloseAllDocuments(TRUE);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Load Game, then Escape; then the main loop's own work until it is idle again.
    void OpenAndDismissLoadGame() {
        QTimer::singleShot(0, [] { EscapeWhenSeen(5000); });
        m_app.m_pMainWnd->OnCommand(ID_FILE_OPEN);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    QTemporaryDir m_config;
    QTemporaryDir m_games;
    framework::QtPlatform m_platform;
    PlatformInUse m_platformInUse{m_platform};
    CBloqApp m_app;
};

bool HasFlag(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0)
            return true;
    return false;
}

int ArgumentAfter(int argc, char** argv, const char* flag, int nDefault) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0)
            return std::atoi(argv[i + 1]);
    return nDefault;
}

double KiB(double bytes) {
    return bytes / 1024.0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    const int nWarmup = ArgumentAfter(argc, argv, "--warmup", 50);
    const int nOpenings = ArgumentAfter(argc, argv, "--openings", 400);
    const bool bCheck = HasFlag(argc, argv, "--check");
    if (nWarmup < 0 || nOpenings < 100) {
        std::fputs("usage: dialog_memory_bench [--openings N (>= 100)] [--warmup N] [--check]\n",
                   stderr);
        return 2;
    }

    try {
        Game game;
        const Memory atStart = MeasureMemory();
        for (int i = 0; i < nWarmup; ++i)
            game.OpenAndDismissLoadGame();
        const Memory afterWarmup = MeasureMemory();
        std::printf("Load Game opened and dismissed with Escape; %d openings of warm-up\n",
                    nWarmup);
        std::printf("  %9s %14s %14s\n", "openings", "heap KiB", "RSS KiB");
        std::printf("  %9s %14.0f %14.0f\n", "start", KiB(atStart.heapBytes),
                    KiB(atStart.rssBytes));
        std::printf("  %9d %14.0f %14.0f\n", 0, KiB(afterWarmup.heapBytes),
                    KiB(afterWarmup.rssBytes));
        Memory last = afterWarmup;
        for (int i = 1; i <= nOpenings; ++i) {
            game.OpenAndDismissLoadGame();
            if (i % 100 == 0 || i == nOpenings) {
                last = MeasureMemory();
                std::printf("  %9d %14.0f %14.0f\n", i, KiB(last.heapBytes), KiB(last.rssBytes));
            }
        }
        const double heapPerOpening = (last.heapBytes - afterWarmup.heapBytes) / nOpenings;
        const double rssPerOpening = (last.rssBytes - afterWarmup.rssBytes) / nOpenings;
        std::printf("Growth per opening over the last %d: heap %.0f bytes, RSS %.0f bytes\n",
                    nOpenings, heapPerOpening, rssPerOpening);
        std::printf("  target <= %.0f bytes each: heap %s, RSS %s\n", TARGET_BYTES_PER_OPENING,
                    heapPerOpening <= TARGET_BYTES_PER_OPENING ? "met" : "NOT met",
                    rssPerOpening <= TARGET_BYTES_PER_OPENING ? "met" : "NOT met");
        // The heap alone: resident memory moves by whole pages, and with what the system does.
        if (bCheck && heapPerOpening > TARGET_BYTES_PER_OPENING)
            return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dialog_memory_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
