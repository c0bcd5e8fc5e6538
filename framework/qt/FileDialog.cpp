#include "framework/qt/FileDialog.h"
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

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

} // namespace

FileDialog::FileDialog(QWidget* owner) : QFileDialog(owner) {
    setOptions(DontUseNativeDialog | HideNameFilterDetails);
    setWindowModality(Qt::ApplicationModal);
}

std::optional<std::string> FileDialog::Choose(const FileDialogRequest& request) {
    Prepare(request);
    if (exec() != Accepted || Chosen().isEmpty())
        return std::nullopt;
    return Chosen().toStdString();
}

void FileDialog::accept() {
    if (acceptMode() == AcceptOpen ? FindFileToOpen() : FolderToSaveInExists())
        QFileDialog::accept();
}

void FileDialog::Prepare(const FileDialogRequest& request) {
    setAcceptMode(request.bOpen ? AcceptOpen : AcceptSave);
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
    if (!request.strInitialName.empty())
        selectFile(QString::fromStdString(request.strInitialName));
    // Last: a change of mode can put Qt's own title back.
    setWindowTitle(QString::fromStdString(request.strTitle));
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
    Warn(QStringLiteral("%1\nThe folder %2 does not exist.\nPlease choose a folder that exists.")
             .arg(chosen.fileName(), QDir::toNativeSeparators(chosen.absolutePath())));
    return false;
}

// The file picked in the list, or the name typed, as a full path.
QString FileDialog::Chosen() const {
    const QStringList chosen = selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.front();
}

void FileDialog::Warn(const QString& text) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText); // a file name is not markup
    box.exec();
}

} // namespace framework
