#include "framework/qt/dialogs/NoToolkitSettingsFile.h"
#include <QFileInfo>

namespace framework {
namespace {

// A folder that cannot exist, for root too: its parent is a device, not a folder.
const QString kNowhere = QStringLiteral("/dev/null/morlisk");

// Where a user's settings in this format go now. QSettings tells a file's name, not the
// folder set for it.
QString UserFolderOf(QSettings::Format format) {
    const QSettings settings(format, QSettings::UserScope, QStringLiteral("QtProject"));
    return QFileInfo(settings.fileName()).absolutePath();
}

} // namespace

NoToolkitSettingsFile::NoToolkitSettingsFile() {
    for (std::size_t i = 0; i < kFormats.size(); ++i) {
        m_foldersBefore[i] = UserFolderOf(kFormats[i]);
        QSettings::setPath(kFormats[i], QSettings::UserScope, kNowhere);
    }
}

NoToolkitSettingsFile::~NoToolkitSettingsFile() {
    for (std::size_t i = 0; i < kFormats.size(); ++i)
        QSettings::setPath(kFormats[i], QSettings::UserScope, m_foldersBefore[i]);
}

} // namespace framework
