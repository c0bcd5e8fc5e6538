#pragma once
#include "framework/FileDialogRequest.h"
#include <QFileDialog>
#include <optional>
#include <string>

namespace framework {

// The open and save dialog: Qt's own, not the desktop theme's, the same on every desktop.
// Each filter shows its name exactly as the request gives it, and "*.*" lists every file.
class FileDialog : public QFileDialog {
public:
    explicit FileDialog(QWidget* owner);

    // Runs the dialog for one request: the chosen file, or nothing when it was dismissed.
    std::optional<std::string> Choose(const FileDialogRequest& request);

private:
    void Prepare(const FileDialogRequest& request);
};

} // namespace framework
