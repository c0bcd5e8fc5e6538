#include "framework/qt/FileDialog.h"
#include "framework/qt/Translations.h"
#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>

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

// Qt's file list makes a new blank image for the name column's heading at every paint, and
// Qt's pixmap cache keeps each one; this gives the heading one blank image for good.
class OneHeadingImage : public QIdentityProxyModel {
public:
    explicit OneHeadingImage(QObject* parent)
        : QIdentityProxyModel(parent), m_blank(BlankHeadingImage()) {}

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (section == 0 && orientation == Qt::Horizontal && role == Qt::DecorationRole)
            return m_blank;
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

private:
    // What Qt's list gives: it lines the heading up with the names below their icons.
    static QIcon BlankHeadingImage() {
        QPixmap blank(16, 1);
        blank.fill(Qt::transparent);
        return QIcon(blank);
    }

    QIcon m_blank;
};

} // namespace

FileDialog::FileDialog(QWidget* owner, AcceptMode mode) : QFileDialog(owner) {
    setOptions(HideNameFilterDetails); // the desktop's own dialog wherever it offers one
    setAcceptMode(mode);
    setWindowModality(Qt::ApplicationModal);
    setProxyModel(new OneHeadingImage(this)); // the dialog takes it
}

// The desktop's own dialog (its platform theme's, or the portal's) closes on any name, before
// a check could keep it open: the checks run again once it has, and a name they refuse opens
// it again on that name. Qt's own dialog has passed them already.
std::optional<std::string> FileDialog::Choose(const FileDialogRequest& request) {
    Prepare(request);
    for (;;) {
        const int nResult = exec();
        HideNameCompletion();
        if (nResult != Accepted || Chosen().isEmpty())
            return std::nullopt;
        if (ChosenNameHolds())
            return Chosen().toStdString();
        StartWithName(Chosen());
    }
}

// Qt's own dialog stays open on a name the checks refuse. The desktop's has closed already, and
// it is taken: Choose checks it, and opens the dialog again.
void FileDialog::accept() {
    if (!IsShownByQt() || ChosenNameHolds())
        QFileDialog::accept();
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
    for (const auto& [strName, strPatterns] : request.filters)
        filters << QtFilter(strName, strPatterns);
    setNameFilters(filters);
    if (!filters.isEmpty())
        selectNameFilter(filters.front());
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
    if (QFileInfo::exists(Chosen()))
        return true;
    setDefaultSuffix(m_defaultExtension);
    const QString withExtension = Chosen();
    if (QFileInfo::exists(withExtension))
        return true;
    setDefaultSuffix(QString());
    Warn(QFileDialog::tr("%1\nFile not found.\nPlease verify the correct file name was given.")
             .arg(QFileInfo(withExtension).fileName()));
    return false;
}

// Qt would take a name in a folder that is not there, and only the save would fail then.
bool FileDialog::FolderToSaveInExists() {
    const QFileInfo chosen(Chosen());
    if (chosen.absoluteDir().exists())
        return true;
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

// The file picked in the list, or the name typed, as a full path.
QString FileDialog::Chosen() const {
    const QStringList chosen = selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.front();
}

// Over the dialog while it is up; over the window that asked, once the desktop's has closed.
void FileDialog::Warn(const QString& text) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok,
                    IsShownByQt() ? this : parentWidget());
    box.setTextFormat(Qt::PlainText); // a file name is not markup
    box.exec();
}

} // namespace framework
