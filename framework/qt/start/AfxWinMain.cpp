#include "framework/qt/start/AfxWinMain.h"
#include "framework/docview/CCommandLineInfo.h"
#include "framework/docview/CWinApp.h"
#include "framework/docview/CWnd.h"
#include "framework/platform/StopRequest.h"
#include "framework/qt/start/DisplayFailureReport.h"
#include "framework/qt/start/QtPlatform.h"
#include "framework/qt/start/StopSignals.h"
#include "framework/qt/start/Translations.h"
#include <QApplication>
#include <QSessionManager>
#include <QWidget>
#include <cstdio>
#include <memory>

namespace {

// The program's own part: start-up, the message loop, and the end.
int RunApplication(CWinApp& app) {
    int nExitCode = 0;
    if (app.InitInstance()) {
        nExitCode = app.Run();
    } else {
        if (app.m_pMainWnd != nullptr)
            app.m_pMainWnd->DestroyWindow();
        nExitCode = app.ExitInstance();
    }
    if (app.m_pDocManager)
        app.m_pDocManager->CloseAllDocuments(TRUE);
    return nExitCode;
}

// Told to stop, or the session ends. The game must end from its own loop, never from inside a
// box or dialog whose caller would find its window gone: every open menu, box and dialog
// closes, every event loop returns, a box asked for from now on answers at once, and once the
// main loop has returned the game closes as at the end of the session (CWinApp::Run).
void StopEverything() {
    framework::RequestStop();
    while (QWidget* popup = QApplication::activePopupWidget())
        if (!popup->close())
            break;
    while (QWidget* modal = QApplication::activeModalWidget())
        if (!modal->close())
            break;
    QCoreApplication::exit(0); // and any loop that begins later returns at once
}

// "--help" and "--version": their text on standard output, and nothing else happens.
int Answer(const std::string& strAnswer) {
    const bool bWritten = std::fputs(strAnswer.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    return bWritten ? 0 : 1;
}

// The command line is the game's alone: the toolkit is given only the program's name, so
// that its own options (-reverse, -style, -display, -platform, …) are flags like any other.
// A display, a platform and a style are still chosen through the environment.
int RunOnQt(CWinApp& app, char* pszProgram) {
    int nQtArgc = 1;
    char* qtArgv[] = {pszProgram, nullptr}; // both outlive the application, as Qt requires
    std::unique_ptr<QApplication> qtApplication;
    {
        framework::DisplayFailureReport report(app.m_strExeName);
        qtApplication = std::make_unique<QApplication>(nQtArgc, qtArgv);
    }
    if (app.m_pszAppID != nullptr)
        QGuiApplication::setDesktopFileName(QString::fromUtf8(app.m_pszAppID));
    const std::unique_ptr<QTranslator> toolkitTexts =
        framework::LoadToolkitTranslation(QLocale::system());
    if (toolkitTexts)
        QCoreApplication::installTranslator(toolkitTexts.get());
    framework::QtPlatform platform;
    framework::SetPlatform(&platform);
    // A stop the loop cannot take in time: the profile is written from the watchdog's thread
    // where it can be, and the program ends with 0 if it was, else 1 (CWinApp::SaveForForcedEnd).
    framework::StopSignals stopSignals(StopEverything, [&app] { return app.SaveForForcedEnd(); });
    QObject::connect(qtApplication.get(), &QGuiApplication::commitDataRequest, StopEverything);
    const int nExitCode = RunApplication(app);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    framework::SetPlatform(nullptr);
    return nExitCode;
}

// The program's command line, and then the program itself.
int RunProgram(CWinApp& app, int argc, char** argv) {
    if (std::optional<std::string> answer = app.GetCommandLineAnswer())
        return Answer(*answer);
    CCommandLineInfo cmdInfo;
    app.ParseCommandLine(cmdInfo);
    // The forms that show nothing need no display, and no toolkit at all.
    if (cmdInfo.EndsWithoutShowing())
        return RunApplication(app);
    static char szNoName[] = "morlisk";
    return RunOnQt(app, argc > 0 ? argv[0] : szNoName);
}

} // namespace

int AfxWinMain(int argc, char** argv) {
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr) {
        std::fputs("morlisk: no application object\n", stderr);
        return 1;
    }
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    pApp->SetProgramFile(argc > 0 ? argv[0] : "", std::move(arguments));
    // In the player's language from the first text on, --help's included.
    const std::unique_ptr<QTranslator> programTexts =
        framework::LoadCatalogue(QLocale::system(), pApp->m_strExeName,
                                 framework::ProgramTranslationFolders(pApp->m_strExeName));
    if (programTexts)
        framework::SetTextTranslator(framework::TranslatorFrom(*programTexts));
    const int nExitCode = RunProgram(*pApp, argc, argv);
    framework::SetTextTranslator({});
    return nExitCode;
}
