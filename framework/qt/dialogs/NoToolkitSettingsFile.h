#pragma once
#include <QSettings>
#include <QString>
#include <array>

namespace framework {

// Qt's own file dialog and colour chooser keep what they remember (the folder history, the
// last folder, the custom colours) in a settings file of the toolkit's, QtProject.conf in
// the configuration folder. The game keeps nothing there but its profile, and the framework
// keeps the custom colours itself; so for as long as this lives, the toolkit's settings go
// where no file can be made, and Qt keeps them in memory only: nothing is written anywhere,
// and nothing is left over however the program ends.
class NoToolkitSettingsFile {
public:
    NoToolkitSettingsFile();
    ~NoToolkitSettingsFile();
    NoToolkitSettingsFile(const NoToolkitSettingsFile&) = delete;
    NoToolkitSettingsFile& operator=(const NoToolkitSettingsFile&) = delete;

private:
    // On Unix both formats are the same kind of file, under different extensions.
    static constexpr std::array<QSettings::Format, 2> kFormats{QSettings::NativeFormat,
                                                               QSettings::IniFormat};
    std::array<QString, 2> m_foldersBefore;
};

} // namespace framework
