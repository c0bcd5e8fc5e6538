#include "framework/qt/FileDialog.h"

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
    if (exec() != Accepted)
        return std::nullopt;
    const QStringList chosen = selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.front().toStdString();
}

void FileDialog::Prepare(const FileDialogRequest& request) {
    setAcceptMode(request.bOpen ? AcceptOpen : AcceptSave);
    setFileMode(request.bOpen ? ExistingFile : AnyFile);
    QStringList filters;
    for (const auto& [strName, strPatterns] : request.filters)
        filters << QtFilter(strName, strPatterns);
    setNameFilters(filters);
    if (!filters.isEmpty())
        selectNameFilter(filters.front());
    setDefaultSuffix(QString::fromStdString(request.strDefaultExt));
    if (!request.strInitialName.empty())
        selectFile(QString::fromStdString(request.strInitialName));
    // Last: a change of mode can put Qt's own title back.
    setWindowTitle(QString::fromStdString(request.strTitle));
}

} // namespace framework
