// Qt's own dialogs remember folders and custom colours in a settings file of the toolkit's;
// the game keeps nothing in the configuration folder but its profile, and writes that file
// nowhere else either.
#include "framework/docview/CFrameWnd.h"
#include "framework/qt/dialogs/NoToolkitSettingsFile.h"
#include "res/resource.h"
#include "tests/support/GameWindow.h"
#include "tests/support/ModalBox.h"
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <gtest/gtest.h>

namespace {

// Everything in a folder and the folders below it, by path from it.
QStringList Contents(const QString& folder) {
    QStringList names;
    QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        names << entry.fileName();
        if (entry.isDir())
            for (const QString& inner : Contents(entry.filePath()))
                names << entry.fileName() + "/" + inner;
    }
    return names;
}

void CancelNextDialog() {
    HandleNextModal([](QWidget& modal) {
        auto* buttons = modal.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
}

// The toolkit's settings of the user go to `folder` for as long as this lives, as they do in a
// program without the framework's platform, which has already sent them nowhere.
class UserSettingsIn {
public:
    explicit UserSettingsIn(const QString& folder) {
        for (std::size_t i = 0; i < kFormats.size(); ++i) {
            const QSettings settings(kFormats[i], QSettings::UserScope, "QtProject");
            m_before[i] = QFileInfo(settings.fileName()).absolutePath();
            QSettings::setPath(kFormats[i], QSettings::UserScope, folder);
        }
    }
    ~UserSettingsIn() {
        for (std::size_t i = 0; i < kFormats.size(); ++i)
            QSettings::setPath(kFormats[i], QSettings::UserScope, m_before[i]);
    }
    UserSettingsIn(const UserSettingsIn&) = delete;
    UserSettingsIn& operator=(const UserSettingsIn&) = delete;

private:
    static constexpr std::array<QSettings::Format, 2> kFormats{QSettings::NativeFormat,
                                                               QSettings::IniFormat};
    std::array<QString, 2> m_before;
};

TEST(ToolkitSettingsTest, TheDialogsLeaveNothingInTheConfigurationFolder) {
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(config.isEmpty());
    {
        GameWindow game;
        for (UINT nCommand : {ID_FILE_OPEN, ID_FILE_SAVE_AS, ID_VIEW_SETCOLOR, ID_FILE_OPEN}) {
            CancelNextDialog();
            game.Frame()->OnCommand(nCommand);
        }
    } // the window goes, and every dialog with it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList left = Contents(config);
    left.removeAll("morlisk.INI"); // the game's own profile, which other tests may write
    EXPECT_EQ(left.join(' ').toStdString(), "");
}

// What the dialogs remember is written nowhere at all, so no run, however it ends, leaves a
// file behind; once the platform has gone, settings go where they went before.
TEST(ToolkitSettingsTest, WhatQtsDialogsRememberIsWrittenNowhere) {
    QTemporaryDir temporary; // the run's temporary folder, to see what is left in it
    ASSERT_TRUE(temporary.isValid());
    const QByteArray tmpBefore = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.path().toLocal8Bit());
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(config.isEmpty());
    const UserSettingsIn configFolder(config);
    const QStringList configBefore = Contents(config);
    const QString fileBefore = QSettings(QSettings::UserScope, "QtProject").fileName();
    ASSERT_EQ(fileBefore.toStdString(),
              (config + "/QtProject.conf").toStdString()); // where they go without the guard
    {
        framework::NoToolkitSettingsFile noFile;
        // Each writes what it remembers as it goes.
        {
            QColorDialog colours;
            QColorDialog::setCustomColor(3, QColor(1, 2, 3));
        }
        { QFileDialog files; }
        QSettings settings(QSettings::UserScope, "QtProject");
        settings.setValue("FileDialog/history", QStringList{"/somewhere"});
        settings.sync();
        EXPECT_EQ(settings.status(), QSettings::AccessError);
        EXPECT_FALSE(QFileInfo::exists(settings.fileName())) << settings.fileName().toStdString();
        EXPECT_EQ(Contents(temporary.path()).join(' ').toStdString(), "");
        EXPECT_EQ(Contents(config), configBefore);
    }
    EXPECT_EQ(QSettings(QSettings::UserScope, "QtProject").fileName().toStdString(),
              fileBefore.toStdString());
    if (tmpBefore.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpBefore);
}

} // namespace
