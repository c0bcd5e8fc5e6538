#include "framework/qt/PixelBatch.h"
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using framework::PixelBatch;

// A write as the painter would make it, one after another: the truth the batch must match.
struct Write {
    QRect area;
    QRgb rgb = 0;     // a fill when there is no source, and the colour under a picture's ink
    int nSource = -1; // index into the sources, or into the pictures of ink
    QPoint from;      // for a copy; for a picture of ink, where its top left lands
    bool bInk = false;
};

Write Filled(QRect area, QRgb rgb) {
    return {area, rgb, -1, {}, false};
}

Write Copied(QRect area, int nSource, QPoint from) {
    return {area, 0, nSource, from, false};
}

Write Inked(QRect area, QRgb rgb, int nPicture, QPoint at) {
    return {area, rgb, nPicture, at, true};
}

// Every pixel different, so that a pixel written from the wrong place or not kept shows.
QImage Patterned(QSize size, QImage::Format format, QRgb seed) {
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, 0xff000000u | (seed + QRgb(y * 4099 + x * 131)) % 0xffffffu);
    return image;
}

// Ink on a colour, as a label's picture is: ink in its first and last rows, as in a picture
// cropped to its ink, or rows of none above and below; rows of none between; ink that
// reaches the picture's left or right edge; rows with two strokes apart; and strokes of one
// colour longer than a run of ink, of a few colours side by side, and of pixels all different.
QImage InkOn(QSize size, QImage::Format format, QRgb rgb, QRgb seed, bool bCropped) {
    QImage picture(size, format);
    picture.fill(QColor::fromRgba(rgb));
    const QImage pattern = Patterned(size, format, seed);
    auto ink = [&](int x, int y) {
        switch (y % 4) {
        case 0:
            return QRgb(0xff000000);
        case 1:
            return (x / 5) % 2 ? QRgb(0xff000000) : QRgb(0xff333333);
        default:
            return pattern.pixel(x, y);
        }
    };
    const int nWidth = size.width(), nHeight = size.height();
    for (int y = 0; y < nHeight; ++y) {
        if (y % 7 == 3 || (!bCropped && (y == 0 || y + 1 == nHeight)))
            continue;
        const int nLeft = y % 5 == 1 ? 0 : (y * 7) % (nWidth / 2);
        const int nRight = y % 5 == 2 ? nWidth : nWidth - (y * 3) % (nWidth / 3) - 1;
        for (int x = nLeft; x < nRight; ++x)
            if (y % 3 != 0 || x < nWidth / 3 || x > 2 * nWidth / 3) // two strokes in some rows
                picture.setPixel(x, y, ink(x, y));
    }
    return picture;
}

struct Sources {
    std::vector<QImage> copied;
    std::vector<QImage> inked;
    QRgb inkedOn = 0;
};

QImage Painted(QImage image, const std::vector<Write>& writes, const Sources& sources) {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const Write& write : writes) {
        if (write.bInk) {
            painter.fillRect(write.area, QColor::fromRgba(write.rgb));
            painter.setClipRect(write.area);
            painter.drawImage(write.from, sources.inked[write.nSource]);
            painter.setClipping(false);
        } else if (write.nSource < 0) {
            painter.fillRect(write.area, QColor::fromRgba(write.rgb));
        } else {
            painter.drawImage(write.area, sources.copied[write.nSource],
                              QRect(write.from, write.area.size()));
        }
    }
    return image;
}

QImage Batched(QImage image, const std::vector<Write>& writes, const Sources& sources,
               PixelBatch& batch) {
    std::vector<std::shared_ptr<const PixelBatch::Ink>> inks;
    for (const QImage& picture : sources.inked)
        inks.push_back(
            std::make_shared<const PixelBatch::Ink>(PixelBatch::InkOf(picture, sources.inkedOn)));
    for (const Write& write : writes) {
        if (write.bInk)
            batch.DrawInk(write.area, write.rgb, write.from, inks[write.nSource]);
        else if (write.nSource < 0)
            batch.Fill(write.area, write.rgb);
        else
            batch.Copy(write.area, sources.copied[write.nSource], write.from);
    }
    batch.WriteTo(image);
    EXPECT_TRUE(batch.IsEmpty());
    return image;
}

QImage Batched(QImage image, const std::vector<Write>& writes, const Sources& sources) {
    PixelBatch batch;
    return Batched(std::move(image), writes, sources, batch);
}

// Where two images first differ, for the failure message.
std::string FirstDifference(const QImage& actual, const QImage& expected) {
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return std::to_string(x).append(", ").append(std::to_string(y));
    return "none";
}

constexpr QRgb RED = 0xffff0000, GREEN = 0xff00ff00, BLUE = 0xff0000ff, GREY = 0xff808080;
const QSize IMAGE_SIZE(64, 40);

TEST(PixelBatchTest, WritesAsIfOneAfterAnotherInTheOrderGiven) {
    const struct {
        const char* pszCase;
        std::vector<Write> writes;
    } cases[] = {
        {"nothing", {}},
        {"one fill", {Filled(QRect(3, 4, 20, 10), RED)}},
        {"the whole image", {Filled(QRect(QPoint(0, 0), IMAGE_SIZE), RED)}},
        {"a later fill over the middle of an earlier one",
         {Filled(QRect(2, 2, 40, 20), RED), Filled(QRect(10, 5, 5, 5), GREEN)}},
        {"over its left part, its right part, and past both ends",
         {Filled(QRect(10, 2, 20, 20), RED), Filled(QRect(5, 4, 10, 3), GREEN),
          Filled(QRect(25, 8, 10, 3), BLUE), Filled(QRect(0, 14, 50, 3), GREY)}},
        {"an earlier fill stays under a later one covering it whole",
         {Filled(QRect(10, 10, 5, 5), GREEN), Filled(QRect(2, 2, 40, 20), RED)}},
        {"side by side, touching and apart",
         {Filled(QRect(0, 0, 10, 10), RED), Filled(QRect(10, 0, 10, 10), GREEN),
          Filled(QRect(25, 3, 10, 10), BLUE)}},
        {"rows starting and ending at different places",
         {Filled(QRect(0, 0, 10, 30), RED), Filled(QRect(5, 12, 30, 2), GREEN),
          Filled(QRect(20, 1, 3, 38), BLUE)}},
        {"a raised edge's lines of one pixel around a square, and gaps between squares",
         {Filled(QRect(0, 0, 64, 40), GREY), Filled(QRect(1, 1, 30, 38), RED),
          Filled(QRect(1, 1, 1, 38), 0xffe0e0e0), Filled(QRect(1, 1, 30, 1), 0xffe0e0e0),
          Filled(QRect(1, 38, 30, 1), 0xff202020), Filled(QRect(30, 1, 1, 38), 0xff202020),
          Filled(QRect(2, 2, 1, 36), 0xffffffff), Filled(QRect(29, 2, 1, 36), 0xff404040),
          Filled(QRect(33, 1, 30, 38), RED), Filled(QRect(33, 1, 1, 38), 0xffe0e0e0),
          Filled(QRect(62, 1, 1, 38), 0xff202020)}},
        {"short colours next to each other and next to long ones",
         {Filled(QRect(0, 0, 3, 5), RED), Filled(QRect(3, 0, 2, 5), GREEN),
          Filled(QRect(5, 0, 8, 5), BLUE), Filled(QRect(13, 0, 9, 5), GREY),
          Filled(QRect(22, 0, 1, 5), RED), Filled(QRect(30, 0, 1, 5), GREEN)}},
        {"a copy over a fill",
         {Filled(QRect(0, 0, 40, 30), RED), Copied(QRect(10, 5, 12, 9), 0, {3, 2})}},
        {"a fill over part of a copy",
         {Copied(QRect(10, 5, 12, 9), 0, {0, 0}), Filled(QRect(15, 0, 3, 30), GREEN)}},
        {"a copy over a copy, and a copy at the image's edges",
         {Copied(QRect(0, 0, 20, 12), 0, {0, 0}), Copied(QRect(8, 4, 10, 10), 1, {5, 6}),
          Copied(QRect(44, 28, 20, 12), 1, {0, 0})}},
        {"a picture's ink with its colour over a wider and taller area, as a label on its face",
         {Filled(QRect(0, 0, 64, 40), GREY), Inked(QRect(2, 2, 60, 36), GREEN, 0, {10, 8})}},
        {"a picture's ink on an area that cuts it on every side",
         {Inked(QRect(14, 11, 18, 12), GREEN, 0, {10, 8})}},
        {"a picture's ink at the image's edges",
         {Inked(QRect(0, 0, 64, 40), GREEN, 0, {0, 0}),
          Inked(QRect(30, 16, 34, 24), GREEN, 1, {34, 20})}},
        {"fills and edges over a picture's ink, and a second picture beside the first",
         {Inked(QRect(1, 1, 62, 38), GREEN, 0, {3, 4}),
          Inked(QRect(34, 1, 29, 38), GREEN, 1, {34, 10}), Filled(QRect(1, 1, 1, 38), RED),
          Filled(QRect(0, 10, 64, 2), BLUE), Filled(QRect(20, 0, 3, 40), GREY)}},
        {"a picture's ink over a copy, and a copy over the ink",
         {Copied(QRect(0, 0, 30, 20), 0, {0, 0}), Inked(QRect(5, 5, 30, 25), GREEN, 1, {8, 6}),
          Copied(QRect(12, 12, 6, 6), 1, {1, 1})}},
    };
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        const Sources sources{
            {Patterned({30, 20}, format, 77), Patterned({30, 20}, format, 991)},
            {InkOn({30, 20}, format, GREEN, 5, true), InkOn({24, 17}, format, GREEN, 61, false)},
            GREEN};
        const QImage before = Patterned(IMAGE_SIZE, format, 5);
        for (const auto& c : cases) {
            const QImage expected = Painted(before, c.writes, sources);
            const QImage actual = Batched(before, c.writes, sources);
            EXPECT_EQ(actual, expected)
                << c.pszCase << " in format " << format << ": first difference at "
                << FirstDifference(actual, expected);
        }
    }
}

// Writes of every kind at random places and in random order, against the painter's.
TEST(PixelBatchTest, RandomWritesMatchThePainter) {
    std::mt19937 random(20261219);
    auto between = [&](int nLow, int nHigh) {
        return std::uniform_int_distribution<int>(nLow, nHigh)(random);
    };
    const Sources sources{{Patterned({40, 40}, QImage::Format_RGB32, 13)},
                          {InkOn({40, 30}, QImage::Format_RGB32, GREEN, 3, true),
                           InkOn({25, 20}, QImage::Format_RGB32, GREEN, 8, false)},
                          GREEN};
    // One batch for every round, as a window keeps one: what a round leaves in it must not
    // reach the next, on a picture of another height either.
    PixelBatch batch;
    for (int nRound = 0; nRound < 300; ++nRound) {
        const QSize size = nRound % 3 == 2 ? QSize(IMAGE_SIZE.width(), 17) : IMAGE_SIZE;
        const QImage before = Patterned(size, QImage::Format_RGB32, 29);
        std::vector<Write> writes(std::size_t(between(1, 24)));
        for (Write& write : writes) {
            const int nLeft = between(0, size.width() - 1);
            const int nTop = between(0, size.height() - 1);
            // Narrow ones often, as edges and gaps are.
            const int nWidth = between(0, 3) == 0 ? between(1, std::min(2, size.width() - nLeft))
                                                  : between(1, size.width() - nLeft);
            const int nHeight = between(1, size.height() - nTop);
            write.area = QRect(nLeft, nTop, nWidth, nHeight);
            if (between(0, 4) == 0 && nWidth <= 40 && nHeight <= 40) {
                write.nSource = 0;
                write.from = QPoint(between(0, 40 - nWidth), between(0, 40 - nHeight));
            } else if (between(0, 3) == 0) {
                // Anywhere, over the area or not.
                write = Inked(write.area, GREEN, between(0, 1),
                              {between(-20, size.width() - 20), between(-15, size.height() - 15)});
            } else {
                write.rgb = 0xff000000u | QRgb(between(0, 3) * 0x404040);
            }
        }
        const QImage expected = Painted(before, writes, sources);
        const QImage actual = Batched(before, writes, sources, batch);
        ASSERT_EQ(actual, expected)
            << "round " << nRound << ": first difference at " << FirstDifference(actual, expected);
    }
}

// The same rectangles again, each a write of another kind or colour: a fill becomes a copy where
// the area fits the copies' sources, a copy becomes ink and ink a fill.
std::vector<Write> Rewritten(const std::vector<Write>& writes, QRgb rgb) {
    std::vector<Write> rewritten;
    for (const Write& write : writes) {
        const QRect& area = write.area;
        if (write.bInk)
            rewritten.push_back(Filled(area, rgb));
        else if (write.nSource >= 0)
            rewritten.push_back(Inked(area, GREEN, 1, area.topLeft())); // on its picture's colour
        else if (area.width() <= 30 && area.height() <= 20)
            rewritten.push_back(Copied(area, 1, {0, 0}));
        else
            rewritten.push_back(Filled(area, write.rgb ^ 0x00ffffffu));
    }
    return rewritten;
}

// A board repainted whole draws the same rectangles every time: what the batch laid out for the
// last writes may serve the next only if their rectangles are the same, in the same order.
TEST(PixelBatchTest, TheLastLayoutServesOnlyTheSameRectanglesInTheSameOrder) {
    const std::vector<Write> board{
        Filled(QRect(0, 0, 64, 40), GREY),       Inked(QRect(1, 1, 30, 38), GREEN, 0, {3, 6}),
        Filled(QRect(1, 1, 30, 1), 0xffe0e0e0),  Filled(QRect(1, 38, 30, 1), 0xff202020),
        Filled(QRect(30, 1, 1, 38), 0xff202020), Copied(QRect(33, 1, 30, 20), 0, {0, 0}),
        Filled(QRect(33, 21, 30, 18), BLUE),     Filled(QRect(40, 10, 4, 20), RED),
    };
    std::vector<Write> swapped = board;
    std::swap(swapped[6], swapped[7]); // the same rectangles, the last two the other way round
    std::vector<Write> moved = board;
    moved[7].area.translate(1, 0);
    std::vector<Write> shorter(board.begin(), board.end() - 1);
    std::vector<Write> longer = board;
    longer.push_back(Filled(QRect(10, 30, 40, 5), RED));
    const struct {
        const char* pszCase;
        std::vector<Write> writes;
        QSize size;
    } steps[] = {
        {"the board", board, IMAGE_SIZE},
        {"the same rectangles in other colours and kinds", Rewritten(board, RED), IMAGE_SIZE},
        {"and again in others, on a taller image", Rewritten(board, BLUE), QSize(64, 57)},
        {"two of them the other way round", swapped, IMAGE_SIZE},
        {"the board after that", board, IMAGE_SIZE},
        {"one of them a pixel to the right", moved, IMAGE_SIZE},
        {"one fewer", shorter, IMAGE_SIZE},
        {"one more", longer, IMAGE_SIZE},
        {"the board after one more", board, IMAGE_SIZE},
        {"the board again", board, IMAGE_SIZE},
    };
    const Sources sources{{Patterned({30, 20}, QImage::Format_RGB32, 77),
                           Patterned({30, 20}, QImage::Format_RGB32, 991)},
                          {InkOn({26, 30}, QImage::Format_RGB32, GREEN, 5, true),
                           InkOn({30, 20}, QImage::Format_RGB32, GREEN, 61, false)},
                          GREEN};
    PixelBatch batch;
    for (const auto& step : steps) {
        const QImage before = Patterned(step.size, QImage::Format_RGB32, 7);
        const QImage expected = Painted(before, step.writes, sources);
        const QImage actual = Batched(before, step.writes, sources, batch);
        EXPECT_EQ(actual, expected)
            << step.pszCase << ": first difference at " << FirstDifference(actual, expected);
    }
}

// Writes whose bands hold too many pieces between them to keep are laid out afresh next time.
TEST(PixelBatchTest, WritesTooManyToKeepTheirLayoutAreWrittenRightAgain) {
    // Columns each starting a row lower and ending a row higher than the one before: every band
    // is crossed by all the columns that have started and not ended, some 40 000 pieces in all.
    const QSize size(260, 420);
    std::vector<Write> columns;
    for (int i = 0; i < 200; ++i)
        columns.push_back(Filled(QRect(QPoint(i, i), QPoint(i, size.height() - 1 - i)),
                                 0xff000000u | QRgb(i * 0x010203)));
    const Sources sources{{}, {}, GREEN};
    PixelBatch batch;
    for (QRgb rgb : {RED, BLUE, RED}) {
        std::vector<Write> writes = columns;
        for (Write& write : writes)
            write.rgb ^= rgb & 0x00ffffffu;
        const QImage before = Patterned(size, QImage::Format_RGB32, 7);
        const QImage expected = Painted(before, writes, sources);
        const QImage actual = Batched(before, writes, sources, batch);
        ASSERT_EQ(actual, expected) << "first difference at " << FirstDifference(actual, expected);
    }
}

// A label's ink goes into its face's fill where that is still held, in the fill's colour, and
// nothing written since covers the ink: the pixels are those of the ink written last.
TEST(PixelBatchTest, InkPutIntoAFillHeldLandsAsIfWrittenLast) {
    const QImage picture = InkOn({20, 14}, QImage::Format_RGB32, GREEN, 9, true);
    auto ink = [&] {
        return std::make_shared<const PixelBatch::Ink>(PixelBatch::InkOf(picture, GREEN));
    };
    const QRect face(2, 3, 40, 30);
    const QPoint at(10, 8);
    const QImage before = Patterned(IMAGE_SIZE, QImage::Format_RGB32, 3);
    const Sources sources{{}, {picture}, GREEN};
    // The face, its edges and the gap beside it, then the label on the face.
    const std::vector<Write> painted{
        Filled(face, GREEN), Filled(QRect(2, 3, 40, 1), RED), Filled(QRect(2, 3, 1, 30), RED),
        Filled(QRect(42, 0, 2, 40), BLUE), Inked(face.adjusted(1, 1, 0, 0), GREEN, 0, at)};

    PixelBatch batch;
    const std::optional<PixelBatch::Held> fill = batch.Fill(face, GREEN);
    ASSERT_TRUE(fill);
    batch.Fill(QRect(2, 3, 40, 1), RED);
    batch.Fill(QRect(2, 3, 1, 30), RED);
    batch.Fill(QRect(42, 0, 2, 40), BLUE);
    EXPECT_FALSE(batch.InkFill(*fill, RED, at, ink())) << "a fill of another colour";
    EXPECT_TRUE(batch.InkFill(*fill, GREEN, at, ink()));
    EXPECT_FALSE(batch.InkFill(*fill, GREEN, at, ink())) << "a fill with its ink already";
    QImage image = before;
    batch.WriteTo(image);
    const QImage expected = Painted(before, painted, sources);
    EXPECT_EQ(image, expected) << "first difference at " << FirstDifference(image, expected);

    // A fill's handle from writes made since, or cleared, holds nothing.
    const std::optional<PixelBatch::Held> written = batch.Fill(face, GREEN);
    ASSERT_TRUE(written);
    batch.WriteTo(image);
    const std::optional<PixelBatch::Held> cleared = batch.Fill(face, GREEN);
    ASSERT_TRUE(cleared);
    batch.Clear();
    batch.Fill(face, GREEN);
    EXPECT_FALSE(batch.InkFill(*written, GREEN, at, ink()));
    EXPECT_FALSE(batch.InkFill(*cleared, GREEN, at, ink()));
    EXPECT_FALSE(batch.Fill(QRect(), GREEN)) << "an empty fill holds nothing";
}

// A window's pictures of its labels, and their ink, may be dropped while copies of them wait
// to be written: the batch holds each source and each ink until it is written.
TEST(PixelBatchTest, ASourceGoneBeforeTheWritesAreMadeIsStillCopied) {
    const QImage before = Patterned(IMAGE_SIZE, QImage::Format_RGB32, 3);
    const QImage source = Patterned({30, 20}, QImage::Format_RGB32, 77);
    const QImage picture = InkOn({20, 14}, QImage::Format_RGB32, GREEN, 9, true);
    const QRect area(5, 6, 30, 20);
    const QRect inkArea(40, 2, 20, 14);
    PixelBatch batch;
    batch.Copy(QRect(0, 0, 4, 4), Patterned({4, 4}, QImage::Format_RGB32, 11), {0, 0});
    batch.Copy(area, source.copy(), {0, 0}); // its pixels freed but for the batch
    batch.DrawInk(inkArea, GREEN, inkArea.topLeft(),
                  std::make_shared<const PixelBatch::Ink>(PixelBatch::InkOf(picture, GREEN)));
    // Whatever takes the freed memory writes over it.
    const QImage reuse = Patterned({30, 20}, QImage::Format_RGB32, 5000);
    const PixelBatch::Ink reuseInk =
        PixelBatch::InkOf(InkOn({20, 14}, QImage::Format_RGB32, GREEN, 6000, false), BLUE);
    QImage image = before;
    batch.WriteTo(image);
    EXPECT_EQ(image.copy(area), source);
    EXPECT_EQ(image.copy(inkArea), picture);
    EXPECT_FALSE(reuse.isNull());
    EXPECT_FALSE(reuseInk.runs.empty());
}

TEST(PixelBatchTest, ClearedWritesAreNotMade) {
    const QImage before = Patterned(IMAGE_SIZE, QImage::Format_RGB32, 3);
    QImage image = before;
    PixelBatch batch;
    batch.Fill(QRect(0, 0, 10, 10), RED);
    EXPECT_FALSE(batch.IsEmpty());
    batch.Clear();
    EXPECT_TRUE(batch.IsEmpty());
    batch.WriteTo(image);
    EXPECT_EQ(image, before);
    batch.Fill(QRect(), RED); // nothing to write
    EXPECT_TRUE(batch.IsEmpty());
}

} // namespace
