/*
 * Feeds argument lists to ParseCommandLine and checks the shell command, names and switches that
 * end up in CCommandLineInfo. The Parse helper builds a C-style argument array with a program name
 * in front, as main would receive it. ParseCommandLine then passes each argument after that name
 * to ParseParam, saying whether it is a flag and whether it is the last one. A recording subclass
 * looks at that hand-over itself, while the other tests look only at the final fields.
 */
#include "platform/ui/CommandLineInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace command_line_info_tests {

namespace {

// Parses arguments as if they followed the program name on the command line.
void Parse(CCommandLineInfo& info, std::vector<std::string> arguments)
{
    // Has to come before the pointers are collected, since inserting moves the strings.
    arguments.insert(arguments.begin(), "quillomark");
    std::vector<char*> argv;
    // Iterates by reference: the pointers lead into the strings of this vector, and a loop copy
    // would leave them dangling.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // The closing null follows the C convention for argv and is not counted, because the count is
    // taken from the strings.
    argv.push_back(nullptr);
    ParseCommandLine(info, static_cast<int>(arguments.size()), argv.data());
}

// Records every call, to check what ParseCommandLine hands over.
class RecordingInfo : public CCommandLineInfo {
public:
    std::vector<std::string> calls;
    void ParseParam(const char* param, BOOL flag, BOOL last) override
    {
        // Records the raw call first, then lets the base class parse it, so the fields are filled
        // as usual.
        calls.push_back(std::string(flag ? "flag:" : "text:") + param + (last ? ":last" : ""));
        CCommandLineInfo::ParseParam(param, flag, last);
    }
};

TEST(CommandLineInfoTest, NoArgumentsMeansNewFileWithSplash)
{
    CCommandLineInfo info;
    Parse(info, {});
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileNew);
    EXPECT_TRUE(info.m_strFileName.IsEmpty());
    EXPECT_TRUE(info.m_bShowSplash);
    EXPECT_FALSE(info.m_bRunEmbedded);
    EXPECT_FALSE(info.m_bRunAutomated);
}

TEST(CommandLineInfoTest, FileAloneIsOpened)
{
    CCommandLineInfo info;
    Parse(info, {"drawing.qmk"});
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_STREQ(info.m_strFileName, "drawing.qmk");
}

TEST(CommandLineInfoTest, AbsolutePathIsAFileNotAFlag)
{
    CCommandLineInfo info;
    Parse(info, {"/home/ann/p"});
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_STREQ(info.m_strFileName, "/home/ann/p");
    // A file in the root folder too: after '/' only the shell's own switches are flags.
    CCommandLineInfo root;
    Parse(root, {"/x.qmk"});
    // Nothing but the leading slash sets this apart from a switch, so an unknown name after '/'
    // has to be kept as a file.
    EXPECT_EQ(root.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_STREQ(root.m_strFileName, "/x.qmk");
}

TEST(CommandLineInfoTest, PrintFlagBeforeOrAfterTheFile)
{
    CCommandLineInfo before;
    Parse(before, {"/p", "drawing.qmk"});
    EXPECT_EQ(before.m_nShellCommand, CCommandLineInfo::FilePrint);
    EXPECT_STREQ(before.m_strFileName, "drawing.qmk");

    CCommandLineInfo after;
    // Covers the other prefix and the other letter case as well. Coming after the file, the flag
    // must still turn opening into printing.
    Parse(after, {"drawing.qmk", "-P"});
    EXPECT_EQ(after.m_nShellCommand, CCommandLineInfo::FilePrint);
    EXPECT_STREQ(after.m_strFileName, "drawing.qmk");
}

TEST(CommandLineInfoTest, PrintToTakesPrinterDriverAndPortInOrder)
{
    CCommandLineInfo info;
    // After /pt the plain arguments fill file, printer, driver and port in that order. The fifth
    // one has no place left and is dropped.
    Parse(info, {"/pt", "drawing.qmk", "Office Laser", "winspool", "LPT1:", "extra"});
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FilePrintTo);
    EXPECT_STREQ(info.m_strFileName, "drawing.qmk");
    EXPECT_STREQ(info.m_strPrinterName, "Office Laser");
    EXPECT_STREQ(info.m_strDriverName, "winspool");
    EXPECT_STREQ(info.m_strPortName, "LPT1:");
}

TEST(CommandLineInfoTest, SecondFileIsIgnoredWithoutPrintTo)
{
    CCommandLineInfo info;
    Parse(info, {"one.qmk", "two.qmk"});
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_STREQ(info.m_strFileName, "one.qmk");
    // Without /pt a second plain argument must not slip into the printer name.
    EXPECT_TRUE(info.m_strPrinterName.IsEmpty());
}

TEST(CommandLineInfoTest, EmbeddingAndAutomationHideTheSplash)
{
    CCommandLineInfo embedded;
    Parse(embedded, {"-Embedding"});
    EXPECT_TRUE(embedded.m_bRunEmbedded);
    EXPECT_FALSE(embedded.m_bShowSplash);
    // Embedding sets its own flag and leaves the shell command at its default.
    EXPECT_EQ(embedded.m_nShellCommand, CCommandLineInfo::FileNew);

    CCommandLineInfo automated;
    Parse(automated, {"/AUTOMATION"});
    EXPECT_TRUE(automated.m_bRunAutomated);
    EXPECT_FALSE(automated.m_bShowSplash);

    CCommandLineInfo quiet;
    Parse(quiet, {"/NoLogo", "a.qmk"});
    EXPECT_FALSE(quiet.m_bShowSplash);
    EXPECT_EQ(quiet.m_nShellCommand, CCommandLineInfo::FileOpen);
}

TEST(CommandLineInfoTest, DdeAndUnregister)
{
    CCommandLineInfo dde;
    Parse(dde, {"/dde"});
    EXPECT_EQ(dde.m_nShellCommand, CCommandLineInfo::FileDDE);

    CCommandLineInfo unregister;
    Parse(unregister, {"/Unregister"});
    EXPECT_EQ(unregister.m_nShellCommand, CCommandLineInfo::AppUnregister);

    CCommandLineInfo unregserver;
    Parse(unregserver, {"-unregserver"});
    EXPECT_EQ(unregserver.m_nShellCommand, CCommandLineInfo::AppUnregister);
}

TEST(CommandLineInfoTest, UnknownFlagsAreIgnored)
{
    CCommandLineInfo info;
    // Unknown flags stand on both sides of the file, so none may be taken for its name, and
    // "--print" must not act as the print flag.
    Parse(info, {"-verbose", "-x", "picture.qmk", "--print"});
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_STREQ(info.m_strFileName, "picture.qmk");
    EXPECT_TRUE(info.m_bShowSplash);
}

TEST(CommandLineInfoTest, FlagCharacterIsStrippedAndLastIsMarked)
{
    RecordingInfo info;
    Parse(info, {"/p", "-dde", "file.qmk"});
    // One leading character is removed and the letter case is kept. The last mark appears on the
    // final argument only.
    const std::vector<std::string> expected = {"flag:p", "flag:dde", "text:file.qmk:last"};
    EXPECT_EQ(info.calls, expected);
}

TEST(CommandLineInfoTest, FileNamesArriveAsTheSystemSpellsThem)
{
    // Latin, Greek and Chinese names: each must open as typed, so none may pass through the
    // code page, which has no byte for most of them.
    for (const char* name : {"Caf\xC3\xA9 \xE2\x82\xAC.qmk", "\xCF\x80\xCE\xB1\xCF\x81\xCE\xAC.qmk",
                             "\xE7\xA4\xBA\xE4\xBE\x8B.qmk"}) {
        CCommandLineInfo info;
        Parse(info, {name});
        EXPECT_STREQ(info.m_strFileName, name);
    }
}

TEST(CommandLineInfoTest, EmptyArgumentIsNotAFileName)
{
    CCommandLineInfo info;
    // Unlike a call with no arguments, this one passes a count of 2, so the empty text itself has
    // to be skipped.
    Parse(info, {""});
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileNew);
    EXPECT_TRUE(info.m_strFileName.IsEmpty());
}

}  // namespace

}  // namespace command_line_info_tests
