// The board as the desktop's accessibility layer reads it, through Qt's own accessibility API.
#include "framework/docview/CFrameWnd.h"
#include "res/resource.h"
#include "tests/support/AccessibleUpdates.h"
#include "tests/support/Boards.h"
#include "tests/support/GameWindow.h"
#include "tests/support/ModalBox.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/ScratchFolder.h"
#include "view/BoardGeometry.h"
#include <QAccessible>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace {

using Events = std::vector<std::string>;
// What the game deals after kFirstDeal. Boards hold numbers from 0, one below the label, and 15 is
// the hole.
constexpr Board kSecondDeal{14, 12, 4, 8, 11, 13, 2, 6, 7, 9, 3, 10, 0, 1, 5, 15};
// The hole is at index 14 and number 14 at index 15, so sliding the last square to the left solves
// it.
constexpr Board kOneMoveFromSolved{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14};
const std::string kHowTo = "Press a tile next to the hole to slide it into the hole.";
const std::string kBanner = "Showing the banner. Close the box to go on.";
const QStringList kPress{QAccessibleActionInterface::pressAction()};

// The names the squares should have for these numbers.
std::vector<std::string> NamesFor(const Board& numbers) {
    // Only for boards of ordinary numbers: n + 1 is int arithmetic and would overflow for INT_MAX,
    // so the test with foreign numbers spells its names out.
    std::vector<std::string> names;
    for (int n : numbers)
        names.push_back(n == 15 ? "Hole" : "Tile " + std::to_string(n + 1));
    return names;
}

QAccessibleInterface* BoardOf(const GameWindow& game) {
    return QAccessible::queryAccessibleInterface(game.ViewWidget());
}

QAccessibleInterface* Square(const GameWindow& game, int nIndex) {
    return BoardOf(game)->child(nIndex);
}

std::string Text(QAccessibleInterface* iface, QAccessible::Text t) {
    return iface ? iface->text(t).toStdString() : "(none)";
}

std::vector<std::string> Names(const GameWindow& game) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(BoardOf(game)->childCount()));
    for (int i = 0; i < BoardOf(game)->childCount(); ++i)
        names.push_back(Text(Square(game, i), QAccessible::Name));
    return names;
}

QStringList ActionsOf(QAccessibleInterface* square) {
    return square->actionInterface()->actionNames();
}

// Only asks for the press. The slide comes with the event loop, so a caller must run processEvents
// before it looks for the result.
void PressThroughTheLayer(QAccessibleInterface* square) {
    square->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The rectangle the board paints for this index in the view's current client area, on the
// screen.
QRect PaintedOnScreen(const GameWindow& game, int nIndex) {
    const QWidget* view = game.ViewWidget();
    // Worked out from the view's present size on each call, so it stays right after the window is
    // resized.
    const CRect r = GetSquareRect(nIndex, CRect(0, 0, view->width(), view->height()));
    return QRect(view->mapToGlobal(QPoint(r.left, r.top)), QSize(r.Width(), r.Height()));
}

// What the board tells Qt's accessibility layer while it lives.
class BoardEvents : public AccessibleUpdates {
public:
    explicit BoardEvents(const GameWindow& game) : AccessibleUpdates(game.ViewWidget()) {}
};

// What the banner's start or end tells the layer: the board's description, each square
// hidden or shown again, and the change of the whole board.
Events BannerEvents(const std::string& strDescription, const std::string& strShowOrHide) {
    // Makes 34 entries: the description, two for each of the 16 squares, and the whole board. The
    // state entry reads the same at the start and at the end; the description and the word hide or
    // show tell the two apart.
    Events events{"description board " + strDescription};
    for (int i = 0; i < 16; ++i) {
        events.push_back("state " + std::to_string(i) + " invisible offscreen");
        events.push_back(strShowOrHide + " " + std::to_string(i));
    }
    events.push_back("content board");
    return events;
}

// Checks everything that the banner switches, in either state. The caller says which state is due,
// and the board may hold any position, since the hole is found by its name.
void ExpectReadAs(const GameWindow& game, bool bBanner) {
    EXPECT_EQ(Text(BoardOf(game), QAccessible::Description), bBanner ? kBanner : kHowTo);
    for (int i = 0; i < 16; ++i) {
        QAccessibleInterface* square = Square(game, i);
        EXPECT_EQ(square->state().invisible, bBanner) << i;
        EXPECT_EQ(square->state().offscreen, bBanner) << i;
        // Names are still read while the squares are hidden, so the hole can be told from the
        // tiles during the banner too. It offers no press in either state.
        const bool bHole = Text(square, QAccessible::Name) == "Hole";
        EXPECT_EQ(ActionsOf(square), bBanner || bHole ? QStringList() : kPress) << i;
    }
}

TEST(AccessibilityTest, TheBoardIsOneNamedElementWithItsSixteenSquaresInBoardOrder) {
    GameWindow game;
    QAccessibleInterface* board = BoardOf(game);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Text(board, QAccessible::Name), "Board");
    EXPECT_EQ(Text(board, QAccessible::Description), kHowTo);
    EXPECT_EQ(board->role(), QAccessible::Grouping);
    ASSERT_EQ(board->childCount(), 16);
    EXPECT_EQ(Names(game), NamesFor(kFirstDeal));
    EXPECT_EQ(board->child(16), nullptr);
    EXPECT_EQ(board->child(-1), nullptr);
    // Asked of the view itself, a part off the board is an empty one, not a square past the end.
    for (int nPart : {-1, 16, 17})
        EXPECT_EQ(game.View()->GetAccessiblePart(nPart), framework::AccessiblePart{}) << nPart;

    // Places are counted from 1, row by row: index 6 is 6 / 4 = 1 and 6 % 4 = 2, so row 2, column
    // 3. The picks take in three corners, a square inside the board and the hole.
    const struct {
        int nIndex;
        const char* name;
        const char* description;
        QAccessible::Role role;
        QStringList actions;
    } squares[] = {
        {0, "Tile 15", "Row 1, column 1", QAccessible::Button, kPress},
        {3, "Tile 13", "Row 1, column 4", QAccessible::Button, kPress},
        {6, "Tile 14", "Row 2, column 3", QAccessible::Button, kPress},
        {12, "Tile 9", "Row 4, column 1", QAccessible::Button, kPress},
        {15, "Hole", "Row 4, column 4", QAccessible::StaticText, {}}, // it never slides
    };
    for (const auto& s : squares) {
        QAccessibleInterface* square = board->child(s.nIndex);
        ASSERT_NE(square, nullptr) << s.nIndex;
        EXPECT_TRUE(square->isValid());
        EXPECT_EQ(Text(square, QAccessible::Name), s.name);
        EXPECT_EQ(Text(square, QAccessible::Description), s.description);
        EXPECT_EQ(square->role(), s.role) << s.nIndex;
        EXPECT_EQ(ActionsOf(square), s.actions) << s.nIndex;
        EXPECT_FALSE(square->state().invisible);
        // Parent, index and child must agree, since a screen reader walks the tree in both
        // directions. The comparisons are of pointers, so the board has to hand out one lasting
        // object for each square.
        EXPECT_EQ(square->parent(), board);
        EXPECT_EQ(board->indexOfChild(square), s.nIndex);
        EXPECT_EQ(board->child(s.nIndex), square); // the same one every time
    }
}

TEST(AccessibilityTest, NamesAreTheLabelsAsPaintedAlsoForNumbersFromAForeignFile) {
    GameWindow game;
    // Holds numbers no deal has. INT_MAX must read as 2147483648, so the label may not be worked
    // out in int; -1 gives Tile 0, and 15 standing twice gives two holes.
    const Board foreign{1000, -1, INT_MAX, 15, 15, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0};
    game.SetNumbers(foreign);
    const std::vector<std::string> names = Names(game);
    const std::pair<int, const char*> expected[] = {
        {0, "Tile 1001"}, {1, "Tile 0"}, {2, "Tile 2147483648"},
        {3, "Hole"},      {4, "Hole"},   {15, "Tile 1"},
    };
    for (const auto& [nIndex, name] : expected)
        EXPECT_EQ(names.at(static_cast<std::size_t>(nIndex)), name) << nIndex;
}

TEST(AccessibilityTest, EachSquareLiesOnTheScreenWhereItIsPaintedAtEverySize) {
    GameWindow game;
    QAccessibleInterface* board = BoardOf(game);
    // 401 by 397 does not divide by four, and the last two sizes are far from square, so rounding
    // and the separate scaling of width and height both show.
    const QSize sizes[] = {{400, 400}, {401, 397}, {123, 456}, {640, 203}};
    for (QSize size : sizes) {
        game.SetClientSize(size.width(), size.height());
        for (int i = 0; i < 16; ++i) {
            const QRect painted = PaintedOnScreen(game, i);
            EXPECT_EQ(board->child(i)->rect(), painted)
                << size.width() << "x" << size.height() << " square " << i;
            // The way back from a point to a square is checked as well, at the middle, where the
            // rounding of an edge cannot matter.
            EXPECT_EQ(board->childAt(painted.center().x(), painted.center().y()), board->child(i));
        }
        // The gap between the first two squares belongs to neither.
        const QPoint gap = game.ViewWidget()->mapToGlobal(QPoint(size.width() / 4, 5));
        EXPECT_EQ(board->childAt(gap.x(), gap.y()), nullptr);
    }
}

// Follows one tile through several slides and checks the numbers, the names, the picture and the
// events after them, so that the layer and the board cannot drift apart.
TEST(AccessibilityTest, PressingATileNextToTheHoleSlidesItAsAClickInItsMiddleDoes) {
    GameWindow game;
    BoardEvents events(game);
    PressThroughTheLayer(Square(game, 11)); // "Tile 2", right above the hole
    // Delivered from the event loop, as a click is: a screen reader is answered first.
    EXPECT_EQ(game.Numbers(), kFirstDeal);
    QApplication::processEvents();

    // The hole is at 15 and index 11 is one row up, 15 - 4, so the slide swaps these two entries
    // and leaves the rest.
    Board moved = kFirstDeal;
    std::swap(moved[11], moved[15]);
    EXPECT_EQ(game.Numbers(), moved);
    EXPECT_EQ(TestPlatform().m_nBeeps, 0);
    EXPECT_TRUE(TestPlatform().m_events.empty()) << TestPlatform().m_events.front();
    EXPECT_EQ(Names(game), NamesFor(moved));
    // The square the tile leaves is told first, then the one it arrives at. The other fourteen
    // keep their names and must stay silent.
    EXPECT_EQ(events.Take(), (Events{"name 11 Hole", "name 15 Tile 2"}));
    EXPECT_EQ(ActionsOf(Square(game, 11)), QStringList());
    EXPECT_EQ(ActionsOf(Square(game, 15)), kPress);
    // What the two squares show is what a full repaint shows.
    const QImage after = game.Surface();
    game.Doc()->UpdateAllViews(nullptr);
    EXPECT_EQ(game.Surface(), after);
    // Drops what the full update told the layer, so that the next check sees the presses alone.
    events.Take();

    // Two quick presses are two presses, where two quick clicks would be a double-click; and
    // a click of the mouse tells the layer alike.
    PressThroughTheLayer(Square(game, 15));
    QApplication::processEvents();
    PressThroughTheLayer(Square(game, 11));
    QApplication::processEvents();
    EXPECT_EQ(game.Numbers(), moved);
    game.Press(CentreOf(15));
    EXPECT_EQ(game.Numbers(), kFirstDeal);
    EXPECT_EQ(events.Take(), (Events{"name 15 Hole", "name 11 Tile 2", "name 11 Hole",
                                     "name 15 Tile 2", "name 15 Hole", "name 11 Tile 2"}));
    EXPECT_EQ(TestPlatform().m_nBeeps, 0);

    // The first square tells its change as the others do.
    game.SetNumbers({15, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    events.Take();
    PressThroughTheLayer(Square(game, 1));
    QApplication::processEvents();
    EXPECT_EQ(events.Take(), (Events{"name 1 Hole", "name 0 Tile 1"}));
}

// A press that reaches the board but cannot slide beeps once. One that the square does not offer
// is dropped before that and makes no sound.
TEST(AccessibilityTest, PressesThatCannotSlideBeepAsClicksDoAndChangeNothing) {
    const struct {
        const char* what;
        int nIndex;
        QString action;
        int nBeeps;
    } presses[] = {
        {"a tile far from the hole", 0, QAccessibleActionInterface::pressAction(), 1},
        {"a diagonal neighbour", 10, QAccessibleActionInterface::pressAction(), 1},
        {"the hole, which offers no press", 15, QAccessibleActionInterface::pressAction(), 0},
        {"an action a tile does not offer", 11, QAccessibleActionInterface::toggleAction(), 0},
    };
    for (const auto& p : presses) {
        // Each case has a window of its own. The second case expects one beep and not two, so the
        // count must not carry over from the case before.
        GameWindow game;
        const QImage before = game.Surface();
        BoardEvents events(game);
        Square(game, p.nIndex)->actionInterface()->doAction(p.action);
        QApplication::processEvents();
        EXPECT_EQ(TestPlatform().m_nBeeps, p.nBeeps) << p.what;
        EXPECT_EQ(game.Numbers(), kFirstDeal) << p.what;
        EXPECT_EQ(game.Surface(), before) << p.what;
        EXPECT_EQ(events.Take(), Events()) << p.what;
    }
}

TEST(AccessibilityTest, WhileADialogIsUpAPressThroughTheLayerIsLostAsAClickWouldBe) {
    GameWindow game;
    bool bChecked = false;
    // The handler has to be in place before the command, because OnCommand does not return until
    // the dialog is closed, and the handler is what closes it.
    HandleNextModal([&](QWidget& modal) {
        auto* dialog = qobject_cast<QColorDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(ActionsOf(Square(game, 11)), kPress); // the board is still to be seen
        PressThroughTheLayer(Square(game, 11));
        QApplication::processEvents(); // where the press would be delivered
        EXPECT_EQ(game.Numbers(), kFirstDeal);
        // An ASSERT inside the lambda leaves only the lambda. The flag, checked at the end, proves
        // that the handler ran as far as the press.
        bChecked = true;
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    game.Frame()->OnCommand(ID_VIEW_SETCOLOR);
    // Runs the loop once more with the dialog gone, so that a press held back until then would
    // slide the tile and be noticed.
    QApplication::processEvents();
    EXPECT_TRUE(bChecked);
    EXPECT_EQ(game.Numbers(), kFirstDeal); // not kept for later either
    EXPECT_EQ(TestPlatform().m_nBeeps, 0);
}

// The arrows play: the board has the keyboard in its active window, has it back once a box
// has closed, and a screen reader reads it as the focused element.
TEST(AccessibilityTest, TheBoardHoldsTheKeyboardAndSaysSo) {
    GameWindow game;
    EXPECT_EQ(QApplication::focusWidget(), game.ViewWidget());
    EXPECT_TRUE(BoardOf(game)->state().focusable);
    EXPECT_TRUE(BoardOf(game)->state().focused);

    CloseNextMessageBox([](QMessageBox&) {});
    game.Frame()->OnCommand(ID_VIEW_DEMOMODE);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), game.ViewWidget());
    // Down moves the tile above the hole into it, from index 11 to 15. The key works without a
    // click on the board first, so the focus really came back after the box.
    game.Key(Qt::Key_Down);
    Board moved = kFirstDeal;
    std::swap(moved[11], moved[15]);
    EXPECT_EQ(game.Numbers(), moved);
}

// Starts the banner in both ways and compares the whole record of events, so an extra, lost or
// misplaced one fails the test.
TEST(AccessibilityTest, WhileTheBannerTurnsTheBoardSaysSoAndItsSquaresAreHidden) {
    const struct {
        const char* what;
        std::function<void(GameWindow&)> start;
        Events before; // what the layer hears before the banner
        const char* boxText;
    } showings[] = {
        {"Demo Mode",
         [](GameWindow& game) { game.Frame()->OnCommand(ID_VIEW_DEMOMODE); },
         {},
         "Click OK to continue."},
        {"the winning press",
         [](GameWindow& game) {
             // The press is only queued, so the slide, the banner and its box all happen inside
             // processEvents, which returns after the box is closed.
             PressThroughTheLayer(Square(game, 15));
             QApplication::processEvents();
         },
         {"name 15 Hole", "name 14 Tile 15"},
         "Congratulations!\nClick OK to continue."},
    };
    for (const auto& s : showings) {
        GameWindow game;
        game.SetNumbers(kOneMoveFromSolved);
        BoardEvents events(game);
        bool bSawBox = false;
        CloseNextMessageBox([&](QMessageBox& box) {
            EXPECT_EQ(box.text().toStdString(), s.boxText);
            ExpectReadAs(game, true);
            // Pressing a hidden tile does nothing, not even after the box.
            PressThroughTheLayer(Square(game, 13));
            bSawBox = true;
        });
        s.start(game);
        QApplication::processEvents();
        EXPECT_TRUE(bSawBox) << s.what;
        ExpectReadAs(game, false);
        EXPECT_EQ(TestPlatform().m_nBeeps, 0) << s.what;

        // Adds up to 68 entries for Demo Mode, 34 at the start and 34 at the end, and to 70 for
        // the winning press with its two name changes.
        Events expected = s.before;
        for (const Events& part : {BannerEvents(kBanner, "hide"), BannerEvents(kHowTo, "show")})
            expected.insert(expected.end(), part.begin(), part.end());
        EXPECT_EQ(events.Take(), expected) << s.what;
    }
}

TEST(AccessibilityTest, NewGameLoadAndColourTellTheLayerTheWholeBoardChanged) {
    // Picks a colour in the chooser and ends it with OK or Cancel, as a player does.
    auto setColor = [](QDialogButtonBox::StandardButton end) {
        // The button is captured by value, because the returned function is called long after
        // setColor has returned.
        return [end](GameWindow& game) {
            HandleNextModal([end](QWidget& modal) {
                auto* dialog = qobject_cast<QColorDialog*>(&modal);
                ASSERT_NE(dialog, nullptr);
                dialog->setCurrentColor(QColor(30, 144, 90));
                QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(end),
                                  Qt::LeftButton);
            });
            game.Frame()->OnCommand(ID_VIEW_SETCOLOR);
        };
    };
    ScratchFolder folder("a11y");
    std::string strSolvable, strShort;
    // Writes each number as four bytes, lowest first, so 15 becomes 0F 00 00 00 and the whole
    // board takes 64 bytes.
    for (int n : kOneMoveFromSolved)
        for (int shift = 0; shift < 32; shift += 8)
            strSolvable += static_cast<char>((static_cast<unsigned>(n) >> shift) & 0xFF);
    WriteWholeFile(folder.Path() / "near.blq", strSolvable);
    // Ten bytes hold two whole numbers and half of the third, so reading stops in the middle of a
    // number.
    WriteWholeFile(folder.Path() / "short.blq", strSolvable.substr(0, 10));
    auto load = [&](const char* name) {
        return [&folder, name](GameWindow& game) {
            game.m_app.OpenDocumentFile((folder.Path() / name).c_str());
        };
    };
    auto loadShort = [&](GameWindow& game) {
        // Must come before the load, which would otherwise wait at the message box with nobody to
        // close it.
        CloseNextMessageBox(); // it says the file could not be read; a new deal follows
        load("short.blq")(game);
    };

    // Opening the window uses up kFirstDeal, so New Game and the failed load both end on
    // kSecondDeal. A new colour changes no number but still repaints the whole board; a cancelled
    // one changes nothing.
    const struct {
        const char* what;
        std::function<void(GameWindow&)> change;
        Board numbers;
        bool bWholeBoard;
    } changes[] = {
        {"New Game", [](GameWindow& game) { game.Frame()->OnCommand(ID_FILE_NEW); }, kSecondDeal,
         true},
        {"Load Game", load("near.blq"), kOneMoveFromSolved, true},
        {"a load that stops short", loadShort, kSecondDeal, true},
        {"Set Color, OK", setColor(QDialogButtonBox::Ok), kFirstDeal, true},
        {"Set Color, Cancel", setColor(QDialogButtonBox::Cancel), kFirstDeal, false},
    };
    for (const auto& c : changes) {
        GameWindow game;
        BoardEvents events(game);
        c.change(game);
        QApplication::processEvents();

        EXPECT_EQ(game.Numbers(), c.numbers) << c.what;
        const std::vector<std::string> names = NamesFor(c.numbers);
        EXPECT_EQ(Names(game), names) << c.what;
        // Just the squares whose names changed, then the whole board.
        Events expected;
        // Squares are told in board order. After Set Color no number differs, so OK leaves just
        // the content entry and Cancel an empty list.
        for (std::size_t i = 0; i < 16; ++i)
            if (c.numbers[i] != kFirstDeal[i])
                expected.push_back("name " + std::to_string(i) + " " + names[i]);
        if (c.bWholeBoard)
            expected.push_back("content board");
        EXPECT_EQ(events.Take(), expected) << c.what;
    }
}

TEST(AccessibilityTest, ClosingTheWindowTakesTheSquaresAlong) {
    // Ids are kept instead of pointers, since the interfaces die with the window and only an id
    // may still be looked up afterwards.
    QAccessible::Id board = 0, square = 0;
    {
        GameWindow game;
        board = QAccessible::uniqueId(BoardOf(game));
        square = QAccessible::uniqueId(Square(game, 3));
        // Shows that the id was registered while the window lived; without this the null at the
        // end would prove nothing.
        ASSERT_NE(QAccessible::accessibleInterface(square), nullptr);
    }
    EXPECT_EQ(QAccessible::accessibleInterface(board), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(square), nullptr);
}

} // namespace
