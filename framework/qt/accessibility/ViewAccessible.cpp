#include "framework/qt/accessibility/ViewAccessible.h"
#include "framework/docview/CWnd.h"
#include "framework/qt/accessibility/PartAccessible.h"
#include "framework/qt/windows/ViewWidget.h"

namespace framework {

// A view is read as the group of its parts.
ViewAccessible::ViewAccessible(ViewWidget& view)
    : QAccessibleWidget(&view, QAccessible::Grouping) {}

ViewAccessible::~ViewAccessible() {
    for (const auto& [nPart, id] : m_partIds)
        QAccessible::deleteAccessibleInterface(id);
}

ViewWidget& ViewAccessible::View() const {
    return static_cast<ViewWidget&>(*widget());
}

// What the window does not say, the widget's own name and description say.
QString ViewAccessible::text(QAccessible::Text t) const {
    const CWnd* pOwner = View().Owner();
    std::string strText;
    if (pOwner != nullptr && t == QAccessible::Name)
        strText = pOwner->GetAccessibleName();
    else if (pOwner != nullptr && t == QAccessible::Description)
        strText = pOwner->GetAccessibleDescription();
    return strText.empty() ? QAccessibleWidget::text(t) : QString::fromStdString(strText);
}

int ViewAccessible::childCount() const {
    const CWnd* pOwner = View().Owner();
    return pOwner ? pOwner->GetAccessiblePartCount() : 0;
}

QAccessibleInterface* ViewAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    if (auto it = m_partIds.find(index); it != m_partIds.end())
        return QAccessible::accessibleInterface(it->second);
    auto* part = new PartAccessible(View(), index);
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(part);
    m_partIds.emplace(index, id);
    return part;
}

int ViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* part = dynamic_cast<const PartAccessible*>(child);
    if (part == nullptr || part->View() != &View() || part->Index() >= childCount())
        return -1;
    return part->Index();
}

// (x, y) is on the screen; the gaps between the parts belong to none of them.
QAccessibleInterface* ViewAccessible::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface* part = child(i);
        if (part->rect().contains(x, y))
            return part;
    }
    return nullptr;
}

} // namespace framework
