// The road a command takes through the view, the document, the template, the frame and the
// application.
#include "tests/framework/docview/DocViewTest.h"
#include <gtest/gtest.h>

namespace {

TEST_F(DocViewTest, CommandsTakeTheRouteViewDocumentTemplateFrameApplication) {
    ASSERT_TRUE(Start());
    struct Case {
        UINT nID;
        const char* pszRanBy;
    };
    const Case cases[] = {
        {100, "view"}, {101, "document"}, {102, "template"},  {103, "frame"}, {104, "application"},
        {105, ""},     {106, "view"},     {107, "view base"}, {108, ""},      {109, "view"},
    };
    for (const Case& c : cases) {
        ranBy.clear();
        Frame()->OnCommand(c.nID);
        EXPECT_EQ(ranBy, c.pszRanBy) << c.nID;
    }
    // Nothing said a word about the commands nobody handled or the disabled one.
    EXPECT_TRUE(TestPlatform().m_boxCaptions.empty());
    EXPECT_EQ(TestPlatform().m_nBeeps, 0);
}

} // namespace
