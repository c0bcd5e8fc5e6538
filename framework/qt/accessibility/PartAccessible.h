#pragma once
#include "framework/platform/AccessiblePart.h"
#include <QAccessible>
#include <QPointer>
#include <optional>

namespace framework {

class ViewWidget;

// One part of a view (see CWnd::GetAccessiblePart) for Qt's accessibility layer: read afresh
// from the view's window at every question, placed on the screen, and pressed as a click.
class PartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PartAccessible(ViewWidget& view, int nPart) : m_view(&view), m_nPart(nPart) {}

    int Index() const { return m_nPart; }
    const ViewWidget* View() const { return m_view.data(); }

    bool isValid() const override { return Read().has_value(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Nothing once the view or its window has gone, or the part is no longer there.
    std::optional<AccessiblePart> Read() const;
    bool IsReadAsShown(const AccessiblePart& part) const;

    QPointer<ViewWidget> m_view;
    int m_nPart;
};

} // namespace framework
