/*
 * Fills the placeholder of a string resource through both format functions and compares the whole
 * result, then asks for a number that has no string.
 */
#include "framework/resources/AfxFormatString.h"
#include <gtest/gtest.h>

namespace {

constexpr UINT NOT_FOUND = 61858; // the framework's own "%1 was not found."

TEST(FormatStringTest, ArgumentsTakeTheirPlacesAndAreNotSearchedAgain) {
    const struct {
        LPCTSTR lpsz1;
        LPCTSTR lpsz2;
        const char* expected;
    } cases[] = {
        {"game.blq", "unused", "game.blq was not found."},
        {"%2 and %1", "X", "%2 and %1 was not found."}, // what is put in stays as it is
        {"", "X", " was not found."},
        {nullptr, "X", " was not found."},
    };
    for (const auto& c : cases) {
        std::string strText;
        // The text has no %2, so the second argument must leave no trace; were inserted text
        // searched again, "%2 and %1" would bring in "X".
        AfxFormatString2(strText, NOT_FOUND, c.lpsz1, c.lpsz2);
        // Streaming a null char pointer is undefined, hence the substitute.
        EXPECT_EQ(strText, c.expected) << (c.lpsz1 ? c.lpsz1 : "(null)");
        AfxFormatString1(strText, NOT_FOUND, c.lpsz1);
        EXPECT_EQ(strText, c.expected) << (c.lpsz1 ? c.lpsz1 : "(null)");
    }
}

TEST(FormatStringTest, AnUnknownStringIsEmpty) {
    // Starts non-empty, so a call that left the string untouched would fail.
    std::string strText = "left over";
    AfxFormatString1(strText, 1, "game.blq");
    EXPECT_EQ(strText, "");
}

} // namespace
