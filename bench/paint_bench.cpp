// What painting the board costs on a 1920x1080 and a 3840x2160 client area, side by side with
// one plain fill of the same area through the same device context and with the same picture
// drawn the plain way (a QWidget whose paint event draws with QPainter, its labels from pictures
// it keeps): the whole paint event as the window system asks for it, the view's drawing alone
// and a move. On an X server (QT_QPA_PLATFORM=xcb) it also takes the whole repaint on screen,
// from the request until a round trip after the flush has come back, beside the plain widget's,
// beside a repaint that only fills (the least a whole repaint can write) and beside an expose's
// re-blit of the same pixels. Google Benchmark gives each one's time at 1920x1080; the ratios
// are taken from interleaved rounds, so that a busy machine slows them all alike. --no-rounds
// leaves the rounds out, for counting one kind's instructions under callgrind.
#include "app/CBloqApp.h"
#include "board/CBloqDoc.h"
#include "framework/docview/CFrameWnd.h"
#include "framework/drawing/CClientDC.h"
#include "framework/drawing/CDC.h"
#include "framework/drawing/CPaintDC.h"
#include "framework/qt/painting/FontResolver.h"
#include "framework/qt/start/QtPlatform.h"
#include "tests/support/QtWindowAccess.h"
#include "view/BoardGeometry.h"
#include "view/CBloqView.h"
#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QFrame>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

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

QRect ToQRect(const CRect& rect) {
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

// Waits until the window is on the screen, or the platform has none.
void WaitUntilExposed(QWidget& widget) {
    QElapsedTimer timer;
    timer.start();
    while (!widget.windowHandle()->isExposed() && timer.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// One request that the X server answers: every request sent before it has been carried out
// when the answer comes. Nothing on other platforms.
void RoundTrip() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return;
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// The board's picture drawn the plain way, as a Qt example would: a widget whose paint event
// erases, then draws each square's face and raised edge with QPainter, and its label from a
// picture of the text drawn once on the face's colour, cropped to its ink, and kept.
class PlainBoard : public QWidget {
public:
    PlainBoard(const CBloqDoc& doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Whether a paint event only fills: the least any repaint of the whole board can do.
    void SetFillOnly(bool bFillOnly) { m_bFillOnly = bFillOnly; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPalette& colours = palette();
        painter.fillRect(rect(), colours.color(QPalette::Base));
        if (m_bFillOnly)
            return;
        const CRect client(0, 0, width(), height());
        for (int i = 0; i < 16; ++i) {
            const CBloqArray& square = *m_doc.m_pSquares[i];
            const QRect face = ToQRect(GetSquareRect(i, client));
            const QColor colour(GetRValue(square.m_crColor), GetGValue(square.m_crColor),
                                GetBValue(square.m_crColor));
            painter.fillRect(face, colour);
            DrawRaisedEdge(painter, face, colours);
            if (square.m_nNumber == CBloqDoc::HOLE)
                continue;
            const Picture& label = LabelPicture(square.GetLabel(), face.size(), colour);
            painter.drawPixmap(QPointF(face.topLeft()) + label.at, label.pixmap);
        }
    }

private:
    struct Picture {
        QPixmap pixmap; // in the screen's own format
        QPointF at;
    };

    static void DrawRaisedEdge(QPainter& painter, QRect r, const QPalette& colours) {
        const QColor rings[2][2] = {
            {colours.color(QPalette::Midlight), colours.color(QPalette::Shadow)},
            {colours.color(QPalette::Light), colours.color(QPalette::Dark)}};
        for (const auto& ring : rings) {
            painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), ring[0]);
            painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), ring[0]);
            painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), ring[1]);
            painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), ring[1]);
            r.adjust(1, 1, -1, -1);
        }
    }

    const Picture& LabelPicture(const std::string& text, QSize size, const QColor& on) {
        const auto key = std::make_tuple(text, size.width(), size.height(), on.rgb());
        if (auto it = m_pictures.find(key); it != m_pictures.end())
            return it->second;
        const qreal dpr = devicePixelRatioF();
        QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(on);
        {
            LOGFONT font;
            font.lfHeight = (2 * (height() / 4)) / 3;
            font.lfWeight = FW_BOLD;
            QPainter painter(&image);
            painter.setFont(framework::ResolveFont(font));
            painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter | Qt::TextSingleLine,
                             QString::fromStdString(text));
        }
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != on.rgb())
                    ink |= QRect(x, y, 1, 1);
        QPixmap cropped = QPixmap::fromImage(image.copy(ink));
        cropped.setDevicePixelRatio(dpr);
        return m_pictures.emplace(key, Picture{cropped, QPointF(ink.topLeft()) / dpr})
            .first->second;
    }

    const CBloqDoc& m_doc;
    bool m_bFillOnly = false;
    std::map<std::tuple<std::string, int, int, QRgb>, Picture> m_pictures;
};

// The plain board in a window like the game's: a menu bar over a sunken frame, shown beside the
// game's window, not over it (the X server copies nothing to a window hidden under another).
class PlainWindow {
public:
    PlainWindow(const CBloqDoc& doc, QSize clientSize, const QWidget& beside) {
        for (const char* title : {"&File", "&View", "&Help"})
            m_window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("-"));
        auto* edge = new QFrame;
        edge->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        auto* layout = new QVBoxLayout(edge);
        layout->setContentsMargins(0, 0, 0, 0);
        m_board = new PlainBoard(doc, edge);
        layout->addWidget(m_board);
        m_window.setCentralWidget(edge);
        m_window.move(beside.frameGeometry().topRight() + QPoint(1, 0));
        m_window.show();
        QElapsedTimer timer;
        timer.start();
        while (m_board->size() != clientSize && timer.elapsed() < 10'000) {
            m_window.resize(m_window.size() + clientSize - m_board->size());
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        WaitUntilExposed(m_window);
    }

    PlainBoard& Board() const { return *m_board; }

private:
    QMainWindow m_window;
    PlainBoard* m_board = nullptr; // owned by the window
};

// The game's own window, shown offscreen, its view's client area of the given size.
class Board {
public:
    explicit Board(QSize clientSize) : m_clientSize(clientSize) {
        m_app.SetProgramFile("morlisk", {});
        if (!m_app.InitInstance())
            throw std::runtime_error("the game did not start");
        auto* frame = dynamic_cast<CFrameWnd*>(m_app.m_pMainWnd);
        m_doc = frame ? dynamic_cast<CBloqDoc*>(frame->GetActiveDocument()) : nullptr;
        if (m_doc != nullptr && m_doc->GetViews().size() == 1)
            m_view = dynamic_cast<CBloqView*>(m_doc->GetViews().front());
        if (m_view == nullptr)
            throw std::runtime_error("no board view");
        FitClientArea();
        m_view->GetClientRect(&m_rect);

        // A move slides a neighbour of the hole into it; the next one slides it back.
        m_hole = m_doc->GetEmptyBloq();
        while (!m_doc->CanMove(m_tile)) // the hole always has a neighbour
            ++m_tile;
        m_plain.emplace(*m_doc, clientSize, *m_client->window());
        if (m_plain->Board().size() != clientSize)
            throw std::runtime_error("the plain board cannot be made that size");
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
    static bool OnScreen() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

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

    // The same picture's paint event, drawn the plain way.
    void PlainPaintEvent() { m_plain->Board().repaint(); }

    // On screen: the whole repaint, until the X server has carried out the flush.
    void RepaintOnScreen() {
        PaintEvent();
        RoundTrip();
    }
    void PlainRepaintOnScreen() {
        PlainPaintEvent();
        RoundTrip();
    }
    // The floor of a whole repaint on screen: every pixel written once, by one fill.
    void FillOnScreen() {
        m_plain->Board().SetFillOnly(true);
        PlainRepaintOnScreen();
        m_plain->Board().SetFillOnly(false);
    }
    // What an expose costs where the store holds the picture: the client area's pixels flushed
    // to the screen again, nothing drawn.
    void ExposeReblit() {
        QWidget* top = m_client->window();
        top->backingStore()->flush(QRegion(QRect(m_client->mapTo(top, QPoint(0, 0)), m_clientSize)),
                                   top->windowHandle());
        RoundTrip();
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
    std::optional<PlainWindow> m_plain;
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
    bool bOnScreen; // only on an X server
};
enum : std::size_t {
    PAINT_EVENT,
    PLAIN_PAINT_EVENT,
    ON_DRAW,
    SOLID_FILL,
    MOVE,
    ON_SCREEN,
    PLAIN_ON_SCREEN,
    FILL_ON_SCREEN,
    EXPOSE,
    KINDS
};
constexpr std::array<Paint, KINDS> PAINTS{{
    {"paint event", "PaintEvent", &Board::PaintEvent, false},
    {"plain paint", "PlainPaintEvent", &Board::PlainPaintEvent, false},
    {"OnDraw alone", "OnDraw", &Board::OnDraw, false},
    {"solid fill", "SolidFill", &Board::SolidFill, false},
    {"move", "Move", &Board::Move, false},
    {"on screen", "RepaintOnScreen", &Board::RepaintOnScreen, true},
    {"plain, screen", "PlainRepaintOnScreen", &Board::PlainRepaintOnScreen, true},
    {"fill, screen", "FillOnScreen", &Board::FillOnScreen, true},
    {"expose blit", "ExposeReblit", &Board::ExposeReblit, true},
}};

// A ratio of two kinds' times in each round, and its target if it has one.
struct Ratio {
    const char* name;
    std::size_t nOver;
    std::size_t nUnder;
    double target; // 0: none
};
constexpr std::array RATIOS{
    Ratio{"paint/fill", PAINT_EVENT, SOLID_FILL, 0},
    Ratio{"plain/fill", PLAIN_PAINT_EVENT, SOLID_FILL, 0},
    Ratio{"paint/plain", PAINT_EVENT, PLAIN_PAINT_EVENT, 0},
    Ratio{"OnDraw/fill", ON_DRAW, SOLID_FILL, 0},
    Ratio{"move/paint", MOVE, PAINT_EVENT, 0.25},
    Ratio{"screen/plain", ON_SCREEN, PLAIN_ON_SCREEN, 1.1},
    Ratio{"screen/expose", ON_SCREEN, EXPOSE, 1.5},
    Ratio{"plain/expose", PLAIN_ON_SCREEN, EXPOSE, 0},
    Ratio{"fill/expose", FILL_ON_SCREEN, EXPOSE, 0},
    Ratio{"screen/fill", ON_SCREEN, FILL_ON_SCREEN, 0},
};

bool Measured(std::size_t nKind) {
    return !PAINTS[nKind].bOnScreen || Board::OnScreen();
}

void ReportSideBySide(Board& board) {
    struct Timed {
        int nCalls = 0;
        std::vector<double> nanos;
    };
    std::array<Timed, KINDS> timed;
    for (std::size_t i = 0; i < KINDS; ++i)
        if (Measured(i))
            timed[i].nCalls = CallsPerBatch([&] { (board.*PAINTS[i].paint)(); });

    std::array<std::vector<double>, RATIOS.size()> ratios;
    for (int round = 0; round < ROUNDS; ++round) {
        std::array<double, KINDS> nanos{};
        for (std::size_t k = 0; k < KINDS; ++k) {
            // A different one goes first each round, so none always follows the same one.
            const std::size_t i = (k + static_cast<std::size_t>(round)) % KINDS;
            if (!Measured(i))
                continue;
            nanos[i] = NanosPerCall([&] { (board.*PAINTS[i].paint)(); }, timed[i].nCalls);
            timed[i].nanos.push_back(nanos[i]);
            QCoreApplication::processEvents(); // the screen catches up, untimed
        }
        for (std::size_t r = 0; r < RATIOS.size(); ++r)
            if (Measured(RATIOS[r].nOver) && Measured(RATIOS[r].nUnder))
                ratios[r].push_back(nanos[RATIOS[r].nOver] / nanos[RATIOS[r].nUnder]);
    }

    const QSize size = board.ClientSize();
    std::printf("\n%dx%d side by side: %d interleaved rounds, medians\n", size.width(),
                size.height(), ROUNDS);
    for (std::size_t i = 0; i < KINDS; ++i)
        if (Measured(i))
            std::printf("  %-13s %10.1f us per call (%d calls a round)\n", PAINTS[i].name,
                        Median(timed[i].nanos) / 1000.0, timed[i].nCalls);
    for (std::size_t r = 0; r < RATIOS.size(); ++r) {
        if (ratios[r].empty())
            continue;
        const double ratio = Median(ratios[r]);
        std::printf("  %-13s %10.2f", RATIOS[r].name, ratio);
        if (RATIOS[r].target > 0)
            std::printf("   target <= %.2f: %s", RATIOS[r].target,
                        ratio <= RATIOS[r].target ? "met" : "NOT met");
        std::printf("\n");
    }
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
                if (!paint.bOnScreen || Board::OnScreen())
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
