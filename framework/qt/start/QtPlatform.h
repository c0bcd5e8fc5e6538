#pragma once
#include "framework/platform/Platform.h"
#include "framework/qt/accessibility/ViewAccessibleFactory.h"
#include "framework/qt/dialogs/NoToolkitSettingsFile.h"
#include <QPointer>

class QEventLoop;
class QWidget;

namespace framework {

class FileDialog;

// The framework on Qt Widgets. The QApplication must exist as long as this does.
class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    std::unique_ptr<PlatformWindow> CreateFrameWindow(CWnd& owner, const CREATESTRUCT& cs) override;
    std::unique_ptr<PlatformWindow> CreateChildWindow(CWnd& owner, PlatformWindow& parent,
                                                      const CREATESTRUCT& cs) override;
    int MessageBox(PlatformWindow* pOwner, const std::string& text, const std::string& caption,
                   UINT nType) override;
    void Beep(DWORD dwFreq, DWORD dwDuration) override;
    std::optional<COLORREF> ChooseColor(PlatformWindow* pOwner, COLORREF crInitial,
                                        std::array<COLORREF, 16>& customColors) override;
    int RunDialog(CDialog& dialog, const DialogResource& dialogTemplate,
                  PlatformWindow* pOwner) override;
    std::optional<std::string> ChooseFile(PlatformWindow* pOwner,
                                          const FileDialogRequest& request) override;
    void SetWaitCursor(bool bWait) override;
    int RunMessageLoop() override;
    void PostQuitMessage(int nExitCode) override;

protected:
    // Whether the program's loop has been told to end, and with what: RunMessageLoop returns
    // at once once it has.
    bool m_bQuitPosted = false;
    int m_nQuitCode = 0;

private:
    FileDialog& KeptFileDialog(QWidget* owner, bool bOpen);

    // Before any dialog, so that the dialogs that remember things have gone when it goes.
    NoToolkitSettingsFile m_noToolkitSettings;
    // Views are read by the desktop's accessibility layer as long as there is a platform.
    ViewAccessibleFactory m_viewAccessibleFactory;
    // The owner window's one open dialog and one save dialog; the window deletes them with
    // itself.
    QPointer<FileDialog> m_pOpenDialog;
    QPointer<FileDialog> m_pSaveDialog;
    QEventLoop* m_pMainLoop = nullptr; // while RunMessageLoop runs
};

} // namespace framework
