/*
 * Drives the game's Load, Save and Save As through a real window and real files, and checks
 * dialogs, boxes, file bytes and document state after each step. A modal dialog blocks the command
 * that opens it, so a test first hands HandleNextModal or CloseNextMessageBox a handler and only
 * then issues the command; the handler runs while the dialog is up and must end it. Results a test
 * needs afterwards are carried out of the handler in captured locals. Boards are compared as
 * sixteen numbers, files as the bytes SavedBytes makes of them.
 */
#include "framework/docview/CFrameWnd.h"
#include "framework/profile/CRecentFileList.h"
#include "tests/support/Boards.h"
#include "tests/support/GameWindow.h"
#include "tests/support/ModalBox.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WindowCaption.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <numeric>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// gtest builds a new fixture for each test, so each one starts with its own scratch folder. The
// helpers reach into the file dialog's child widgets and press them as a player would.
class SavedGameTest : public ::testing::Test {
protected:
    // Answers the next file dialog as a player types a name into it, after checking it.
    void TypeIntoFileDialog(const std::string& strTitle, const std::string& strInitial,
                            const std::string& strTyped) {
        // The handler runs after this helper has returned, so it must hold copies of the strings;
        // capturing by reference would leave it with dead ones.
        HandleNextModal([=](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            // A failed ASSERT leaves the lambda only, not the test, whose later checks still run.
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle().toStdString(), strTitle);
            QComboBox* types = FileTypes(*dialog);
            ASSERT_NE(types, nullptr);
            EXPECT_EQ(ItemsOf(*types), (QStringList{"Dezeride Files (*.blq)", "All Files (*.*)"}));
            EXPECT_EQ(types->currentText(), "Dezeride Files (*.blq)");
            QLineEdit* name = NameField(*dialog);
            ASSERT_NE(name, nullptr);
            // Only the last part of the initial name is compared, so the field may hold a full
            // path or a bare name; an empty field gives an empty filename.
            EXPECT_EQ(fs::path(name->text().toStdString()).filename().string(), strInitial);
            name->setText(QString::fromStdString(strTyped));
            Accept(*dialog);
        });
    }
    static QComboBox* FileTypes(QFileDialog& dialog) {
        // This is the object name Qt gives the widget inside its own file dialog. A native dialog
        // has no such child, and the result would be null.
        return dialog.findChild<QComboBox*>("fileTypeCombo");
    }
    static QLineEdit* NameField(QFileDialog& dialog) {
        return dialog.findChild<QLineEdit*>("fileNameEdit");
    }
    static QStringList ItemsOf(const QComboBox& combo) {
        QStringList items;
        for (int i = 0; i < combo.count(); ++i)
            items << combo.itemText(i);
        return items;
    }
    static QPushButton* ButtonOf(QFileDialog& dialog, QDialogButtonBox::StandardButton which) {
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        return buttons ? buttons->button(which) : nullptr;
    }
    // Clicks Open or Save.
    static void Accept(QFileDialog& dialog) {
        // The dialog carries either a Save or an Open button depending on its accept mode, and
        // asking for the other one gives null.
        QPushButton* accept = ButtonOf(dialog, dialog.acceptMode() == QFileDialog::AcceptSave
                                                   ? QDialogButtonBox::Save
                                                   : QDialogButtonBox::Open);
        ASSERT_NE(accept, nullptr);
        QTest::mouseClick(accept, Qt::LeftButton);
    }
    // The names the dialog lists in the folder it shows, in order.
    static QStringList Listed(QFileDialog& dialog) {
        // Without the view the loop does not run, and the result is an empty list rather than a
        // crash.
        auto* list = dialog.findChild<QAbstractItemView*>("listView");
        QStringList names;
        for (int row = 0; list && row < list->model()->rowCount(list->rootIndex()); ++row)
            names << list->model()->index(row, 0, list->rootIndex()).data().toString();
        // Sorting frees the comparisons from the view's own order, so expected lists must be
        // written sorted too.
        names.sort();
        return names;
    }
    // Types the test's folder into the name field and presses Return, as a player goes there;
    // true once the dialog lists `expected` there.
    bool GoToFolder(QFileDialog& dialog, const QStringList& expected) {
        QLineEdit* name = NameField(dialog);
        if (name == nullptr)
            return false;
        // Return on the name of an existing folder makes the dialog enter it instead of accepting
        // it as a file.
        name->setText(QString::fromStdString(m_folder.string()));
        QTest::keyClick(name, Qt::Key_Return);
        // The dialog's file model reads a folder in the background, so the list fills some time
        // after the key press; hence the wait of up to five seconds. An empty `expected` could
        // match before anything has been read.
        return QTest::qWaitFor([&] { return Listed(dialog) == expected; }, 5000);
    }
    // Ctrl and a key, once what is pending has happened: no player is that quick.
    void Key(GameWindow& game, Qt::Key key) {
        // Events still queued are handled before the key arrives, and those the key itself causes
        // are handled before the caller goes on to its checks.
        QApplication::processEvents();
        QTest::keyClick(game.ViewWidget(), key, Qt::ControlModifier);
        QApplication::processEvents();
    }

    // Must stay above m_folder: members are initialised in order of declaration, and m_folder
    // takes its path from this one.
    ScratchFolder m_scratch{"games"};
    const fs::path m_folder = m_scratch.Path();
};

TEST_F(SavedGameTest, SaveGameWithoutAFileAsksForANameAndWritesTheSixtyFourBytes) {
    GameWindow game;
    // The flag is set by hand so that finding it cleared below proves that the save did it.
    game.Doc()->SetModifiedFlag(TRUE);
    TypeIntoFileDialog("Save As", "Untitled.blq", (m_folder / "first").string());
    Key(game, Qt::Key_S);
    EXPECT_FALSE(game.Doc()->IsModified()) << "saved";
    const fs::path saved = m_folder / "first.blq"; // the extension comes by itself
    // Sixteen numbers of four bytes each make the 64 bytes.
    EXPECT_EQ(ReadWholeFile(saved), SavedBytes(kFirstDeal));
    EXPECT_EQ(game.Doc()->GetPathName(), saved.string());
    EXPECT_EQ(game.Doc()->GetTitle(), "first.blq");
    EXPECT_EQ(CaptionOf(*game.Frame()), "Morlisk");

    // With a file, Save Game writes at once, without a dialog.
    game.Press(CentreOf(11));
    // No dialog handler is armed here, because the document now has a path and the save goes
    // straight to it.
    game.Frame()->OnCommand(ID_FILE_SAVE);
    Board moved = kFirstDeal;
    // Pressing square 11 slides its piece into the hole at square 15, so the two entries change
    // places.
    std::swap(moved[11], moved[15]);
    EXPECT_EQ(ReadWholeFile(saved), SavedBytes(moved));
    EXPECT_TRUE(TestPlatform().m_boxCaptions.empty());
}

TEST_F(SavedGameTest, DismissingADialogChangesNothingAndAGoneFileAsksAgainWithItsPath) {
    GameWindow game;
    // One game goes through all three commands, so a trace left by one dismissed dialog would also
    // show up in the checks of the next.
    for (UINT nCommand : {ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS}) {
        // A name typed and the other filter picked, then the player thinks better of it.
        HandleNextModal([](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            NameField(*dialog)->setText("second thoughts");
            // Down on a closed combo box picks the next entry, here "All Files (*.*)".
            QTest::keyClick(FileTypes(*dialog), Qt::Key_Down);
            QTest::mouseClick(ButtonOf(*dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        game.Frame()->OnCommand(nCommand);
        EXPECT_EQ(game.Doc()->GetPathName(), "") << nCommand;
        EXPECT_EQ(game.Numbers(), kFirstDeal) << nCommand;
        // An empty first entry means that nothing has entered the recent-file list.
        EXPECT_EQ((*game.m_app.m_pRecentFileList)[0], "") << nCommand;
    }
    EXPECT_TRUE(fs::is_empty(m_folder));
    // A save that asked for a name and got none did not save.
    HandleNextModal([](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(ButtonOf(*dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    // A null path makes DoSave ask for a name; Cancel must come back as false, so that a caller
    // does not take the game for saved.
    EXPECT_FALSE(game.Doc()->DoSave(nullptr));

    // Saved once, then deleted behind the game's back: Save Game asks again, with the path.
    const fs::path path = m_folder / "gone.blq";
    ASSERT_TRUE(game.Doc()->DoSave(path.c_str()));
    // The document still holds the path, but no file is there now; this is what turns the next
    // Save Game into a Save As.
    fs::remove(path);
    TypeIntoFileDialog("Save As", "gone.blq", path.string());
    game.Frame()->OnCommand(ID_FILE_SAVE);
    EXPECT_EQ(ReadWholeFile(path), SavedBytes(kFirstDeal));

    // The keyboard is the main window's again, and nothing of all that comes back in the next
    // Load Game: no name, the first filter.
    TypeIntoFileDialog("Open", "", path.string());
    // The shortcut goes to the view's widget, and the handler armed above checks that the name is
    // empty and the first filter is current, despite the name and filter left in the cancelled
    // dialogs.
    Key(game, Qt::Key_O);
    EXPECT_EQ(game.Doc()->GetPathName(), path.string());
}

TEST_F(SavedGameTest, LoadGameTakesTheFileAndTheCurrentFileIsNotReadAgain) {
    GameWindow game;
    const fs::path path = m_folder / "solved.blq";
    Board solved;
    std::iota(solved.begin(), solved.end(), 0);
    // The file is longer than 64 bytes on purpose: loading takes the first 64 and does not mind
    // the rest.
    WriteWholeFile(path, SavedBytes(solved) + "and whatever follows");
    TypeIntoFileDialog("Open", "", path.string());
    Key(game, Qt::Key_O);
    EXPECT_EQ(game.Numbers(), solved);
    EXPECT_EQ(game.Doc()->GetPathName(), path.string());
    EXPECT_TRUE(TestPlatform().m_boxCaptions.empty());

    // The file now holds another board, so reading it again would show in Numbers().
    WriteWholeFile(path, SavedBytes(kFirstDeal));
    EXPECT_EQ(game.m_app.OpenDocumentFile(path.c_str()), game.Doc());
    EXPECT_EQ(game.Numbers(), solved); // not read again
    fs::remove(path);
    // The path is matched against the open document before the disk is touched, so a missing file
    // causes neither a box nor a null result.
    EXPECT_EQ(game.m_app.OpenDocumentFile(path.c_str()), game.Doc()); // even once it is gone
    EXPECT_TRUE(TestPlatform().m_boxCaptions.empty());

    // A later save of a long file leaves it 64 bytes long.
    WriteWholeFile(path, SavedBytes(solved) + std::string(100, 'x'));
    // The file is back at the document's path, so no dialog comes up. It is 164 bytes long before
    // the save, and writing over it without cutting it off would leave 100 stray bytes.
    game.Frame()->OnCommand(ID_FILE_SAVE);
    EXPECT_EQ(ReadWholeFile(path), SavedBytes(solved));
}

TEST_F(SavedGameTest, AllFilesListsEveryFileAndTheFiltersShowTheirNamesAsGiven) {
    GameWindow game;
    for (const char* name : {"noext", "noext.blq", "notes.txt"})
        WriteWholeFile(m_folder / name, "");
    // Load and Save As must offer the same filters and list the same files under them.
    for (UINT nCommand : {ID_FILE_OPEN, ID_FILE_SAVE_AS}) {
        HandleNextModal([&](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            // Three files lie in the folder, but the first filter lets only the one with the
            // game's extension through.
            EXPECT_TRUE(GoToFolder(*dialog, {"noext.blq"}))
                << Listed(*dialog).join(' ').toStdString();
            QComboBox* types = FileTypes(*dialog);
            ASSERT_NE(types, nullptr);
            EXPECT_EQ(ItemsOf(*types), (QStringList{"Dezeride Files (*.blq)", "All Files (*.*)"}));
            QTest::keyClick(types, Qt::Key_Down); // the player picks the next filter
            EXPECT_EQ(types->currentText(), "All Files (*.*)");
            // The new filter takes effect on the list a little later, so the check waits instead
            // of reading the list once.
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return Listed(*dialog) == QStringList{"noext", "noext.blq", "notes.txt"};
            })) << Listed(*dialog).join(' ').toStdString();
            // Cancel ends the dialog; without it the command below would not return.
            QTest::mouseClick(ButtonOf(*dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        game.Frame()->OnCommand(nCommand);
    }
    EXPECT_EQ(game.Doc()->GetPathName(), "");
}

TEST_F(SavedGameTest, LoadGameAddsTheExtensionOnlyToANameThatIsNotThere) {
    Board solved;
    std::iota(solved.begin(), solved.end(), 0);
    const Board reversed{15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    Board holeFirst = solved;
    // Rotating through reverse iterators by one moves the last number to the front: 0, 1, ... 15
    // becomes 15, 0, 1, ... 14.
    std::rotate(holeFirst.rbegin(), holeFirst.rbegin() + 1, holeFirst.rend());
    // The names "noext" and "noext.blq" both exist with different boards, so the board that
    // appears tells which file was read.
    WriteWholeFile(m_folder / "noext", SavedBytes(solved));
    WriteWholeFile(m_folder / "noext.blq", SavedBytes(reversed));
    WriteWholeFile(m_folder / "game.blq", SavedBytes(holeFirst));
    struct Case {
        const char* typed;
        const char* loaded; // "" for none
        Board board;
        const char* box; // the dialog's own, which keeps it open; "" for none
    };
    // "noext" exists as typed and is taken although "noext.blq" exists too; "game" does not exist,
    // so "game.blq" is tried. For "missing" neither exists, and the box names the file with the
    // extension added.
    const Case cases[] = {
        {"noext", "noext", solved, ""},
        {"game", "game.blq", holeFirst, ""},
        {"noext.blq", "noext.blq", reversed, ""},
        {"missing", "", kFirstDeal,
         "missing.blq\nFile not found.\nPlease verify the correct file name was given."},
    };
    for (const Case& c : cases) {
        // A fresh window for each case, so that the path and board of one load cannot pass for the
        // result of the next.
        GameWindow game;
        std::string shown;
        bool bStayedOpen = false;
        HandleNextModal([&](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            // The dialog must be in the test's folder first, since the names typed below are
            // relative. "noext" is hidden by the filter but can still be typed.
            EXPECT_TRUE(GoToFolder(*dialog, {"game.blq", "noext.blq"}));
            if (*c.box)
                CloseNextMessageBox([&shown, dialog](QMessageBox& box) {
                    shown = box.text().toStdString();
                    EXPECT_EQ(box.parentWidget(), dialog);
                });
            NameField(*dialog)->setText(c.typed);
            Accept(*dialog);
            // The box opens and closes within the click, so by now the dialog has either accepted
            // the name or stayed up.
            bStayedOpen = dialog->isVisible();
            if (bStayedOpen)
                QTest::mouseClick(ButtonOf(*dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        Key(game, Qt::Key_O);
        EXPECT_EQ(shown, c.box) << c.typed;
        EXPECT_EQ(bStayedOpen, *c.box != '\0') << c.typed;
        EXPECT_EQ(game.Doc()->GetPathName(), *c.loaded ? (m_folder / c.loaded).string() : "")
            << c.typed;
        EXPECT_EQ(game.Numbers(), c.board) << c.typed;
        // This holds for the "missing" case too: the dialog's own box does not pass through the
        // platform, which records the boxes of the game.
        EXPECT_TRUE(TestPlatform().m_boxCaptions.empty()) << c.typed;
    }
}

TEST_F(SavedGameTest, SaveAsRefusesAFolderThatIsNotThereInItsOwnBoxAndStaysOpen) {
    GameWindow game;
    const fs::path missing = m_folder / "nowhere";
    std::string shown, title;
    bool bStayedOpen = false;
    HandleNextModal([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        CloseNextMessageBox([&shown, &title, dialog](QMessageBox& box) {
            shown = box.text().toStdString();
            title = box.windowTitle().toStdString();
            EXPECT_EQ(box.parentWidget(), dialog);
        });
        // The name is typed without an extension, yet the box speaks of "game.blq": the extension
        // is added before the folder is checked.
        NameField(*dialog)->setText(QString::fromStdString((missing / "game").string()));
        Accept(*dialog);
        // Being visible is not enough; the dialog must also be the active modal widget again,
        // which shows that the box has gone and the player can go on typing.
        bStayedOpen = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        // A dialog that has already closed must not be clicked, but one that stayed open has to be
        // cancelled for the command to return.
        if (dialog->isVisible())
            QTest::mouseClick(ButtonOf(*dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    game.Frame()->OnCommand(ID_FILE_SAVE_AS);
    EXPECT_EQ(shown, "game.blq\nThe folder " + missing.string() +
                         " does not exist.\nPlease choose a folder that exists.");
    EXPECT_EQ(title, "Save As");
    EXPECT_TRUE(bStayedOpen);
    EXPECT_TRUE(fs::is_empty(m_folder)) << "nothing written, no folder made";
    EXPECT_TRUE(TestPlatform().m_boxCaptions.empty()) << "no failed save to report";
    EXPECT_EQ(game.Doc()->GetPathName(), "");
}

// An empty file is accepted and leaves the board alone, a file of 1 to 63 bytes is refused and
// brings a new deal, and 64 bytes are taken whatever numbers they hold.
TEST_F(SavedGameTest, WhatAFileHoldsDecidesTheOutcome) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* box; // "" for none
        bool bWithFile;
        bool bNewDeal;
    };
    // The 63-byte case is one byte below the limit. The foreign numbers include a negative, the
    // largest int and 15 twice, and still load without a box.
    const Case cases[] = {
        {"empty", "", "", true, false},
        {"short", std::string(10, '\1'), "Unexpected file format.", false, true},
        {"63 bytes", SavedBytes(kFirstDeal).substr(0, 63), "Unexpected file format.", false, true},
        {"foreign numbers",
         SavedBytes({-5, 2147483647, 15, 15, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0}), "", true,
         false},
    };
    for (const Case& c : cases) {
        GameWindow game;
        // A known board, in order but for the last two numbers, so that both a kept board and a
        // new deal can be told from it.
        game.SetNumbers({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14});
        const Board before = game.Numbers();
        const fs::path path = m_folder / (std::string(c.what) + ".blq");
        WriteWholeFile(path, c.bytes);
        std::string shown;
        if (*c.box)
            CloseNextMessageBox([&](QMessageBox& box) { shown = box.text().toStdString(); });
        game.m_app.OpenDocumentFile(path.c_str());
        EXPECT_EQ(shown, c.box) << c.what;
        EXPECT_EQ(game.Doc()->GetPathName(), c.bWithFile ? path.string() : "") << c.what;
        // Only a refused file leads to a new deal, and the document then has no path and is called
        // "Untitled" again.
        if (c.bNewDeal) {
            EXPECT_EQ(game.Doc()->GetTitle(), "Untitled") << c.what;
            Board dealt = game.Numbers();
            EXPECT_NE(dealt, before) << c.what;
            // Sorted, a proper deal must read 0 to 15 with each number once; remains of the short
            // file mixed into the board would break that.
            std::sort(dealt.begin(), dealt.end());
            Board all;
            std::iota(all.begin(), all.end(), 0);
            EXPECT_EQ(dealt, all) << c.what; // a whole new deal, not what the file began with
        } else if (c.bytes.empty()) {
            EXPECT_EQ(game.Numbers(), before) << c.what;
        }
        EXPECT_FALSE(game.Doc()->IsModified()) << c.what;
    }
}

TEST_F(SavedGameTest, FileErrorsNameTheFileAndTheKindAndChangeNothing) {
    GameWindow game;
    // A folder with a game's name exists but cannot be opened for writing, which brings out the
    // "denied" message.
    fs::create_directory(m_folder / "folder.blq");
    const std::string missingFolder = (m_folder / "nowhere" / "game.blq").string();
    const std::string folder = (m_folder / "folder.blq").string();
    const std::string missingFile = (m_folder / "none.blq").string();
    struct Case {
        bool bSave;
        std::string path;
        std::string box;
    };
    // /dev/full is a Linux device that opens normally and fails each write with "no space left",
    // so the disk-full path can be tested without filling a disk.
    const Case cases[] = {
        {true, missingFolder, missingFolder + " contains an invalid path."},
        {true, "/dev/full", "Disk full while accessing /dev/full."},
        {true, folder, "Access to " + folder + " was denied."},
        {false, missingFile, missingFile + " was not found."},
        {false, missingFolder, missingFolder + " contains an invalid path."},
    };
    const Board before = game.Numbers();
    // One game serves every case, so a change made by any failure would stay visible in the later
    // checks.
    for (const Case& c : cases) {
        std::string shown;
        CloseNextMessageBox([&](QMessageBox& box) { shown = box.text().toStdString(); });
        if (c.bSave)
            EXPECT_FALSE(game.Doc()->DoSave(c.path.c_str())) << c.path;
        else
            EXPECT_EQ(game.m_app.OpenDocumentFile(c.path.c_str()), nullptr) << c.path;
        EXPECT_EQ(shown, c.box);
        EXPECT_EQ(game.Doc()->GetPathName(), "") << c.path;
        EXPECT_EQ(game.Numbers(), before) << c.path;
    }
    // A failed save must not create the folder it missed.
    EXPECT_FALSE(fs::exists(m_folder / "nowhere"));
}

// The wait cursor is for the file, not for the player reading why it failed.
TEST_F(SavedGameTest, TheWaitCursorIsGoneBeforeAFailureIsReported) {
    GameWindow game;
    WriteWholeFile(m_folder / "short.blq", "abc");
    // Each attempt is a closure, so that opening and saving can run through the same check of
    // event order.
    struct Case {
        std::function<void()> attempt;
        std::string box;
    };
    const std::string missing = (m_folder / "none.blq").string();
    const std::string noFolder = (m_folder / "nowhere" / "game.blq").string();
    const Case cases[] = {
        {[&] { game.m_app.OpenDocumentFile(missing.c_str()); }, missing + " was not found."},
        {[&] { game.m_app.OpenDocumentFile((m_folder / "short.blq").c_str()); },
         "Unexpected file format."},
        {[&] { game.Doc()->DoSave(noFolder.c_str()); }, noFolder + " contains an invalid path."},
    };
    for (const Case& c : cases) {
        // Drops the events of the window's start and of earlier cases, so that the list below
        // holds this attempt alone.
        TestPlatform().Clear();
        CloseNextMessageBox();
        c.attempt();
        std::vector<std::string> events = TestPlatform().m_events;
        // Repaint requests may come at any point and in any number, so they are removed before the
        // exact comparison.
        std::erase_if(events, [](const std::string& e) { return e.starts_with("invalidate"); });
        // The cursor must be switched off before the box opens; the order of the entries is what
        // is tested, not just their presence.
        EXPECT_EQ(events, (std::vector<std::string>{"wait-cursor on", "wait-cursor off",
                                                    "box " + c.box, "box-closed"}));
    }
}

// Root may write any file, yet a game with no write permission bit at all is read-only to
// the game for root too: Save Game asks for a name, and the same name is refused.
TEST_F(SavedGameTest, AReadOnlyGameIsNeverReplaced) {
    GameWindow game;
    const fs::path path = m_folder / "kept.blq";
    WriteWholeFile(path, SavedBytes(kFirstDeal));
    // Takes away the write bits of owner, group and others alike.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ASSERT_NE(game.m_app.OpenDocumentFile(path.c_str()), nullptr);
    // The move makes the board differ from the file, so a write that got through would show in the
    // bytes compared below.
    game.Press(CentreOf(11));

    std::string denied;
    HandleNextModal([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        if (dialog == nullptr)
            modal.close(); // a box instead: the save was tried at once
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Save As");
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text().toStdString(), "kept.blq");
        // The dialog asks before it takes an existing file's name; the player says yes.
        HandleNextModal([&](QWidget& question) {
            auto* box = qobject_cast<QMessageBox*>(&question);
            ASSERT_NE(box, nullptr);
            // Three modals nest here: the file dialog, its question, and the refusal. Each handler
            // is armed inside the one before it, ahead of the click that brings up the next modal.
            CloseNextMessageBox([&](QMessageBox& shown) { denied = shown.text().toStdString(); });
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save),
                          Qt::LeftButton);
    });
    Key(game, Qt::Key_S);
    EXPECT_EQ(denied, "Access to " + path.string() + " was denied.");
    EXPECT_EQ(ReadWholeFile(path), SavedBytes(kFirstDeal));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask keeps the permission bits and drops the file type; the mode must be as chmod left
    // it.
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    // Exactly one entry in the folder means that the refused save left no temporary file beside
    // the game.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), {}), 1);
    EXPECT_EQ(game.Doc()->GetPathName(), path.string());
}

// Save Game on a game whose file has gone, or has been made read-only, since it was saved:
// the Save As dialog comes up, in the file's folder with its name; dismissed, it leaves all
// as it was, and the game still unsaved.
TEST_F(SavedGameTest, SaveGameOfAGoneOrReadOnlyFileOpensSaveAs) {
    // The two rounds use different file names, so the second does not meet anything of the first.
    for (bool bGone : {true, false}) {
        GameWindow game;
        const fs::path path = m_folder / (bGone ? "gone.blq" : "read-only.blq");
        ASSERT_TRUE(game.Doc()->DoSave(path.c_str()));
        if (bGone)
            fs::remove(path);
        else
            ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
        game.Press(CentreOf(11));
        // Set explicitly, so that finding it still set at the end shows that the dismissed dialog
        // did not count as a save.
        game.Doc()->SetModifiedFlag(TRUE);
        // Stays 0 if no modal comes up, which the check below tells apart from a dialog with the
        // wrong title.
        int nDialogs = 0;
        std::string title, folder, name;
        HandleNextModal([&](QWidget& modal) {
            ++nDialogs;
            title = modal.windowTitle().toStdString();
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            if (dialog == nullptr)
                modal.close(); // a box instead: the save was tried at once
            ASSERT_NE(dialog, nullptr);
            folder = dialog->directory().absolutePath().toStdString();
            name = NameField(*dialog)->text().toStdString();
            QTest::mouseClick(ButtonOf(*dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        Key(game, Qt::Key_S);
        EXPECT_EQ(nDialogs, 1) << path;
        EXPECT_EQ(title, "Save As") << path;
        EXPECT_EQ(folder, m_folder.string()) << path;
        EXPECT_EQ(name, path.filename().string()) << path;
        // In the first round the file must not have come back; in the second it must still be
        // there.
        EXPECT_EQ(fs::exists(path), !bGone) << path;
        if (!bGone) {
            EXPECT_EQ(ReadWholeFile(path), SavedBytes(kFirstDeal))
                << path << ": not the moved board";
        }
        EXPECT_EQ(game.Doc()->GetPathName(), path.string()) << path;
        EXPECT_TRUE(game.Doc()->IsModified()) << path;
        EXPECT_TRUE(TestPlatform().m_boxCaptions.empty()) << path;
    }
}

// A link to a game that is not there yet: Save Game As through the link makes the game
// where the link points, and the link stays.
TEST_F(SavedGameTest, SaveAsThroughALinkToAGameNotMadeYet) {
    GameWindow game;
    fs::create_directory(m_folder / "saves");
    // The target is relative and so resolves from the link's own folder, to saves/later.blq.
    // Nothing is there yet, so the link dangles.
    fs::create_symlink("saves/later.blq", m_folder / "link.blq");
    TypeIntoFileDialog("Save As", "Untitled.blq", (m_folder / "link.blq").string());
    game.Frame()->OnCommand(ID_FILE_SAVE_AS);
    EXPECT_TRUE(TestPlatform().m_boxCaptions.empty());
    // Writing a new file and renaming it over the given name would replace the link with a plain
    // file; this check catches that.
    EXPECT_TRUE(fs::is_symlink(m_folder / "link.blq"));
    EXPECT_EQ(ReadWholeFile(m_folder / "saves" / "later.blq"), SavedBytes(kFirstDeal));
    // The document keeps the name the player typed, not the place the link leads to.
    EXPECT_EQ(game.Doc()->GetPathName(), (m_folder / "link.blq").string());
}

} // namespace
