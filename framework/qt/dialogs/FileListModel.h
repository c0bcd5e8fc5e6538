#pragma once
#include <QDateTime>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QItemSelection>
#include <QPersistentModelIndex>
#include <optional>
#include <string>
#include <vector>

namespace framework {

// What the file dialog's list shows: Qt's file system model, and after its rows, in the
// folder shown, the files whose names are not UTF-8, which Qt leaves out (it cannot name
// them). Each such row keeps its file's path as the exact bytes, which Qt's paths cannot
// carry.
class FileListModel : public QIdentityProxyModel {
public:
    explicit FileListModel(QObject* parent);

    // Adds to the rows of `folder` (the file system model's) the names it leaves out; none
    // for an invalid folder. `bHidden` takes the names that start with a dot too.
    void AddNamesLeftOutIn(const QModelIndex& folder, bool bHidden);
    // The exact path of a row this model added; nothing for one of Qt's.
    std::optional<std::string> ExactPathOf(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QItemSelection mapSelectionToSource(const QItemSelection& selection) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct AddedName {
        std::string strPath; // the exact bytes
        QString shown;
        qint64 nSize;
        QDateTime modified;
    };

    std::vector<AddedName> NamesLeftOutIn(const QModelIndex& folder, bool bHidden) const;
    bool IsAdded(const QModelIndex& index) const;
    const AddedName* AddedAt(const QModelIndex& index) const;
    int QtRows(const QModelIndex& parent) const;
    void DropAddedNames();
    QVariant AddedData(const AddedName& name, int column, int role) const;

    QPersistentModelIndex m_folder; // the file system model's
    std::vector<AddedName> m_added;
    QIcon m_blankHeading;
};

} // namespace framework
