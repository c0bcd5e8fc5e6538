/*
 * Checks the sixteen-square board of CBloqDoc: how it is dealt, where its hole is, which squares
 * may move and when it counts as solved. Number n belongs on square n, and 15 stands for the hole.
 * Every deal draws from one random source that outlives a test, so the fixture winds it back to
 * its start first. The deal tests replay the exchanges on a copy of that source and only then call
 * OnNewDocument, because dealing moves the real one on. Where the replay and the dealt board
 * differ, the deal was mended.
 */
#include "board/BloqRandom.h"
#include "board/CBloqDoc.h"
#include "board/GetXY.h"
#include "tests/support/Boards.h"
#include "tests/support/RecordingApp.h"
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <numeric>
#include <set>
#include <vector>

namespace {

// A document on a fresh random source, with its message boxes written down.
class BoardTest : public ::testing::Test {
protected:
    // The body runs after m_app and m_doc are built, so the source is at its start when a test
    // begins, whatever earlier tests drew from it.
    BoardTest() { GetBloqRandom() = CBloqRandom(); }

    Board Numbers() const {
        Board numbers{};
        for (std::size_t i = 0; i < 16; ++i)
            numbers[i] = m_doc.m_pSquares[i]->m_nNumber;
        return numbers;
    }
    void SetNumbers(const Board& numbers) {
        for (std::size_t i = 0; i < 16; ++i)
            m_doc.m_pSquares[i]->m_nNumber = numbers[i];
    }
    // Exchanges the hole with the number at home on nHole and leaves the rest solved: SetHole(5)
    // puts 15 on square 5 and 5 on square 15, and SetHole(15) gives the solved board. An nHole
    // outside 0 to 15 makes at() throw.
    void SetHole(int nHole) {
        Board numbers{};
        std::iota(numbers.begin(), numbers.end(), 0);
        std::swap(numbers.at(static_cast<std::size_t>(nHole)), numbers[15]);
        SetNumbers(numbers);
    }

    // Declared before the document, so it is built first and destroyed last, and can record boxes
    // for the document's whole life.
    CRecordingApp m_app;
    CBloqDoc m_doc;
};

// Solvable when the permutation's parity, counted by its cycles, matches the parity of the
// hole's distance from the bottom right.
bool IsSolvable(const Board& numbers) {
    // The numbers serve as indexes here, unchecked, so the board must hold only 0 to 15; the test
    // of ten thousand deals asserts a permutation before it calls this.
    std::array<bool, 16> seen{};
    int nTranspositions = 0;
    for (int i = 0; i < 16; ++i) {
        int nLength = 0;
        // Follows a cycle from square i until it meets a square already seen. A cycle of n squares
        // takes n - 1 exchanges to undo; a start already seen gives length 0 and adds nothing.
        for (auto j = static_cast<std::size_t>(i); !seen[j];
             j = static_cast<std::size_t>(numbers[j]), ++nLength)
            seen[j] = true;
        if (nLength > 0)
            nTranspositions += nLength - 1;
    }
    int nHole = static_cast<int>(std::find(numbers.begin(), numbers.end(), 15) - numbers.begin());
    // Each move exchanges the hole with a neighbour, which flips both parities at once, so they
    // agree on every board reachable from the solved one. With the hole on 14 and 14 on 15 there
    // is one transposition and a distance of 1: solvable.
    int nDistance = (3 - nHole % 4) + (3 - nHole / 4);
    return nTranspositions % 2 == nDistance % 2;
}

TEST(BloqRandomTest, StartsAtOneAndFollowsTheRuntimeSequence) {
    CBloqRandom random;
    // The Microsoft C runtime's rand gives these values from seed 1. Each call moves the state on,
    // so the order of the lines matters.
    EXPECT_EQ(random.Rand(), 41);
    EXPECT_EQ(random.Rand(), 18467);
    EXPECT_EQ(random.Rand(), 6334);
    EXPECT_EQ(random.Rand(), 26500);
    EXPECT_EQ(random.Rand(), 19169);
}

TEST_F(BoardTest, ConstructorMakesTheSolvedBoardInTheDefaultColour) {
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(m_doc.m_pSquares[i]->m_nNumber, i);
        EXPECT_EQ(m_doc.m_pSquares[i]->m_crColor, 0x00EBEBEBu);
    }
    EXPECT_FALSE(m_doc.m_bAnimating);
    EXPECT_TRUE(m_doc.IsSolved());
}

TEST_F(BoardTest, FirstDealIsAlwaysTheSame) {
    ASSERT_TRUE(m_doc.OnNewDocument());
    // Labels 15 8 11 13 / 3 12 14 10 / 4 5 1 2 / 9 7 6 hole, as numbers.
    EXPECT_EQ(Numbers(), kFirstDeal);
    EXPECT_TRUE(m_app.m_boxes.empty());
}

// The square a deal's exchange takes for a draw from the source.
std::size_t Drawn(int nRand) {
    // Integer division makes 32767 the only draw that gives square 15; anything lower gives 0 to
    // 14. The first two draws, 41 and 18467, give 615 / 32767 = 0 and 277005 / 32767 = 8, so the
    // first exchange is of squares 0 and 8.
    return static_cast<std::size_t>(nRand * 15 / 32767);
}

// The exchanges alone, replayed on a copy of the source: what a deal would be unmended.
Board UnmendedDeal(CBloqRandom random) {
    Board numbers{};
    std::iota(numbers.begin(), numbers.end(), 0);
    // 101 exchanges take 202 draws. The source came by value, so the caller's stays where it was.
    // Two equal draws exchange a square with itself and change nothing.
    for (int n = 0; n < 101; ++n) {
        int r1 = random.Rand(), r2 = random.Rand();
        std::swap(numbers.at(Drawn(r1)), numbers.at(Drawn(r2)));
    }
    return numbers;
}

// The indexes at which two boards differ.
std::vector<int> Differences(const Board& a, const Board& b) {
    std::vector<int> indexes;
    for (int i = 0; i < 16; ++i)
        if (a.at(static_cast<std::size_t>(i)) != b.at(static_cast<std::size_t>(i)))
            indexes.push_back(i);
    return indexes;
}

TEST_F(BoardTest, TheFirstTwentyDealsOfAStartAreAlwaysTheseWithTheUnsolvableOnesMended) {
    struct Deal {
        Board numbers;
        bool bMended; // the exchanges alone left it unsolvable: squares 0 and 1 swapped back
    };
    // The rows are consecutive deals from one start, so their order counts. The hole ends on 15 in
    // each, at distance 0, so the permutation must be even. Deal 2 has cycles of 6 and 8 squares,
    // 5 + 7 = 12 transpositions; with squares 0 and 1 exchanged back it would have 11, which is
    // odd.
    const Deal deals[] = {
        {kFirstDeal, false},
        {{14, 12, 4, 8, 11, 13, 2, 6, 7, 9, 3, 10, 0, 1, 5, 15}, true},
        {{4, 2, 9, 10, 14, 11, 13, 3, 0, 7, 5, 8, 1, 12, 6, 15}, false},
        {{8, 2, 4, 9, 5, 1, 3, 10, 11, 0, 12, 14, 7, 6, 13, 15}, true},
        {{6, 7, 0, 13, 12, 11, 1, 2, 3, 5, 14, 10, 4, 9, 8, 15}, true},
        {{8, 2, 6, 10, 12, 9, 5, 0, 11, 7, 1, 3, 14, 13, 4, 15}, false},
        {{13, 5, 9, 6, 2, 1, 3, 8, 12, 11, 7, 14, 0, 4, 10, 15}, false},
        {{6, 9, 5, 13, 3, 12, 2, 0, 10, 8, 4, 11, 7, 14, 1, 15}, true},
        {{6, 12, 11, 0, 14, 2, 3, 10, 8, 13, 9, 4, 1, 7, 5, 15}, false},
        {{11, 4, 6, 12, 13, 10, 5, 0, 3, 7, 9, 2, 8, 14, 1, 15}, true},
        {{14, 0, 11, 10, 1, 5, 12, 7, 6, 8, 9, 4, 3, 13, 2, 15}, false},
        {{4, 2, 11, 6, 9, 8, 1, 3, 14, 7, 12, 10, 13, 5, 0, 15}, false},
        {{3, 1, 12, 7, 0, 2, 8, 10, 9, 13, 14, 5, 11, 4, 6, 15}, true},
        {{11, 9, 0, 7, 13, 3, 1, 2, 6, 4, 5, 8, 12, 10, 14, 15}, false},
        {{2, 9, 13, 5, 11, 8, 1, 0, 14, 6, 3, 7, 4, 12, 10, 15}, true},
        {{4, 14, 3, 6, 2, 11, 5, 7, 13, 9, 10, 8, 1, 0, 12, 15}, false},
        {{11, 4, 9, 13, 12, 2, 1, 0, 6, 10, 14, 3, 5, 8, 7, 15}, true},
        {{5, 9, 4, 3, 8, 6, 1, 13, 10, 12, 11, 14, 2, 7, 0, 15}, false},
        {{5, 11, 1, 13, 8, 9, 4, 6, 10, 0, 3, 12, 14, 7, 2, 15}, false},
        {{12, 1, 6, 0, 14, 11, 9, 7, 4, 2, 10, 5, 8, 13, 3, 15}, false},
    };
    for (int nDeal = 0; nDeal < 20; ++nDeal) {
        // Must come before the deal, which moves the shared source on.
        const Board unmended = UnmendedDeal(GetBloqRandom());
        ASSERT_TRUE(m_doc.OnNewDocument());
        EXPECT_EQ(Numbers(), deals[nDeal].numbers) << "deal " << nDeal + 1;
        const std::vector<int> exchanged =
            deals[nDeal].bMended ? std::vector<int>{0, 1} : std::vector<int>{};
        // Both boards are permutations, so a difference at exactly two squares means that those
        // two exchanged their numbers.
        EXPECT_EQ(Differences(Numbers(), unmended), exchanged) << "deal " << nDeal + 1;
    }
    EXPECT_TRUE(m_app.m_boxes.empty());
}

// Rare deals leave the hole in the top row; the mend then exchanges the two lowest squares
// beside it, never the hole itself.
TEST_F(BoardTest, AMendWithTheHoleInTheTopRowExchangesTheTwoLowestOtherSquares) {
    struct Case {
        int nDeal; // counted from 1 after a start
        Board numbers;
        std::vector<int> exchanged;
    };
    // The deal numbers must rise, as the count of deals runs on from case to case. In the last
    // case the hole is on square 1, at distance 5, and the 13 transpositions are odd too.
    // Exchanging the hole with the square beside it would flip both parities and mend nothing.
    const Case cases[] = {
        {862, {2, 11, 15, 8, 14, 12, 5, 9, 0, 6, 4, 7, 10, 13, 3, 1}, {0, 1}},
        {1197, {15, 3, 5, 4, 11, 13, 0, 12, 14, 6, 2, 8, 10, 1, 7, 9}, {1, 2}},
        {1528, {1, 15, 5, 13, 4, 3, 14, 0, 9, 12, 2, 11, 6, 8, 7, 10}, {0, 2}},
    };
    int nDealt = 0;
    for (const Case& c : cases) {
        // Stops one deal short, so that the replay below starts from the draws of the very deal
        // under test.
        for (; nDealt < c.nDeal - 1; ++nDealt)
            ASSERT_TRUE(m_doc.OnNewDocument());
        const Board unmended = UnmendedDeal(GetBloqRandom());
        ASSERT_TRUE(m_doc.OnNewDocument());
        ++nDealt;
        EXPECT_EQ(Numbers(), c.numbers) << "deal " << c.nDeal;
        EXPECT_EQ(Differences(Numbers(), unmended), c.exchanged) << "deal " << c.nDeal;
        EXPECT_TRUE(IsSolvable(Numbers())) << "deal " << c.nDeal;
    }
    EXPECT_TRUE(m_app.m_boxes.empty());
}

TEST_F(BoardTest, NewDealStartsAgainFromTheSolvedBoardAndKeepsColourAndFlag) {
    // Spoils the board without drawing from the source, so the deal below is still the first one.
    SetHole(5);
    for (CBloqArray* pSquare : m_doc.m_pSquares)
        pSquare->m_crColor = RGB(1, 2, 3);
    m_doc.m_bAnimating = TRUE;
    m_doc.SetModifiedFlag(FALSE);
    ASSERT_TRUE(m_doc.OnNewDocument());
    // The same first deal as from a fresh board: every number was put back first.
    EXPECT_EQ(Numbers(), kFirstDeal);
    for (CBloqArray* pSquare : m_doc.m_pSquares)
        EXPECT_EQ(pSquare->m_crColor, RGB(1, 2, 3));
    EXPECT_TRUE(m_doc.m_bAnimating);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(BoardTest, TenThousandDealsArePermutationsWithOneHoleAndAllSolvable) {
    int nHoleMoved = 0;
    int nMended = 0;
    for (int nDeal = 0; nDeal < 10000; ++nDeal) {
        // What the deal will draw, read from a copy of the source.
        CBloqRandom preview = GetBloqRandom();
        bool bDraws32767 = false;
        Board swapsOnly{};
        std::iota(swapsOnly.begin(), swapsOnly.end(), 0);
        for (int n = 0; n < 101; ++n) {
            int r1 = preview.Rand(), r2 = preview.Rand();
            // Only a draw of 32767 reaches square 15, so without one the hole cannot have left it.
            bDraws32767 = bDraws32767 || r1 == 32767 || r2 == 32767;
            std::swap(swapsOnly.at(Drawn(r1)), swapsOnly.at(Drawn(r2)));
        }

        ASSERT_TRUE(m_doc.OnNewDocument());
        Board numbers = Numbers();
        Board sorted = numbers;
        std::sort(sorted.begin(), sorted.end());
        Board identity{};
        std::iota(identity.begin(), identity.end(), 0);
        ASSERT_EQ(sorted, identity) << "deal " << nDeal;
        ASSERT_TRUE(IsSolvable(numbers)) << "deal " << nDeal;

        int nHole = m_doc.GetEmptyBloq();
        // Holds one way only: after a draw of 32767 the hole may still be on 15, for instance when
        // both draws of a pair were 32767.
        if (!bDraws32767) {
            ASSERT_EQ(nHole, 15) << "deal " << nDeal;
        }
        nHoleMoved += nHole != 15;
        nMended += numbers != swapsOnly;
        // The mend draws nothing: the source stands where the 202 draws left it.
        ASSERT_EQ(GetBloqRandom().Rand(), CBloqRandom(preview).Rand()) << "deal " << nDeal;
        // The check above took one draw from the real source. Putting it back keeps the next deal
        // on the sequence that deals in a row would see.
        GetBloqRandom() = preview;
    }
    EXPECT_GT(nHoleMoved, 0); // the rare deals with a moved hole were among them
    EXPECT_GT(nMended, 3000);
    EXPECT_LT(nMended, 7000);
    EXPECT_TRUE(m_app.m_boxes.empty());
}

TEST_F(BoardTest, GetXYMapsIndexesAndRefusesOthers) {
    struct Case {
        int nIndex, nColumn, nRow;
    };
    for (Case c : {Case{0, 1, 1}, Case{3, 4, 1}, Case{5, 2, 2}, Case{12, 1, 4}, Case{15, 4, 4}}) {
        // Values that no valid index gives, so an output left unwritten shows.
        int nColumn = -7, nRow = -7;
        GetXY(c.nIndex, nColumn, nRow);
        EXPECT_EQ(nColumn, c.nColumn) << c.nIndex;
        EXPECT_EQ(nRow, c.nRow) << c.nIndex;
    }
    for (int nIndex : {-1, 16, 1000}) {
        int nColumn = -7, nRow = -8;
        GetXY(nIndex, nColumn, nRow);
        EXPECT_EQ(nColumn, -7);
        EXPECT_EQ(nRow, -8);
    }
    EXPECT_EQ(m_app.m_boxes, std::vector<std::string>(3, "Error calling GetXY function."));
}

TEST_F(BoardTest, CanMoveAllowsExactlyTheEdgeNeighboursOfTheHole) {
    struct Case {
        int nHole;
        std::set<int> movable;
    };
    const Case cases[] = {
        {15, {11, 14}},    // corner
        {5, {1, 4, 6, 9}}, // middle
        {0, {1, 4}},       // the other corner
        {7, {3, 6, 11}},   // right edge: 8 is next in the index, not on the board
        {12, {8, 13}},
    };
    for (const Case& c : cases) {
        SetHole(c.nHole);
        // The hole's own square is in no set, so it must be refused as well.
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(m_doc.CanMove(i), c.movable.contains(i) ? TRUE : FALSE)
                << "hole " << c.nHole << ", square " << i;
    }
    EXPECT_TRUE(m_app.m_boxes.empty());
}

// An index off the board has no place, so it is next to no hole, wherever the hole is.
TEST_F(BoardTest, CanMoveRefusesAnIndexOffTheBoardWhereverTheHoleIs) {
    for (int nHole = 0; nHole < 16; ++nHole) {
        SetHole(nHole);
        // Plain arithmetic on indexes would put -1 left of square 0 and 16 right of 15 or below
        // 12.
        for (int nIndex : {-1, 16})
            EXPECT_FALSE(m_doc.CanMove(nIndex)) << "hole " << nHole << ", index " << nIndex;
    }
    EXPECT_EQ(m_app.m_boxes, std::vector<std::string>(32, "Error calling GetXY function."));
}

TEST_F(BoardTest, IsSolvedLooksAtSquaresOneToFifteenOnly) {
    Board solved{};
    std::iota(solved.begin(), solved.end(), 0);
    SetNumbers(solved);
    EXPECT_TRUE(m_doc.IsSolved());

    Board squareZeroOff = solved;
    squareZeroOff[0] = 9;
    SetNumbers(squareZeroOff);
    EXPECT_TRUE(m_doc.IsSolved());

    for (int i = 1; i < 16; ++i) {
        Board off = solved;
        // One square is wrong at a time, so each of the fifteen is shown to count. Square 15 gets
        // 0, as (15 + 1) % 16 wraps.
        off.at(static_cast<std::size_t>(i)) = (i + 1) % 16;
        SetNumbers(off);
        EXPECT_FALSE(m_doc.IsSolved()) << i;
    }
    SetHole(14);
    EXPECT_FALSE(m_doc.IsSolved());
}

TEST_F(BoardTest, BoardWithoutAHoleSaysSoTwiceAndRefusesEveryMove) {
    // 14 stands twice and 15 nowhere, so there is no hole to find.
    SetNumbers(Board{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14});
    EXPECT_EQ(m_doc.GetEmptyBloq(), -1);
    EXPECT_EQ(m_app.m_boxes, std::vector<std::string>{"Error calling GetEmptyBloq function."});
    m_app.m_boxes.clear();
    m_app.m_boxTypes.clear();

    EXPECT_FALSE(m_doc.CanMove(14));
    // The lookup of the hole reports first and yields -1, which GetXY then refuses in its turn; 14
    // itself is a valid index.
    EXPECT_EQ(m_app.m_boxes, (std::vector<std::string>{"Error calling GetEmptyBloq function.",
                                                       "Error calling GetXY function."}));
    EXPECT_EQ(m_app.m_boxTypes, (std::vector<UINT>{0, 0})); // OK only, no icon of its own
}

TEST_F(BoardTest, TwoHolesMakeTheLowerOneTheHole) {
    SetNumbers(Board{0, 15, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    EXPECT_EQ(m_doc.GetEmptyBloq(), 1);
    EXPECT_TRUE(m_doc.CanMove(0));
    // Square 14 touches the 15 on square 15, but only the hole on square 1 counts.
    EXPECT_FALSE(m_doc.CanMove(14));
}

} // namespace
