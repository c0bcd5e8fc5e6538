#include "framework/qt/windows/FrameWidget.h"
#include "framework/docview/CWnd.h"
#include <QCloseEvent>

namespace framework {

FrameWidget::FrameWidget(CWnd& owner) : m_pOwner(&owner) {}

void FrameWidget::closeEvent(QCloseEvent* event) {
    if (m_pOwner == nullptr) {
        event->accept();
        return;
    }
    // The window goes away when the frame destroys it, not because Qt closed it.
    event->ignore();
    m_pOwner->DispatchMessage(WM_CLOSE, {});
}

} // namespace framework
