#include "tests/support/AccessibleUpdates.h"
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <utility>

namespace {

AccessibleUpdates* theRecording = nullptr;

// Qt tells the layer only while it is active, which a platform makes it when a screen reader
// asks; the offscreen platform is told directly, as Qt's own tests do.
void SetLayerActive(bool bActive) {
    if (QPlatformAccessibility* layer =
            QGuiApplicationPrivate::platformIntegration()->accessibility())
        layer->setActive(bActive);
}

std::string TextOf(QAccessibleEvent& event, QAccessible::Text t) {
    QAccessibleInterface* iface = event.accessibleInterface();
    return iface ? iface->text(t).toStdString() : "(none)";
}

std::string Describe(QAccessibleEvent& event) {
    const std::string who = event.child() < 0 ? "board" : std::to_string(event.child());
    switch (event.type()) {
    case QAccessible::NameChanged:
        return "name " + who + " " + TextOf(event, QAccessible::Name);
    case QAccessible::DescriptionChanged:
        return "description " + who + " " + TextOf(event, QAccessible::Description);
    case QAccessible::StateChanged: {
        const QAccessible::State changed =
            static_cast<QAccessibleStateChangeEvent&>(event).changedStates();
        return "state " + who + (changed.invisible ? " invisible" : "") +
               (changed.offscreen ? " offscreen" : "");
    }
    case QAccessible::ObjectHide:
        return "hide " + who;
    case QAccessible::ObjectShow:
        return "show " + who;
    case QAccessible::VisibleDataChanged:
        return "content " + who;
    default:
        return "event " + std::to_string(event.type()) + " " + who;
    }
}

} // namespace

AccessibleUpdates::AccessibleUpdates(const QObject* widget) : m_widget(widget) {
    SetLayerActive(true);
    theRecording = this;
    m_previous = QAccessible::installUpdateHandler(&Record);
}

AccessibleUpdates::~AccessibleUpdates() {
    QAccessible::installUpdateHandler(m_previous);
    theRecording = nullptr;
    SetLayerActive(false);
}

std::vector<std::string> AccessibleUpdates::Take() {
    return std::exchange(m_events, {});
}

// Events of an interface without an object of its own name neither widget nor child. The
// keyboard coming back to the board as its window is active again, after a box, says
// nothing of the board's own: it is left out.
void AccessibleUpdates::Record(QAccessibleEvent* event) {
    if (theRecording != nullptr && event->object() == theRecording->m_widget &&
        event->type() != QAccessible::Focus)
        theRecording->m_events.push_back(Describe(*event));
}
