/*
 * Pins the byte layout of a saved game by running CBloqDoc::Serialize against byte vectors in
 * memory, so no file is involved. One test compares a known deal with literal bytes and loads them
 * back; the other loads extreme numbers and a truncated save.
 */
#include "board/BloqRandom.h"
#include "board/CBloqDoc.h"
#include "framework/files/CArchive.h"
#include "tests/support/RecordingApp.h"
#include <gtest/gtest.h>

namespace {

std::vector<BYTE> Stored(CBloqDoc& doc) {
    std::vector<BYTE> bytes;
    CArchive ar(bytes, CArchive::store);
    doc.Serialize(ar);
    return bytes;
}

// Takes the bytes by value, so the archive works on a copy and the caller's vector stays as it
// was.
void Load(CBloqDoc& doc, std::vector<BYTE> bytes) {
    CArchive ar(bytes, CArchive::load);
    doc.Serialize(ar);
}

TEST(SavedGameFormatTest, TheFirstDealIsStoredAsItsSixtyFourBytes) {
    CRecordingApp app;
    // The generator is shared, so without this reset the deal would depend on what drew from it
    // earlier.
    GetBloqRandom() = CBloqRandom();
    CBloqDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // Sixteen numbers of four bytes, lowest byte first: 0E 00 00 00 is 14 on the first square.
    const std::vector<BYTE> expected = {0x0E, 0, 0, 0, 0x07, 0, 0, 0, 0x0A, 0, 0, 0, 0x0C, 0, 0, 0,
                                        0x02, 0, 0, 0, 0x0B, 0, 0, 0, 0x0D, 0, 0, 0, 0x09, 0, 0, 0,
                                        0x03, 0, 0, 0, 0x04, 0, 0, 0, 0x00, 0, 0, 0, 0x01, 0, 0, 0,
                                        0x08, 0, 0, 0, 0x06, 0, 0, 0, 0x05, 0, 0, 0, 0x0F, 0, 0, 0};
    EXPECT_EQ(Stored(doc), expected);

    CBloqDoc other;
    Load(other, expected);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(other.m_pSquares[i]->m_nNumber, doc.m_pSquares[i]->m_nNumber) << i;
}

TEST(SavedGameFormatTest, AnyThirtyTwoBitNumberLoadsAndAShortFileStopsWhereItEnds) {
    CRecordingApp app;
    CBloqDoc doc;
    // Lowest byte first, FB FF FF FF is 0xFFFFFFFB, which is -5 as a signed number.
    std::vector<BYTE> bytes = {0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x00,
                               0x00, 0x80, 0xFB, 0xFF, 0xFF, 0xFF};
    bytes.resize(64, 0x0F); // then 0x0F0F0F0F everywhere
    bytes.push_back(0x99);  // past the 64 bytes: not looked at
    Load(doc, bytes);
    EXPECT_EQ(doc.m_pSquares[0]->m_nNumber, 2147483647);
    EXPECT_EQ(doc.m_pSquares[1]->m_nNumber, -2147483647 - 1);
    EXPECT_EQ(doc.m_pSquares[2]->m_nNumber, -5);
    EXPECT_EQ(doc.m_pSquares[15]->m_nNumber, 0x0F0F0F0F);

    CBloqDoc shortened;
    std::vector<BYTE> first = Stored(doc);
    first.resize(10); // two whole numbers and half of the third
    EXPECT_THROW(Load(shortened, first), CArchiveException);
    // Numbers read before the throw stay in the document; nothing rolls them back.
    EXPECT_EQ(shortened.m_pSquares[0]->m_nNumber, 2147483647);
    EXPECT_EQ(shortened.m_pSquares[1]->m_nNumber, -2147483647 - 1);
    EXPECT_EQ(shortened.m_pSquares[2]->m_nNumber, 2); // as the document started
    EXPECT_TRUE(app.m_boxes.empty());
}

} // namespace
