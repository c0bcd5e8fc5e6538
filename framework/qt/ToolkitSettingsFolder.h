#pragma once
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <array>

namespace framework {

// Qt's own file dialog and colour chooser keep what they remember (the folder history, the
// last folder, the custom colours) in a settings file of the toolkit's, QtProject.conf in
// the configuration folder. The game keeps nothing there but its profile, and the framework
// keeps the custom colours itself; so for as long as this lives, the toolkit's file goes to
// a private folder, which is removed with it.
class ToolkitSettingsFolder {
public:
    ToolkitSettingsFolder();
    ~ToolkitSettingsFolder();
    ToolkitSettingsFolder(const ToolkitSettingsFolder&) = delete;
    ToolkitSettingsFolder& operator=(const ToolkitSettingsFolder&) = delete;

private:
    // On Unix both formats are the same kind of file, under different extensions.
    static constexpr std::array<QSettings::Format, 2> kFormats{QSettings::NativeFormat,
                                                               QSettings::IniFormat};
    QTemporaryDir m_folder;
    std::array<QString, 2> m_foldersBefore;
};

} // namespace framework
