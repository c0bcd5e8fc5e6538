#include "framework/qt/dialogs/FileDialog.h"
#include "framework/qt/dialogs/FileIconsByName.h"
#include "framework/qt/dialogs/FileListModel.h"
#include "framework/qt/start/Translations.h"
#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>
#include <filesystem>
#include <sys/stat.h>

namespace framework {
namespace {

// A request separates patterns with ';', Qt with spaces; and Qt's "*.*" leaves out the names
// without a dot, where every file is meant.
QString QtPatterns(const std::string& strPatterns) {
    QStringList patterns;
    for (const QString& pattern :
         QString::fromStdString(strPatterns).split(';', Qt::SkipEmptyParts)) {
        const QString trimmed = pattern.trimmed();
        patterns << (trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
    }
    return patterns.join(' ');
}

// Qt filters by the patterns in a filter's last parentheses; with the details hidden it shows
// what comes before them, which is then the name exactly.
QString QtFilter(const std::string& strName, const std::string& strPatterns) {
    return QString::fromStdString(strName) + QStringLiteral(" (") + QtPatterns(strPatterns) +
           QLatin1Char(')');
}

// The dialog's last child: its list asks for icons until the list itself has gone.
class IconsKeeper : public QObject {
public:
    explicit IconsKeeper(QObject* parent) : QObject(parent) {}
    FileIconsByName m_icons;
};

// Whether a path, as its bytes, names something there (through a link, what it leads to).
bool Exists(const std::string& strPath) {
    struct stat st {};
    return ::stat(strPath.c_str(), &st) == 0;
}

bool IsFolder(const std::string& strPath) {
    struct stat st {};
    return ::stat(strPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

QString Shown(const std::string& strPath) {
    return QFile::decodeName(QByteArray::fromStdString(strPath));
}

} // namespace

FileDialog::FileDialog(QWidget* owner, AcceptMode mode)
    : QFileDialog(owner), m_pList(new FileListModel(this)) {
    setOptions(HideNameFilterDetails); // the desktop's own dialog wherever it offers one
    setAcceptMode(mode);
    setWindowModality(Qt::ApplicationModal);
    setIconProvider(&(new IconsKeeper(this))->m_icons);
    setProxyModel(m_pList);
    connect(this, &QFileDialog::filterSelected, this, &FileDialog::ShowWhatTheFilterLists);
    connect(this, &QFileDialog::directoryEntered, this, &FileDialog::ShowWhatTheFilterLists);
    if (auto* files = qobject_cast<QFileSystemModel*>(m_pList->sourceModel()))
        connect(files, &QFileSystemModel::directoryLoaded, this, [this](const QString& folder) {
            if (QDir(folder) == directory())
                ShowWhatTheFilterLists();
        });
    for (const char* name : {"listView", "treeView"})
        if (auto* view = findChild<QAbstractItemView*>(QLatin1String(name))) {
            view->installEventFilter(this);
            view->viewport()->installEventFilter(this);
        }
    if (auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView"));
        list != nullptr && list->selectionModel() != nullptr)
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &FileDialog::OnPicked);
}

// The desktop's own dialog (its platform theme's, or the portal's) closes on any name, before
// a check could keep it open: the checks run again once it has, and a name they refuse opens
// it again on that name. Qt's own dialog has passed them already.
std::optional<std::string> FileDialog::Choose(const FileDialogRequest& request) {
    Prepare(request);
    for (;;) {
        const int nResult = exec();
        HideNameCompletion();
        if (nResult != Accepted || Chosen().empty())
            return std::nullopt;
        if (ChosenNameHolds())
            return Chosen();
        StartWithName(Shown(Chosen()));
    }
}

// Qt's own dialog stays open on a name the checks refuse. The desktop's has closed already, and
// it is taken: Choose checks it, and opens the dialog again. A name Qt could not list, Qt
// could not find either: the dialog is closed on it without Qt's own look.
void FileDialog::accept() {
    const bool bShownByQt = IsShownByQt();
    if (bShownByQt && !ChosenNameHolds())
        return;
    if (bShownByQt && IsAddedNamePicked())
        QDialog::accept(); // NOLINT(bugprone-parent-virtual-call): Qt's would look by a name
    else
        QFileDialog::accept();
}

// Under a filter of every file, Qt's list shows what a filter of names alone would leave
// out: pipes, sockets, devices and links that lead nowhere; and in an open dialog, the names
// that are not UTF-8.
void FileDialog::ShowWhatTheFilterLists() {
    const bool bEveryFile = m_everyFileFilters.contains(selectedNameFilter());
    const QDir::Filters listed = bEveryFile ? filter() | QDir::System : filter() & ~QDir::System;
    if (listed != filter())
        setFilter(listed);
    const auto* files = qobject_cast<const QFileSystemModel*>(m_pList->sourceModel());
    if (files == nullptr)
        return;
    const bool bAddNames = bEveryFile && acceptMode() == AcceptOpen;
    m_pList->AddNamesLeftOutIn(bAddNames ? files->index(directory().absolutePath()) : QModelIndex(),
                               listed.testFlag(QDir::Hidden));
}

// Qt puts the name of a file picked in its list into the name field, of its own rows only.
void FileDialog::OnPicked() {
    auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (edit == nullptr || edit->hasFocus() || !IsAddedNamePicked())
        return;
    auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView"));
    edit->setText(list->selectionModel()->selectedRows().front().data().toString());
}

// A double click, or Return, on a name Qt could not list: Qt would take it for a folder
// it cannot name, and go to the top of the file system.
bool FileDialog::eventFilter(QObject* watched, QEvent* event) {
    QModelIndex target;
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (auto* view = qobject_cast<QAbstractItemView*>(watched->parent()))
            target = view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    } else if (event->type() == QEvent::KeyPress) {
        const int nKey = static_cast<QKeyEvent*>(event)->key();
        if (auto* view = qobject_cast<QAbstractItemView*>(watched);
            view != nullptr && (nKey == Qt::Key_Return || nKey == Qt::Key_Enter))
            target = view->currentIndex();
    }
    if (!m_pList->ExactPathOf(target))
        return QFileDialog::eventFilter(watched, event);
    accept();
    return true;
}

// One name picked in the list, and one that Qt's model could not list.
bool FileDialog::IsAddedNamePicked() const {
    auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (list == nullptr || list->selectionModel() == nullptr)
        return false;
    const QModelIndexList picked = list->selectionModel()->selectedRows();
    return picked.size() == 1 && m_pList->ExactPathOf(picked.front()).has_value();
}

// Qt's own dialog is on the screen; the desktop's keeps this widget hidden from it (Qt marks it
// so), and shows its own.
bool FileDialog::IsShownByQt() const {
    return isVisible() && !testAttribute(Qt::WA_DontShowOnScreen);
}

bool FileDialog::ChosenNameHolds() {
    return acceptMode() == AcceptOpen ? FindFileToOpen() : FolderToSaveInExists();
}

void FileDialog::Prepare(const FileDialogRequest& request) {
    // Only when it changes: Qt makes the buttons anew, icons and all.
    if (const AcceptMode mode = request.bOpen ? AcceptOpen : AcceptSave; mode != acceptMode())
        setAcceptMode(mode);
    // Qt's dialog for existing files would look for the name with the extension only, and
    // keep Open greyed for any other; this one checks the name itself (FindFileToOpen).
    setFileMode(AnyFile);
    QStringList filters;
    m_everyFileFilters.clear();
    for (const auto& [strName, strPatterns] : request.filters) {
        filters << QtFilter(strName, strPatterns);
        if (QtPatterns(strPatterns) == QLatin1String("*")) // as picked, and as Qt's list names it
            m_everyFileFilters << filters.back() << QString::fromStdString(strName);
    }
    setNameFilters(filters);
    if (!filters.isEmpty())
        selectNameFilter(filters.front());
    ShowWhatTheFilterLists();
    m_defaultExtension = QString::fromStdString(request.strDefaultExt);
    setDefaultSuffix(request.bOpen ? QString() : m_defaultExtension);
    StartWithName(QString::fromStdString(request.strInitialName));
    // Last: a change of mode can put Qt's own title back.
    setWindowTitle(QString::fromStdString(request.strTitle));
}

// Nothing typed or picked the last time carries over to this one.
void FileDialog::StartWithName(const QString& name) {
    if (!name.isEmpty()) {
        selectFile(name); // which drops the last pick as well
        return;
    }
    // Qt has no call that empties the name field; its widgets are found by the names Qt's own
    // layout gives them. The name first: an empty one picks the folder itself.
    if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        edit->clear();
    if (auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView"));
        list != nullptr && list->selectionModel() != nullptr)
        list->selectionModel()->clear();
}

// A name that exists as typed is the file, a folder is gone into as Qt does; a name that does
// not exist is looked for with the default extension, which Qt adds only to a name without
// a dot. Found neither way, it is reported in Qt's own words and the dialog stays.
bool FileDialog::FindFileToOpen() {
    setDefaultSuffix(QString());
    if (Exists(Chosen()))
        return true;
    setDefaultSuffix(m_defaultExtension);
    const std::string strWithExtension = Chosen();
    if (Exists(strWithExtension))
        return true;
    setDefaultSuffix(QString());
    Warn(QFileDialog::tr("%1\nFile not found.\nPlease verify the correct file name was given.")
             .arg(QFileInfo(Shown(strWithExtension)).fileName()));
    return false;
}

// Qt would take a name in a folder that is not there, and only the save would fail then.
bool FileDialog::FolderToSaveInExists() {
    const std::string strChosen = Chosen();
    if (IsFolder(std::filesystem::path(strChosen).parent_path().string()))
        return true;
    const QFileInfo chosen(Shown(strChosen));
    Warn(Translated("%1\nThe folder %2 does not exist.\nPlease choose a folder that exists.")
             .arg(chosen.fileName(), QDir::toNativeSeparators(chosen.absolutePath())));
    return false;
}

// The name field's completion list is a window of its own, which hiding the dialog leaves
// on screen: over the board, where it would take the next click only to close.
void FileDialog::HideNameCompletion() {
    auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (edit != nullptr && edit->completer() != nullptr && edit->completer()->popup() != nullptr)
        edit->completer()->popup()->hide();
}

// The file picked in the list, or the name typed, as the bytes of its full path. A desktop's
// dialog names a file that is not UTF-8 exactly in its address, where Qt's path of it has lost
// the bytes that are no text.
std::string FileDialog::Chosen() const {
    if (IsAddedNamePicked()) {
        auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView"));
        return *m_pList->ExactPathOf(list->selectionModel()->selectedRows().front());
    }
    const QList<QUrl> chosen = selectedUrls();
    if (chosen.isEmpty() || !chosen.front().isLocalFile())
        return {};
    return QByteArray::fromPercentEncoding(chosen.front().path(QUrl::FullyEncoded).toLatin1())
        .toStdString();
}

// Over the dialog while it is up; over the window that asked, once the desktop's has closed.
void FileDialog::Warn(const QString& text) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok,
                    IsShownByQt() ? this : parentWidget());
    box.setTextFormat(Qt::PlainText); // a file name is not markup
    box.exec();
}

} // namespace framework
