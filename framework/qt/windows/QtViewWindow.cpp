/*
 * Builds a view from two nested widgets, a QFrame that draws the border and a ViewWidget inside it
 * that paints and takes input. Showing and hiding act on the outer one, while size, painting,
 * timers and accessibility reports go to the inner one. Those calls check the client first, since
 * Qt may delete it along with its parent.
 */
#include "framework/qt/windows/QtViewWindow.h"
#include "framework/commands/StandardIds.h"
#include <QMainWindow>
#include <QVBoxLayout>

namespace framework {

QtViewWindow::QtViewWindow(CWnd& owner, QtWindow& parent, const CREATESTRUCT& cs) {
    QWidget* parentWidget = parent.Widget();
    m_edge = new QFrame(parentWidget);
    // A two-pixel sunken edge, the one border around the board.
    m_edge->setFrameStyle((cs.dwExStyle & WS_EX_CLIENTEDGE) ? (QFrame::WinPanel | QFrame::Sunken)
                                                            : QFrame::NoFrame);
    auto* layout = new QVBoxLayout(m_edge);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_client = new ViewWidget(owner, m_edge);
    layout->addWidget(m_client);
    // Under a main window the edge fills the central area and is resized with it; under another
    // parent it stays a plain child.
    if (auto* mainWindow = qobject_cast<QMainWindow*>(parentWidget))
        mainWindow->setCentralWidget(m_edge);
    // A child that was never hidden explicitly would appear together with its parent.
    if (!(cs.style & WS_VISIBLE))
        m_edge->hide();
}

QtViewWindow::~QtViewWindow() {
    // Deletion waits for the event loop, so the client must let go of its owner now; an event
    // arriving in between then finds none.
    if (m_client)
        m_client->Detach();
    if (m_edge) {
        m_edge->hide();
        m_edge->deleteLater(); // the client may be in the middle of one of its own events
    }
}

CRect QtViewWindow::GetClientRect() const {
    return m_client ? CRect(0, 0, m_client->width(), m_client->height()) : CRect();
}

void QtViewWindow::Show(int nCmdShow) {
    m_edge->setVisible(nCmdShow != SW_HIDE);
}

bool QtViewWindow::IsVisible() const {
    // Qt counts a widget as visible only if its ancestors are too, so a hidden edge or frame gives
    // false here.
    return m_client && m_client->isVisible();
}

void QtViewWindow::Invalidate(bool bErase) {
    if (m_client)
        m_client->Invalidate(bErase);
}

void QtViewWindow::SetTimer(UINT_PTR nIDEvent, UINT nElapse) {
    if (m_client)
        m_client->StartTimer(nIDEvent, nElapse);
}

bool QtViewWindow::KillTimer(UINT_PTR nIDEvent) {
    return m_client && m_client->StopTimer(nIDEvent);
}

DrawingSurface* QtViewWindow::GetSurface() {
    return m_client ? &m_client->Surface() : nullptr;
}

void QtViewWindow::AccessiblePartChanged(int nPart) {
    if (m_client)
        m_client->ReportAccessiblePartChanged(nPart);
}

void QtViewWindow::AccessibleContentChanged() {
    if (m_client)
        m_client->ReportAccessibleContentChanged();
}

} // namespace framework
