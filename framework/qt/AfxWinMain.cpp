/*
 * Sets up Qt and the platform, runs the application object, then closes its documents and takes
 * the platform down. The platform is a local registered by pointer, so what uses it has to be
 * finished before SetPlatform(nullptr).
 */
#include "framework/qt/AfxWinMain.h"
#include "framework/CWinApp.h"
#include "framework/CWnd.h"
#include "framework/qt/QtPlatform.h"
#include "framework/qt/StopSignals.h"
#include <QApplication>
#include <QSessionManager>
#include <QTimer>
#include <QWidget>
#include <cstdio>

int AfxWinMain(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    framework::QtPlatform platform;
    framework::SetPlatform(&platform);

    int nExitCode = 1;
    if (CWinApp* pApp = AfxGetApp()) {
        // Told to stop, or the session ends: boxes and dialogs close first, then the game
        // closes as at Exit and the profile is written when the loop has ended.
        auto endSession = [pApp] {
            // Closing one dialog may uncover another, so the search repeats; one that refuses to
            // close ends it, as it would be found again forever.
            while (QWidget* modal = QApplication::activeModalWidget())
                if (!modal->close())
                    break;
            // Left to the event loop, so that code waiting on the closed dialogs can return first.
            QTimer::singleShot(0, [pApp] { pApp->OnEndSession(); });
        };
        framework::StopSignals stopSignals(endSession);
        QObject::connect(&qtApplication, &QGuiApplication::commitDataRequest, endSession);
        std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
        pApp->SetProgramFile(argc > 0 ? argv[0] : "", std::move(arguments));
        if (pApp->InitInstance()) {
            nExitCode = pApp->Run();
        } else {
            // Run is skipped here, so the main window is destroyed and ExitInstance called
            // directly for the exit code.
            if (pApp->m_pMainWnd != nullptr)
                pApp->m_pMainWnd->DestroyWindow();
            nExitCode = pApp->ExitInstance();
        }
        if (pApp->m_pDocManager)
            pApp->m_pDocManager->CloseAllDocuments(TRUE);
    } else {
        std::fputs("morlisk: no application object\n", stderr);
    }

    // The event loop has ended, so objects waiting for deleteLater are deleted by hand, while the
    // platform is still set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    framework::SetPlatform(nullptr);
    return nExitCode;
}
