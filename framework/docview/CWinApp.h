#pragma once
#include "framework/commands/CCmdTarget.h"
#include "framework/commands/StandardIds.h"
#include "framework/docview/CDocManager.h"
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class CWnd;
class CDocTemplate;
class CCommandLineInfo;
class CDocument;
class CRecentFileList;

// The program itself: one global object, constructed before start-up. The framework runs its
// InitInstance, then the message loop, then ExitInstance.
class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // Without a name, the title is string AFX_IDS_APP_TITLE, else the executable's title.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int Run();
    // Returns the program's exit code: the one the message loop ended with.
    virtual int ExitInstance();
    // Every message box of the program passes here; see AfxMessageBox.
    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);

    void AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate);
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // "--help" or "--version" among the arguments, as these exact words: the text to print on
    // standard output instead of starting (the usage, string IDS_COMMAND_LINE_USAGE, or the
    // title and the version record's version). Nothing for any other command line.
    std::optional<std::string> GetCommandLineAnswer() const;
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // Creates the recent-file list of nMaxMRU entries and reads it from the profile.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    // Writes the recent-file list back, unless the profile could not be read or there is
    // nothing to keep in a profile that does not exist; a failure is not reported.
    void SaveStdProfileSettings();
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    // For a stop that the interface thread is kept from: from another thread, writes the
    // recent-file list as the end would, unless that thread is changing or writing it just
    // then. From then on nothing changes the list or writes it again. The exit code to end
    // with: 0 when the profile is as the end would leave it, 1 when it could not be written.
    int SaveForForcedEnd();
    // The profile: the executable title with ".INI", in $XDG_CONFIG_HOME or ~/.config.
    std::string GetProfilePath() const;
    // The session ends or the program is told to stop: close without questions, keep the
    // profile, leave with exit code 0.
    void OnEndSession();

    // Fixes the executable title and the application title from the program file's path.
    void SetProgramFile(const std::string& strArgv0, std::vector<std::string> arguments);

    // Asks for a file name in the open (bOpenFileDialog) or save dialog; rName is the name
    // it starts with and, on TRUE, the full path chosen.
    virtual BOOL DoPromptFileName(std::string& rName, UINT nIDSTitle, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);
    // Loads a game file: nothing happens when it is the current one.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);

    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnAppExit();

    std::string m_strAppName;
    std::string m_strExeName;
    // The name the desktop knows the program by, if it has one: its launcher entry's name
    // without ".desktop", under which a compositor groups its windows, and its theme icon's.
    LPCTSTR m_pszAppID = nullptr;
    std::vector<std::string> m_arguments; // after the program's own path
    CWnd* m_pMainWnd = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL; // until the main window is first shown
    std::unique_ptr<CDocManager> m_pDocManager;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    BOOL m_bSkipProfileWrite = FALSE;  // after the registration and DDE forms
    BOOL m_bProfileUnreadable = FALSE; // there at start-up, but it could not be read

protected:
    DECLARE_MESSAGE_MAP()

private:
    void WriteRecentFileList();

    bool m_bNamedByProgram;
    int m_nQuitCode = 0;
    // The recent-file list and its writing are the interface thread's, but for a forced end.
    std::mutex m_recentFilesMutex;
    bool m_bRecentFilesFinal = false; // written by a forced end
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
