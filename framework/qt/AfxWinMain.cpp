#include "framework/qt/AfxWinMain.h"
#include "framework/CWinApp.h"
#include "framework/CWnd.h"
#include "framework/qt/QtPlatform.h"
#include <QApplication>
#include <cstdio>

int AfxWinMain(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    framework::QtPlatform platform;
    framework::SetPlatform(&platform);

    int nExitCode = 1;
    if (CWinApp* pApp = AfxGetApp()) {
        std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
        pApp->SetProgramFile(argc > 0 ? argv[0] : "", std::move(arguments));
        if (pApp->InitInstance()) {
            nExitCode = pApp->Run();
        } else {
            if (pApp->m_pMainWnd != nullptr)
                pApp->m_pMainWnd->DestroyWindow();
            nExitCode = pApp->ExitInstance();
        }
        if (pApp->m_pDocManager)
            pApp->m_pDocManager->CloseAllDocuments(TRUE);
    } else {
        std::fputs("morlisk: no application object\n", stderr);
    }

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    framework::SetPlatform(nullptr);
    return nExitCode;
}
