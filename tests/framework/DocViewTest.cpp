#include "framework/AfxMessageBox.h"
#include "framework/CClientDC.h"
#include "framework/CCommandLineInfo.h"
#include "tests/framework/DocViewFixture.h"
#include "tests/support/ModalBox.h"
#include "tests/support/QtWindowAccess.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WindowCaption.h"
#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The route program started as a program starts: New through the application's map.
class DocViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseRouteResources();
        TestPlatform().Clear();
        TestPlatform().ForgetQuit();
        nNewDocuments = nPreCreateCalls = 0;
        m_app.SetProgramFile("/opt/route/route-program", {});
    }
    void TearDown() override {
        if (m_app.m_pMainWnd != nullptr)
            m_app.m_pMainWnd->SendMessage(WM_CLOSE);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(nLiving, 0);
        CRouteBaseView::drawing = nullptr;
    }
    BOOL Start(const CRuntimeClass* pFrameClass = RUNTIME_CLASS(CRouteFrame)) {
        m_app.AddDocTemplate(std::make_unique<CRouteTemplate>(pFrameClass));
        CCommandLineInfo cmdInfo;
        m_app.ParseCommandLine(cmdInfo);
        return m_app.ProcessShellCommand(cmdInfo);
    }
    CFrameWnd* Frame() const { return static_cast<CFrameWnd*>(m_app.m_pMainWnd); }
    // Starts the program and waits until its window is on the screen, for the tests of
    // painting: the view's widget, or null when that did not happen.
    QWidget* ShownView() {
        if (!Start())
            return nullptr;
        QWidget* client = WidgetOf(*Frame()->GetActiveView());
        return QTest::qWaitForWindowExposed(client->window()) ? client : nullptr;
    }
    // A paint of the whole shown view with the given drawing, as the window system asks for
    // one, and the pixels it leaves.
    QImage Paint(std::function<void(CDC*)> drawing, BOOL bErase = TRUE) {
        CView* pView = Frame()->GetActiveView();
        CRouteBaseView::drawing = std::move(drawing);
        pView->Invalidate(bErase);
        WidgetOf(*pView)->repaint();
        return SurfaceImageOf(*pView);
    }

    CRouteApp m_app;
};

TEST_F(DocViewTest, FirstNewMakesDocumentFrameAndViewAndShowsTheMainWindow) {
    ASSERT_TRUE(Start());
    CFrameWnd* pFrame = Frame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_TRUE(pFrame->IsKindOf(RUNTIME_CLASS(CRouteFrame)));
    CView* pView = pFrame->GetActiveView();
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
    CView* pView = pFrame->GetActiveView();
    CDocument* pDoc = pView->GetDocument();
    pDoc->SetPathName("/tmp/some.rte");
    pDoc->SetTitle("some.rte");
    QWidget* frame = WidgetOf(*pFrame);
    frame->showMinimized();
    QApplication::processEvents();

    ASSERT_TRUE(m_app.OnCmdMsg(ID_FILE_NEW, CN_COMMAND));
    EXPECT_EQ(Frame(), pFrame);
    EXPECT_EQ(pFrame->GetActiveView(), pView);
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
    EXPECT_TRUE(Frame()->GetStyle() & FWS_ADDTOTITLE);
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

// "/p" with a file loads it into a window that never shows and hands that window the print
// command; then the start ends. Without a file that loads, nothing is printed.
TEST(CommandLineStartTest, PrintHandsAHiddenWindowThePrintCommand) {
    UseRouteResources();
    TestPlatform().Clear();
    ScratchFolder scratch("print");
    const std::string game = (scratch.Path() / "game.rte").string();
    WriteWholeFile(game, "");
    const std::string missing = (scratch.Path() / "missing.rte").string();
    struct Case {
        std::vector<std::string> arguments;
        const char* ran;
        std::string box;
    };
    const Case cases[] = {
        {{"/p", game}, "print", ""},
        {{"/pt", game, "printer"}, "print", ""},
        {{"/p", missing}, "", missing + " was not found."},
        {{"/p"}, "", ""},
    };
    for (const Case& c : cases) {
        CRouteApp app; // as the program's, parsed afresh
        ranBy.clear();
        std::string shown;
        if (!c.box.empty())
            CloseNextMessageBox([&](QMessageBox& box) { shown = box.text().toStdString(); });
        app.SetProgramFile("/opt/route/route-program", c.arguments);
        app.AddDocTemplate(std::make_unique<CRouteTemplate>());
        CCommandLineInfo cmdInfo;
        app.ParseCommandLine(cmdInfo);
        EXPECT_FALSE(app.ProcessShellCommand(cmdInfo)) << c.arguments.size();
        EXPECT_EQ(ranBy, c.ran) << c.arguments.size();
        EXPECT_EQ(shown, c.box);
        if (app.m_pMainWnd != nullptr) {
            EXPECT_FALSE(WidgetOf(*app.m_pMainWnd)->isVisible());
            app.m_pMainWnd->SendMessage(WM_CLOSE);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(nLiving, 0);
}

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

// A paint with an erase erases just what the view's drawing leaves bare, text included, and
// one without keeps what was there; the pixels are the window's own.
TEST_F(DocViewTest, APaintErasesWhatTheDrawingLeavesBare) {
    QWidget* client = ShownView();
    ASSERT_NE(client, nullptr);
    const QRgb bare = client->palette().color(QPalette::Base).rgb();
    const int w = client->width(), h = client->height();
    const CRect all(0, 0, w, h), left(0, 0, w / 2, h), right(w / 2, 0, w, h);

    const QImage blue = Paint([&](CDC* pDC) { pDC->FillSolidRect(&all, RGB(0, 0, 255)); });
    ASSERT_EQ(blue.size(), client->size());
    EXPECT_EQ(blue.pixel(w - 1, h - 1), qRgb(0, 0, 255));

    // Red on the left, a word on the right, where nothing was filled.
    const QImage drawn = Paint([&](CDC* pDC) {
        pDC->FillSolidRect(&left, RGB(255, 0, 0));
        CRect text = right;
        pDC->DrawText("Route", -1, &text, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    });
    int nBare = 0, nInk = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            ASSERT_NE(pixel, qRgb(0, 0, 255)) << x << "," << y; // nothing of the old picture
            if (x < w / 2)
                ASSERT_EQ(pixel, qRgb(255, 0, 0)) << x << "," << y;
            else
                (pixel == bare ? nBare : nInk)++;
        }
    }
    EXPECT_GT(nInk, 20); // the word, blended on the erase
    EXPECT_GT(nBare, (w - w / 2) * h * 3 / 4);

    // Without an erase, what the drawing leaves is kept.
    const QImage kept = Paint([&](CDC* pDC) { pDC->FillSolidRect(&right, RGB(0, 255, 0)); }, FALSE);
    EXPECT_EQ(kept.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(kept.pixel(w - 1, h - 1), qRgb(0, 255, 0));
}

// A paint of a region of two rectangles draws, and erases, inside them alone.
TEST_F(DocViewTest, APaintOfTwoRectanglesTouchesNothingOutsideThem) {
    QWidget* client = ShownView();
    ASSERT_NE(client, nullptr);
    CView* pView = Frame()->GetActiveView();
    const QRgb bare = client->palette().color(QPalette::Base).rgb();
    const int w = client->width(), h = client->height();
    const CRect all(0, 0, w, h), left(0, 0, w / 2, h);
    Paint([&](CDC* pDC) { pDC->FillSolidRect(&all, RGB(0, 0, 255)); });

    // Red on the left half; the right half is left to the erase.
    CRouteBaseView::drawing = [&](CDC* pDC) { pDC->FillSolidRect(&left, RGB(255, 0, 0)); };
    pView->Invalidate(TRUE);
    const QRect topLeft(0, 0, w / 4, h / 4), bottomRight(w * 3 / 4, h * 3 / 4, w / 4, h / 4);
    // As the window system asks when two parts of the window come back into view.
    QPaintEvent expose(QRegion(topLeft) | bottomRight);
    QCoreApplication::sendEvent(client, &expose);
    const QImage painted = SurfaceImageOf(*pView);
    ASSERT_EQ(painted.size(), client->size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb expected = topLeft.contains(x, y)       ? qRgb(255, 0, 0)
                                  : bottomRight.contains(x, y) ? bare
                                                               : qRgb(0, 0, 255);
            ASSERT_EQ(painted.pixel(x, y), expected) << x << "," << y;
        }
}

// A label drawn again, on a square just filled in a colour over another, stands on the
// square's colour: what was under the square is gone.
TEST_F(DocViewTest, ALabelDrawnAgainStandsOnTheColourFilledLast) {
    QWidget* client = ShownView();
    ASSERT_NE(client, nullptr);
    const int w = client->width(), h = client->height();
    // The label lies along the square's top, next to what was white above it.
    const CRect all(0, 0, w, h), square(0, h / 2, w, h), label(w / 4, h / 2, w * 3 / 4, h / 2 + 14);
    const auto drawing = [&](CDC* pDC) {
        pDC->FillSolidRect(&all, RGB(255, 255, 255));
        pDC->FillSolidRect(&square, RGB(0, 0, 255));
        pDC->SetBkMode(TRANSPARENT);
        CRect text = label;
        pDC->DrawText("88", -1, &text, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    };
    // Drawn as text the first time, and from its picture the second.
    for (int nPaint = 1; nPaint <= 2; ++nPaint) {
        const QImage painted = Paint(drawing);
        ASSERT_EQ(painted.size(), client->size());
        int nInk = 0;
        for (int y = square.top; y < square.bottom; ++y)
            for (int x = square.left; x < square.right; ++x) {
                const QRgb pixel = painted.pixel(x, y);
                // Black blended on blue has no red in it; on white it would.
                ASSERT_EQ(qRed(pixel), 0) << "paint " << nPaint << " at " << x << "," << y;
                nInk += pixel != qRgb(0, 0, 255);
            }
        EXPECT_GT(nInk, 20) << "paint " << nPaint;
    }
}

// A label's picture holds the colour around its ink, so it may stand in for the text only where
// all of its rectangle is that colour. A bar or an edge drawn across the square after its fill,
// over the first or last rows or columns of the label's ink, takes the square's colour away from
// there: the label drawn again is drawn over it, as text is, in a paint and outside one.
TEST_F(DocViewTest, ALabelDrawnAgainGoesOverWhatCrossedItsSquareAfterTheFill) {
    QWidget* client = ShownView();
    ASSERT_NE(client, nullptr);
    CView* pView = Frame()->GetActiveView();
    const int w = client->width(), h = client->height();
    const CRect square(0, 0, w, h);
    const QRgb blue = qRgb(0, 0, 255);

    struct Case {
        const char* name;
        // The label lies in the corner away from what crosses it, so that the part of the
        // square beyond that is the larger one and stays known as blue.
        CRect label;
        // Where it crosses, given where the label's ink lies: a red bar over two rows or
        // columns of the ink's edge and one past it, or the two-pixel ring along the bottom or
        // right of a raised edge drawn from the square's top left.
        bool bEdge;
        std::function<CRect(const QRect& ink)> crossing;
    };
    const CRect nearCorner(4, 4, w / 2, h / 2), farCorner(w / 2, h / 2, w - 4, h - 4);
    const Case cases[] = {
        {"a bar below", farCorner, false,
         [&](const QRect& ink) { return CRect(0, ink.bottom() - 1, w, ink.bottom() + 2); }},
        {"a bar on the right", farCorner, false,
         [&](const QRect& ink) { return CRect(ink.right() - 1, 0, ink.right() + 2, h); }},
        {"a bar above", nearCorner, false,
         [&](const QRect& ink) { return CRect(0, ink.top() - 1, w, ink.top() + 2); }},
        {"a bar on the left", nearCorner, false,
         [&](const QRect& ink) { return CRect(ink.left() - 1, 0, ink.left() + 2, h); }},
        {"an edge below", farCorner, true,
         [&](const QRect& ink) { return CRect(0, ink.bottom(), w, ink.bottom() + 2); }},
        {"an edge on the right", farCorner, true,
         [&](const QRect& ink) { return CRect(ink.right(), 0, ink.right() + 2, h); }},
    };
    for (const Case& c : cases) {
        const auto drawLabel = [&](CDC* pDC) {
            pDC->SetBkMode(TRANSPARENT);
            CRect text = c.label;
            pDC->DrawText("88", -1, &text, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        };
        // Where the ink lies, from the label drawn on the square alone.
        const QImage alone = Paint([&](CDC* pDC) {
            pDC->FillSolidRect(&square, RGB(0, 0, 255));
            drawLabel(pDC);
        });
        ASSERT_EQ(alone.size(), client->size());
        QRect ink;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (alone.pixel(x, y) != blue)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty()) << c.name;

        const CRect crossing = c.crossing(ink);
        const auto underLabel = [&](CDC* pDC) {
            pDC->FillSolidRect(&square, RGB(0, 0, 255));
            CRect across = c.bEdge ? CRect(0, 0, crossing.right, crossing.bottom) : crossing;
            if (c.bEdge)
                pDC->DrawEdge(&across, EDGE_RAISED, BF_RECT);
            else
                pDC->FillSolidRect(&across, RGB(255, 0, 0));
        };
        const QImage crossed = Paint(underLabel);
        const auto drawing = [&](CDC* pDC) {
            underLabel(pDC);
            drawLabel(pDC);
        };
        // Where it crosses, no pixel is the square's blue, and the ink shows over it.
        const auto expectInkOverTheCrossing = [&](const QImage& painted, const char* when) {
            int nInk = 0;
            for (int y = crossing.top; y < crossing.bottom; ++y)
                for (int x = crossing.left; x < crossing.right; ++x) {
                    ASSERT_NE(painted.pixel(x, y), blue)
                        << c.name << ", " << when << " at " << x << "," << y;
                    nInk += painted.pixel(x, y) != crossed.pixel(x, y);
                }
            EXPECT_GT(nInk, 0) << c.name << ", " << when;
        };
        for (const char* when : {"paint 1", "paint 2", "paint 3"})
            expectInkOverTheCrossing(Paint(drawing), when);
        {
            CClientDC dc(pView); // as a press draws, over what is on the screen
            drawing(&dc);
        }
        expectInkOverTheCrossing(SurfaceImageOf(*pView), "outside a paint");
    }
}

// Two labels alike on one square: the second one's ink cannot go with the square's fill, which
// holds the first one's, and is written over it on its own. Both land the same pixels.
TEST_F(DocViewTest, TwoLabelsAlikeOnOneSquareLandTheSamePixels) {
    QWidget* client = ShownView();
    ASSERT_NE(client, nullptr);
    const int w = client->width(), h = client->height();
    const CRect square(0, 0, w, h);
    const CRect first(0, 0, w / 2, h / 2), second(w / 2, h / 2, 2 * (w / 2), 2 * (h / 2));
    const auto drawing = [&](CDC* pDC) {
        pDC->FillSolidRect(&square, RGB(0, 0, 255));
        pDC->SetBkMode(TRANSPARENT);
        for (CRect text : {first, second})
            pDC->DrawText("88", -1, &text, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    };
    for (int nPaint = 1; nPaint <= 3; ++nPaint) {
        const QImage painted = Paint(drawing);
        ASSERT_EQ(painted.size(), client->size());
        int nInk = 0;
        for (int y = 0; y < first.Height(); ++y)
            for (int x = 0; x < first.Width(); ++x) {
                const QRgb pixel = painted.pixel(first.left + x, first.top + y);
                // The first paint draws the first one as text, which may round a few pixels
                // otherwise; from the second on, both come from the one picture.
                if (nPaint > 1) {
                    ASSERT_EQ(painted.pixel(second.left + x, second.top + y), pixel)
                        << "paint " << nPaint << " at " << x << "," << y;
                }
                nInk += pixel != qRgb(0, 0, 255);
            }
        EXPECT_GT(nInk, 20) << "paint " << nPaint;
    }
}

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

// A program without a version record answers --version with its title alone.
TEST(CommandLineStartTest, VersionWithoutAVersionRecordIsTheTitle) {
    UseRouteResources();
    CRouteApp app;
    app.SetProgramFile("/opt/route/route-program", {"--version"});
    EXPECT_EQ(app.GetCommandLineAnswer(), "Route Title\n");
}

// The save dialog adds the template's extension to a name typed without one, however the
// template writes it.
TEST_F(DocViewTest, TheSaveDialogAddsTheExtensionWithOrWithoutItsDot) {
    ScratchFolder scratch("prompt");
    for (UINT nID : {IDR_ROUTE, IDR_ROUTE_NO_DOT}) {
        CSingleDocTemplate tmpl(nID, RUNTIME_CLASS(CRouteDoc), RUNTIME_CLASS(CRouteFrame),
                                RUNTIME_CLASS(CRouteView));
        tmpl.LoadTemplate();
        HandleNextModal([&](QWidget& modal) {
            auto* name = modal.findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromStdString((scratch.Path() / "game").string()));
            QTest::keyClick(name, Qt::Key_Return);
        });
        std::string strName = "Untitled.rte";
        EXPECT_TRUE(m_app.DoPromptFileName(strName, AFX_IDS_SAVEFILE, FALSE, &tmpl)) << nID;
        EXPECT_EQ(strName, (scratch.Path() / "game.rte").string()) << nID;
    }
}

TEST_F(DocViewTest, MessageBoxesTakeTheTitleAndAnIconByTheirButtons) {
    ASSERT_TRUE(Start());
    struct Case {
        UINT nType;
        QMessageBox::Icon icon;
        int nResult;
    };
    const Case cases[] = {
        {MB_OK, QMessageBox::Warning, IDOK},
        {MB_OKCANCEL, QMessageBox::Warning, IDOK},
        {MB_YESNO, QMessageBox::Question, IDYES},
        {MB_YESNOCANCEL, QMessageBox::Question, IDYES},
        {MB_YESNO | MB_ICONHAND, QMessageBox::Critical, IDYES},
        {0x02, QMessageBox::NoIcon, IDOK}, // buttons of no rule: shown as OK, with no icon
        {MB_OK | MB_ICONASTERISK, QMessageBox::Information, IDOK},
    };
    for (const Case& c : cases) {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QWidget* parent = nullptr;
        CloseNextMessageBox([&](QMessageBox& box) {
            icon = box.icon();
            parent = box.parentWidget();
            EXPECT_EQ(box.windowTitle(), "Route Title");
            EXPECT_EQ(box.text(), "Line one\nline two");
            EXPECT_EQ(QApplication::activeModalWidget(), &box);
            // The box answers to OK or Yes; press the affirmative one.
            if (QAbstractButton* yes = box.button(QMessageBox::Yes))
                QTest::mouseClick(yes, Qt::LeftButton);
        });
        int nResult = AfxMessageBox("Line one\nline two", c.nType);
        EXPECT_EQ(icon, c.icon) << c.nType;
        EXPECT_EQ(parent, WidgetOf(*Frame())) << c.nType;
        EXPECT_EQ(nResult, c.nResult) << c.nType;
    }
}

} // namespace
