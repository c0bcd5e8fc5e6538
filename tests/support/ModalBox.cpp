/*
 * Lets a test answer a dialog whose opening call blocks. Each entry point queues a timer and
 * returns; the timer fires once events are processed, normally in the dialog's own loop, and
 * queues itself again until the dialog is ready.
 */
#include "tests/support/ModalBox.h"
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <utility>

namespace {

void PollForBox(const std::function<void(QMessageBox&)>& whileOpen, int nTriesLeft) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        if (nTriesLeft == 0) {
            ADD_FAILURE() << "no message box came up";
            return;
        }
        // Captured by value, as the timer fires after this call has returned. The 500 tries, 10 ms
        // apart, make about five seconds before the test fails.
        QTimer::singleShot(10, [whileOpen, nTriesLeft] { PollForBox(whileOpen, nTriesLeft - 1); });
        return;
    }
    if (whileOpen)
        whileOpen(*box);
    if (!box->isVisible())
        return; // closed by whileOpen itself
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
}

} // namespace

void CloseNextMessageBox(std::function<void(QMessageBox&)> whileOpen) {
    QTimer::singleShot(0, [whileOpen = std::move(whileOpen)] { PollForBox(whileOpen, 500); });
}

namespace {

void PollForModal(const std::function<void(QWidget&)>& handle, int nTriesLeft) {
    QWidget* modal = QApplication::activeModalWidget();
    // Being active is asked for too, unlike for a message box, so that keys sent by `handle` reach
    // the dialog.
    if (modal == nullptr || !modal->isVisible() || !modal->isActiveWindow()) {
        if (nTriesLeft == 0) {
            ADD_FAILURE() << "no modal dialog came up";
            return;
        }
        QTimer::singleShot(10, [handle, nTriesLeft] { PollForModal(handle, nTriesLeft - 1); });
        return;
    }
    handle(*modal);
}

} // namespace

void HandleNextModal(std::function<void(QWidget&)> handle) {
    QTimer::singleShot(0, [handle = std::move(handle)] { PollForModal(handle, 500); });
}
