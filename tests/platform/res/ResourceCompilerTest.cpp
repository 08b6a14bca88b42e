/*
 * Drives the resource compiler as a separate process and judges it by its exit status, its
 * messages and the files it writes. Each test gets a scratch folder, where helpers put headers,
 * pictures and script.rc before the compiler runs through the shell. Files stay in the folder
 * between runs of one test, so a later run can reuse a header or a picture, while script.rc is
 * rewritten by each Compile call.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace resource_compiler_tests {

// Runs quillomark-rc on small scripts written to a scratch folder: broken ones must fail the build
// with "file(line): error: message", good ones must write the tables and a depfile.

namespace {

// The status is the process's exit code, or -1 when popen failed or the process did not exit
// normally, which matches neither the 0 nor the 1 the tests expect. The output holds standard
// output and standard error together.
struct CompileRun {
    int status;
    std::string output;
};

class ResourceCompilerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/quillomark-rc-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        std::string command = "rm -rf '" + m_dir + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    std::string Write(const std::string& name, const std::string& text)
    {
        std::string path = m_dir + "/" + name;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the compiler runs. Binary mode and std::string carry PNG bytes, zeros
        // included, unchanged.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Compiles script.rc holding text, with the platform headers the build gives every script.
    CompileRun Compile(const std::string& text, const std::string& extra = std::string())
    {
        Write("script.rc", text);
        std::string root = std::string(QUILLOMARK_TEST_DATA) + "/../..";
        // The extra text goes in unquoted, so it may hold several arguments, such as -D
        // FLAVOUR=42; the paths are quoted to stay one argument each.
        std::string command = std::string("'") + QUILLOMARK_RC + "' -I '" + root + "'" +
                              " --include platform/res/WindowStyles.h --include platform/res/VirtualKeys.h" +
                              " --include platform/res/MenuFlags.h --include platform/res/DialogIds.h " + extra +
                              " --depfile '" + m_dir + "/out.d' -o '" + m_dir + "/out.cpp' '" + m_dir +
                              "/script.rc' 2>&1";
        CompileRun run{-1, std::string()};
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe)
            return run;
        char buffer[512];
        size_t count;
        while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            run.output.append(buffer, count);
        int status = ::pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    std::string Script() const { return m_dir + "/script.rc"; }
    void CopyPicture(const std::string& name)
    {
        Write(name, Read(std::string(QUILLOMARK_TEST_DATA) + "/res/pictures/toolbar.png"));   // 4 x 2
    }

    std::string m_dir;
};

// One faulty script and the complaint it must cause. The what text only labels a failure, line
// counts from 1 within script.rc, and message may be just a part of the compiler's wording.
struct BrokenScript {
    const char* what;
    const char* text;
    int line;
    const char* message;
};

const BrokenScript kBrokenScripts[] = {
    {"string without its closing quote", "STRINGTABLE\nBEGIN\n  1 \"open\nEND\n", 3, "string not closed"},
    {"undefined id", "STRINGTABLE\nBEGIN\n  IDS_MISSING \"x\"\nEND\n", 3, "undefined symbol 'IDS_MISSING'"},
    {"string id twice", "STRINGTABLE\nBEGIN\n  1 \"a\"\n  1 \"b\"\nEND\n", 4, "string id 1 is already defined on line 3"},
    {"resource twice", "1 TOOLBAR 16, 15 BEGIN END\n\n1 TOOLBAR 8, 8 BEGIN END\n", 3, "already defined on line 1"},
    {"END missing", "1 MENU\nBEGIN\n  MENUITEM \"a\", 1\n", 3, "END missing"},
    {"popup END missing", "1 MENU\nBEGIN\n  POPUP \"a\"\n  BEGIN\n    MENUITEM \"b\", 2\nEND\n", 6, "END missing"},
    {"unknown resource type", "\n1 FONTS \"x.fon\"\n", 2, "unknown resource type 'FONTS'"},
    {"unknown menu statement", "1 MENU\nBEGIN\n  ITEM \"a\", 1\nEND\n", 3, "expected MENUITEM or POPUP"},
    {"missing include", "#include \"nothere.h\"\n", 1, "cannot find include file 'nothere.h'"},
    {"missing picture", "\n\n1 BITMAP \"missing.png\"\n", 3, "cannot find picture file 'missing.png'"},
    {"#if without #endif", "#define A\n#ifdef A\nSTRINGTABLE { 1 \"a\" }\n", 2, "#if without #endif"},
    {"#endif without #if", "\n#endif\n", 2, "#endif without #if"},
    {"#else twice", "#if 1\n#else\n#else\n#endif\n", 3, "#else after #else"},
    {"#error", "#if 2 > 1\n#error stop here\n#endif\n", 2, "#error stop here"},
    {"code page other than 1252", "#pragma code_page(65001)\n", 1, "code_page(1252)"},
    {"comment never closed", "STRINGTABLE { 1 \"a\" }\n/* open\n\n", 2, "comment not closed"},
    {"character outside 1252", "STRINGTABLE\n{\n  1 L\"\\x4e00\"\n}\n", 3, "U+4E00"},
    {"function-like macro", "#define ID(x) (x + 1)\nSTRINGTABLE { ID(1) \"a\" }\n", 2, "function-like macro 'ID'"},
    {"id beyond 16 bits", "STRINGTABLE { 70000 \"a\" }\n", 1, "does not fit in 16 bits"},
    {"division by zero", "STRINGTABLE { 1 / 0 \"a\" }\n", 1, "division by zero"},
    {"control without comma", "1 DIALOG 0, 0, 10, 10\nBEGIN\n  PUSHBUTTON \"OK\" 1, 0, 0, 5, 5\nEND\n", 3,
     "expected ',' before the control's id"},
    {"NOT outside |", "1 DIALOG 0, 0, 10, 10\nSTYLE WS_CHILD + NOT WS_VISIBLE\nBEGIN\nEND\n", 2,
     "NOT can only be combined with |"},
    {"NOT in a number", "STRINGTABLE { NOT 1 \"a\" }\n", 1, "NOT is only for styles"},
    {"unknown control", "1 DIALOG 0, 0, 10, 10\nBEGIN\n  SLIDER 1, 0, 0, 5, 5\nEND\n", 3,
     "expected a control statement"},
    {"help id on a classic dialog control", "1 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 1, 0, 0, 5, 5, 0, 0, 7\nEND\n",
     3, "help id needs DIALOGEX"},
    {"^ key with VIRTKEY", "1 ACCELERATORS\nBEGIN\n  \"^C\", 1, VIRTKEY\nEND\n", 3, "cannot be VIRTKEY"},
    {"lower-case VIRTKEY", "1 ACCELERATORS\nBEGIN\n  \"a\", 1, VIRTKEY\nEND\n", 3, "must be upper case"},
    {"CONTROL without VIRTKEY", "1 ACCELERATORS\nBEGIN\n  \"A\", 1, CONTROL\nEND\n", 3, "need VIRTKEY"},
    {"VIRTKEY and ASCII", "1 ACCELERATORS\nBEGIN\n  65, 1, VIRTKEY, ASCII\nEND\n", 3, "not both"},
    {"long accelerator key", "1 ACCELERATORS\nBEGIN\n  \"AB\", 1\nEND\n", 3, "one character"},
    {"toolbar entry", "1 TOOLBAR 16, 15\nBEGIN\n  BUTTON 1\n  SPACE\nEND\n", 4, "expected BUTTON or SEPARATOR"},
};

}  // namespace

TEST_F(ResourceCompilerTest, BrokenScriptsNameFileAndLine)
{
    for (const BrokenScript& broken : kBrokenScripts) {
        SCOPED_TRACE(broken.what);
        // The old table file is planted so that its absence afterwards proves the failed run
        // removed it, and not merely that nothing was written.
        Write("out.cpp", "stale");
        CompileRun run = Compile(broken.text);
        EXPECT_EQ(run.status, 1) << run.output;
        std::string expected = Script() + "(" + std::to_string(broken.line) + "): error: ";
        EXPECT_NE(run.output.find(expected), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(broken.message), std::string::npos) << run.output;
        // No tables from a failed compile are left for the build to pick up.
        EXPECT_NE(::access((m_dir + "/out.cpp").c_str(), F_OK), 0);
    }
}

TEST_F(ResourceCompilerTest, ErrorsInIncludedFilesNameThatFile)
{
    std::string header = Write("ids.h", "#define IDS_A 1\n#if IDS_A\n#error bad ids\n#endif\n");
    CompileRun run = Compile("#include \"ids.h\"\nSTRINGTABLE { IDS_A \"a\" }\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find(header + "(3): error: #error bad ids"), std::string::npos) << run.output;

    // A macro's value is reported where the macro is used, not where it is defined.
    Write("ids.h", "#define IDS_B IDS_UNDEFINED\n");
    run = Compile("#include \"ids.h\"\n\nSTRINGTABLE { IDS_B \"b\" }\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find(Script() + "(3): error: undefined symbol 'IDS_UNDEFINED'"), std::string::npos)
        << run.output;
}

// A header may hold C++ for the program: the compiler takes its definitions and nothing else.
TEST_F(ResourceCompilerTest, HeadersGiveOnlyTheirDefinitions)
{
    // The header mixes in things a script has no use for: a standard include, a struct, and a
    // function-like macro that is accepted here because nothing uses it. The #error fires unless
    // the compiler defines RC_INVOKED.
    Write("ids.h",
          "#pragma once\n#include <vector>\n#define SHIFTED(a) ((a) << 8)\n#define IDS_A 5\n"
          "struct Quirk { int a; char c = 'x'; };\n"
          "#ifndef RC_INVOKED\n#error only for C++\n#endif\n");
    // Including the header twice must do no harm. With IDS_A as 5 the condition is 5 * 2 + 1 = 11,
    // so the string table is compiled.
    CompileRun run = Compile("#include \"ids.h\"\n#include \"ids.h\"\n"
                             "#if (IDS_A * 2 + 1) == 11 && !defined(NOPE)\nSTRINGTABLE { IDS_A, \"five\" }\n#endif\n");
    ASSERT_EQ(run.status, 0) << run.output;
    std::string tables = Read(m_dir + "/out.cpp");
    // A string entry is written as id, text and length, so "five" gives 4.
    EXPECT_NE(tables.find("{5, \"five\", 4}"), std::string::npos) << tables;
    EXPECT_EQ(tables.find("Quirk"), std::string::npos);
}

TEST_F(ResourceCompilerTest, PicturesMustBePngsAndHotSpotsInside)
{
    // The name ends in .png but the content does not start like a PNG, so the check has to look at
    // the bytes.
    Write("bad.png", "GIF89a not a png");
    CompileRun run = Compile("1 BITMAP \"bad.png\"\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find(Script() + "(1): error: 'bad.png' is not a PNG picture"), std::string::npos)
        << run.output;

    CopyPicture("small.png");
    // Valid columns in a picture 4 pixels wide are 0 to 3, so 4 is the first value outside. The
    // last run below takes 3, 1, the bottom right pixel, and succeeds.
    run = Compile("\n1 CURSOR \"small.png\" HOTSPOT 4, 1\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find(Script() + "(2): error: the hot spot 4,1 lies outside the 4x2 cursor"),
              std::string::npos)
        << run.output;

    run = Compile("1 BITMAP \"small.png\" HOTSPOT 1, 1\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("only a CURSOR has a HOTSPOT"), std::string::npos) << run.output;

    run = Compile("1 CURSOR \"small.png\" HOTSPOT 3 1\n");   // the comma may be left out
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(Read(m_dir + "/out.cpp").find("{3, 1}}"), std::string::npos);
}

TEST_F(ResourceCompilerTest, DepfileNamesEveryFileRead)
{
    Write("ids.h", "#define IDB_SMALL 5\n");
    Write("more.rc2", "STRINGTABLE { 7 \"seven\" }\n");
    CopyPicture("small.png");
    CompileRun run = Compile("#include \"ids.h\"\n#include \"more.rc2\"\nIDB_SMALL BITMAP \"small.png\"\n");
    ASSERT_EQ(run.status, 0) << run.output;
    std::string depfile = Read(m_dir + "/out.d");
    std::string real = Read(m_dir + "/out.cpp");   // the generated tables
    EXPECT_EQ(depfile.find(m_dir + "/out.cpp:"), 0u) << depfile;
    // The script, the header, the nested script and the picture must all be listed, since a build
    // that relies on the depfile would not notice a change to a file left out of it.
    for (const char* file : {"/script.rc", "/ids.h", "/more.rc2", "/small.png"})
        EXPECT_NE(depfile.find(file), std::string::npos) << file << "\n" << depfile;
    EXPECT_NE(depfile.find("platform/res/WindowStyles.h"), std::string::npos);
    EXPECT_NE(real.find("{2, {nullptr, 5}, &"), std::string::npos) << real;   // RT_BITMAP, id 5
}

TEST_F(ResourceCompilerTest, CommandLineDefinitionsAndUsage)
{
    CompileRun run = Compile("#ifdef FLAVOUR\nSTRINGTABLE { FLAVOUR \"defined\" }\n#endif\n", "-D FLAVOUR=42");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(Read(m_dir + "/out.cpp").find("{42, \"defined\", 7}"), std::string::npos);

    // The file script.rc is still there from the run above, so the missing -o is what makes this
    // call fail.
    std::string command = std::string("'") + QUILLOMARK_RC + "' '" + Script() + "' 2>/dev/null";
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0);   // no -o
}

}  // namespace resource_compiler_tests
