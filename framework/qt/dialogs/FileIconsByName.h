#pragma once
#include <QFileIconProvider>
#include <QMimeDatabase>

namespace framework {

// Icons and kinds of file for the file dialogs, from a file's name and what the folder says
// of it, never from what it holds: reading a pipe, a device or a file of /proc can wait for
// good, and a log read is gone for whoever else reads it.
class FileIconsByName : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    QMimeType KindByName(const QFileInfo& info) const;

    QMimeDatabase m_kinds;
};

} // namespace framework
