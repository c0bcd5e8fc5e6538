#pragma once
#include "framework/dialogs/FileDialogRequest.h"
#include <QFileDialog>
#include <optional>
#include <string>

namespace framework {

class FileListModel;

// The open and save dialog: the desktop's own where its platform theme or the portal offers
// one, else Qt's. Each filter shows its name exactly as the request gives it, and "*.*" lists every
// file: in Qt's own dialog pipes and links that lead nowhere too, and in its open dialog the
// names that are not UTF-8, each chosen with its exact bytes. An open dialog takes a typed name
// that exists as it is, and adds the default extension only to one that does not; a save dialog
// adds it to a name without one, and refuses a name in a folder that does not exist.
class FileDialog : public QFileDialog {
public:
    FileDialog(QWidget* owner, AcceptMode mode);

    // Runs the dialog for one request, as if new: the chosen file, or nothing when it was
    // dismissed.
    std::optional<std::string> Choose(const FileDialogRequest& request);

    // Open and Save, Return in the name field, a double click on a file.
    void accept() override;

private:
    void Prepare(const FileDialogRequest& request);
    void ShowWhatTheFilterLists();
    void OnPicked();
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool IsAddedNamePicked() const;
    void StartWithName(const QString& name);
    void HideNameCompletion();
    bool IsShownByQt() const;
    bool ChosenNameHolds();
    bool FindFileToOpen();
    bool FolderToSaveInExists();
    std::string Chosen() const;
    void Warn(const QString& text);

    FileListModel* m_pList;     // the dialog's child
    QString m_defaultExtension; // without its dot
    QStringList m_everyFileFilters;
};

} // namespace framework
