#pragma once
#include "framework/dialogs/FileDialogRequest.h"
#include "framework/docview/CREATESTRUCT.h"
#include "framework/platform/PlatformWindow.h"
#include <array>
#include <memory>
#include <optional>
#include <string>

class CWnd;
class CDialog;
struct DialogResource;

namespace framework {

// The windowing system underneath the framework: one implementation is chosen at start-up.
class Platform {
public:
    virtual ~Platform() = default;

    // A top-level window with a caption, sizing border and the icon cs.nIDIcon.
    virtual std::unique_ptr<PlatformWindow> CreateFrameWindow(CWnd& owner,
                                                              const CREATESTRUCT& cs) = 0;
    // The frame's only child, filling its client area; WS_EX_CLIENTEDGE adds a sunken edge.
    virtual std::unique_ptr<PlatformWindow> CreateChildWindow(CWnd& owner, PlatformWindow& parent,
                                                              const CREATESTRUCT& cs) = 0;
    // Modal to pOwner when given; returns the button that closed it (IDOK, IDCANCEL, ...).
    virtual int MessageBox(PlatformWindow* pOwner, const std::string& text,
                           const std::string& caption, UINT nType) = 0;
    virtual void Beep(DWORD dwFreq, DWORD dwDuration) = 0;
    // The colour chooser, starting from crInitial; customColors are read and written back.
    // Nothing when the player closed it without choosing.
    virtual std::optional<COLORREF> ChooseColor(PlatformWindow* pOwner, COLORREF crInitial,
                                                std::array<COLORREF, 16>& customColors) = 0;
    // Runs a modal dialog made from its template; returns the code it ended with.
    virtual int RunDialog(CDialog& dialog, const DialogResource& dialogTemplate,
                          PlatformWindow* pOwner) = 0;
    // The chosen full path, or nothing when the player dismissed the dialog. An open dialog
    // takes only an existing file; a save dialog only a name in an existing folder, and asks
    // before it takes an existing file's.
    virtual std::optional<std::string> ChooseFile(PlatformWindow* pOwner,
                                                  const FileDialogRequest& request) = 0;
    // The wait cursor, shown while files are read or written.
    virtual void SetWaitCursor(bool bWait) = 0;
    virtual int RunMessageLoop() = 0;
    virtual void PostQuitMessage(int nExitCode) = 0;
};

Platform& GetPlatform();
// Null when none has been set up, as in programs that only read and write files.
Platform* FindPlatform();
// The platform stays the caller's; null removes it.
void SetPlatform(Platform* pPlatform);

} // namespace framework
