#include "framework/qt/accessibility/ViewAccessibleFactory.h"
#include "framework/qt/accessibility/ViewAccessible.h"
#include "framework/qt/windows/ViewWidget.h"

namespace framework {
namespace {

// Qt asks with each class name of the object's line of descent; a view widget declares no
// meta-object of its own, so it is recognised by its type instead.
QAccessibleInterface* MakeViewAccessible(const QString&, QObject* object) {
    auto* view = dynamic_cast<ViewWidget*>(object);
    return view != nullptr ? new ViewAccessible(*view) : nullptr; // Qt's cache keeps it
}

} // namespace

ViewAccessibleFactory::ViewAccessibleFactory() {
    QAccessible::installFactory(&MakeViewAccessible);
}

ViewAccessibleFactory::~ViewAccessibleFactory() {
    QAccessible::removeFactory(&MakeViewAccessible);
}

} // namespace framework
