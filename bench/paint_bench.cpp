// What painting the board costs on a 1920x1080 and a 3840x2160 client area, against one plain
// fill of the same area through the same device context: the whole paint event as the window
// system asks for it, through to Qt's backing store, and the view's drawing alone. Google
// Benchmark gives each one's time at 1920x1080; the ratios are taken from interleaved rounds,
// so that a busy machine slows them all alike. --no-rounds leaves the rounds out, for
// counting one kind's instructions under callgrind.
#include "app/CBloqApp.h"
#include "board/CBloqDoc.h"
#include "framework/CClientDC.h"
#include "framework/CFrameWnd.h"
#include "framework/CPaintDC.h"
#include "framework/qt/QtPlatform.h"
#include "tests/support/QtWindowAccess.h"
#include "view/CBloqView.h"
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::array CLIENT_SIZES{QSize(1920, 1080), QSize(3840, 2160)};
constexpr int ROUNDS = 41;
constexpr auto BATCH_TIME = std::chrono::milliseconds(10);

// Makes the platform the framework's for as long as this lives.
class PlatformInUse {
public:
    explicit PlatformInUse(framework::Platform& platform) { framework::SetPlatform(&platform); }
    ~PlatformInUse() { framework::SetPlatform(nullptr); }
    PlatformInUse(const PlatformInUse&) = delete;
    PlatformInUse& operator=(const PlatformInUse&) = delete;
};

// The game's own window, shown offscreen, its view's client area of the given size.
class Board {
public:
    explicit Board(QSize clientSize) : m_clientSize(clientSize) {
        m_app.SetProgramFile("morlisk", {});
        if (!m_app.InitInstance())
            throw std::runtime_error("the game did not start");
        auto* frame = dynamic_cast<CFrameWnd*>(m_app.m_pMainWnd);
        m_view = frame ? dynamic_cast<CBloqView*>(frame->GetActiveView()) : nullptr;
        m_doc = m_view ? m_view->GetDocument() : nullptr;
        if (m_doc == nullptr)
            throw std::runtime_error("no board view");
        FitClientArea();
        m_view->GetClientRect(&m_rect);

        // A move slides a neighbour of the hole into it; the next one slides it back.
        m_hole = m_doc->GetEmptyBloq();
        while (!m_doc->CanMove(m_tile)) // the hole always has a neighbour
            ++m_tile;
    }

    ~Board() {
        if (m_app.m_pMainWnd != nullptr)
            m_app.m_pMainWnd->DestroyWindow();
        if (m_app.m_pDocManager)
            m_app.m_pDocManager->CloseAllDocuments(TRUE);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    QSize ClientSize() const { return m_clientSize; }

    // Everything a paint event of the whole invalid view does before the pixels reach the
    // screen: the erase, the view's drawing and whatever takes them to the window's backing
    // store.
    void PaintEvent() {
        m_view->Invalidate(TRUE);
        m_client->repaint();
    }

    // The view's drawing alone, what a paint message runs once the view is invalid.
    void OnDraw() {
        CPaintDC dc(m_view);
        m_view->OnDraw(&dc);
    }

    void SolidFill() {
        CClientDC dc(m_view);
        dc.FillSolidRect(&m_rect, RGB(235, 235, 235));
    }

    // What a press on a tile next to the hole paints: the two squares that changed.
    void Move() {
        CClientDC dc(m_view);
        std::swap(m_doc->m_pSquares[m_tile]->m_nNumber, m_doc->m_pSquares[m_hole]->m_nNumber);
        m_doc->m_pSquares[m_tile]->Draw(m_tile, &dc, m_rect);
        m_doc->m_pSquares[m_hole]->Draw(m_hole, &dc, m_rect);
        std::swap(m_tile, m_hole);
    }

private:
    // Grows the frame by what the client area lacks, until the view has painted at that size.
    void FitClientArea() {
        m_client = WidgetOf(*m_view);
        if (m_client == nullptr)
            throw std::runtime_error("the view is not a Qt view");
        QWidget* top = m_client->window();
        QElapsedTimer timer;
        timer.start();
        while (SurfaceImageOf(*m_view).size() != m_clientSize) {
            if (m_client->size() != m_clientSize)
                top->resize(top->size() + (m_clientSize - m_client->size()));
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (timer.elapsed() > 10'000)
                throw std::runtime_error("the view's client area cannot be made that size");
        }
    }

    QSize m_clientSize;
    QWidget* m_client = nullptr;

    framework::QtPlatform m_platform;
    PlatformInUse m_platformInUse{m_platform};
    CBloqApp m_app;
    CBloqView* m_view = nullptr;
    CBloqDoc* m_doc = nullptr;
    CRect m_rect;
    int m_hole = 0;
    int m_tile = 0;
};

using Clock = std::chrono::steady_clock;

template <typename F> double NanosPerCall(F&& paint, int nCalls) {
    const auto start = Clock::now();
    for (int i = 0; i < nCalls; ++i)
        paint();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / nCalls;
}

// Enough calls that one batch lasts about BATCH_TIME.
template <typename F> int CallsPerBatch(F&& paint) {
    int nCalls = 1;
    while (NanosPerCall(paint, nCalls) * nCalls <
               std::chrono::duration<double, std::nano>(BATCH_TIME).count() &&
           nCalls < (1 << 20))
        nCalls *= 2;
    return nCalls;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// What is timed, in the order the report gives it.
struct Paint {
    const char* name;      // in the side-by-side report
    const char* benchmark; // Google Benchmark's name
    void (Board::*paint)();
};
enum { PAINT_EVENT, ON_DRAW, SOLID_FILL, MOVE, KINDS };
constexpr std::array<Paint, KINDS> PAINTS{{{"paint event", "PaintEvent", &Board::PaintEvent},
                                           {"OnDraw alone", "OnDraw", &Board::OnDraw},
                                           {"solid fill", "SolidFill", &Board::SolidFill},
                                           {"move", "Move", &Board::Move}}};

void ReportSideBySide(Board& board) {
    struct Measured {
        const char* name;
        void (Board::*paint)();
        int nCalls = 0;
        std::vector<double> nanos;
    };
    std::array<Measured, KINDS> measured;
    for (std::size_t i = 0; i < KINDS; ++i)
        measured[i] = {PAINTS[i].name, PAINTS[i].paint, 0, {}};
    for (Measured& m : measured)
        m.nCalls = CallsPerBatch([&] { (board.*m.paint)(); });

    std::vector<double> paintOverFill, drawOverFill, moveOverPaint;
    for (int round = 0; round < ROUNDS; ++round) {
        std::array<double, KINDS> nanos{};
        for (std::size_t k = 0; k < measured.size(); ++k) {
            // A different one goes first each round, so none always follows the same one.
            std::size_t i = (k + round) % measured.size();
            Measured& m = measured[i];
            nanos[i] = NanosPerCall([&] { (board.*m.paint)(); }, m.nCalls);
            m.nanos.push_back(nanos[i]);
            QCoreApplication::processEvents(); // the screen catches up, untimed
        }
        paintOverFill.push_back(nanos[PAINT_EVENT] / nanos[SOLID_FILL]);
        drawOverFill.push_back(nanos[ON_DRAW] / nanos[SOLID_FILL]);
        moveOverPaint.push_back(nanos[MOVE] / nanos[PAINT_EVENT]);
    }

    const QSize size = board.ClientSize();
    std::printf("\n%dx%d side by side: %d interleaved rounds, medians\n", size.width(),
                size.height(), ROUNDS);
    for (const Measured& m : measured)
        std::printf("  %-13s %10.1f us per call (%d calls a round)\n", m.name,
                    Median(m.nanos) / 1000.0, m.nCalls);
    const double paint = Median(paintOverFill);
    const double move = Median(moveOverPaint);
    std::printf("  paint/fill    %10.2f   target <= 1.50: %s\n", paint,
                paint <= 1.5 ? "met" : "NOT met");
    std::printf("  OnDraw/fill   %10.2f\n", Median(drawOverFill));
    std::printf("  move/paint    %10.2f   target <= 0.25: %s\n", move,
                move <= 0.25 ? "met" : "NOT met");
    // On a shared machine the same fills run several times slower for seconds at a time;
    // the fastest round of each shows what the code costs when it has the memory to itself.
    auto fastest = [&](int nKind) {
        const std::vector<double>& nanos = measured[nKind].nanos;
        return *std::min_element(nanos.begin(), nanos.end());
    };
    std::printf("  fastest rounds: paint/fill %.2f, OnDraw/fill %.2f, move/paint %.2f\n",
                fastest(PAINT_EVENT) / fastest(SOLID_FILL), fastest(ON_DRAW) / fastest(SOLID_FILL),
                fastest(MOVE) / fastest(PAINT_EVENT));
}

// Removes the flag from the arguments, if given, so that Google Benchmark does not see it.
bool TakeFlag(int& argc, char** argv, std::string_view flag) {
    char** end =
        std::remove_if(argv + 1, argv + argc, [&](const char* arg) { return arg == flag; });
    const bool bFound = end != argv + argc;
    argc = static_cast<int>(end - argv);
    argv[argc] = nullptr;
    return bFound;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    const bool bRounds = !TakeFlag(argc, argv, "--no-rounds");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    try {
        {
            Board board(CLIENT_SIZES[0]);
            for (const Paint& paint : PAINTS)
                benchmark::RegisterBenchmark(paint.benchmark, [&](benchmark::State& state) {
                    for (auto _ : state)
                        (board.*paint.paint)();
                });
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
        }
        if (bRounds) {
            for (QSize size : CLIENT_SIZES) {
                Board board(size);
                ReportSideBySide(board);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "paint_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
