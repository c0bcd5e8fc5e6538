/*
 * Carries out a frame window's operations on a Qt widget that this object creates and, on
 * destruction, hands to the event loop to delete. Positions, sizes and show commands arrive as
 * Windows-style values and are mapped to Qt calls here.
 */
#include "framework/qt/QtFrameWindow.h"
#include "framework/StandardIds.h"

namespace framework {

QtFrameWindow::QtFrameWindow(CWnd& owner, const CREATESTRUCT& cs)
    : m_widget(new FrameWidget(owner)) {
    m_widget->setWindowTitle(QString::fromStdString(cs.lpszName));
    // One default value of the pair is enough to leave the whole size to Qt; the position below is
    // treated likewise.
    if (cs.cx != CW_USEDEFAULT && cs.cy != CW_USEDEFAULT)
        m_widget->resize(cs.cx, cs.cy);
    if (cs.x != CW_USEDEFAULT && cs.y != CW_USEDEFAULT)
        m_widget->move(cs.x, cs.y);
}

QtFrameWindow::~QtFrameWindow() {
    if (m_widget) {
        // The widget outlives this object until the event loop deletes it, so it is detached and
        // hidden right away.
        m_widget->Detach();
        m_widget->hide();
        m_widget->deleteLater(); // it may be in the middle of one of its own events
    }
}

CRect QtFrameWindow::GetClientRect() const {
    return m_widget ? CRect(0, 0, m_widget->width(), m_widget->height()) : CRect();
}

void QtFrameWindow::SetCaption(const std::string& caption) {
    m_widget->setWindowTitle(QString::fromStdString(caption));
}

std::string QtFrameWindow::GetCaption() const {
    return m_widget->windowTitle().toStdString();
}

void QtFrameWindow::Show(int nCmdShow) {
    switch (nCmdShow) {
    case SW_HIDE:
        m_widget->hide();
        break;
    case SW_SHOWMINIMIZED:
        m_widget->showMinimized();
        break;
    case SW_SHOWMAXIMIZED:
        m_widget->showMaximized();
        break;
    case SW_RESTORE:
        // Back from the task bar in the state it had before: maximized stays maximized.
        m_widget->setWindowState(m_widget->windowState() & ~Qt::WindowMinimized);
        m_widget->show();
        break;
    // Any other command, such as a plain show, leaves the window state as it is.
    default:
        m_widget->show();
        break;
    }
}

bool QtFrameWindow::IsMinimized() const {
    return m_widget->isMinimized();
}

bool QtFrameWindow::IsVisible() const {
    return m_widget->isVisible();
}

void QtFrameWindow::BringToTop() {
    m_widget->raise();
    m_widget->activateWindow();
}

void QtFrameWindow::Invalidate(bool) {
    // Only schedules a repaint: Qt merges several calls into one paint event. The argument is
    // ignored.
    m_widget->update();
}

} // namespace framework
