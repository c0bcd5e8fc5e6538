#pragma once
#include "framework/FileDialogRequest.h"
#include <QFileDialog>
#include <optional>
#include <string>

namespace framework {

// The open and save dialog: the desktop's own where its platform theme or the portal offers
// one, else Qt's. Each filter shows its name exactly as the request gives it, and "*.*" lists every
// file. An open dialog takes a typed name that exists as it is, and adds the default extension only
// to one that does not; a save dialog adds it to a name without one, and refuses a name in a folder
// that does not exist.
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
    void StartWithName(const QString& name);
    void HideNameCompletion();
    bool IsShownByQt() const;
    bool ChosenNameHolds();
    bool FindFileToOpen();
    bool FolderToSaveInExists();
    QString Chosen() const;
    void Warn(const QString& text);

    QString m_defaultExtension; // without its dot
};

} // namespace framework
