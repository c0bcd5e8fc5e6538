#include "app/CAboutDlg.h"
#include "framework/CFrameWnd.h"
#include "res/ResourceData.h"
#include "res/resource.h"
#include "tests/support/GameWindow.h"
#include "tests/support/ModalBox.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

int MulDiv(int n, int num, int den) {
    return (n * num + den / 2) / den;
}

// Opens the About box the way Help > About does and lets `inspect` look at it and close it.
int OpenAbout(std::function<void(QDialog&)> inspect) {
    HandleNextModal([inspect](QWidget& modal) {
        auto* dialog = qobject_cast<QDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        inspect(*dialog);
    });
    CAboutDlg aboutDlg;
    return aboutDlg.DoModal();
}

TEST(AboutTest, TemplateLaidOutInDialogUnitsOfItsFont) {
    GameWindow game;
    OpenAbout([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "About Morlisk");
        const QFontMetrics metrics(dialog.font());
        const int bx =
            (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") /
                 26 +
             1) /
            2;
        const int by = metrics.height();
        EXPECT_EQ(dialog.size(), QSize(MulDiv(177, bx, 4), MulDiv(78, by, 8)));

        QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 4);
        EXPECT_EQ(labels[0]->geometry(), QRect(MulDiv(11, bx, 4), MulDiv(15, by, 8), 32, 32));
        EXPECT_FALSE(labels[0]->pixmap().isNull());
        struct Text {
            int x, y, cx, cy;
            const char* text;
        };
        const Text texts[] = {{40, 10, 119, 8, "Morlisk Version 2.0"},
                              {40, 25, 129, 8, RIGHTS_NOTICE},
                              {40, 41, 78, 8, PUBLISHER_ADDRESS}};
        for (int i = 0; i < 3; ++i) {
            const Text& t = texts[i];
            QLabel* label = labels[i + 1];
            EXPECT_EQ(label->text().toStdString(), t.text);
            EXPECT_EQ(label->geometry(), QRect(MulDiv(t.x, bx, 4), MulDiv(t.y, by, 8),
                                               MulDiv(t.cx, bx, 4), MulDiv(t.cy, by, 8)));
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << t.text;
            EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
        }
        EXPECT_TRUE(dialog.findChildren<QAbstractButton*>().isEmpty());
        EXPECT_TRUE(dialog.isModal());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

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
    const auto numbers = game.Numbers();
    for (const Case& c : cases)
        EXPECT_EQ(OpenAbout(c.close), c.nResult) << c.how;
    EXPECT_EQ(game.Numbers(), numbers);
    EXPECT_EQ(game.Doc()->m_pSquares[0]->m_crColor, RGB(235, 235, 235));
}

TEST(AboutTest, CentredOverTheMainWindowWhereverItIsOrOverTheScreenWhenMinimized) {
    GameWindow game;
    QWidget* window = game.FrameWidget();
    for (QPoint where : {QPoint(40, 30), QPoint(300, 170)}) {
        window->move(where);
        QApplication::processEvents();
        QPointF centre;
        OpenAbout([&](QDialog& dialog) {
            centre = QRectF(dialog.frameGeometry()).center();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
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

TEST(AboutTest, HelpAboutOpensAFreshBoxEachTime) {
    GameWindow game;
    QDialog* first = nullptr;
    int nOpened = 0;
    for (int i = 0; i < 2; ++i) {
        HandleNextModal([&](QWidget& modal) {
            ++nOpened;
            if (i == 0)
                first = qobject_cast<QDialog*>(&modal);
            EXPECT_EQ(modal.windowTitle(), "About Morlisk");
            EXPECT_EQ(modal.findChildren<QLabel*>().size(), 4);
            QTest::keyClick(&modal, Qt::Key_Escape);
        });
        game.Frame()->OnCommand(ID_APP_ABOUT);
    }
    EXPECT_EQ(nOpened, 2);
    EXPECT_TRUE(QApplication::topLevelWidgets().indexOf(first) < 0 ||
                !first->isVisible()); // gone with its handler
}

} // namespace
