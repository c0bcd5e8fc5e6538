#pragma once
#include <QAccessible>
#include <string>
#include <vector>

class QObject;

// While it lives, Qt's accessibility layer is switched on as a screen reader switches it on,
// and what one widget tells it is written down instead of passed to the desktop:
// "name 11 Hole", "description board <text>", "state 3 invisible offscreen", "hide 3",
// "show 3", "content board" ("board" for the widget itself, a number for its child).
class AccessibleUpdates {
public:
    explicit AccessibleUpdates(const QObject* widget);
    ~AccessibleUpdates();
    AccessibleUpdates(const AccessibleUpdates&) = delete;
    AccessibleUpdates& operator=(const AccessibleUpdates&) = delete;

    // What was written down since the last call.
    std::vector<std::string> Take();

private:
    static void Record(QAccessibleEvent* event);

    const QObject* m_widget;
    QAccessible::UpdateHandler m_previous;
    std::vector<std::string> m_events;
};
