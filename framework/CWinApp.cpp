#include "framework/CWinApp.h"
#include "framework/AfxLoadString.h"
#include "framework/AfxMessageBox.h"
#include "framework/CCommandLineInfo.h"
#include "framework/CDocTemplate.h"
#include "framework/CWnd.h"
#include "framework/Platform.h"
#include "framework/StandardIds.h"
#include <cassert>
#include <filesystem>
#include <optional>

namespace {
// Set by the constructor and cleared by the destructor; AfxGetApp is null outside that time.
CWinApp* theOneApp = nullptr;
}

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

CWinApp* AfxGetApp() {
    return theOneApp;
}

CWnd* AfxGetMainWnd() {
    return theOneApp ? theOneApp->m_pMainWnd : nullptr;
}

// A null name is settled later, in SetProgramFile.
CWinApp::CWinApp(LPCTSTR lpszAppName) : m_bNamedByProgram(lpszAppName != nullptr) {
    assert(theOneApp == nullptr && "a program has one application object");
    theOneApp = this;
    if (lpszAppName != nullptr)
        m_strAppName = lpszAppName;
}

CWinApp::~CWinApp() {
    // Goes before the global pointer is cleared: a template's destructor can close its document,
    // and code run by that may still call AfxGetApp.
    m_pDocManager.reset();
    if (theOneApp == this)
        theOneApp = nullptr;
}

void CWinApp::SetProgramFile(const std::string& strArgv0, std::vector<std::string> arguments) {
    // The stem drops folder and last extension: "bin/game.x" gives "game". GetProfilePath builds
    // the file name from it.
    m_strExeName = std::filesystem::path(strArgv0).stem().string();
    m_arguments = std::move(arguments);
    // A name given to the constructor wins, then the title from the resources, then the program's
    // file name.
    if (!m_bNamedByProgram && !AfxLoadString(AFX_IDS_APP_TITLE, m_strAppName))
        m_strAppName = m_strExeName;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

// Returns only when the message loop has ended; the loop's result becomes the exit code.
int CWinApp::Run() {
    m_nQuitCode = framework::GetPlatform().RunMessageLoop();
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    return m_nQuitCode;
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT) {
    // A caller that names no icon gets one to suit the buttons: MB_YESNO gains the question mark,
    // MB_OK the exclamation mark. Other button sets stay without an icon, and an icon already
    // chosen is kept.
    if ((nType & MB_ICONMASK) == 0) {
        UINT nButtons = nType & MB_TYPEMASK;
        if (nButtons == MB_OK || nButtons == MB_OKCANCEL)
            nType |= MB_ICONEXCLAMATION;
        else if (nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL)
            nType |= MB_ICONQUESTION;
    }
    // Before the main window exists the box has no owner, so errors at start-up can still be
    // shown.
    framework::PlatformWindow* pOwner = m_pMainWnd ? m_pMainWnd->GetPlatformWindow() : nullptr;
    return framework::GetPlatform().MessageBox(pOwner, lpszPrompt ? lpszPrompt : "", m_strAppName,
                                               nType);
}

// The first template brings the manager into being; the application takes ownership of each
// template.
void CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate) {
    if (!m_pDocManager)
        m_pDocManager = std::make_unique<CDocManager>();
    m_pDocManager->AddDocTemplate(std::move(pTemplate));
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
    for (std::size_t i = 0; i < m_arguments.size(); ++i) {
        const std::string& arg = m_arguments[i];
        BOOL bFlag = !arg.empty() && (arg[0] == '/' || arg[0] == '-');
        BOOL bLast = i + 1 == m_arguments.size();
        rCmdInfo.ParseParam(bFlag ? arg.c_str() + 1 : arg.c_str(), bFlag, bLast);
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
    if (rCmdInfo.m_nShellCommand == CCommandLineInfo::FileNew) {
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND))
            OnFileNew();
    }
    return m_pMainWnd != nullptr;
}

void CWinApp::OnFileNew() {
    if (m_pDocManager)
        m_pDocManager->OnFileNew();
}

void CWinApp::OnAppExit() {
    // Sent as a close message, so leaving by the menu takes the same path as closing the window.
    if (m_pMainWnd != nullptr)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

// Fills rName and returns TRUE only when a file was chosen; on cancel rName keeps its old value.
BOOL CWinApp::DoPromptFileName(std::string& rName, UINT nIDSTitle, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate) {
    framework::FileDialogRequest request;
    request.bOpen = bOpenFileDialog != FALSE;
    AfxLoadString(nIDSTitle, request.strTitle);
    std::string strFilterName, strFilterExt, strAllFiles;
    // An extension ".abc" gives the pattern "*.abc" and the default extension "abc". The test for
    // an empty extension also guards the call to front below.
    if (pTemplate != nullptr && pTemplate->GetDocString(strFilterName, CDocTemplate::filterName) &&
        pTemplate->GetDocString(strFilterExt, CDocTemplate::filterExt) && !strFilterExt.empty()) {
        request.filters.emplace_back(strFilterName, "*" + strFilterExt);
        request.strDefaultExt = strFilterExt.substr(strFilterExt.front() == '.' ? 1 : 0);
    }
    AfxLoadString(AFX_IDS_ALLFILTER, strAllFiles);
    // Added last and in every case, so the dialog has a filter even without a template.
    request.filters.emplace_back(strAllFiles, "*.*");
    // Only a save dialog proposes the current name.
    request.strInitialName = bOpenFileDialog ? std::string() : rName;
    framework::PlatformWindow* pOwner = m_pMainWnd ? m_pMainWnd->GetPlatformWindow() : nullptr;
    std::optional<std::string> chosen = framework::GetPlatform().ChooseFile(pOwner, request);
    if (!chosen)
        return FALSE;
    rName = *chosen;
    return TRUE;
}

// Null means that no document was opened, whether for want of a manager or because loading failed.
CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName) {
    return m_pDocManager ? m_pDocManager->OpenDocumentFile(lpszFileName) : nullptr;
}

void CWinApp::OnFileOpen() {
    // Without a template no document could be made, so the user is not asked for a file.
    if (!m_pDocManager || m_pDocManager->GetTemplateCount() == 0)
        return;
    std::string strName;
    // The first template supplies the file filter.
    if (DoPromptFileName(strName, AFX_IDS_OPENFILE, TRUE, m_pDocManager->GetTemplate(0)))
        OpenDocumentFile(strName.c_str());
}
