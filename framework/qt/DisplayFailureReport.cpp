/*
 * Holds back Qt's messages while a DisplayFailureReport lives, and turns a fatal one into a single
 * line on stderr and exit status 1. The constructor installs the handler; the destructor restores
 * the earlier one and replays what was held. The state belongs to the file, not the object, so a
 * second live object would overwrite previousHandler.
 */
#include "framework/qt/DisplayFailureReport.h"
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace framework {
namespace {

struct HeldMessage {
    QtMsgType type;
    // Copied, as the context's pointer need not outlive the handler's call.
    std::string category;
    QString text;
};

std::string programName;
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

bool IsSet(const char* lpszVariable) {
    const char* value = std::getenv(lpszVariable);
    return value != nullptr && *value != '\0';
}

// Why no display could be opened, in the player's terms.
std::string Reason() {
    const std::string_view platform =
        IsSet("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    if (!platform.empty() && platform != "xcb" && !platform.starts_with("wayland"))
        return "the window system \"" + std::string(platform) + "\" could not be started";
    if (!IsSet("DISPLAY") && (platform == "xcb" || !IsSet("WAYLAND_DISPLAY")))
        return "DISPLAY is not set";
    // Past this test WAYLAND_DISPLAY is surely set, or the one above would have returned.
    if (IsSet("DISPLAY"))
        return std::string("nothing answers at ") + std::getenv("DISPLAY");
    return std::string("nothing answers at ") + std::getenv("WAYLAND_DISPLAY");
}

// The toolkit's only fatal message while the application is made is that it found no
// window system to run on.
void HoldOrReport(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: cannot open a display (%s)\n", programName.c_str(),
                     Reason().c_str());
        // Runs no destructors, so the held messages are dropped.
        std::_Exit(1);
    }
    heldMessages.push_back({type, context.category ? context.category : "", text});
}

} // namespace

DisplayFailureReport::DisplayFailureReport(std::string strProgram) {
    programName = std::move(strProgram);
    previousHandler = qInstallMessageHandler(HoldOrReport);
}

DisplayFailureReport::~DisplayFailureReport() {
    // Restored first, so that the replay reaches the earlier handler instead of growing
    // heldMessages during the loop.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}

} // namespace framework
