#include "framework/qt/ToolkitSettingsFolder.h"
#include <QFileInfo>

namespace framework {
namespace {

// Where a user's settings in this format go now. QSettings tells a file's name, not the
// folder set for it.
QString UserFolderOf(QSettings::Format format) {
    const QSettings settings(format, QSettings::UserScope, QStringLiteral("QtProject"));
    return QFileInfo(settings.fileName()).absolutePath();
}

} // namespace

ToolkitSettingsFolder::ToolkitSettingsFolder() {
    for (std::size_t i = 0; i < kFormats.size(); ++i)
        m_foldersBefore[i] = UserFolderOf(kFormats[i]);
    if (!m_folder.isValid())
        return; // no private folder to be had: Qt keeps its file where it always does
    for (QSettings::Format format : kFormats)
        QSettings::setPath(format, QSettings::UserScope, m_folder.path());
}

ToolkitSettingsFolder::~ToolkitSettingsFolder() {
    if (!m_folder.isValid())
        return;
    for (std::size_t i = 0; i < kFormats.size(); ++i)
        QSettings::setPath(kFormats[i], QSettings::UserScope, m_foldersBefore[i]);
}

} // namespace framework
