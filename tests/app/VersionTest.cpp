/*
 * Compares the resource tables for the version record and the About dialog with fixed expected
 * values. Nothing is started or drawn: both tests just read the tables, so a change to either must
 * be made here as well.
 */
#include "res/ResourceData.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The version record says 2.0.0.0 twice over: as numbers and as text. Both must agree.
TEST(VersionTest, NumbersAndTextsOfTheRecordAgree) {
    const VersionResource& v = versionInfo;
    for (const WORD* version : {v.fileVersion, v.productVersion})
        EXPECT_EQ(std::vector<WORD>(version, version + 4), (std::vector<WORD>{2, 0, 0, 0}));
    std::vector<std::string> keys;
    for (const VersionStringResource& entry : v.strings) {
        keys.emplace_back(entry.lpszKey);
        if (keys.back() == "FileVersion" || keys.back() == "ProductVersion") {
            EXPECT_STREQ(entry.lpszValue, "2, 0, 0, 0");
        }
    }
    // The full list in order also proves that the loop met both version texts; without it a
    // missing one would go unnoticed.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"FileDescription", "FileVersion", "InternalName",
                                        "LegalCopyright", "LegalTrademarks", "OriginalFilename",
                                        "PrivateBuild", "ProductName", "ProductVersion"}));
    // Language and code page in hexadecimal: 0409, then 04b0, which is the 1200 checked below.
    EXPECT_STREQ(v.lpszBlock, "040904b0");
    EXPECT_EQ(v.translationLanguage, 0x0409);
    EXPECT_EQ(v.translationCodePage, 1200);
    EXPECT_EQ(v.fileFlags & v.fileFlagsMask, 0x8u); // a private build
}

// The About template written with the framework's names comes to the recorded numbers.
TEST(AboutTemplateTest, StylesAreTheRecordedNumbers) {
    // front needs an entry, so an empty table must stop the test here.
    ASSERT_EQ(dialogTable.size(), 1u);
    const DialogResource& about = dialogTable.front();
    EXPECT_EQ(about.style, 0x80C800C0u);
    EXPECT_EQ(about.dlgVer, 1);
    EXPECT_EQ(about.signature, 0xFFFF);
    std::vector<DWORD> styles;
    for (const DialogItemResource& item : about.items)
        styles.push_back(item.style);
    EXPECT_EQ(styles, (std::vector<DWORD>{0x50000003, 0x50020080, 0x50020000, 0x50020000}));
}

} // namespace
