/*
 * Checks that framework::ResolveFont turns a LOGFONT height into the right QFont pixel size. Each
 * test describes a font, resolves it and compares the result with a brute-force search that
 * measures one pixel size after another through QFontMetrics. The resolved font itself is
 * measured, so the expected sizes hold for whichever installed face Qt picks.
 */
#include "framework/qt/painting/FontResolver.h"
#include <QFontMetrics>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

LOGFONT Described(const char* pszFace, LONG lHeight, LONG lWeight, BYTE bItalic) {
    LOGFONT lf{};
    // The zeroed struct and the limit of LF_FACESIZE - 1 keep the last byte zero, so a longer name
    // is cut but still terminated.
    std::strncpy(lf.lfFaceName, pszFace, LF_FACESIZE - 1);
    lf.lfHeight = lHeight;
    lf.lfWeight = lWeight;
    lf.lfItalic = bItalic;
    return lf;
}

// Takes the font by value, so resizing it here leaves the caller's pixel size as resolved. Leading
// is not counted.
int CellHeight(QFont font, int nPixelSize) {
    font.setPixelSize(nPixelSize);
    const QFontMetrics metrics(font);
    return metrics.ascent() + metrics.descent();
}

// The largest pixel size whose cell fits, from the cell heights of every size up to twice it.
int LargestFitting(const QFont& font, int nCell) {
    // Stays 1 when even size 1 is taller than the cell, so the smallest size expected is 1, never
    // 0.
    int nLargest = 1;
    for (int nSize = 1; nSize <= nCell * 2; ++nSize)
        if (CellHeight(font, nSize) <= nCell)
            nLargest = nSize;
    return nLargest;
}

TEST(FontResolverTest, CellHeightIsTheLargestPixelSizeThatFits) {
    const struct {
        const char* pszFace;
        LONG lWeight;
        BYTE bItalic;
    } faces[] = {{"", 700, 0}, {"", 400, 0}, {"", 400, 1}, {"DejaVu Serif", 700, 0}};
    constexpr int MOST = 300;
    for (const auto& face : faces) {
        const QFont base =
            framework::ResolveFont(Described(face.pszFace, 10, face.lWeight, face.bItalic));
        // Indexed by pixel size, with slot 0 unused. Measuring sizes 1 to 600 once per face spares
        // doing it again for each of the 300 cells.
        std::vector<int> cellOfSize(MOST * 2 + 1);
        for (int nSize = 1; nSize <= MOST * 2; ++nSize)
            cellOfSize.at(static_cast<std::size_t>(nSize)) = CellHeight(base, nSize);
        for (LONG lCell = 1; lCell <= MOST; ++lCell) {
            int nLargest = 1;
            for (int nSize = 1; nSize <= MOST * 2; ++nSize)
                if (cellOfSize.at(static_cast<std::size_t>(nSize)) <= lCell)
                    nLargest = nSize;
            const QFont font =
                framework::ResolveFont(Described(face.pszFace, lCell, face.lWeight, face.bItalic));
            ASSERT_EQ(font.pixelSize(), nLargest)
                << "face '" << face.pszFace << "' weight " << face.lWeight << " italic "
                << int(face.bItalic) << " cell " << lCell;
        }
    }
}

// A face's proportions are first read at a small size and then asked of sizes far larger, or
// first at a large one and then downwards: every size is still the largest that fits.
TEST(FontResolverTest, CellHeightFitsWhateverTheOrderOfTheSizesAsked) {
    const struct {
        const char* pszFace;
        std::vector<LONG> cells;
    } orders[] = {{"DejaVu Sans", {3, 300, 4, 299, 150, 1, 2, 600, 57, 58, 1000, 20}},
                  {"DejaVu Sans Mono", {400, 399, 200, 100, 50, 25, 12, 6, 3, 2, 1}}};
    for (const auto& order : orders) {
        for (LONG lCell : order.cells) {
            const QFont font = framework::ResolveFont(Described(order.pszFace, lCell, 700, 0));
            ASSERT_EQ(font.pixelSize(), LargestFitting(font, lCell))
                << "face '" << order.pszFace << "' cell " << lCell;
        }
    }
}

TEST(FontResolverTest, NegativeHeightIsThePixelSizeAndNoneIsACellOfSixteen) {
    EXPECT_EQ(framework::ResolveFont(Described("", -37, 400, 0)).pixelSize(), 37);
    const QFont unsized = framework::ResolveFont(Described("", 0, 400, 0));
    // Height 0 must give the same size as a cell height of 16.
    EXPECT_EQ(unsized.pixelSize(), LargestFitting(unsized, 16));
}

} // namespace
