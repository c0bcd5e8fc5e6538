/*
 * Runs the application object inside a test, brings its window to a known size and state, and then
 * drives it with clicks and keys. The constructor resets the random source and the shared test
 * platform before InitInstance, since both outlive a single window, and clears the log last, so
 * that a test's records start after the start-up. The accessors lead from main window to view to
 * document; the methods that click, paint or touch numbers use them unchecked and need all three.
 */
#include "tests/support/GameWindow.h"
#include "board/BloqRandom.h"
#include "framework/docview/CFrameWnd.h"
#include "tests/support/ActiveView.h"
#include "tests/support/QtWindowAccess.h"
#include "tests/support/RecordingPlatform.h"
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

GameWindow::GameWindow(int nClientWidth, int nClientHeight) {
    GetBloqRandom() = CBloqRandom();
    TestPlatform().Clear();
    TestPlatform().ForgetQuit();
    TestPlatform().m_stateProbe = nullptr;
    TestPlatform().m_clock.Reset();
    TestPlatform().m_bRealTimers = false;
    m_app.SetProgramFile("/usr/games/morlisk", {});
    EXPECT_TRUE(m_app.InitInstance());
    // EXPECT_TRUE does not stop the constructor, and the steps below would use a null window.
    if (Frame() == nullptr)
        return;
    QWidget* frame = FrameWidget();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(frame));
    // Active first, as under a player's pointer: activation repaints the whole window once.
    frame->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
    SetClientSize(nClientWidth, nClientHeight);
    // Paints what the resize left pending, so that its traces are in the log before Clear empties
    // it.
    Surface();
    TestPlatform().Clear();
}

GameWindow::~GameWindow() {
    // Closing may still log events, and a test's probe could then look into a window that is being
    // taken down.
    TestPlatform().m_stateProbe = nullptr;
    if (m_app.m_pMainWnd != nullptr)
        m_app.m_pMainWnd->SendMessage(WM_CLOSE);
    // Carries out deletions put off with deleteLater now, while m_app still exists: members are
    // destroyed only after this body.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

CFrameWnd* GameWindow::Frame() const {
    return static_cast<CFrameWnd*>(m_app.m_pMainWnd);
}

CBloqView* GameWindow::View() const {
    return Frame() ? static_cast<CBloqView*>(ActiveViewOf(*Frame())) : nullptr;
}

CBloqDoc* GameWindow::Doc() const {
    return View() ? View()->GetDocument() : nullptr;
}

QWidget* GameWindow::FrameWidget() const {
    return WidgetOf(*Frame());
}

QWidget* GameWindow::ViewWidget() const {
    return WidgetOf(*View());
}

void GameWindow::SetClientSize(int nWidth, int nHeight) {
    QWidget* frame = FrameWidget();
    QWidget* client = ViewWidget();
    // The frame grows or shrinks by what the client area is off. With a frame of 420x460 around a
    // client of 400x410 and 400x400 asked, the frame becomes 420x450. The layout may settle only
    // after events, hence the repeats, at most 20.
    for (int nTry = 0; nTry < 20 && client->size() != QSize(nWidth, nHeight); ++nTry) {
        frame->resize(frame->size() + QSize(nWidth, nHeight) - client->size());
        QApplication::processEvents();
    }
    ASSERT_EQ(client->size(), QSize(nWidth, nHeight));
}

QImage GameWindow::Surface() const {
    ViewWidget()->repaint();
    return SurfaceImageOf(*View());
}

// Writes straight into the document's squares, without a move and without checking the numbers, so
// the views must be told and painted here.
void GameWindow::SetNumbers(const std::array<int, 16>& numbers) {
    for (std::size_t i = 0; i < 16; ++i)
        Doc()->m_pSquares[i]->m_nNumber = numbers[i];
    Doc()->UpdateAllViews(nullptr);
    Surface();
}

std::array<int, 16> GameWindow::Numbers() const {
    std::array<int, 16> numbers{};
    for (std::size_t i = 0; i < 16; ++i)
        numbers[i] = Doc()->m_pSquares[i]->m_nNumber;
    return numbers;
}

// Through the window, as the windowing system delivers presses, so that Qt's own
// double-click detection sees them.
void GameWindow::Press(QPoint point) const {
    QTest::mouseClick(FrameWidget()->windowHandle(), Qt::LeftButton, {},
                      ViewWidget()->mapTo(FrameWidget(), point));
}

void GameWindow::DoubleClick(QPoint point) const {
    QTest::mouseDClick(FrameWidget()->windowHandle(), Qt::LeftButton, {},
                       ViewWidget()->mapTo(FrameWidget(), point));
}

void GameWindow::QuickClicks(QPoint point, int nClicks) const {
    constexpr int CLICK_GAP_MS = 60; // well inside any double-click interval
    QWindow* window = FrameWidget()->windowHandle();
    const QPointF global = window->mapToGlobal(ViewWidget()->mapTo(FrameWidget(), point));
    // After QTest's own last event, and far enough from it not to make a double-click with it.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    for (int i = 0; i < nClicks; ++i) {
        QTest::lastMouseTimestamp += CLICK_GAP_MS;
        ClickOnWindow(*window, global, QTest::lastMouseTimestamp);
    }
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

void ClickOnWindow(QWindow& window, QPointF global, int nTimestamp) {
    const QPointF local = window.mapFromGlobal(global);
    qt_handleMouseEvent(&window, local, global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, {}, nTimestamp);
    // The held buttons are those after the event: left on the press, none on the release.
    qt_handleMouseEvent(&window, local, global, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, {}, nTimestamp + 1);
    QApplication::processEvents();
}

void GameWindow::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    QTest::keyClick(FrameWidget()->windowHandle(), key, modifiers);
    QApplication::processEvents();
}

// Index 6 at 400x400 is column 2, row 1, with cells of 100, so (250, 150). The division rounds
// down: at a width of 403 the last 3 pixels belong to no cell.
QPoint CentreOf(int nIndex, int nClientWidth, int nClientHeight) {
    int w = nClientWidth / 4, h = nClientHeight / 4;
    return QPoint((nIndex % 4) * w + w / 2, (nIndex / 4) * h + h / 2);
}
