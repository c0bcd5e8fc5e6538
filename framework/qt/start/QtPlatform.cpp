#include "framework/qt/start/QtPlatform.h"
#include "framework/dialogs/AfxMessageBox.h"
#include "framework/dialogs/CDialog.h"
#include "framework/platform/StopRequest.h"
#include "framework/qt/dialogs/FileDialog.h"
#include "framework/qt/dialogs/TemplateDialog.h"
#include "framework/qt/painting/ColorConversion.h"
#include "framework/qt/windows/QtFrameWindow.h"
#include "framework/qt/windows/QtViewWindow.h"
#include <QApplication>
#include <QColorDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>

namespace framework {
namespace {

QMessageBox::Icon IconFor(UINT nType) {
    switch (nType & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ButtonsFor(UINT nType) {
    switch (nType & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

// Gives the owner back the keyboard when a modal box or dialog closes; without a window
// manager nobody else would.
class OwnerActivation {
public:
    explicit OwnerActivation(QWidget* owner) : m_owner(owner) {}
    ~OwnerActivation() {
        if (m_owner && m_owner->isVisible())
            m_owner->activateWindow();
    }
    OwnerActivation(const OwnerActivation&) = delete;
    OwnerActivation& operator=(const OwnerActivation&) = delete;

private:
    QPointer<QWidget> m_owner;
};

// The top-level widget of a platform window, to own a modal box or dialog.
QWidget* OwnerWidget(PlatformWindow* pOwner) {
    auto* qtOwner = dynamic_cast<QtWindow*>(pOwner);
    QWidget* widget = qtOwner ? qtOwner->Widget() : nullptr;
    return widget ? widget->window() : nullptr;
}

// What a box answers when it is closed without a choice: its Cancel, else its No, else OK.
int CancelAnswer(UINT nType) {
    switch (nType & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    default:
        return IDOK;
    }
}

int ResultOf(int button) {
    switch (button) {
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDOK;
    }
}

} // namespace

QtPlatform::QtPlatform() {
    // Windows go away when the program destroys them, and the loop ends with the main one.
    QApplication::setQuitOnLastWindowClosed(false);
}

QtPlatform::~QtPlatform() {
    // Those without an owner window, or whose owner outlives this.
    delete m_pOpenDialog.data();
    delete m_pSaveDialog.data();
}

std::unique_ptr<PlatformWindow> QtPlatform::CreateFrameWindow(CWnd& owner, const CREATESTRUCT& cs) {
    return std::make_unique<QtFrameWindow>(owner, cs);
}

std::unique_ptr<PlatformWindow> QtPlatform::CreateChildWindow(CWnd& owner, PlatformWindow& parent,
                                                              const CREATESTRUCT& cs) {
    auto* qtParent = dynamic_cast<QtWindow*>(&parent);
    if (qtParent == nullptr || qtParent->Widget() == nullptr)
        return nullptr;
    return std::make_unique<QtViewWindow>(owner, *qtParent, cs);
}

int QtPlatform::MessageBox(PlatformWindow* pOwner, const std::string& text,
                           const std::string& caption, UINT nType) {
    // Once the program is told to stop, a box or dialog asked for is not shown: it answers at
    // once as if closed, and its caller goes on to the end.
    if (IsStopRequested())
        return CancelAnswer(nType);
    QWidget* parent = OwnerWidget(pOwner);
    OwnerActivation activation(parent);
    QMessageBox box(IconFor(nType), QString::fromStdString(caption), QString::fromStdString(text),
                    ButtonsFor(nType), parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    return ResultOf(box.exec());
}

void QtPlatform::Beep(DWORD, DWORD) {
    QApplication::beep();
}

std::optional<COLORREF> QtPlatform::ChooseColor(PlatformWindow* pOwner, COLORREF crInitial,
                                                std::array<COLORREF, 16>& customColors) {
    if (IsStopRequested())
        return std::nullopt;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, ToQColor(customColors.at(static_cast<std::size_t>(i))));
    // The desktop's own chooser where its platform theme offers one, else Qt's.
    OwnerActivation activation(OwnerWidget(pOwner));
    QColorDialog dialog(ToQColor(crInitial), OwnerWidget(pOwner));
    dialog.setWindowModality(Qt::ApplicationModal);
    const int nResult = dialog.exec();
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        customColors.at(static_cast<std::size_t>(i)) = ToColorRef(QColorDialog::customColor(i));
    if (nResult != QDialog::Accepted)
        return std::nullopt;
    return ToColorRef(dialog.selectedColor());
}

int QtPlatform::RunDialog(CDialog& dialog, const DialogResource& dialogTemplate,
                          PlatformWindow* pOwner) {
    if (IsStopRequested())
        return IDCANCEL;
    QWidget* owner = OwnerWidget(pOwner);
    OwnerActivation activation(owner);
    TemplateDialog box(dialog, dialogTemplate, owner);
    if (!dialog.OnInitDialog())
        return -1;
    box.CentreOver(owner);
    return box.exec();
}

std::optional<std::string> QtPlatform::ChooseFile(PlatformWindow* pOwner,
                                                  const FileDialogRequest& request) {
    if (IsStopRequested())
        return std::nullopt;
    QWidget* owner = OwnerWidget(pOwner);
    OwnerActivation activation(owner);
    return KeptFileDialog(owner, request.bOpen).Choose(request);
}

// One dialog of each kind for as long as its owner window lives: every new one, and every
// change between opening and saving, would make its icons anew, and Qt's pixmap cache would
// keep each one's for good.
FileDialog& QtPlatform::KeptFileDialog(QWidget* owner, bool bOpen) {
    QPointer<FileDialog>& kept = bOpen ? m_pOpenDialog : m_pSaveDialog;
    if (kept == nullptr || kept->parentWidget() != owner) {
        delete kept.data();
        kept = new FileDialog(owner, bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    }
    return *kept;
}

void QtPlatform::SetWaitCursor(bool bWait) {
    if (bWait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

int QtPlatform::RunMessageLoop() {
    if (m_bQuitPosted)
        return m_nQuitCode;
    QEventLoop loop;
    m_pMainLoop = &loop;
    const int nExitCode = loop.exec();
    m_pMainLoop = nullptr;
    // Else a stop ended it (QCoreApplication::exit), or kept it from beginning: the game then
    // ends as at the end of the session, with 0.
    return m_bQuitPosted ? nExitCode : 0;
}

// Ends only the program's own loop: QCoreApplication::exit would also make every later
// event loop, even a message box's, return at once.
void QtPlatform::PostQuitMessage(int nExitCode) {
    m_bQuitPosted = true;
    m_nQuitCode = nExitCode;
    if (m_pMainLoop != nullptr)
        m_pMainLoop->exit(nExitCode);
}

} // namespace framework
