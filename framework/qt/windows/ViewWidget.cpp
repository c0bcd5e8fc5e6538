#include "framework/qt/windows/ViewWidget.h"
#include "framework/commands/VirtualKeys.h"
#include "framework/docview/CWnd.h"
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QStyleHints>
#include <QTimer>
#include <cmath>
#include <optional>

namespace framework {
namespace {

// The virtual-key code of a key the view is given: a plain arrow, or the keypad's with Num
// Lock off. Every other key, and an arrow held with a modifier, goes on to Qt.
std::optional<UINT> VirtualKeyOf(const QKeyEvent& event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    default:
        return std::nullopt;
    }
}

// The bit of a key message's flags that says the key was down already: it is held.
constexpr UINT KEY_WAS_DOWN = 0x4000;

} // namespace

ViewWidget::ViewWidget(CWnd& owner, QWidget* parent)
    : QWidget(parent), m_pOwner(&owner), m_surface(*this) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::StrongFocus); // the window's keys come to the board
}

void ViewWidget::Detach() {
    m_pOwner = nullptr;
    for (auto& [id, timer] : m_timers)
        timer.stop();
    m_timers.clear();
}

void ViewWidget::Invalidate(bool bErase) {
    m_invalid = rect();
    m_bErase = m_bErase || bErase;
    update();
}

void ViewWidget::StartTimer(UINT_PTR nIDEvent, UINT nElapse) {
    m_timers[nIDEvent].start(static_cast<int>(nElapse), Qt::CoarseTimer, this);
}

bool ViewWidget::StopTimer(UINT_PTR nIDEvent) {
    auto it = m_timers.find(nIDEvent);
    if (it == m_timers.end())
        return false;
    it->second.stop();
    m_timers.erase(it);
    return true;
}

// The view draws what was invalidated, straight into the window's pixels; what Qt repaints
// for its own reasons they still hold.
void ViewWidget::paintEvent(QPaintEvent* event) {
    if (!m_surface.HoldsLastPaint()) {
        m_invalid = rect();
        m_bErase = true;
    }
    const QRegion region = m_invalid.intersected(event->region());
    if (region.isEmpty())
        return;
    m_invalid -= region;
    const bool bErase = m_bErase;
    if (m_invalid.isEmpty())
        m_bErase = false;
    m_surface.BeginPaint(region, bErase ? std::optional<QColor>(palette().color(QPalette::Base))
                                        : std::nullopt); // the system window colour
    if (m_pOwner != nullptr)
        m_pOwner->DispatchMessage(WM_PAINT, {});
    m_surface.EndPaint();
    if (!m_invalid.isEmpty())
        update(m_invalid); // the rest of the new picture, too
}

void ViewWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Invalidate(true); // the board is laid out afresh for every size
}

void ViewWidget::DispatchLeftButton(UINT message, const QMouseEvent& event) {
    if (m_pOwner == nullptr)
        return;
    MessageArgs args;
    args.nFlags = MK_LBUTTON;
    const QPoint point = event.position().toPoint();
    args.point = CPoint(point.x(), point.y());
    m_pOwner->DispatchMessage(message, args);
}

void ViewWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        LeftButtonPressed(*event);
}

// Qt delivers the second press of what it takes for a double-click as the double-click alone.
void ViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        LeftButtonPressed(*event);
}

// A double-click is two presses on the board, close in time and place; a third press is a
// press again. Qt pairs presses on different windows too: OK on a box that lay over a tile,
// then a quick press on that tile, would be one, and the press lost.
void ViewWidget::LeftButtonPressed(const QMouseEvent& event) {
    const QStyleHints* hints = QGuiApplication::styleHints();
    const QPointF place = event.globalPosition();
    const bool bSecond =
        m_firstPress &&
        event.timestamp() - m_firstPress->nTimestamp <
            static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
        std::abs(place.x() - m_firstPress->place.x()) <= hints->mouseDoubleClickDistance() &&
        std::abs(place.y() - m_firstPress->place.y()) <= hints->mouseDoubleClickDistance();
    if (bSecond)
        m_firstPress.reset();
    else
        m_firstPress = Press{event.timestamp(), place};
    DispatchLeftButton(bSecond ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, event);
}

void ViewWidget::keyPressEvent(QKeyEvent* event) {
    const std::optional<UINT> nChar = VirtualKeyOf(*event);
    if (!nChar || m_pOwner == nullptr) {
        QWidget::keyPressEvent(event);
        return;
    }
    MessageArgs args;
    args.nChar = *nChar;
    args.nRepCnt = 1;
    args.nFlags = event->isAutoRepeat() ? KEY_WAS_DOWN : 0;
    m_pOwner->DispatchMessage(WM_KEYDOWN, args);
}

void ViewWidget::ReportAccessiblePartChanged(int nPart) {
    if (m_pOwner != nullptr)
        m_accessibleChanges.ReportPart(*m_pOwner, nPart);
}

void ViewWidget::ReportAccessibleContentChanged() {
    if (m_pOwner != nullptr)
        m_accessibleChanges.ReportContent(*m_pOwner);
}

// Returning first also lets the caller, a screen reader waiting on the bus, go on while a
// box that the press opens is up.
void ViewWidget::PostAccessiblePress(int nPart) {
    QTimer::singleShot(0, this, [this, nPart] {
        if (m_pOwner != nullptr && !IsBlockedByModalWindow())
            m_pOwner->DoAccessibleDefaultAction(nPart);
    });
}

// The program's boxes and dialogs are modal to the whole program: while one is up, Qt keeps
// clicks from every other window.
bool ViewWidget::IsBlockedByModalWindow() const {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != window();
}

void ViewWidget::timerEvent(QTimerEvent* event) {
    for (const auto& [id, timer] : m_timers) {
        if (timer.timerId() == event->timerId()) {
            MessageArgs args;
            args.nIDEvent = id;
            if (m_pOwner != nullptr)
                m_pOwner->DispatchMessage(WM_TIMER, args);
            return;
        }
    }
    QWidget::timerEvent(event);
}

} // namespace framework
