// Runs GUI tests on Qt's offscreen platform with real widgets, events and timers.
#include "framework/platform/Platform.h"
#include "tests/support/RecordingPlatform.h"
#include <QApplication>
#include <QIcon>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

RecordingPlatform* thePlatform = nullptr;
QtMessageHandler defaultHandler = nullptr;

// The offscreen platform says on every window that it cannot raise it or size it by hints.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    defaultHandler(type, context, text);
}

} // namespace

RecordingPlatform& TestPlatform() {
    return *thePlatform;
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(QuietOffscreenNotes);
    QApplication application(argc, argv);
    // No icon theme: nothing the machine has installed, the game's own theme icon included,
    // is drawn in the tests. A test that wants a theme gives its own.
    QIcon::setThemeSearchPaths({});
    // The program reads its profile at start; the tests' is their own, and empty.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    RecordingPlatform platform;
    thePlatform = &platform;
    framework::SetPlatform(&platform);
    ::testing::InitGoogleTest(&argc, argv);
    int nResult = RUN_ALL_TESTS();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    framework::SetPlatform(nullptr);
    return nResult;
}
