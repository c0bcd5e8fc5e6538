// What the command line starts: a print in a window never shown, --version without a version
// record.
#include "tests/framework/docview/DocViewTest.h"
#include "tests/support/ModalBox.h"
#include "tests/support/ScratchFolder.h"
#include <gtest/gtest.h>

namespace {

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

// A program without a version record answers --version with its title alone.
TEST(CommandLineStartTest, VersionWithoutAVersionRecordIsTheTitle) {
    UseRouteResources();
    CRouteApp app;
    app.SetProgramFile("/opt/route/route-program", {"--version"});
    EXPECT_EQ(app.GetCommandLineAnswer(), "Route Title\n");
}

} // namespace
