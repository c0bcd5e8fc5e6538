#include "framework/qt/windows/QtFrameWindow.h"
#include "framework/commands/CCmdUI.h"
#include "framework/commands/StandardIds.h"
#include "framework/docview/CFrameWnd.h"
#include "framework/qt/start/Translations.h"
#include "framework/qt/windows/IconLoader.h"
#include "framework/qt/windows/ShortcutKeys.h"
#include "framework/resources/AcceleratorResource.h"
#include "framework/resources/MenuResource.h"
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStyle>

namespace framework {
namespace {

// F10 puts the keyboard on the menu bar, as the desktops do: File is highlighted, Down or
// Enter drops it, Escape leaves. Qt does that when Alt is tapped alone, so F10 taps it. (Qt
// reports a modifier key's own event with that modifier turned round: the press is made
// without Alt to read as Alt held, the release with it to read as Alt let go.) A style that
// has no keyboard mode for its menu bar drops File at once instead.
void PutKeyboardOnMenuBar(QMainWindow& window) {
    QMenuBar* menuBar = window.menuBar();
    if (!menuBar->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, menuBar)) {
        if (!menuBar->actions().isEmpty())
            menuBar->setActiveAction(menuBar->actions().front());
        return;
    }
    QKeyEvent altHeld(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &altHeld);
    QKeyEvent altLetGo(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(&window, &altLetGo);
}

} // namespace

QtFrameWindow::QtFrameWindow(CWnd& owner, const CREATESTRUCT& cs)
    : m_widget(new FrameWidget(owner)) {
    m_widget->setWindowTitle(QString::fromStdString(cs.lpszName));
    if (cs.cx != CW_USEDEFAULT && cs.cy != CW_USEDEFAULT)
        m_widget->resize(cs.cx, cs.cy);
    if (cs.x != CW_USEDEFAULT && cs.y != CW_USEDEFAULT)
        m_widget->move(cs.x, cs.y);
    m_widget->setWindowIcon(WindowIcon(cs.nIDIcon));
    AddSystemKeys();
}

// What the window's system menu gives on the desktop the program was made for: Alt+F4
// closes, F1 asks for help. A window manager that takes Alt+F4 itself closes it the same way.
// And what every Linux desktop gives: F10 for the menu bar, which is no command of its own.
void QtFrameWindow::AddSystemKeys() {
    FrameWidget* widget = m_widget;
    auto* close = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), widget);
    QObject::connect(close, &QShortcut::activated, widget, [widget] {
        if (CWnd* pOwner = widget->Owner())
            pOwner->DispatchMessage(WM_CLOSE, {});
    });
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), widget);
    QObject::connect(help, &QShortcut::activated, widget, [widget] {
        if (CWnd* pOwner = widget->Owner())
            pOwner->OnCommand(ID_HELP);
    });
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), widget);
    QObject::connect(menuKey, &QShortcut::activated, widget,
                     [widget] { PutKeyboardOnMenuBar(*widget); });
}

namespace {

// An item's text up to a tab is its name; the shortcut's text after the tab becomes the
// item's shortcut, which Qt draws at the right edge as it draws a tab's text, and which a
// screen reader reads as the item's key binding, not as part of its name. The key itself is
// the accelerator table's: the item's shortcut never fires, as no menu takes the keyboard
// focus, and so never competes with it.
QAction* AddMenuItem(QMenu& dropDown, const QString& text) {
    const qsizetype nTab = text.indexOf(QLatin1Char('\t'));
    QAction* action = dropDown.addAction(text.left(nTab));
    if (nTab != -1) {
        action->setShortcut(QKeySequence(text.mid(nTab + 1), QKeySequence::PortableText));
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    return action;
}

} // namespace

void QtFrameWindow::SetMenu(const MenuResource& menu) {
    FrameWidget* widget = m_widget;
    for (const PopupMenuResource& popup : menu.popups) {
        QMenu* dropDown = widget->menuBar()->addMenu(Translated(popup.lpszText));
        for (const MenuItemResource& item : popup.items) {
            if (item.lpszText == nullptr) {
                dropDown->addSeparator();
                continue;
            }
            QAction* action = AddMenuItem(*dropDown, Translated(item.lpszText));
            const UINT nID = item.nID;
            QObject::connect(action, &QAction::triggered, widget, [widget, nID] {
                if (CWnd* pOwner = widget->Owner())
                    pOwner->OnCommand(nID);
            });
            action->setData(nID);
        }
        // Each time it opens, every item asks the command route whether it is available.
        QObject::connect(dropDown, &QMenu::aboutToShow, widget, [widget, dropDown] {
            auto* pFrame = dynamic_cast<CFrameWnd*>(widget->Owner());
            if (pFrame == nullptr)
                return;
            for (QAction* action : dropDown->actions()) {
                if (action->isSeparator())
                    continue;
                CCmdUI state(action->data().toUInt());
                pFrame->GetCommandState(state);
                action->setEnabled(state.m_bEnabled != FALSE);
            }
        });
    }
}

void QtFrameWindow::SetAccelerators(const AcceleratorResource& accelerators) {
    FrameWidget* widget = m_widget;
    for (const ACCEL& accel : accelerators.entries) {
        // Only while this window is the active one: a modal box or dialog takes them away.
        auto* shortcut = new QShortcut(KeySequenceOf(accel), widget);
        shortcut->setContext(Qt::WindowShortcut);
        const UINT nID = accel.cmd;
        QObject::connect(shortcut, &QShortcut::activated, widget, [widget, nID] {
            if (CWnd* pOwner = widget->Owner())
                pOwner->OnCommand(nID);
        });
    }
}

QtFrameWindow::~QtFrameWindow() {
    if (m_widget) {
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
    m_widget->update();
}

} // namespace framework
