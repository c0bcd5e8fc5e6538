// What painting does, counted rather than timed: a repaint that silently starts drawing its
// labels as text again, or a move that draws more than its two squares, fails here while every
// picture still looks the same. Also run at twice the pixel density (view_high_dpi_tests).
#include "tests/support/GameWindow.h"
#include "tests/support/QtWindowAccess.h"
#include <QApplication>
#include <gtest/gtest.h>
#include <ostream>

namespace framework {

void PrintTo(const PaintWork& work, std::ostream* os) {
    *os << "{fills " << work.nFills << ", edges " << work.nEdges << ", labels as text "
        << work.nLabelsAsText << ", pictures made " << work.nPicturesMade << ", pictures drawn "
        << work.nPicturesDrawn << "}";
}

} // namespace framework

namespace {

using framework::PaintWork;

// A whole board: sixteen faces with their edges, fifteen labels, none drawn as text again.
constexpr PaintWork kRepaintFromPictures{.nFills = 16, .nEdges = 16, .nPicturesDrawn = 15};

TEST(PaintWorkTest, ASecondWholeRepaintDrawsNoTextAndMakesNoPicture) {
    struct Case {
        QSize size;
    };
    const Case cases[] = {{QSize(400, 400)}, {QSize(240, 200)}, {QSize(1000, 700)}};
    GameWindow game;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.width());
        game.SetClientSize(c.size.width(), c.size.height());
        game.Doc()->UpdateAllViews(nullptr);
        const PaintWork beforeFirst = PaintWorkOf(*game.View());
        game.Surface();
        // The first whole paint at a size may draw text; each label it draws so leaves a picture.
        const PaintWork first = PaintWorkOf(*game.View()).Since(beforeFirst);
        EXPECT_EQ(first.nFills, 16);
        EXPECT_EQ(first.nPicturesMade, first.nLabelsAsText);
        EXPECT_EQ(first.nLabelsAsText + first.nPicturesDrawn, 15);

        for (int nRepaint = 2; nRepaint <= 3; ++nRepaint) {
            const PaintWork before = PaintWorkOf(*game.View());
            game.Doc()->UpdateAllViews(nullptr);
            game.Surface();
            EXPECT_EQ(PaintWorkOf(*game.View()).Since(before), kRepaintFromPictures)
                << "whole repaint " << nRepaint;
        }
    }
}

TEST(PaintWorkTest, AMoveDrawsItsTwoSquaresAndTheLabelFromItsPicture) {
    struct Case {
        const char* what;
        void (*slide)(const GameWindow& game);
    };
    const Case cases[] = {
        {"a press above the hole", [](const GameWindow& game) { game.Press(CentreOf(11)); }},
        {"the Down arrow", [](const GameWindow& game) { game.Key(Qt::Key_Down); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameWindow game;
        const int nHole = game.Doc()->GetEmptyBloq();
        const PaintWork before = PaintWorkOf(*game.View());
        c.slide(game);
        QApplication::processEvents();
        ASSERT_NE(game.Doc()->GetEmptyBloq(), nHole);
        EXPECT_EQ(PaintWorkOf(*game.View()).Since(before),
                  (PaintWork{.nFills = 2, .nEdges = 2, .nPicturesDrawn = 1}));
    }
}

} // namespace
