/*
 * Answers Qt's accessibility queries about one part of a view by asking the view's owner window
 * each time, with nothing cached but the view pointer and the part's index. Every answer about the
 * part goes through one read that may come back empty, and each method then falls back to a
 * neutral value. A press is checked against the current state and then passed to the view.
 */
#include "framework/qt/accessibility/PartAccessible.h"
#include "framework/docview/CWnd.h"
#include "framework/qt/windows/ViewWidget.h"
#include <algorithm>

namespace framework {

std::optional<AccessiblePart> PartAccessible::Read() const {
    const CWnd* pOwner = m_view ? m_view->Owner() : nullptr;
    // The index is checked on every read because the number of parts can shrink while this object
    // lives.
    if (pOwner == nullptr || m_nPart < 0 || m_nPart >= pOwner->GetAccessiblePartCount())
        return std::nullopt;
    return pOwner->GetAccessiblePart(m_nPart);
}

bool PartAccessible::IsReadAsShown(const AccessiblePart& part) const {
    // Uses the view without a null check, so call it only after Read has returned a part.
    return part.bShown && m_view->isVisible();
}

QWindow* PartAccessible::window() const {
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface* PartAccessible::parent() const {
    return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
}

QString PartAccessible::text(QAccessible::Text t) const {
    const std::optional<AccessiblePart> part = Read();
    if (!part)
        return {};
    switch (t) {
    case QAccessible::Name:
        return QString::fromStdString(part->strName);
    case QAccessible::Description:
        return QString::fromStdString(part->strDescription);
    default:
        return {};
    }
}

// In screen coordinates, as Qt's accessibility layer wants them.
QRect PartAccessible::rect() const {
    const std::optional<AccessiblePart> part = Read();
    if (!part)
        return {};
    const CRect& r = part->rect;
    // With the view's corner at (100, 50) on the screen, a part from (10, 20) to (40, 60) gives
    // (110, 70), 30 by 40. A reversed rectangle gets size 0 instead of a negative one.
    return QRect(m_view->mapToGlobal(QPoint(r.left, r.top)),
                 QSize(std::max(0, r.Width()), std::max(0, r.Height())));
}

QAccessible::Role PartAccessible::role() const {
    const std::optional<AccessiblePart> part = Read();
    return part && part->bPressable ? QAccessible::Button : QAccessible::StaticText;
}

QAccessible::State PartAccessible::state() const {
    QAccessible::State state;
    const std::optional<AccessiblePart> part = Read();
    if (!part) {
        state.invalid = true;
        return state;
    }
    state.invisible = state.offscreen = !IsReadAsShown(*part);
    return state;
}

void* PartAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast matters: the action interface is a second base class, so its address differs from
    // that of this object, and a void pointer could not be adjusted later.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

// A part that is not on the screen cannot be clicked, so it offers no press either.
QStringList PartAccessible::actionNames() const {
    const std::optional<AccessiblePart> part = Read();
    if (part && part->bPressable && IsReadAsShown(*part))
        return {pressAction()};
    return {};
}

void PartAccessible::doAction(const QString& actionName) {
    // Asks for the actions again, since the part may have been hidden or removed after the client
    // listed them.
    if (actionName == pressAction() && actionNames().contains(actionName))
        m_view->PostAccessiblePress(m_nPart);
}

} // namespace framework
