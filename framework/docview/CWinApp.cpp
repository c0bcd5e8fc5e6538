/*
 * Runs the program from its arguments to its exit code. SetProgramFile must come first, since the
 * titles, the profile path and the command line all depend on what it stores. ProcessShellCommand
 * then opens a document through the document manager, Run holds the message loop, and ExitInstance
 * saves the recent-file list. That list is shared with a forced end from another thread, so its
 * loading, changing and writing happen under m_recentFilesMutex.
 */
#include "framework/docview/CWinApp.h"
#include "framework/commands/StandardIds.h"
#include "framework/dialogs/AfxMessageBox.h"
#include "framework/docview/CCommandLineInfo.h"
#include "framework/docview/CDocTemplate.h"
#include "framework/docview/CWnd.h"
#include "framework/platform/Platform.h"
#include "framework/platform/StopRequest.h"
#include "framework/profile/CRecentFileList.h"
#include "framework/profile/ProfileFile.h"
#include "framework/resources/AfxFormatString.h"
#include "framework/resources/AfxLoadString.h"
#include "framework/resources/ResourceTables.h"
#include "framework/resources/TextTranslation.h"
#include <cassert>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {
// Set by the constructor and cleared by the destructor; outside that span AfxGetApp returns null.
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

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_bNamedByProgram(lpszAppName != nullptr) {
    assert(theOneApp == nullptr && "a program has one application object");
    theOneApp = this;
    if (lpszAppName != nullptr)
        m_strAppName = lpszAppName;
}

CWinApp::~CWinApp() {
    // Released by hand while theOneApp still points here: windows closed along with their
    // documents ask AfxGetApp whether they are the main window, and clear m_pMainWnd.
    m_pDocManager.reset();
    if (theOneApp == this)
        theOneApp = nullptr;
}

void CWinApp::SetProgramFile(const std::string& strArgv0, std::vector<std::string> arguments) {
    // The stem drops the folder and the last extension: "/opt/games/chess.bin" gives "chess",
    // which also names the profile "chess.INI".
    m_strExeName = std::filesystem::path(strArgv0).stem().string();
    m_arguments = std::move(arguments);
    // A name given to the constructor wins, then the string resource, then the executable title.
    if (!m_bNamedByProgram && !AfxLoadString(AFX_IDS_APP_TITLE, m_strAppName))
        m_strAppName = m_strExeName;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    // Stored in a member because ExitInstance returns it after saving.
    m_nQuitCode = framework::GetPlatform().RunMessageLoop();
    // Told to stop, the loop has ended with every box and dialog in it: the game closes from
    // here, where nothing on the stack holds one of its windows any more.
    if (framework::IsStopRequested())
        OnEndSession();
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    SaveStdProfileSettings();
    return m_nQuitCode;
}

std::string CWinApp::GetProfilePath() const {
    std::filesystem::path folder;
    // XDG_CONFIG_HOME counts only as an absolute path. With "/home/u/cfg" and the title "chess"
    // the result is "/home/u/cfg/chess.INI"; a relative value is passed over and HOME is tried.
    // With neither usable the path is empty, which callers take as no profile.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        folder = config;
    else if (const char* home = std::getenv("HOME"); home && *home)
        folder = std::filesystem::path(home) / ".config";
    else
        return {};
    return (folder / (m_strExeName + ".INI")).string();
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    const std::lock_guard lock(m_recentFilesMutex);
    // The list is made before the path is looked at, so a program without a profile still has one
    // in memory.
    m_pRecentFileList =
        std::make_unique<CRecentFileList>("Recent File List", "File%d", static_cast<int>(nMaxMRU));
    const std::string strPath = GetProfilePath();
    if (strPath.empty())
        return;
    framework::IniFile profile;
    // A profile that cannot be read is never written over: the list is kept in memory only.
    m_bProfileUnreadable =
        framework::ProfileFile(strPath).Read(profile) == framework::ProfileFile::State::Unreadable;
    m_pRecentFileList->ReadList(profile);
}

void CWinApp::SaveStdProfileSettings() {
    const std::lock_guard lock(m_recentFilesMutex);
    if (!m_bRecentFilesFinal)
        WriteRecentFileList();
}

int CWinApp::SaveForForcedEnd() {
    // Tries the lock instead of waiting, because the interface thread may be stuck while holding
    // it, and waiting would then block the forced end too.
    const std::unique_lock lock(m_recentFilesMutex, std::try_to_lock);
    if (!lock.owns_lock())
        return 1;
    if (!m_bRecentFilesFinal)
        WriteRecentFileList();
    // Set while the lock is still held, so that the interface thread, once it gets the mutex,
    // finds the flag and neither changes nor rewrites the list. A second forced end skips the
    // write as well.
    m_bRecentFilesFinal = true;
    return 0;
}

// The caller must already hold m_recentFilesMutex. It is not recursive, so it must not be locked
// again here.
void CWinApp::WriteRecentFileList() {
    const std::string strPath = GetProfilePath();
    if (m_bSkipProfileWrite || m_bProfileUnreadable || !m_pRecentFileList || strPath.empty())
        return;
    // An empty list passes false as the last argument, so no profile is created merely to hold
    // nothing.
    framework::ProfileFile(strPath).Update(
        [this](framework::IniFile& profile) { m_pRecentFileList->WriteList(profile); },
        !m_pRecentFileList->IsEmpty());
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName) {
    const std::lock_guard lock(m_recentFilesMutex);
    // Paths are dropped before LoadStdProfileSettings has made the list, and after a forced end
    // has written it.
    if (m_pRecentFileList && lpszPathName != nullptr && !m_bRecentFilesFinal)
        m_pRecentFileList->Add(lpszPathName);
}

void CWinApp::OnEndSession() {
    if (m_pDocManager)
        m_pDocManager->CloseAllDocuments(TRUE); // the main window goes with its document
    // Tested after the documents are closed: if that destroyed the main window,
    // CWnd::DestroyWindow has reset the pointer to null.
    if (m_pMainWnd != nullptr)
        m_pMainWnd->DestroyWindow();
    framework::GetPlatform().PostQuitMessage(0);
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT) {
    // An icon is added only where the caller chose none: MB_YESNO alone gains the question mark,
    // while MB_YESNO with an icon of its own is kept. Button sets other than these four stay
    // without one.
    if ((nType & MB_ICONMASK) == 0) {
        UINT nButtons = nType & MB_TYPEMASK;
        if (nButtons == MB_OK || nButtons == MB_OKCANCEL)
            nType |= MB_ICONEXCLAMATION;
        else if (nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL)
            nType |= MB_ICONQUESTION;
    }
    // Before the main window exists, or after it has gone, the box has no owner.
    framework::PlatformWindow* pOwner = m_pMainWnd ? m_pMainWnd->GetPlatformWindow() : nullptr;
    return framework::GetPlatform().MessageBox(pOwner, lpszPrompt ? lpszPrompt : "", m_strAppName,
                                               nType);
}

void CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate) {
    // Made with the first template, so a program that adds none has a null manager; the methods
    // that use it test for that.
    if (!m_pDocManager)
        m_pDocManager = std::make_unique<CDocManager>();
    m_pDocManager->AddDocTemplate(std::move(pTemplate));
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
    for (std::size_t i = 0; i < m_arguments.size(); ++i) {
        const std::string& arg = m_arguments[i];
        BOOL bFlag = CCommandLineInfo::IsFlag(arg);
        BOOL bLast = i + 1 == m_arguments.size();
        // The flag character is cut off: for "/p", if IsFlag accepts it, ParseParam receives "p"
        // with bFlag set. Of three arguments, the one at index 2 arrives with bLast set.
        rCmdInfo.ParseParam(bFlag ? arg.c_str() + 1 : arg.c_str(), bFlag, bLast);
    }
}

namespace {

// "Morlisk 2.0.0": the title, and the version record's product version without its build.
std::string VersionLine(const std::string& strTitle) {
    const framework::ResourceTables* pResources = framework::GetProgramResources();
    // Without a version record the answer is the title alone.
    if (pResources == nullptr || pResources->pVersion == nullptr)
        return strTitle + "\n";
    const WORD* version = pResources->pVersion->productVersion;
    return strTitle + " " + std::to_string(version[0]) + "." + std::to_string(version[1]) + "." +
           std::to_string(version[2]) + "\n";
}

} // namespace

std::optional<std::string> CWinApp::GetCommandLineAnswer() const {
    // The first match in argument order decides: "--help --version" prints the usage.
    for (const std::string& strArgument : m_arguments) {
        if (strArgument == "--version")
            return VersionLine(m_strAppName);
        if (strArgument == "--help") {
            std::string strUsage;
            AfxLoadString(IDS_COMMAND_LINE_USAGE, strUsage);
            const std::string strProfile = GetProfilePath();
            return framework::FormatText(
                strUsage,
                {m_strExeName,
                 strProfile.empty()
                     ? framework::TranslateText("no file: neither XDG_CONFIG_HOME nor HOME is set")
                     : strProfile});
        }
    }
    return std::nullopt;
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // Sent through command routing first, so a handler mapped for ID_FILE_NEW takes
        // precedence; OnFileNew runs only when none took it.
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND))
            OnFileNew();
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        // A file that cannot be loaded has said why; there is no window, and the program ends.
        return OpenDocumentFile(rCmdInfo.m_strFileName.c_str()) != nullptr && m_pMainWnd != nullptr;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        // Loaded into a hidden window and handed the print command, which nothing here
        // handles; then the program ends.
        m_nCmdShow = SW_HIDE;
        if (OpenDocumentFile(rCmdInfo.m_strFileName.c_str()) != nullptr && m_pMainWnd != nullptr)
            m_pMainWnd->OnCommand(ID_FILE_PRINT_DIRECT);
        return FALSE;
    case CCommandLineInfo::FileDDE: // no request can come: the program registers for none
    case CCommandLineInfo::AppRegister:
        m_bSkipProfileWrite = TRUE;
        return FALSE;
    case CCommandLineInfo::AppUnregister:
        m_bSkipProfileWrite = TRUE;
        if (!rCmdInfo.m_bRunEmbedded)
            AfxMessageBox(AFX_IDP_UNREG_DONE);
        return FALSE;
    case CCommandLineInfo::FileNothing:
        break;
    }
    return FALSE;
}

void CWinApp::OnFileNew() {
    if (m_pDocManager)
        m_pDocManager->OnFileNew();
}

void CWinApp::OnAppExit() {
    // WM_CLOSE, not DestroyWindow, so that the window's own close handler, if it maps one, decides
    // what happens.
    if (m_pMainWnd != nullptr)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

BOOL CWinApp::DoPromptFileName(std::string& rName, UINT nIDSTitle, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate) {
    framework::FileDialogRequest request;
    request.bOpen = bOpenFileDialog != FALSE;
    AfxLoadString(nIDSTitle, request.strTitle);
    std::string strFilterName, strFilterExt, strAllFiles;
    // The template's filter needs both strings and a non-empty extension, since front() below must
    // have a character to read.
    if (pTemplate != nullptr && pTemplate->GetDocString(strFilterName, CDocTemplate::filterName) &&
        pTemplate->GetDocString(strFilterExt, CDocTemplate::filterExt) && !strFilterExt.empty()) {
        request.filters.emplace_back(strFilterName, "*" + strFilterExt);
        // The pattern keeps the dot and the default extension loses it: ".abc" gives "*.abc" and
        // "abc".
        request.strDefaultExt = strFilterExt.substr(strFilterExt.front() == '.' ? 1 : 0);
    }
    AfxLoadString(AFX_IDS_ALLFILTER, strAllFiles);
    request.filters.emplace_back(strAllFiles, "*.*");
    request.strInitialName = bOpenFileDialog ? std::string() : rName;
    framework::PlatformWindow* pOwner = m_pMainWnd ? m_pMainWnd->GetPlatformWindow() : nullptr;
    std::optional<std::string> chosen = framework::GetPlatform().ChooseFile(pOwner, request);
    // On cancel rName keeps the value it came in with.
    if (!chosen)
        return FALSE;
    rName = *chosen;
    return TRUE;
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName) {
    return m_pDocManager ? m_pDocManager->OpenDocumentFile(lpszFileName) : nullptr;
}

void CWinApp::OnFileOpen() {
    // GetTemplate(0) below needs at least one template; the first one supplies the dialog's
    // filter.
    if (!m_pDocManager || m_pDocManager->GetTemplateCount() == 0)
        return;
    std::string strName;
    if (DoPromptFileName(strName, AFX_IDS_OPENFILE, TRUE, m_pDocManager->GetTemplate(0)))
        OpenDocumentFile(strName.c_str());
}
