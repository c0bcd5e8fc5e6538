/*
 * Checks the About box from its layout to its disappearance. A handler is set up first, then the
 * box is opened modally, and the handler inspects and closes it while the opening call is still
 * waiting. Values needed later are captured by reference and compared once that call has returned.
 * Most tests open the dialog class directly through OpenAbout; the last one sends the frame's Help
 * command instead.
 */
#include "app/CAboutDlg.h"
#include "framework/docview/CFrameWnd.h"
#include "res/ResourceData.h"
#include "res/resource.h"
#include "tests/support/GameWindow.h"
#include "tests/support/ModalBox.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Opens the About box the way Help > About does and lets `inspect` look at it and close it.
int OpenAbout(const std::function<void(QDialog&)>& inspect) {
    // Has to be set up before DoModal, which holds this function until the box is closed; the
    // inspection must therefore close it.
    HandleNextModal([inspect](QWidget& modal) {
        auto* dialog = qobject_cast<QDialog*>(&modal);
        // A failed ASSERT inside a lambda leaves only the lambda, not the test around it.
        ASSERT_NE(dialog, nullptr);
        inspect(*dialog);
    });
    CAboutDlg aboutDlg;
    return aboutDlg.DoModal();
}

// The template's dialog units in pixels of the offscreen platform's default font, whose base
// units are 7 across and 13 down: the box 177 x 78 units, the icon at (11, 15), the texts at
// x 40. Worked out once by hand, so that a slip in the conversion shows.
TEST(AboutTest, TemplateLaidOutInDialogUnitsOfItsFont) {
    GameWindow game;
    OpenAbout([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "About Morlisk");
        const QFontMetrics metrics(dialog.font());
        ASSERT_EQ(metrics.height(), 13) << "not the font these rectangles were worked out for";
        // Width 177 * 7 / 4 = 309.75, rounded to 310; height 78 * 13 / 8 = 126.75, rounded to 127.
        EXPECT_EQ(dialog.size(), QSize(310, 127));

        QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 4);
        // Only the place is converted: 11 * 7 / 4 = 19.25 gives 19, and 15 * 13 / 8 = 24.375 gives
        // 24. The template's 20 x 20 units would come to about 35 x 33 pixels.
        EXPECT_EQ(labels[0]->geometry(), QRect(19, 24, 32, 32)); // icons stay 32 x 32 pixels
        EXPECT_FALSE(labels[0]->pixmap().isNull());
        struct Text {
            QRect rect;
            const char* text;
        };
        // For the second line, y is 25 * 13 / 8 = 40.625, so 41, and the width 129 * 7 / 4 =
        // 225.75, so 226. The third width, 136.5, shows that a half rounds up.
        const Text texts[] = {{QRect(70, 16, 208, 13), "Morlisk Version 2.0"},
                              {QRect(70, 41, 226, 13), RIGHTS_NOTICE},
                              {QRect(70, 67, 137, 13), PUBLISHER_ADDRESS}};
        for (int i = 0; i < 3; ++i) {
            const Text& t = texts[i];
            // The icon is label 0, so the texts start at 1, in template order.
            QLabel* label = labels[i + 1];
            EXPECT_EQ(label->text().toStdString(), t.text);
            EXPECT_EQ(label->geometry(), t.rect) << t.text;
            // Catches a text that has grown too long for its fixed width in the template.
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << t.text;
            EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
        }
        EXPECT_TRUE(dialog.findChildren<QAbstractButton*>().isEmpty());
        EXPECT_TRUE(dialog.isModal());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

// The results 1 and 2 are the usual IDOK and IDCANCEL. Enter gives 1 although the box has no
// button to press.
TEST(AboutTest, EnterEndsWithOneAndEscTheCloseBoxAndAltF4WithTwo) {
    GameWindow game;
    struct Case {
        const char* how;
        std::function<void(QDialog&)> close;
        int nResult;
    };
    const Case cases[] = {
        {"Enter", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, 1},
        {"Esc", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 2},
        {"close box", [](QDialog& d) { d.close(); }, 2},
        {"Alt+F4",
         [](QDialog& d) {
             d.activateWindow(); // as under the pointer: the box is the active window
             ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
             QTest::keyClick(&d, Qt::Key_F4, Qt::AltModifier);
         },
         2},
    };
    // Taken before any box opens, to show that none of the keys or closings reaches the board
    // behind it.
    const auto numbers = game.Numbers();
    for (const Case& c : cases)
        EXPECT_EQ(OpenAbout(c.close), c.nResult) << c.how;
    EXPECT_EQ(game.Numbers(), numbers);
    EXPECT_EQ(game.Doc()->m_pSquares[0]->m_crColor, RGB(235, 235, 235));
}

TEST(AboutTest, CentredOverTheMainWindowWhereverItIsOrOverTheScreenWhenMinimized) {
    GameWindow game;
    QWidget* window = game.FrameWidget();
    // Two places, so that a box put at one fixed spot cannot pass.
    for (QPoint where : {QPoint(40, 30), QPoint(300, 170)}) {
        window->move(where);
        QApplication::processEvents();
        QPointF centre;
        OpenAbout([&](QDialog& dialog) {
            centre = QRectF(dialog.frameGeometry()).center();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        // Sizes of different parity put the centres half a pixel apart on each axis, 0.5 + 0.5 =
        // 1.0 in all. QRectF keeps those halves, which QRect's centre would round away.
        EXPECT_LE((centre - QRectF(window->frameGeometry()).center()).manhattanLength(), 1.0);
    }
    window->showMinimized();
    QApplication::processEvents();
    QPointF centre;
    OpenAbout([&](QDialog& dialog) {
        centre = QRectF(dialog.frameGeometry()).center();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_LE((centre - QRectF(window->screen()->availableGeometry()).center()).manhattanLength(),
              1.0);
}

TEST(AboutTest, HelpAboutOpensAFreshBoxEachTimeAndNoneOutlivesItsClosing) {
    GameWindow game;
    // A QPointer turns null when its object is destroyed, which tells a deleted box from one
    // merely hidden.
    QPointer<QDialog> first;
    int nOpened = 0;
    for (int i = 0; i < 2; ++i) {
        HandleNextModal([&](QWidget& modal) {
            ++nOpened;
            if (i == 0)
                first = qobject_cast<QDialog*>(&modal);
            else
                EXPECT_TRUE(first.isNull()); // the first box went when it was closed
            EXPECT_EQ(modal.windowTitle(), "About Morlisk");
            EXPECT_EQ(modal.findChildren<QLabel*>().size(), 4);
            QTest::keyClick(&modal, Qt::Key_Escape);
        });
        game.Frame()->OnCommand(ID_APP_ABOUT);
    }
    // Without this count the test could pass with no box opened, as the checks in the handler
    // would never run.
    EXPECT_EQ(nOpened, 2);
    EXPECT_TRUE(first.isNull());
    // The list includes hidden windows, so a box closed but not deleted is found too.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_NE(window->windowTitle(), "About Morlisk") << "an About box is left behind";
}

} // namespace
