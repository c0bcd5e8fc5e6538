#include "framework/docview/CFrameWnd.h"
#include "tests/support/Boards.h"
#include "tests/support/GameWindow.h"
#include "tests/support/ModalBox.h"
#include "tests/support/OpensIn.h"
#include "tests/support/ScratchFolder.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <numeric>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// "café.blq" as a system with Latin-1 names wrote it: not UTF-8.
const std::string kLatin1Name = "caf\xE9.blq";
// How the dialog shows it: the byte that is no text as the replacement character.
const QString kLatin1Shown = QStringLiteral("caf\uFFFD.blq");

// True while some reader has the pipe open: a writer that will not wait is refused then
// only for want of one.
bool HasReader(const fs::path& pipe) {
    const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno != ENXIO;
    ::close(fd);
    return true;
}

class FileDialogListingTest : public ::testing::Test {
protected:
    static QFileDialog* AsFileDialog(QWidget& modal) { return qobject_cast<QFileDialog*>(&modal); }
    static QComboBox* FileTypes(QFileDialog& dialog) {
        return dialog.findChild<QComboBox*>("fileTypeCombo");
    }
    static QLineEdit* NameField(QFileDialog& dialog) {
        return dialog.findChild<QLineEdit*>("fileNameEdit");
    }
    static QAbstractItemView* List(QFileDialog& dialog) {
        return dialog.findChild<QAbstractItemView*>("listView");
    }
    // The list or the detailed list, whichever the dialog shows.
    static QAbstractItemView* ShownView(QFileDialog& dialog) {
        for (const char* name : {"listView", "treeView"})
            if (auto* view = dialog.findChild<QAbstractItemView*>(name); view && view->isVisible())
                return view;
        return nullptr;
    }
    static QPushButton* ButtonOf(QFileDialog& dialog, QDialogButtonBox::StandardButton which) {
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        return buttons ? buttons->button(which) : nullptr;
    }
    // The row that shows `name` in the folder the dialog shows.
    static QModelIndex RowOf(QFileDialog& dialog, const QString& name) {
        QAbstractItemView* list = List(dialog);
        for (int row = 0; list && row < list->model()->rowCount(list->rootIndex()); ++row)
            if (QModelIndex index = list->model()->index(row, 0, list->rootIndex());
                index.data().toString() == name)
                return index;
        return {};
    }
    static QStringList Listed(QFileDialog& dialog) {
        QAbstractItemView* list = List(dialog);
        QStringList names;
        for (int row = 0; list && row < list->model()->rowCount(list->rootIndex()); ++row)
            names << list->model()->index(row, 0, list->rootIndex()).data().toString();
        names.sort();
        return names;
    }
    static bool Lists(QFileDialog& dialog, QStringList expected) {
        expected.sort();
        return QTest::qWaitFor([&] { return Listed(dialog) == expected; }, 5000);
    }
    // Goes to the folder as a player types it and presses Return, then picks a filter.
    bool ShowFolder(QFileDialog& dialog, const QString& filter) {
        QLineEdit* name = NameField(dialog);
        QComboBox* types = FileTypes(dialog);
        if (name == nullptr || types == nullptr)
            return false;
        name->setText(QString::fromStdString(m_folder.Path().string()));
        QTest::keyClick(name, Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return !Listed(dialog).isEmpty(); }, 5000))
            return false;
        const int nFilter = types->findText(filter);
        if (nFilter < 0)
            return false;
        while (types->currentIndex() != nFilter) // the player's arrow keys
            QTest::keyClick(types, types->currentIndex() < nFilter ? Qt::Key_Down : Qt::Key_Up);
        return true;
    }
    fs::path In(const std::string& name) const { return m_folder.Path() / name; }

    ScratchFolder m_folder{"file-dialog"};
};

// A file's icon and kind come from its name alone: a file that cannot be read without
// waiting (a pipe, a device, a file of /proc) would hold the game up while the player
// merely looks into its folder.
TEST_F(FileDialogListingTest, TheOpenDialogReadsNoFileItLists) {
    WriteWholeFile(In("game.blq"), SavedBytes(kSolved));
    WriteWholeFile(In("noext"), "#!/bin/sh\necho hello\n");
    WriteWholeFile(In("notes.txt"), "plain words");
    ASSERT_EQ(::mkfifo(In("pipe").c_str(), 0600), 0);
    OpensIn opens(m_folder.Path());
    ASSERT_TRUE(opens.IsWatching());
    GameWindow game;
    QStringList shown;
    HandleNextModal([&](QWidget& modal) {
        QFileDialog* dialog = AsFileDialog(modal);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(ShowFolder(*dialog, "All Files (*.*)"));
        EXPECT_TRUE(Lists(*dialog, {"game.blq", "noext", "notes.txt", "pipe"}))
            << Listed(*dialog).join(' ').toStdString();
        shown = Listed(*dialog);
        EXPECT_FALSE(HasReader(In("pipe")));
        QTest::mouseClick(ButtonOf(*dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    game.Frame()->OnCommand(ID_FILE_OPEN);
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(opens.Names().join(' ').toStdString(), "") << "opened or read by the dialog";
    EXPECT_FALSE(HasReader(In("pipe")));
}

// Under All Files: names that are not UTF-8, pipes and links that lead nowhere too. The
// game's own filter lists what it always did.
TEST_F(FileDialogListingTest, AllFilesListsEveryNameTheGameFilterItsGames) {
    WriteWholeFile(In("game.blq"), SavedBytes(kSolved));
    WriteWholeFile(In("noext"), "");
    WriteWholeFile(In(kLatin1Name), SavedBytes(kSolved));
    WriteWholeFile(In("other\xFF"), "");
    ASSERT_EQ(::mkfifo(In("pipe.blq").c_str(), 0600), 0);
    fs::create_symlink("nowhere.blq", In("dangling.blq"));
    fs::create_directory(In("saves"));
    for (UINT nCommand : {ID_FILE_OPEN, ID_FILE_SAVE_AS}) {
        const bool bOpen = nCommand == ID_FILE_OPEN;
        GameWindow game;
        HandleNextModal([&](QWidget& modal) {
            QFileDialog* dialog = AsFileDialog(modal);
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(ShowFolder(*dialog, "Dezeride Files (*.blq)"));
            EXPECT_TRUE(Lists(*dialog, {"game.blq", "saves"}))
                << nCommand << ": " << Listed(*dialog).join(' ').toStdString();
            ASSERT_TRUE(ShowFolder(*dialog, "All Files (*.*)"));
            // A save cannot ask before it replaces a name Qt cannot see: that one only opens.
            QStringList every{"game.blq", "noext", "pipe.blq", "dangling.blq", "saves"};
            if (bOpen)
                every << kLatin1Shown << QStringLiteral("other\uFFFD");
            EXPECT_TRUE(Lists(*dialog, every))
                << nCommand << ": " << Listed(*dialog).join(' ').toStdString();
            // And back: the game's filter again lists its games only.
            ASSERT_TRUE(ShowFolder(*dialog, "Dezeride Files (*.blq)"));
            EXPECT_TRUE(Lists(*dialog, {"game.blq", "saves"}))
                << nCommand << ": " << Listed(*dialog).join(' ').toStdString();
            QTest::mouseClick(ButtonOf(*dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        game.Frame()->OnCommand(nCommand);
        EXPECT_EQ(game.Doc()->GetPathName(), "");
    }
}

// A game picked in the list, then left with Cancel, is not picked at the next Load Game: Open
// waits for a new choice, which is all that would load a game.
TEST_F(FileDialogListingTest, APickLeftWithCancelIsGoneAtTheNextOpening) {
    WriteWholeFile(In("game.blq"), SavedBytes(kSolved));
    GameWindow game;
    bool bOpenAfterPick = false;
    HandleNextModal([&](QWidget& modal) {
        QFileDialog* dialog = AsFileDialog(modal);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(ShowFolder(*dialog, "Dezeride Files (*.blq)"));
        ASSERT_TRUE(Lists(*dialog, {"game.blq"}));
        QAbstractItemView* list = ShownView(*dialog);
        ASSERT_NE(list, nullptr);
        const QRect place = list->visualRect(RowOf(*dialog, "game.blq"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        bOpenAfterPick = ButtonOf(*dialog, QDialogButtonBox::Open)->isEnabled();
        QTest::mouseClick(ButtonOf(*dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    game.Frame()->OnCommand(ID_FILE_OPEN);
    ASSERT_TRUE(bOpenAfterPick) << "the click picked nothing";
    bool bOpenAtStart = true;
    QString typed = "?";
    qsizetype nPicked = -1;
    HandleNextModal([&](QWidget& modal) {
        QFileDialog* dialog = AsFileDialog(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(Lists(*dialog, {"game.blq"})) << "not the folder of the last opening";
        bOpenAtStart = ButtonOf(*dialog, QDialogButtonBox::Open)->isEnabled();
        typed = NameField(*dialog)->text();
        nPicked = List(*dialog)->selectionModel()->selectedRows().size();
        QTest::mouseClick(ButtonOf(*dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    game.Frame()->OnCommand(ID_FILE_OPEN);
    EXPECT_FALSE(bOpenAtStart);
    EXPECT_EQ(typed.toStdString(), "");
    EXPECT_EQ(nPicked, 0);
    EXPECT_EQ(game.Doc()->GetPathName(), "");
}

// The detailed list heads each column with its name alone: a picture only beside the first.
TEST_F(FileDialogListingTest, TheDetailedListHeadsEachColumnWithItsName) {
    GameWindow game;
    QStringList headings;
    std::vector<bool> pictured;
    HandleNextModal([&](QWidget& modal) {
        QFileDialog* dialog = AsFileDialog(modal);
        ASSERT_NE(dialog, nullptr);
        auto* details = dialog->findChild<QAbstractItemView*>("treeView");
        ASSERT_NE(details, nullptr);
        const QAbstractItemModel* model = details->model();
        for (int column = 0; column < model->columnCount(details->rootIndex()); ++column) {
            headings << model->headerData(column, Qt::Horizontal).toString();
            pictured.push_back(
                model->headerData(column, Qt::Horizontal, Qt::DecorationRole).isValid());
        }
        QTest::mouseClick(ButtonOf(*dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    game.Frame()->OnCommand(ID_FILE_OPEN);
    EXPECT_EQ(headings.join('|').toStdString(), "Name|Size|Type|Date Modified");
    EXPECT_EQ(pictured, (std::vector<bool>{true, false, false, false}));
}

// A name that is not UTF-8, picked in the list, loads that very file, as the command line
// would: by a click and Open, or by a double click.
TEST_F(FileDialogListingTest, ANameThatIsNotUtf8LoadsItsOwnFile) {
    Board reversed;
    std::iota(reversed.rbegin(), reversed.rend(), 0);
    WriteWholeFile(In(kLatin1Name), SavedBytes(reversed));
    WriteWholeFile(In("caf.blq"), SavedBytes(kSolved)); // what a name with the byte dropped finds
    struct Case {
        const char* how;
        bool bDoubleClick;
    };
    for (const Case& c : {Case{"click, Open", false}, Case{"double click", true}}) {
        GameWindow game;
        QString typed;
        HandleNextModal([&](QWidget& modal) {
            QFileDialog* dialog = AsFileDialog(modal);
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(ShowFolder(*dialog, "All Files (*.*)"));
            ASSERT_TRUE(Lists(*dialog, {"caf.blq", kLatin1Shown}));
            QAbstractItemView* list = ShownView(*dialog);
            ASSERT_NE(list, nullptr);
            const QRect place = list->visualRect(RowOf(*dialog, kLatin1Shown));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
            typed = NameField(*dialog)->text();
            if (c.bDoubleClick)
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
            else
                QTest::mouseClick(ButtonOf(*dialog, QDialogButtonBox::Open), Qt::LeftButton);
            if (dialog->isVisible()) {
                ADD_FAILURE() << c.how << ": the dialog stayed open";
                QTest::mouseClick(ButtonOf(*dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
            }
        });
        game.Frame()->OnCommand(ID_FILE_OPEN);
        EXPECT_EQ(typed.toStdString(), kLatin1Shown.toStdString()) << c.how;
        EXPECT_EQ(game.Doc()->GetPathName(), In(kLatin1Name).string()) << c.how;
        EXPECT_EQ(game.Numbers(), reversed) << c.how;
    }
}

} // namespace
