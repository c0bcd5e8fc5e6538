/*
 * Starts the application once for each form of command line and compares what came of it: whether
 * it goes on running, shows a window or a box, may write its profile, and what it remembers as
 * recent. Start resets the shared generator and recording platform, runs InitInstance and tears
 * the application down again, so the cases can follow one another in one process. The test keeps
 * the command lines and their expected outcomes in a table.
 */
#include "app/CBloqApp.h"
#include "board/BloqRandom.h"
#include "board/CBloqDoc.h"
#include "framework/docview/CFrameWnd.h"
#include "framework/profile/CRecentFileList.h"
#include "tests/support/ModalBox.h"
#include "tests/support/QtWindowAccess.h"
#include "tests/support/RecordingPlatform.h"
#include <QApplication>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

struct Outcome {
    BOOL bRuns;         // what InitInstance answered
    bool bWindowShown;  // a visible main window
    std::string box;    // the one message box, if any
    bool bProfileKept;  // the profile is not to be written
    std::string recent; // File1 of the recent-file list
};

Outcome Start(std::vector<std::string> arguments, bool bExpectBox) {
    // The generator and the platform record outlive each application, so they are reset here to
    // keep one start from affecting the next.
    GetBloqRandom() = CBloqRandom();
    TestPlatform().Clear();
    TestPlatform().ForgetQuit();
    Outcome outcome{};
    if (bExpectBox)
        CloseNextMessageBox([&](QMessageBox& box) { outcome.box = box.text().toStdString(); });
    {
        // The application lives in this inner block and is destroyed before the outcome is
        // returned, so everything needed is copied out first.
        CBloqApp app;
        app.SetProgramFile("/usr/games/morlisk", std::move(arguments));
        outcome.bRuns = app.InitInstance();
        outcome.bWindowShown = app.m_pMainWnd != nullptr && WidgetOf(*app.m_pMainWnd)->isVisible();
        outcome.bProfileKept = app.m_bSkipProfileWrite;
        // The list can be null when a start ends early, which counts as no recent file.
        outcome.recent = app.m_pRecentFileList ? (*app.m_pRecentFileList)[0] : "";
        if (app.m_pMainWnd != nullptr)
            app.m_pMainWnd->SendMessage(WM_CLOSE);
        // Qt carries out deleteLater from an event loop, and none runs here, so the pending
        // deletions are delivered by hand while the application still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return outcome;
}

TEST(ShellCommandTest, EachFormStartsOrEndsAsItShould) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const fs::path folder =
        fs::temp_directory_path() / ("morlisk-start-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string game = (folder / "solved.blq").string();
    {
        // The block closes the stream, so the file is complete before the first start reads it. It
        // holds the numbers 0 to 15 at four bytes each, 64 bytes in all.
        std::ofstream out(game, std::ios::binary);
        for (int i = 0; i < 16; ++i)
            out.write(reinterpret_cast<const char*>(&i), 4);
    }
    const std::string missing = (folder / "missing.blq").string();
    const std::string unregistered =
        "Nothing to remove: this program keeps no registrations with the system.";

    struct Case {
        std::vector<std::string> arguments;
        Outcome expected;
    };
    // Case matters: "/p" ends without a window, while "/P" starts the game as usual. A printed
    // file still enters the recent list, and "/Embedding" silences the box that "/Unregister"
    // shows alone.
    const Case cases[] = {
        {{}, {TRUE, true, "", false, ""}},
        {{game}, {TRUE, true, "", false, game}},
        {{missing}, {FALSE, false, missing + " was not found.", false, ""}},
        {{"/p", game}, {FALSE, false, "", false, game}},
        {{"/p"}, {FALSE, false, "", false, ""}}, // nothing to print: it ends without a word
        {{"/pt"}, {FALSE, false, "", false, ""}},
        {{"//" + game}, {TRUE, true, "", false, game}}, // a file, by its further "/"
        {{"/Register"}, {FALSE, false, "", true, ""}},
        {{"/Regserver"}, {FALSE, false, "", true, ""}},
        {{"/Unregister"}, {FALSE, false, unregistered, true, ""}},
        {{"/Unregserver"}, {FALSE, false, unregistered, true, ""}},
        {{"/Unregister", "/Embedding"}, {FALSE, false, "", true, ""}},
        {{"/dde"}, {FALSE, false, "", true, ""}},
        {{"/P"}, {TRUE, true, "", false, ""}},
        {{"-"}, {TRUE, true, "", false, ""}},
        {{"/"}, {TRUE, true, "", false, ""}},
    };
    for (const Case& c : cases) {
        std::string what;
        for (const std::string& a : c.arguments)
            what += a + " ";
        // A box handler is armed only where a box is expected; elsewhere the platform's record
        // must stay empty.
        const Outcome got = Start(c.arguments, !c.expected.box.empty());
        EXPECT_EQ(got.bRuns, c.expected.bRuns) << what;
        EXPECT_EQ(got.bWindowShown, c.expected.bWindowShown) << what;
        EXPECT_EQ(got.bProfileKept, c.expected.bProfileKept) << what;
        EXPECT_EQ(got.recent, c.expected.recent) << what;
        if (!c.expected.box.empty())
            EXPECT_EQ(got.box, c.expected.box) << what;
        else
            EXPECT_TRUE(TestPlatform().m_boxCaptions.empty()) << what;
    }
    fs::remove_all(folder);
}

} // namespace
