#pragma once
#include <QAccessibleWidget>
#include <map>

namespace framework {

class ViewWidget;

// A view's client area for Qt's accessibility layer: one element named by the view's window,
// whose children are the window's parts in their order (see CWnd::GetAccessiblePart).
class ViewAccessible : public QAccessibleWidget {
public:
    explicit ViewAccessible(ViewWidget& view);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

protected:
    ~ViewAccessible() override;

private:
    ViewWidget& View() const;

    // The parts' interfaces are Qt's to keep once registered; these are their numbers there.
    mutable std::map<int, QAccessible::Id> m_partIds;
};

} // namespace framework
