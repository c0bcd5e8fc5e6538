/*
 * Checks how CWinApp::ParseCommandLine turns a program's arguments into a CCommandLineInfo. Each
 * row of one table goes through Parse, which gives the arguments to a new application and copies
 * the outcome into a Parsed; the loop then compares it with the expected one field by field.
 */
#include "framework/docview/CCommandLineInfo.h"
#include "framework/docview/CWinApp.h"
#include <gtest/gtest.h>

namespace {

using Cmd = CCommandLineInfo;

// Rows name only the leading fields and the defaults fill the rest, so {Cmd::FileNew} also demands
// that no file, printer or flag was set. The order of the fields matters to the rows and to
// Parse's return, which both fill them by position.
struct Parsed {
    Cmd::ShellCommand command;
    std::string file = {}, printer = {}, driver = {}, port = {};
    BOOL bEmbedded = FALSE;
    bool bEndsUnseen = false; // the program ends without showing anything
};

Parsed Parse(std::vector<std::string> arguments) {
    // An application for each call keeps one row's arguments from reaching the next.
    // SetProgramFile must come first, as it stores the arguments that ParseCommandLine reads.
    CWinApp app;
    app.SetProgramFile("/usr/games/morlisk", std::move(arguments));
    CCommandLineInfo info;
    app.ParseCommandLine(info);
    return {info.m_nShellCommand,     info.m_strFileName, info.m_strPrinterName,
            info.m_strDriverName,     info.m_strPortName, info.m_bRunEmbedded,
            info.EndsWithoutShowing()};
}

TEST(CommandLineTest, FormsAndFlags) {
    struct Case {
        std::vector<std::string> arguments;
        Parsed expected;
    };
    // Letter case counts for p, pt and dde but not for the register, unregister and embedding
    // words: "/DDE" is an unknown flag and leaves FileNew, while "-REGSERVER" still registers.
    // After "/pt" the plain words fill file, printer, driver and port in turn, and a fifth,
    // "more", is dropped. Unregistering ends unseen only together with "/Embedding", though
    // "/embedding" with a file to open does not.
    const Case cases[] = {
        {{}, {Cmd::FileNew}},
        {{"game.blq"}, {Cmd::FileOpen, "game.blq"}},
        {{"/home/me/game.blq"}, {Cmd::FileOpen, "/home/me/game.blq"}}, // a path, not a flag
        {{"a.blq", "b.blq"}, {Cmd::FileOpen, "a.blq"}},                // the rest is ignored
        // With a further "/", an argument that begins with one is a file.
        {{"//name"}, {Cmd::FileOpen, "//name"}},
        {{"/p/"}, {Cmd::FileOpen, "/p/"}},
        {{"/dde/x"}, {Cmd::FileOpen, "/dde/x"}},
        {{"-p/x", "a.blq"}, {Cmd::FileOpen, "a.blq"}}, // "-" makes a flag whatever follows
        {{"/p"}, {Cmd::FilePrint}},                    // nothing to print
        {{"a.blq", "/p"}, {Cmd::FilePrint, "a.blq"}},
        {{"/p", "a.blq"}, {Cmd::FilePrint, "a.blq"}},
        {{"-p", "a.blq"}, {Cmd::FilePrint, "a.blq"}},
        {{"/P", "a.blq"}, {Cmd::FileOpen, "a.blq"}}, // "p" only in this case
        {{"/pt", "a.blq", "printer", "driver", "port", "more"},
         {Cmd::FilePrintTo, "a.blq", "printer", "driver", "port"}},
        {{"/PT", "a.blq"}, {Cmd::FileOpen, "a.blq"}},
        {{"/dde"}, {Cmd::FileDDE, "", "", "", "", FALSE, true}},
        {{"/DDE"}, {Cmd::FileNew}},
        {{"/Register"}, {Cmd::AppRegister, "", "", "", "", FALSE, true}},
        {{"-REGSERVER"}, {Cmd::AppRegister, "", "", "", "", FALSE, true}},
        {{"/unregister"}, {Cmd::AppUnregister}},
        {{"/Unregserver", "/Embedding"}, {Cmd::AppUnregister, "", "", "", "", TRUE, true}},
        {{"/embedding", "a.blq"}, {Cmd::FileOpen, "a.blq", "", "", "", TRUE}},
        {{"/Automation"}, {Cmd::FileNew}},
        {{"/whatever", "-x"}, {Cmd::FileNew}},
        // A lone "/" or "-" is a flag with an empty word: ignored, as any unknown flag.
        {{"/"}, {Cmd::FileNew}},
        {{"-"}, {Cmd::FileNew}},
        {{"-", "a.blq", "/"}, {Cmd::FileOpen, "a.blq"}},
    };
    for (const Case& c : cases) {
        const Parsed got = Parse(c.arguments);
        // The joined arguments name the failing row in the output; for the first row, which has
        // none, this is empty.
        std::string what;
        for (const std::string& a : c.arguments)
            what += a + " ";
        EXPECT_EQ(got.command, c.expected.command) << what;
        EXPECT_EQ(got.file, c.expected.file) << what;
        EXPECT_EQ(got.printer, c.expected.printer) << what;
        EXPECT_EQ(got.driver, c.expected.driver) << what;
        EXPECT_EQ(got.port, c.expected.port) << what;
        EXPECT_EQ(got.bEmbedded, c.expected.bEmbedded) << what;
        EXPECT_EQ(got.bEndsUnseen, c.expected.bEndsUnseen) << what;
    }
}

} // namespace
