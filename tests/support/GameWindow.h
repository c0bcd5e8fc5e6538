#pragma once
#include "app/CBloqApp.h"
#include "board/CBloqDoc.h"
#include "view/CBloqView.h"
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <QWindow>
#include <array>

class CFrameWnd;

// The real program started offscreen, as the game starts, with a fresh random source, a
// view client area of the asked size, and its timers on the test clock, at its start.
class GameWindow {
public:
    explicit GameWindow(int nClientWidth = 400, int nClientHeight = 400);
    ~GameWindow();

    CFrameWnd* Frame() const;
    CBloqView* View() const;
    CBloqDoc* Doc() const;
    QWidget* FrameWidget() const;
    QWidget* ViewWidget() const;

    void SetClientSize(int nWidth, int nHeight);
    // Paints whatever is pending, then returns the view's pixels.
    QImage Surface() const;
    void SetNumbers(const std::array<int, 16>& numbers);
    std::array<int, 16> Numbers() const;
    void Press(QPoint point) const;
    void DoubleClick(QPoint point) const;
    // Presses in quick succession at one place, as a player clicks fast: the window system
    // takes the second of each pair as a double-click.
    void QuickClicks(QPoint point, int nClicks) const;
    // A key pressed and let go on the main window, as the windowing system delivers it: to
    // whichever widget of the window has the keyboard.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;

    CBloqApp m_app;
};

// A click of the left button on `window` at the screen point `global`, at the windowing
// system's time nTimestamp (ms), as the windowing system delivers it; handled on return.
void ClickOnWindow(QWindow& window, QPointF global, int nTimestamp);

// The centre of board index nIndex's cell in a client area of the given size.
QPoint CentreOf(int nIndex, int nClientWidth = 400, int nClientHeight = 400);
