/*
 * Drives the program's main window through its menus, keys, close commands and icon, and checks
 * what the board, the window and a recording platform show afterwards. The tests build a
 * GameWindow, act on it by triggering an item, sending a key or calling the frame, and mostly
 * process Qt's pending events before they read results that popups, focus or window states affect.
 * The menu tests compare against one shared table, kMenus. Two icon tests write a small theme to a
 * scratch folder and switch to it before the window is made.
 */
#include "framework/commands/CCmdUI.h"
#include "framework/docview/CFrameWnd.h"
#include "res/resource.h"
#include "tests/support/GameWindow.h"
#include "tests/support/ModalBox.h"
#include "tests/support/OpensIn.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WindowCaption.h"
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

struct MenuCase {
    const char* title;
    std::vector<std::string> items; // "" is a separator
};

// In the order of the bar, because the tests pair bar[i] with kMenus[i].
const MenuCase kMenus[] = {
    {"&File",
     {"&New Game\tCtrl+N", "&Load Game...\tCtrl+O", "", "&Save Game\tCtrl+S", "Save Game &As...",
      "", "E&xit"}},
    {"&View", {"&Demo Mode", "", "S&et Color"}},
    {"&Help", {"&About..."}},
};

QMainWindow* MainWindow(const GameWindow& game) {
    return qobject_cast<QMainWindow*>(game.FrameWidget());
}

// An item's text as the menu resource gives it: its name, then a tab and its shortcut.
std::string MenuText(const QAction& item) {
    // PortableText spells a key the same way everywhere, such as Ctrl+N, where the native form
    // follows the platform and language and might not match the table.
    const QString shortcut = item.shortcut().toString(QKeySequence::PortableText);
    return (shortcut.isEmpty() ? item.text() : item.text() + '\t' + shortcut).toStdString();
}

// Searches the drop-downs from left to right and gives the first item whose MenuText equals
// `text`, so the caller writes the ampersand and the shortcut too: "&New Game\tCtrl+N" is found,
// "New Game" is not. The result is null when nothing matches.
QAction* ItemOf(const GameWindow& game, const std::string& text) {
    for (QAction* menu : MainWindow(game)->menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (MenuText(*item) == text)
                return item;
    return nullptr;
}

TEST(MenuTest, ThreeDropDownsWithTheirItemsEnabledEachTimeTheyOpen) {
    GameWindow game;
    const QList<QAction*> bar = MainWindow(game)->menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QMenu* menu = bar[i]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(bar[i]->text().toStdString(), kMenus[i].title);
        std::vector<std::string> items;
        for (QAction* item : menu->actions())
            items.push_back(item->isSeparator() ? "" : MenuText(*item));
        EXPECT_EQ(items, kMenus[i].items);

        // popup() returns at once, unlike exec(), and emits aboutToShow, the point at which a menu
        // can refresh its items; their states are therefore read only after it has opened.
        menu->popup(QPoint(0, 0));
        QApplication::processEvents();
        for (QAction* item : menu->actions()) {
            if (item->isSeparator())
                continue;
            const std::string text = item->text().toStdString();
            EXPECT_TRUE(item->isEnabled()) << text;
            EXPECT_FALSE(item->isChecked()) << text;
        }
        menu->hide();
    }
    EXPECT_TRUE(TestPlatform().m_boxCaptions.empty());
}

// A screen reader reads an item by its name alone and its shortcut as its key binding; on
// the screen the menu is drawn as one whose items carry the shortcut's text after a tab.
TEST(MenuTest, ItemsAreNamedWithoutTheirShortcutAndDrawnWithIt) {
    GameWindow game;
    const QList<QAction*> bar = MainWindow(game)->menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QMenu* menu = bar[i]->menu();
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(read, nullptr);
        std::vector<std::string> names, keys, expectedNames, expectedKeys;
        for (int nChild = 0; nChild < read->childCount(); ++nChild) {
            names.push_back(read->child(nChild)->text(QAccessible::Name).toStdString());
            keys.push_back(read->child(nChild)->text(QAccessible::Accelerator).toStdString());
        }
        QMenu drawnWithTabs;
        for (const std::string& text : kMenus[i].items) {
            // For "&New Game\tCtrl+N" the tab is at 9, giving the name "New Game" once the
            // ampersand is erased, and the key "Ctrl+N". Without a tab, find() gives npos and
            // substr(0, npos) keeps the whole text, which for a separator is empty.
            const std::size_t nTab = text.find('\t');
            std::string name = text.substr(0, nTab);
            std::erase(name, '&');
            expectedNames.push_back(name);
            // An entry without a shortcut has no key in the table to expect, so the key read at
            // the same position is taken over and compares equal; expectedKeys.size() is that
            // position because this entry is not yet pushed.
            expectedKeys.push_back(nTab == std::string::npos ? keys[expectedKeys.size()]
                                                             : text.substr(nTab + 1));
            if (text.empty())
                drawnWithTabs.addSeparator();
            else
                drawnWithTabs.addAction(QString::fromStdString(text));
        }
        EXPECT_EQ(names, expectedNames) << kMenus[i].title;
        EXPECT_EQ(keys, expectedKeys) << kMenus[i].title;

        menu->popup(QPoint(0, 0));
        drawnWithTabs.popup(QPoint(0, 0));
        QApplication::processEvents();
        // grab() renders each widget itself rather than copying the screen, so the two menus can
        // lie on the same spot. Equal images mean that the shortcut's text sits exactly where Qt
        // draws it for an item with a tab.
        EXPECT_EQ(menu->grab().toImage(), drawnWithTabs.grab().toImage()) << kMenus[i].title;
        menu->hide();
        drawnWithTabs.hide();
    }
}

// Asks the frame directly instead of opening a menu, because half of these commands, such as
// ID_EDIT_COPY and ID_NEXT_PANE, have no item in kMenus.
TEST(MenuTest, TheRouteEnablesNothingThatNobodyHandlesAndGreysThePaneCommands) {
    GameWindow game;
    struct Case {
        UINT nID;
        BOOL bEnabled;
    };
    const Case cases[] = {
        {ID_FILE_NEW, TRUE},      {ID_APP_EXIT, TRUE},   {ID_VIEW_DEMOMODE, TRUE},
        {ID_VIEW_SETCOLOR, TRUE}, {ID_APP_ABOUT, TRUE},  {ID_NEXT_PANE, FALSE},
        {ID_PREV_PANE, FALSE},    {ID_EDIT_COPY, FALSE}, {ID_EDIT_UNDO, FALSE},
        {ID_HELP, FALSE},
    };
    for (const Case& c : cases) {
        CCmdUI state(c.nID);
        game.Frame()->GetCommandState(state);
        EXPECT_EQ(state.m_bEnabled, c.bEnabled) << c.nID;
    }
}

// Only the first row may deal. The next three press N with a modifier added, changed or left out,
// and the rest are editing, pane and help keys that must leave the board and the window alone.
TEST(ShortcutTest, EachKeyDoesItsCommandWithExactlyItsModifiersAndTheRestNothing) {
    GameWindow game;
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool bDeals;
    };
    const Case cases[] = {
        {Qt::Key_N, Qt::ControlModifier, true},
        {Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier, false},
        {Qt::Key_N, Qt::AltModifier, false},
        {Qt::Key_N, Qt::NoModifier, false},
        {Qt::Key_Z, Qt::ControlModifier, false},
        {Qt::Key_X, Qt::ControlModifier, false},
        {Qt::Key_C, Qt::ControlModifier, false},
        {Qt::Key_V, Qt::ControlModifier, false},
        {Qt::Key_Backspace, Qt::AltModifier, false},
        {Qt::Key_Delete, Qt::ShiftModifier, false},
        {Qt::Key_Insert, Qt::ControlModifier, false},
        {Qt::Key_Insert, Qt::ShiftModifier, false},
        {Qt::Key_F6, Qt::NoModifier, false},
        {Qt::Key_F6, Qt::ShiftModifier, false},
        {Qt::Key_F1, Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        // Read anew in each round: the first row deals, so numbers kept from the start would make
        // the later rows look like deals.
        const auto before = game.Numbers();
        QTest::keyClick(game.ViewWidget(), c.key, c.modifiers);
        QApplication::processEvents();
        const std::string what =
            QKeySequence(QKeyCombination(c.modifiers, c.key)).toString().toStdString();
        EXPECT_EQ(game.Numbers() != before, c.bDeals) << what;
        EXPECT_NE(game.m_app.m_pMainWnd, nullptr) << what;
    }
    EXPECT_EQ(TestPlatform().m_nBeeps, 0);
    EXPECT_TRUE(TestPlatform().m_boxCaptions.empty());

    // The window carries the thirteen shortcuts of its table, the two of its system menu and
    // the desktop's key for the menu bar.
    std::set<std::string> keys;
    // findChildren() goes through all levels below the frame. The set drops order and repeats, so
    // a key held by two shortcuts counts once.
    for (QShortcut* shortcut : game.FrameWidget()->findChildren<QShortcut*>())
        keys.insert(shortcut->key().toString().toStdString());
    EXPECT_EQ(keys,
              (std::set<std::string>{"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+Z", "Ctrl+X", "Ctrl+C",
                                     "Ctrl+V", "Alt+Backspace", "Shift+Del", "Ctrl+Ins",
                                     "Shift+Ins", "F6", "Shift+F6", "Alt+F4", "F1", "F10"}));
}

// F10 puts the keyboard on the menu bar with File highlighted but not dropped; Down or Enter
// drops it, Escape leaves; by itself it commands nothing.
TEST(ShortcutTest, F10PutsTheKeyboardOnTheMenuBar) {
    GameWindow game;
    QMenuBar* bar = MainWindow(game)->menuBar();
    QMenu* file = bar->actions().front()->menu();
    const auto before = game.Numbers();
    for (Qt::Key then : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Escape}) {
        const std::string what = QKeySequence(then).toString().toStdString();
        game.ViewWidget()->setFocus();
        QTest::keyClick(game.ViewWidget(), Qt::Key_F10);
        QApplication::processEvents();
        EXPECT_TRUE(bar->hasFocus()) << what;
        EXPECT_EQ(bar->activeAction(), bar->actions().front()) << what;
        EXPECT_FALSE(file->isVisible()) << what;

        QTest::keyClick(QApplication::focusWidget(), then);
        QApplication::processEvents();
        EXPECT_EQ(file->isVisible(), then != Qt::Key_Escape) << what;
        // Down and Return leave the menu open. The first Escape closes it and may leave the bar
        // active, so a second one follows only if the bar still has the focus.
        if (file->isVisible()) {
            QTest::keyClick(file, Qt::Key_Escape);
            QApplication::processEvents();
            if (bar->hasFocus())
                QTest::keyClick(bar, Qt::Key_Escape);
            QApplication::processEvents();
        }
        EXPECT_EQ(bar->activeAction(), nullptr) << what;
        EXPECT_TRUE(game.ViewWidget()->hasFocus()) << what << ": the board has the keyboard back";
    }
    EXPECT_EQ(game.Numbers(), before);
    EXPECT_EQ(TestPlatform().m_nBeeps, 0);
    EXPECT_TRUE(TestPlatform().m_boxCaptions.empty());
}

TEST(ShortcutTest, NothingFiresWhileABoxIsOpen) {
    GameWindow game;
    const auto before = game.Numbers();
    // The key is pressed from the handler, which runs while the box is up, so the handler has to
    // be in place before OnCommand brings the box up. The numbers then show that neither the
    // shortcut nor the command dealt.
    CloseNextMessageBox([&](QMessageBox&) {
        QTest::keyClick(game.ViewWidget(), Qt::Key_N, Qt::ControlModifier);
        QApplication::processEvents();
    });
    game.Frame()->OnCommand(ID_VIEW_DEMOMODE);
    EXPECT_EQ(game.Numbers(), before);
}

TEST(ShellTest, NewGameFromTheMenuKeepsTheWindowAsItIs) {
    GameWindow game;
    QWidget* window = game.FrameWidget();
    // A chosen position makes it show if the window is put back to a default place. The geometry
    // is read back after the events instead of being assumed, as move() counts the window's frame
    // and geometry() leaves it out.
    window->move(120, 80);
    QApplication::processEvents();
    const QRect geometry = window->geometry();
    const auto first = game.Numbers();
    ItemOf(game, "&New Game\tCtrl+N")->trigger();
    EXPECT_NE(game.Numbers(), first);
    EXPECT_EQ(window->geometry(), geometry);
    EXPECT_EQ(CaptionOf(*game.Frame()), "Morlisk");

    window->showMaximized();
    QApplication::processEvents();
    ItemOf(game, "&New Game\tCtrl+N")->trigger();
    EXPECT_TRUE(window->isMaximized());

    window->showMinimized();
    QApplication::processEvents();
    ItemOf(game, "&New Game\tCtrl+N")->trigger();
    QApplication::processEvents();
    // Unlike a maximised window, which stays as it is, a minimised one is brought back by a new
    // game.
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(TestPlatform().m_boxCaptions.empty());
}

TEST(ShellTest, ExitFromTheMenuAndAltF4CloseAtOnceWithCodeZero) {
    for (bool bMenu : {true, false}) {
        GameWindow game;
        // A move comes first, so that the empty list of boxes shows that a game under way closes
        // without a question.
        game.Press(CentreOf(11));
        if (bMenu)
            ItemOf(game, "E&xit")->trigger();
        else
            QTest::keyClick(game.ViewWidget(), Qt::Key_F4, Qt::AltModifier);
        EXPECT_EQ(game.m_app.m_pMainWnd, nullptr) << bMenu;
        EXPECT_TRUE(TestPlatform().QuitPosted()) << bMenu;
        EXPECT_EQ(TestPlatform().QuitCode(), 0) << bMenu;
        EXPECT_TRUE(TestPlatform().m_boxCaptions.empty()) << bMenu;
    }
}

// The icon theme `name` in the one folder `folder` while it lives; then the theme as before.
class IconThemeIn {
public:
    // The initialisers run before the body, so they still read the old paths and name. The search
    // list is then replaced, not extended, which keeps themes in the usual folders of the machine
    // from supplying an icon.
    IconThemeIn(const std::filesystem::path& folder, const QString& name)
        : m_searchPaths(QIcon::themeSearchPaths()), m_name(QIcon::themeName()) {
        QIcon::setThemeSearchPaths({QString::fromStdString(folder.string())});
        QIcon::setThemeName(name);
    }
    ~IconThemeIn() {
        QIcon::setThemeSearchPaths(m_searchPaths);
        QIcon::setThemeName(m_name);
    }
    IconThemeIn(const IconThemeIn&) = delete;
    IconThemeIn& operator=(const IconThemeIn&) = delete;

private:
    QStringList m_searchPaths;
    QString m_name;
};

// Where the desktop's icon theme has the program's icon, the window shows it, with an image
// for each size the theme has: a panel takes the one it needs. The built-in pictures are only
// for where it has none.
TEST(ShellTest, TheWindowShowsTheThemesIconOfTheProgramAtEverySize) {
    ScratchFolder themes("ShellTest");
    const std::filesystem::path hicolor = themes.Path() / "hicolor";
    for (int nSize : {16, 256}) {
        const std::filesystem::path folder =
            hicolor / (std::to_string(nSize) + "x" + std::to_string(nSize)) / "apps";
        std::filesystem::create_directories(folder);
        QImage image(nSize, nSize, QImage::Format_ARGB32);
        image.fill(qRgb(200, 30, 40));
        ASSERT_TRUE(
            image.save(QString::fromStdString((folder / "org.example.morlisk.png").string())));
    }
    WriteWholeFile(hicolor / "index.theme",
                   "[Icon Theme]\nName=Hicolor\nDirectories=16x16/apps,256x256/apps\n"
                   "[16x16/apps]\nSize=16\nType=Fixed\n[256x256/apps]\nSize=256\nType=Fixed\n");
    {
        // Declared before the game, so that the theme is in force when the window chooses its icon
        // and is put back only after the window has gone.
        const IconThemeIn theme(themes.Path(), QStringLiteral("hicolor"));
        GameWindow game;
        EXPECT_EQ(game.m_app.m_pszAppID, std::string("org.example.morlisk"));
        const QIcon icon = game.FrameWidget()->windowIcon();
        const QList<QSize> sizes = icon.availableSizes();
        EXPECT_EQ(sizes.size(), 2);
        EXPECT_TRUE(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(256, 256)));
        const QImage large = icon.pixmap(QSize(256, 256)).toImage();
        EXPECT_EQ(large.size(), QSize(256, 256));
        EXPECT_EQ(large.pixel(128, 128), qRgb(200, 30, 40));
    }
}

// The icon is found where it is installed, without the desktop theme's index: Qt's theme
// loader reads that whole index first, a third of the work to the first frame.
TEST(ShellTest, TheWindowsIconIsFoundWithoutReadingTheDesktopsTheme) {
    ScratchFolder themes("ShellTest");
    const std::filesystem::path apps = themes.Path() / "hicolor" / "48x48" / "apps";
    std::filesystem::create_directories(apps);
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(qRgb(20, 130, 40));
    ASSERT_TRUE(image.save(QString::fromStdString((apps / "org.example.morlisk.png").string())));
    const std::filesystem::path desktopTheme = themes.Path() / "Desktop";
    std::filesystem::create_directories(desktopTheme);
    // The chosen theme holds no icons and only inherits hicolor, which has no index of its own
    // here; the icon lies at its plain path hicolor/48x48/apps.
    WriteWholeFile(desktopTheme / "index.theme",
                   "[Icon Theme]\nName=Desktop\nInherits=hicolor\nDirectories=\n");
    {
        const IconThemeIn theme(themes.Path(), QStringLiteral("Desktop"));
        // Watching starts after index.theme is written, so that the test's own access is not
        // recorded, and before the window is made, so that its search for the icon is.
        const OpensIn opens(desktopTheme);
        // Without a working watch, the empty list of names at the end would prove nothing.
        ASSERT_TRUE(opens.IsWatching());
        GameWindow game;
        const QIcon icon = game.FrameWidget()->windowIcon();
        EXPECT_EQ(icon.pixmap(QSize(48, 48)).toImage().pixel(24, 24), qRgb(20, 130, 40));
        EXPECT_EQ(opens.Names(), QStringList());
    }
}

TEST(ShellTest, TheWindowCarriesTheProgramsIconInBothSizes) {
    GameWindow game;
    const QIcon icon = game.FrameWidget()->windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    const QImage image = icon.pixmap(QSize(32, 32)).toImage();
    // qRgb() gives an opaque colour, so the comparisons with it check the alpha as well; for
    // transparent pixels only the alpha is compared, as their colour cannot be seen.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);       // a transparent ground
    EXPECT_EQ(image.pixel(3, 8), qRgb(0, 0, 0));   // the upper arrow's bar, left
    EXPECT_EQ(image.pixel(20, 9), qRgb(0, 0, 0));  // the upper arrow's shaft
    EXPECT_EQ(image.pixel(27, 22), qRgb(0, 0, 0)); // the lower arrow's bar, right
    EXPECT_EQ(qAlpha(image.pixel(20, 16)), 0);     // nothing between the arrows
}

} // namespace
