#include "framework/qt/start/DisplayFailureReport.h"
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace framework {
namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

std::string programName;
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

// An environment variable's value, empty when it is not set.
std::string Variable(const char* lpszName) {
    const char* value = std::getenv(lpszName);
    return value != nullptr ? value : "";
}

// What Qt said of a platform plugin that was not there, or was there but would not load for
// a reason other than a display that does not answer: the plugin is then the cause.
std::optional<std::string> PluginFault() {
    static const QRegularExpression notFound(
        QStringLiteral(R"re(Could not find the Qt platform plugin "([^"]*)")re"));
    static const QRegularExpression notLoaded(
        QStringLiteral(R"re(Could not load the Qt platform plugin "([^"]*)")re"));
    static const QRegularExpression noAnswer(
        QStringLiteral("could not connect to display|Failed to create wl_display"));
    std::optional<std::string> fault;
    for (const HeldMessage& message : heldMessages) {
        if (noAnswer.match(message.text).hasMatch())
            return std::nullopt;
        if (const QRegularExpressionMatch found = notFound.match(message.text); found.hasMatch())
            fault =
                "Qt's \"" + found.captured(1).toStdString() + "\" platform plugin is not installed";
        else if (const QRegularExpressionMatch loaded = notLoaded.match(message.text);
                 loaded.hasMatch() && !fault)
            fault = "Qt's \"" + loaded.captured(1).toStdString() +
                    "\" platform plugin could not be loaded";
    }
    return fault;
}

// Why no display could be opened, in the player's terms.
std::string Reason() {
    if (std::optional<std::string> fault = PluginFault())
        return *fault;
    const std::string platform = Variable("QT_QPA_PLATFORM");
    const std::string display = Variable("DISPLAY");
    const std::string wayland = Variable("WAYLAND_DISPLAY");
    // On Wayland the socket is the cause, whatever DISPLAY says; unnamed, it is wayland-0.
    if (platform.starts_with("wayland"))
        return "nothing answers at " + (wayland.empty() ? std::string("wayland-0") : wayland);
    if (!platform.empty() && platform != "xcb")
        return "the window system \"" + platform + "\" could not be started";
    if (display.empty() && (platform == "xcb" || wayland.empty()))
        return "DISPLAY is not set";
    return "nothing answers at " + (display.empty() ? wayland : display);
}

// The toolkit's only fatal message while the application is made is that it found no
// window system to run on.
void HoldOrReport(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: cannot open a display (%s)\n", programName.c_str(),
                     Reason().c_str());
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
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}

} // namespace framework
