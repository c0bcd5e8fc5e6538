#include "framework/dialogs/CColorDialog.h"
#include "framework/docview/CFrameWnd.h"
#include "res/resource.h"
#include "tests/support/GameWindow.h"
#include "tests/support/ModalBox.h"
#include "view/BoardGeometry.h"
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QPushButton* ButtonOf(QColorDialog& dialog, QDialogButtonBox::StandardButton which) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    return buttons ? buttons->button(which) : nullptr;
}

QPushButton* AddToCustomColors(QColorDialog& dialog) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text().contains("Custom"))
            return button;
    return nullptr;
}

// Picks `colour` in the chooser, as a player types it into its field, then ends it with
// `end`; reports the colour it opened on.
QColor Choose(GameWindow& game, QColor colour, QDialogButtonBox::StandardButton end,
              bool bAddToCustom = false) {
    QColor opened;
    HandleNextModal([&](QWidget& modal) {
        auto* dialog = qobject_cast<QColorDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        opened = dialog->currentColor();
        dialog->setCurrentColor(colour);
        if (bAddToCustom)
            QTest::mouseClick(AddToCustomColors(*dialog), Qt::LeftButton);
        QTest::mouseClick(ButtonOf(*dialog, end), Qt::LeftButton);
    });
    game.Frame()->OnCommand(ID_VIEW_SETCOLOR);
    return opened;
}

void ExpectEverySquarePainted(GameWindow& game, QRgb rgb) {
    const QImage image = game.Surface();
    for (int i = 0; i < 16; ++i) {
        CRect r = GetSquareRect(i, CRect(0, 0, 400, 400));
        EXPECT_EQ(image.pixel(r.left + 3, r.top + 3), rgb) << i;
        EXPECT_EQ(image.pixel(r.right - 4, r.bottom - 4), rgb) << i;
    }
}

TEST(ColorTest, OkPaintsEverySquareCancelChangesNothingAndCustomColoursStay) {
    for (COLORREF cr : CColorDialog::GetSavedCustomColors())
        EXPECT_EQ(cr, RGB(255, 255, 255)); // all white at start

    GameWindow game;
    const QColor green(30, 144, 90);
    EXPECT_EQ(Choose(game, green, QDialogButtonBox::Ok, true), QColor(Qt::black));
    for (CBloqArray* pSquare : game.Doc()->m_pSquares)
        EXPECT_EQ(pSquare->m_crColor, RGB(30, 144, 90));
    ExpectEverySquarePainted(game, green.rgb()); // the hole as well
    EXPECT_EQ(CColorDialog::GetSavedCustomColors()[0], RGB(30, 144, 90));

    // Opens on black again, not on the board's colour; Cancel after picking keeps the board.
    EXPECT_EQ(Choose(game, QColor(Qt::red), QDialogButtonBox::Cancel), QColor(Qt::black));
    ExpectEverySquarePainted(game, green.rgb());
    EXPECT_EQ(QColorDialog::customColor(0), green);

    // A new deal keeps the colour.
    game.Frame()->OnCommand(ID_FILE_NEW);
    ExpectEverySquarePainted(game, green.rgb());
}

// The numbers are drawn from pictures made on the colour under them, once the board has been
// painted twice: a new colour must reach around each number as well as the squares' corners.
TEST(ColorTest, ANewColourReachesAroundTheNumbersDrawnFromTheirPictures) {
    GameWindow game;
    for (int i = 0; i < 2; ++i) {
        game.Doc()->UpdateAllViews(nullptr);
        game.Surface();
    }
    const QRgb old =
        QColor(GetRValue(CBloqArray::DEFAULT_COLOR), GetGValue(CBloqArray::DEFAULT_COLOR),
               GetBValue(CBloqArray::DEFAULT_COLOR))
            .rgb();
    Choose(game, QColor(30, 144, 90), QDialogButtonBox::Ok);
    for (int n = 0; n < 2; ++n) { // as the colour's repaint left them, and from kept pictures
        const QImage image = game.Surface();
        for (int i = 0; i < 16; ++i) {
            const CRect r = GetSquareRect(i, CRect(0, 0, 400, 400));
            int nOld = 0;
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x)
                    nOld += image.pixel(x, y) == old;
            EXPECT_EQ(nOld, 0) << "square " << i << ", paint " << n;
        }
        game.Doc()->UpdateAllViews(nullptr);
    }
}

} // namespace
