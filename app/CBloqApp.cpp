/*
 * Starts the game by registering its document template and then acting on the command line; of the
 * menu commands mapped here, New and Open go to the base class.
 */
#include "app/CBloqApp.h"
#include "ProgramIdentity.h"
#include "app/CAboutDlg.h"
#include "app/CMainFrame.h"
#include "board/CBloqDoc.h"
#include "framework/docview/CCommandLineInfo.h"
#include "framework/docview/CSingleDocTemplate.h"
#include "res/resource.h"
#include "view/CBloqView.h"

BEGIN_MESSAGE_MAP(CBloqApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, &CBloqApp::OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
END_MESSAGE_MAP()

CBloqApp::CBloqApp() {
    m_pszAppID = PROGRAM_APP_ID;
}

BOOL CBloqApp::InitInstance() {
    LoadStdProfileSettings(4);
    // Registered before ProcessShellCommand, which needs a template to create the document, frame
    // and view.
    AddDocTemplate(std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RUNTIME_CLASS(CBloqDoc),
                                                        RUNTIME_CLASS(CMainFrame),
                                                        RUNTIME_CLASS(CBloqView)));
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // A FALSE from here makes start-up itself fail.
    return ProcessShellCommand(cmdInfo);
}

void CBloqApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
