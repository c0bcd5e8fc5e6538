/*
 * Appends rows for names that are not valid UTF-8 to those of a file system model, under one
 * folder at a time. AddNamesLeftOutIn reads the folder with readdir and stat, swaps the old rows
 * for the new, and keeps them in m_added with their parent in m_folder. The index methods then
 * split on one border, QtRows: rows below it go to the identity proxy, rows from it on are
 * answered here. Added rows have no source index, so what is mapped to the source must leave them
 * out.
 */
#include "framework/qt/dialogs/FileListModel.h"
#include <QAbstractFileIconProvider>
#include <QCoreApplication>
#include <QFile>
#include <QFileSystemModel>
#include <QLocale>
#include <QPixmap>
#include <algorithm>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace framework {
namespace {

struct CloseFolder {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

// Qt lists a name only when it reads as UTF-8.
bool QtLeavesOut(const char* name) {
    return !QByteArrayView(name).isValidUtf8();
}

// What Qt's list gives: it lines the heading up with the names below their icons.
QIcon BlankHeadingImage() {
    QPixmap blank(16, 1);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

} // namespace

// The added rows go without remove signals, since a reset voids every index anyway; they are
// cleared before it starts, so that none is counted against what the source holds afterwards.
FileListModel::FileListModel(QObject* parent)
    : QIdentityProxyModel(parent), m_blankHeading(BlankHeadingImage()) {
    // A reset takes the added rows with it.
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_added.clear(); });
}

// Only names and what the folder says of them: nothing is opened but the folder.
std::vector<FileListModel::AddedName> FileListModel::NamesLeftOutIn(const QModelIndex& folder,
                                                                    bool bHidden) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files == nullptr || !folder.isValid() || folder.model() != files || !files->isDir(folder))
        return {};
    std::string strFolder = QFile::encodeName(files->filePath(folder)).toStdString();
    // The root's path ends in a slash already; another folder's, such as /tmp, needs one before
    // the name is joined on.
    if (!strFolder.ends_with('/'))
        strFolder += '/';
    std::vector<AddedName> names;
    const std::unique_ptr<DIR, CloseFolder> listing(::opendir(strFolder.c_str()));
    // A folder that cannot be opened gives a null listing: the loop never starts and the result is
    // empty.
    for (const dirent* entry = listing ? ::readdir(listing.get()) : nullptr; entry != nullptr;
         entry = ::readdir(listing.get())) {
        if (!QtLeavesOut(entry->d_name) || (entry->d_name[0] == '.' && !bHidden))
            continue;
        AddedName name{strFolder + entry->d_name, QString::fromUtf8(entry->d_name), 0, {}};
        struct stat st {};
        // stat follows links, so a link to a folder is skipped like a folder. Where stat fails, as
        // for a link that leads nowhere, the name stays, with size 0 and no date.
        if (::stat(name.strPath.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode))
                continue; // a folder Qt could not go into
            name.nSize = st.st_size;
            name.modified = QDateTime::fromSecsSinceEpoch(st.st_mtime);
        }
        names.push_back(std::move(name));
    }
    return names;
}

// The same names again leave the rows, and what is picked among them, as they are.
void FileListModel::AddNamesLeftOutIn(const QModelIndex& folder, bool bHidden) {
    std::vector<AddedName> added = NamesLeftOutIn(folder, bHidden);
    const auto samePath = [](const AddedName& a, const AddedName& b) {
        return a.strPath == b.strPath;
    };
    if (QPersistentModelIndex(folder) == m_folder &&
        std::equal(added.begin(), added.end(), m_added.begin(), m_added.end(), samePath))
        return;
    DropAddedNames();
    if (added.empty())
        return;
    // With 10 rows of Qt's and 3 names to add, the new rows are 10 to 12. Both members change
    // between the begin and end calls, so that rowCount agrees with what views are told before and
    // after.
    const QModelIndex shown = mapFromSource(folder);
    const int nFirst = QtRows(shown);
    beginInsertRows(shown, nFirst, nFirst + static_cast<int>(added.size()) - 1);
    m_folder = folder;
    m_added = std::move(added);
    endInsertRows();
}

void FileListModel::DropAddedNames() {
    if (m_added.empty())
        return;
    // The folder itself has left the source model, and its rows with it: there is no parent left
    // to announce a removal under.
    if (!m_folder.isValid()) {
        m_added.clear();
        return;
    }
    const QModelIndex shown = mapFromSource(m_folder);
    const int nFirst = QtRows(shown);
    beginRemoveRows(shown, nFirst, nFirst + static_cast<int>(m_added.size()) - 1);
    m_added.clear();
    endRemoveRows();
}

std::optional<std::string> FileListModel::ExactPathOf(const QModelIndex& index) const {
    if (const AddedName* name = AddedAt(index))
        return name->strPath;
    return std::nullopt;
}

// Added rows are told by their internal pointer: the model's own address, which no index of
// the file system model carries.
bool FileListModel::IsAdded(const QModelIndex& index) const {
    return index.isValid() && index.model() == this && index.internalPointer() == this;
}

const FileListModel::AddedName* FileListModel::AddedAt(const QModelIndex& index) const {
    if (!IsAdded(index))
        return nullptr;
    // The place after Qt's rows: with 10 of those, row 11 is m_added[1]. The bounds check covers
    // an index kept from before the rows changed.
    const qsizetype nAt = index.row() - QtRows(parent(index));
    return nAt >= 0 && nAt < static_cast<qsizetype>(m_added.size())
               ? &m_added[static_cast<std::size_t>(nAt)]
               : nullptr;
}

// Names the base class outright: the override would count the added rows too, and itself calls
// this.
int FileListModel::QtRows(const QModelIndex& parent) const {
    return QIdentityProxyModel::rowCount(parent);
}

int FileListModel::rowCount(const QModelIndex& parent) const {
    if (IsAdded(parent))
        return 0;
    const int nRows = QtRows(parent);
    // An invalid m_folder has to be ruled out first: the top level maps to an invalid source index
    // as well, and the two would compare equal.
    if (m_added.empty() || !m_folder.isValid() || mapToSource(parent) != m_folder)
        return nRows;
    return nRows + static_cast<int>(m_added.size());
}

bool FileListModel::hasChildren(const QModelIndex& parent) const {
    return !IsAdded(parent) && QIdentityProxyModel::hasChildren(parent);
}

QModelIndex FileListModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || row >= rowCount(parent) || column >= columnCount(parent))
        return {};
    if (row < QtRows(parent))
        return QIdentityProxyModel::index(row, column, parent);
    return createIndex(row, column, const_cast<FileListModel*>(this));
}

QModelIndex FileListModel::parent(const QModelIndex& child) const {
    // All added rows share one folder, so no row has to keep its own parent.
    if (IsAdded(child))
        return mapFromSource(m_folder);
    return QIdentityProxyModel::parent(child);
}

QModelIndex FileListModel::sibling(int row, int column, const QModelIndex& index) const {
    // The base class asks the source model for the sibling, which knows no added row: a step from
    // one, or from Qt's rows onto one, has to go through index.
    if (IsAdded(index) || (index.isValid() && row >= QtRows(parent(index))))
        return this->index(row, column, parent(index));
    return QIdentityProxyModel::sibling(row, column, index);
}

QModelIndex FileListModel::mapToSource(const QModelIndex& proxyIndex) const {
    return IsAdded(proxyIndex) ? QModelIndex() : QIdentityProxyModel::mapToSource(proxyIndex);
}

// Qt's model is given only its own rows.
QItemSelection FileListModel::mapSelectionToSource(const QItemSelection& selection) const {
    QItemSelection own;
    for (const QItemSelectionRange& range : selection) {
        // A range can straddle the border: with 10 rows of Qt's, 8 to 11 is cut to 8 to 9, and a
        // range that starts at 10 is dropped.
        const int nLast = std::min(range.bottom(), QtRows(range.parent()) - 1);
        if (IsAdded(range.topLeft()) || nLast < range.top())
            continue;
        own.select(index(range.top(), range.left(), range.parent()),
                   index(nLast, range.right(), range.parent()));
    }
    return QIdentityProxyModel::mapSelectionToSource(own);
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
    if (const AddedName* name = AddedAt(index))
        return AddedData(*name, index.column(), role);
    return QIdentityProxyModel::data(index, role);
}

// As Qt's model shows a file, in its columns name, size, kind and date.
QVariant FileListModel::AddedData(const AddedName& name, int column, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case 0:
            return name.shown;
        case 1:
            return QLocale::system().formattedDataSize(name.nSize);
        case 2:
            return QCoreApplication::translate("QAbstractFileIconProvider", "File");
        case 3:
            return name.modified.isValid()
                       ? QLocale::system().toString(name.modified, QLocale::ShortFormat)
                       : QString();
        default:
            return {};
        }
    case Qt::DecorationRole:
        if (column == 0 && files != nullptr && files->iconProvider() != nullptr)
            return files->iconProvider()->icon(QAbstractFileIconProvider::File);
        return {};
    case QFileSystemModel::FileNameRole:
        return name.shown;
    case QFileSystemModel::FilePathRole:
        // Text only: decoding loses the bytes that are not UTF-8, so the file itself is reached
        // through ExactPathOf.
        return QFile::decodeName(QByteArray::fromStdString(name.strPath));
    case Qt::TextAlignmentRole:
        return column == 1 ? QVariant(Qt::AlignTrailing | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags FileListModel::flags(const QModelIndex& index) const {
    // Selectable and enabled only, so a view offers no renaming or dragging of a name the source
    // model does not hold.
    if (IsAdded(index))
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    return QIdentityProxyModel::flags(index);
}

// Qt's model makes a new blank image for the name column's heading at every paint, and Qt's
// pixmap cache keeps each one; this gives the heading one blank image for good.
QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DecorationRole)
        return m_blankHeading;
    return QIdentityProxyModel::headerData(section, orientation, role);
}

} // namespace framework
