/*
 * Gives a file its icon and kind text by matching its name's extension to a MIME type, after
 * sorting out roots and folders, and falls back to Qt's plain file where that finds nothing.
 */
#include "framework/qt/dialogs/FileIconsByName.h"
#include <QCoreApplication>
#include <QFileInfo>

namespace framework {
namespace {

QString QtWords(const char* text) {
    return QCoreApplication::translate("QAbstractFileIconProvider", text);
}

} // namespace

QIcon FileIconsByName::icon(const QFileInfo& info) const {
    // A root is a folder too, so it has to be tested first.
    if (info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    const QMimeType kind = KindByName(info);
    QIcon themed = QIcon::fromTheme(kind.iconName());
    if (themed.isNull())
        themed = QIcon::fromTheme(kind.genericIconName());
    return themed.isNull() ? icon(File) : themed;
}

QString FileIconsByName::type(const QFileInfo& info) const {
    if (info.isRoot())
        return QtWords("Drive");
    if (info.isDir())
        return QtWords("Folder");
    // A link passes even when it leads nowhere or to no regular file, and gets its kind from its
    // own name.
    if (!info.isFile() && !info.isSymLink())
        return QtWords("Unknown"); // a pipe, a socket, a device
    const QMimeType kind = KindByName(info);
    if (!kind.isDefault())
        return kind.comment().isEmpty() ? kind.name() : kind.comment();
    return QtWords("File");
}

// Only the name: the database would look inside a file whose name says nothing.
QMimeType FileIconsByName::KindByName(const QFileInfo& info) const {
    return m_kinds.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}

} // namespace framework
