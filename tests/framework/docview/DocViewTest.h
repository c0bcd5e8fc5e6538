#pragma once
#include "framework/docview/CCommandLineInfo.h"
#include "tests/framework/docview/DocViewFixture.h"
#include "tests/support/ActiveView.h"
#include "tests/support/QtWindowAccess.h"
#include "tests/support/RecordingPlatform.h"
#include <QApplication>
#include <QImage>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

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
        QWidget* client = WidgetOf(*ActiveViewOf(*Frame()));
        return QTest::qWaitForWindowExposed(client->window()) ? client : nullptr;
    }
    // A paint of the whole shown view with the given drawing, as the window system asks for
    // one, and the pixels it leaves.
    QImage Paint(std::function<void(CDC*)> drawing, BOOL bErase = TRUE) {
        CView* pView = ActiveViewOf(*Frame());
        CRouteBaseView::drawing = std::move(drawing);
        pView->Invalidate(bErase);
        WidgetOf(*pView)->repaint();
        return SurfaceImageOf(*pView);
    }

    CRouteApp m_app;
};
