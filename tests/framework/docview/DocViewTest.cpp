// The life of the document, its frame and its view: the first New and later ones, the
// frame's title, frames that cannot be made, and the two ways the program ends.
#include "tests/framework/docview/DocViewTest.h"
#include "tests/support/ActiveView.h"
#include "tests/support/ModalBox.h"
#include "tests/support/WindowCaption.h"
#include <QFrame>
#include <gtest/gtest.h>

namespace {

TEST_F(DocViewTest, FirstNewMakesDocumentFrameAndViewAndShowsTheMainWindow) {
    ASSERT_TRUE(Start());
    CFrameWnd* pFrame = Frame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_TRUE(pFrame->IsKindOf(RUNTIME_CLASS(CRouteFrame)));
    CView* pView = ActiveViewOf(*pFrame);
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(pView->IsKindOf(RUNTIME_CLASS(CRouteView)));
    CDocument* pDoc = pView->GetDocument();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_TRUE(pDoc->IsKindOf(RUNTIME_CLASS(CRouteDoc)));
    EXPECT_EQ(pDoc->GetTitle(), "Untitled");
    EXPECT_EQ(pDoc->GetPathName(), "");
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_EQ(nNewDocuments, 1);
    EXPECT_EQ(nPreCreateCalls, 2); // once for the window class, once for the window
    EXPECT_EQ(CaptionOf(*pFrame), "Route Window");
    EXPECT_TRUE(pFrame->IsWindowVisible());
    EXPECT_EQ(m_app.m_strAppName, "Route Title");
    EXPECT_EQ(m_app.m_strExeName, "route-program");

    // The view is the frame's only child and fills its client area inside one sunken edge.
    QWidget* frame = WidgetOf(*pFrame);
    QWidget* client = WidgetOf(*pView);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    auto* edge = qobject_cast<QFrame*>(client->parentWidget());
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(edge->frameWidth(), 2);
    EXPECT_EQ(client->geometry(), edge->contentsRect());
    frame->resize(frame->size() + QSize(37, 23));
    QApplication::processEvents();
    EXPECT_EQ(client->geometry(), edge->contentsRect());
}

TEST_F(DocViewTest, LaterNewReusesTheDocumentFrameAndViewAndKeepsTheCaption) {
    ASSERT_TRUE(Start());
    CFrameWnd* pFrame = Frame();
    CView* pView = ActiveViewOf(*pFrame);
    CDocument* pDoc = pView->GetDocument();
    pDoc->SetPathName("/tmp/some.rte");
    pDoc->SetTitle("some.rte");
    QWidget* frame = WidgetOf(*pFrame);
    frame->showMinimized();
    QApplication::processEvents();

    ASSERT_TRUE(m_app.OnCmdMsg(ID_FILE_NEW, CN_COMMAND));
    EXPECT_EQ(Frame(), pFrame);
    EXPECT_EQ(ActiveViewOf(*pFrame), pView);
    EXPECT_EQ(pView->GetDocument(), pDoc);
    EXPECT_EQ(nNewDocuments, 2);
    EXPECT_EQ(pDoc->GetTitle(), "Untitled");
    EXPECT_EQ(pDoc->GetPathName(), "");
    EXPECT_EQ(CaptionOf(*pFrame), "Route Window");
    EXPECT_FALSE(frame->isMinimized()); // a minimized main window comes back
    EXPECT_TRUE(TestPlatform().m_boxCaptions.empty());
}

TEST_F(DocViewTest, AFrameThatKeepsAddToTitleNamesTheDocument) {
    ASSERT_TRUE(Start(RUNTIME_CLASS(CTitledFrame)));
    EXPECT_EQ(CaptionOf(*Frame()), "Untitled - Route Window");
}

TEST_F(DocViewTest, AFrameThatCannotBeCreatedEndsTheStartWithTheFrameworksMessage) {
    std::string text, caption;
    CloseNextMessageBox([&](QMessageBox& box) {
        text = box.text().toStdString();
        caption = box.windowTitle().toStdString();
    });
    EXPECT_FALSE(Start(RUNTIME_CLASS(CFailingFrame)));
    EXPECT_EQ(text, "Failed to create empty document.");
    EXPECT_EQ(caption, "Route Title");
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
    EXPECT_EQ(nLiving, 0);
}

// Closing the main window and the end of the session each close the document and its window
// without a question, and end the loop with code 0.
struct Ending {
    const char* name;
    void (*end)(CRouteApp& app);
};

class DocViewEndingTest : public DocViewTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(DocViewEndingTest, ClosesEverythingWithoutAQuestionAndQuits) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(nLiving, 3);
    GetParam().end(m_app);
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(nLiving, 0);
    EXPECT_TRUE(TestPlatform().QuitPosted());
    EXPECT_EQ(TestPlatform().QuitCode(), 0);
    EXPECT_TRUE(TestPlatform().m_boxCaptions.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Endings, DocViewEndingTest,
    ::testing::Values(Ending{"ClosingTheMainWindow",
                             [](CRouteApp& app) { app.m_pMainWnd->SendMessage(WM_CLOSE); }},
                      Ending{"TheEndOfTheSession", [](CRouteApp& app) { app.OnEndSession(); }}),
    [](const ::testing::TestParamInfo<Ending>& ending) { return std::string(ending.param.name); });

// Opening no file opens nothing, and says nothing.
TEST_F(DocViewTest, OpeningNoFileOpensNothing) {
    m_app.AddDocTemplate(std::make_unique<CRouteTemplate>());
    EXPECT_EQ(m_app.OpenDocumentFile(nullptr), nullptr);
    EXPECT_EQ(m_app.OpenDocumentFile(""), nullptr);
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
    EXPECT_EQ(nLiving, 0);
    EXPECT_TRUE(TestPlatform().m_boxCaptions.empty());
}

// A program whose template never came has nothing to open a file with, nor to start anew.
TEST_F(DocViewTest, WithoutATemplateNothingOpensAndNewSaysSo) {
    m_app.OnFileOpen(); // no dialog: there is nothing to open with
    m_app.AddDocTemplate(nullptr);
    m_app.OnFileOpen();
    EXPECT_EQ(m_app.OpenDocumentFile("/g/game.rte"), nullptr);
    EXPECT_TRUE(TestPlatform().m_boxCaptions.empty());
    std::string shown;
    CloseNextMessageBox([&](QMessageBox& box) { shown = box.text().toStdString(); });
    m_app.OnFileNew();
    EXPECT_EQ(shown, "Failed to create empty document.");
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
}

} // namespace
