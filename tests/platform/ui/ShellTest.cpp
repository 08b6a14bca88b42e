/*
 * Runs ShellExecute and RegisterDocumentFileType against a temporary home and checks what they
 * start and write. The fixture points PATH at a folder of fake tools and XDG_DATA_HOME at a folder
 * beside it. A fake tool is a shell script that saves its arguments in a record file, and it must
 * be installed before the call that should find it. Started programs run detached, so tests poll
 * for the record rather than read it straight away. Both variables belong to the whole process, so
 * TearDown has to put them back for the next test.
 */
#include "platform/ui/Shell.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace shell_tests {

namespace {

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// comparison in the caller.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text, mode_t mode = 0644)
{
    // The unnamed stream is closed at the end of this statement, so the text is on file before the
    // mode changes. The chmod gives the exact mode whatever the umask is, which the scripts need
    // in order to be executable.
    std::ofstream(path, std::ios::binary) << text;
    chmod(path.c_str(), mode);
}

// Deletes depth first, because rmdir only takes an empty folder. A path that does not exist is
// ignored.
void RemoveTree(const std::string& path)
{
    struct stat info;
    // lstat looks at a link itself, so a link to a folder is unlinked and the folder it points to
    // is not entered.
    if (lstat(path.c_str(), &info) != 0)
        return;
    if (S_ISDIR(info.st_mode)) {
        if (DIR* dir = opendir(path.c_str())) {
            while (dirent* entry = readdir(dir)) {
                const std::string name = entry->d_name;
                // Following these two entries would recurse without end or climb out of the tree.
                if (name != "." && name != "..")
                    RemoveTree(path + "/" + name);
            }
            closedir(dir);
        }
        rmdir(path.c_str());
    } else {
        unlink(path.c_str());
    }
}

// Whether a child of this process is left unreaped: a /proc entry in state Z whose parent we are.
bool HasZombieChild()
{
    // Compared with the whole line, so that process 12 does not match a parent number of 123.
    const std::string parent = "PPid:\t" + std::to_string(getpid());
    DIR* proc = opendir("/proc");
    bool found = false;
    // If /proc cannot be opened the loop does not run and the answer is false.
    while (dirent* entry = proc ? readdir(proc) : nullptr) {
        // Entries that are not processes have no such status file, and a process may end while the
        // folder is being read. Either way the stream fails to open and the entry counts as no
        // match.
        std::ifstream status(std::string("/proc/") + entry->d_name + "/status");
        std::string line;
        bool zombie = false;
        bool ours = false;
        while (std::getline(status, line)) {
            if (line.rfind("State:", 0) == 0)
                zombie = line.find("Z (zombie)") != std::string::npos;
            if (line == parent)
                ours = true;
        }
        // Both facts must hold for the same entry, which is why the two flags start afresh for
        // each one.
        found = found || (zombie && ours);
    }
    if (proc)
        closedir(proc);
    return found;
}

// A temporary home for the desktop: its own data folder and a PATH holding only fake tools.
class ShellTest : public ::testing::Test {
protected:
    std::string root;
    std::string bin;
    std::string data;
    std::string record;
    std::string savedPath;
    std::string savedData;
    // Tells an unset variable from an empty one, since savedData is empty in both cases and
    // TearDown must restore them differently.
    bool hadData = false;

    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array,
        // and it holds the real path afterwards.
        char pattern[] = "/tmp/quillomark-shell-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        bin = root + "/bin";
        data = root + "/data";
        record = root + "/xdg-open.args";
        // Only the tool folder is made here. The data folder is left absent, so registration has
        // to create the folders it writes to.
        mkdir(bin.c_str(), 0755);
        // The old values are copied into strings before setenv runs, because the pointers from
        // getenv may not outlive a change to the environment.
        savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        hadData = std::getenv("XDG_DATA_HOME") != nullptr;
        savedData = hadData ? std::getenv("XDG_DATA_HOME") : "";
        // With no other folder in PATH, an xdg-open installed on the machine cannot be found and
        // started by a test.
        setenv("PATH", bin.c_str(), 1);
        setenv("XDG_DATA_HOME", data.c_str(), 1);
    }

    void TearDown() override
    {
        setenv("PATH", savedPath.c_str(), 1);
        if (hadData)
            setenv("XDG_DATA_HOME", savedData.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        RemoveTree(root);
    }

    // A fake tool that writes its argument count and arguments, one a line, to recordPath.
    void InstallRecorder(const std::string& name, const std::string& recordPath)
    {
        // The script sets its own PATH because it inherits one that has only the fake tools, where
        // mv would not be found. It writes to a .tmp file and renames it, so a test that is
        // polling sees either no record or a complete one.
        WriteFile(bin + "/" + name,
                  "#!/bin/sh\nPATH=/usr/bin:/bin\n"
                  "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" +
                      recordPath + ".tmp'\nmv '" + recordPath + ".tmp' '" + recordPath + "'\n",
                  0755);
    }

    // The recorded arguments, waiting for the detached child to write them.
    std::vector<std::string> RecordedArguments(const std::string& recordPath)
    {
        // Waits up to 500 times 10 ms, about five seconds. If no record appears the result is an
        // empty list, which fails the caller's comparison.
        for (int i = 0; i < 500 && access(recordPath.c_str(), F_OK) != 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::istringstream lines(ReadFile(recordPath));
        std::vector<std::string> arguments;
        std::string line;
        while (std::getline(lines, line))
            arguments.push_back(line);
        return arguments;
    }

    // ShellExecute reports through a handle that is really a number: above 32 means started, and
    // anything lower is an error code.
    intptr_t Open(const std::string& target, LPCSTR operation = "open")
    {
        return reinterpret_cast<intptr_t>(ShellExecute(nullptr, operation, target.c_str(), nullptr, nullptr, 1));
    }
};

TEST_F(ShellTest, OpensAFileWithAwkwardNameAsOneArgument)
{
    InstallRecorder("xdg-open", record);
    // The name has spaces, quotes, a semicolon, a dollar sign and backquotes. A command line put
    // through a shell would split or expand it, and the recorded count would no longer be 1.
    const std::string file = root + "/a b \"quoted\"; rm -rf $HOME `x`.qmk";
    WriteFile(file, "drawing");
    EXPECT_GT(Open(file), 32);
    const std::vector<std::string> expected = {"1", file};
    EXPECT_EQ(RecordedArguments(record), expected);
}

TEST_F(ShellTest, NullOperationMeansOpen)
{
    InstallRecorder("xdg-open", record);
    const std::string file = root + "/plain.qmk";
    WriteFile(file, "drawing");
    EXPECT_GT(Open(file, nullptr), 32);
    const std::vector<std::string> expected = {"1", file};
    EXPECT_EQ(RecordedArguments(record), expected);
}

TEST_F(ShellTest, ProgramPathIsConvertedToTheSystemName)
{
    InstallRecorder("xdg-open", record);
    const std::string native = root + "/sub/Caf\xC3\xA9.qmk";
    mkdir((root + "/sub").c_str(), 0755);
    WriteFile(native, "drawing");
    // The same file as the program names it: backslashes between folders and é as the single byte
    // E9, where the disk has slashes and the UTF-8 bytes C3 A9. Only the native name exists, so
    // the call can succeed only if the name is converted before the file is looked for.
    std::string program = root + "\\sub\\Caf\xE9.qmk";
    EXPECT_GT(Open(program), 32);
    const std::vector<std::string> expected = {"1", native};
    EXPECT_EQ(RecordedArguments(record), expected);
}

TEST_F(ShellTest, RelativeNameStartingWithDashBecomesAbsolute)
{
    InstallRecorder("xdg-open", record);
    char saved[4096];
    ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
    ASSERT_EQ(chdir(root.c_str()), 0);
    WriteFile(root + "/--help.qmk", "drawing");
    // The result is kept and checked after the folder is restored, because the current folder is
    // shared by the whole process and later tests.
    const intptr_t result = Open("--help.qmk");
    ASSERT_EQ(chdir(saved), 0);
    EXPECT_GT(result, 32);
    // With a full path in front, the name can no longer be taken for an option by the tool.
    const std::vector<std::string> expected = {"1", root + "/--help.qmk"};
    EXPECT_EQ(RecordedArguments(record), expected);
}

TEST_F(ShellTest, UrlIsPassedAsItIs)
{
    InstallRecorder("xdg-open", record);
    // No file has this name, yet the call must succeed, so a URL has to be recognised before the
    // check that a file exists.
    const std::string url = "https://example.com/help page?topic=a;b&x=$y";
    EXPECT_GT(Open(url), 32);
    const std::vector<std::string> expected = {"1", url};
    EXPECT_EQ(RecordedArguments(record), expected);
}

TEST_F(ShellTest, MissingOrEmptyFileFailsWithFileNotFound)
{
    InstallRecorder("xdg-open", record);
    EXPECT_EQ(Open(root + "/absent.qmk"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Open(""), ERROR_FILE_NOT_FOUND);
    // Called directly because Open takes a std::string, which cannot be built from a null pointer.
    EXPECT_EQ(reinterpret_cast<intptr_t>(ShellExecute(nullptr, "open", nullptr, nullptr, nullptr, 1)),
              ERROR_FILE_NOT_FOUND);
    // A program started by mistake would write its record a little later, so it is given time to
    // do so before the check that there is none.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_NE(access(record.c_str(), F_OK), 0);
}

TEST_F(ShellTest, NoXdgOpenMeansNoAssociation)
{
    // The file exists and the tool folder is empty, so the missing tool is the only reason left
    // for the call to fail.
    const std::string file = root + "/plain.qmk";
    WriteFile(file, "drawing");
    EXPECT_EQ(Open(file), SE_ERR_NOASSOC);
}

TEST_F(ShellTest, OtherOperationsAreNotAssociated)
{
    InstallRecorder("xdg-open", record);
    const std::string file = root + "/plain.qmk";
    WriteFile(file, "drawing");
    EXPECT_EQ(Open(file, "print"), SE_ERR_NOASSOC);
    EXPECT_EQ(Open(file, "edit"), SE_ERR_NOASSOC);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_NE(access(record.c_str(), F_OK), 0);
}

TEST_F(ShellTest, FinishedChildIsReaped)
{
    InstallRecorder("xdg-open", record);
    const std::string file = root + "/plain.qmk";
    WriteFile(file, "drawing");
    ASSERT_GT(Open(file), 32);
    // The record shows that the child has run: one line for the count and one for the file. The
    // script may still be ending at this point, so the check below has to poll.
    ASSERT_EQ(RecordedArguments(record).size(), 2u);
    // Starts as true so that the loop looks at least once. It gives up after 200 tries of 10 ms,
    // about two seconds.
    bool zombie = true;
    for (int i = 0; i < 200 && zombie; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        zombie = HasZombieChild();
    }
    EXPECT_FALSE(zombie);
}

// Identifies one writing of a file. Replacing a file by renaming another over it changes the
// inode, and writing in place changes the time, so the two together notice both.
struct FileStamp {
    ino_t inode;
    timespec modified;
};

FileStamp Stamp(const std::string& path)
{
    struct stat info {};
    // EXPECT rather than ASSERT, because gtest's fatal checks cannot be used in a function that
    // returns a value.
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return {info.st_ino, info.st_mtim};
}

TEST_F(ShellTest, RegistrationWritesMimeTypeAndDesktopEntry)
{
    // No update tools are installed here, so registration must succeed without them. The type name
    // is the program id in lower case with its dot dropped.
    ASSERT_TRUE(RegisterDocumentFileType("Quillomark.Document", ".qmk", "Quillomark drawing", "/opt/quillomark/quillomark"));
    EXPECT_EQ(ReadFile(data + "/mime/packages/Quillomark.Document.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "  <mime-type type=\"application/x-quillomarkdocument\">\n"
              "    <comment>Quillomark drawing</comment>\n"
              "    <glob pattern=\"*.qmk\"/>\n"
              "  </mime-type>\n"
              "</mime-info>\n");
    EXPECT_EQ(ReadFile(data + "/applications/Quillomark.Document.desktop"),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Quillomark drawing\n"
              "Exec=\"/opt/quillomark/quillomark\" %f\n"
              "MimeType=application/x-quillomarkdocument;\n"
              "Terminal=false\n");
}

TEST_F(ShellTest, RegistrationQuotesExecutableAndEscapesText)
{
    ASSERT_TRUE(RegisterDocumentFileType("Quillomark.Document", ".qmk", "Dessins & \"caf\xE9\" <1>",
                                         "/opt/my apps/q$\"`%\\quillomark"));
    const std::string desktop = ReadFile(data + "/applications/Quillomark.Document.desktop");
    // Exec quoting escapes '"', '`' and '$' and doubles '%'; the value's escaping doubles that
    // backslash. The program's '\\' is a folder separator.
    EXPECT_NE(desktop.find("Exec=\"/opt/my apps/q\\\\$\\\\\"\\\\`%%/quillomark\" %f\n"), std::string::npos)
        << desktop;
    // A desktop entry is not XML, so the ampersand and angle brackets stay as they are, while the
    // byte E9 becomes the UTF-8 pair C3 A9.
    EXPECT_NE(desktop.find("Name=Dessins & \"caf\xC3\xA9\" <1>\n"), std::string::npos) << desktop;
    const std::string xml = ReadFile(data + "/mime/packages/Quillomark.Document.xml");
    // The same text in the XML file needs its ampersand, quotes and angle brackets written as
    // entities.
    EXPECT_NE(xml.find("<comment>Dessins &amp; &quot;caf\xC3\xA9&quot; &lt;1&gt;</comment>"), std::string::npos)
        << xml;
}

TEST_F(ShellTest, ReRegisteringTheSameLeavesFilesAndDatabasesAlone)
{
    const std::string mimeRecord = root + "/mime.args";
    const std::string desktopRecord = root + "/desktop.args";
    InstallRecorder("update-mime-database", mimeRecord);
    InstallRecorder("update-desktop-database", desktopRecord);
    ASSERT_TRUE(RegisterDocumentFileType("Quillomark.Document", ".qmk", "Quillomark drawing", "/usr/bin/quillomark"));
    const std::vector<std::string> mimeExpected = {"1", data + "/mime"};
    const std::vector<std::string> desktopExpected = {"1", data + "/applications"};
    EXPECT_EQ(RecordedArguments(mimeRecord), mimeExpected);
    EXPECT_EQ(RecordedArguments(desktopRecord), desktopExpected);
    // The records are removed so that one found later can only come from a new run of the tool.
    unlink(mimeRecord.c_str());
    unlink(desktopRecord.c_str());

    const std::string xml = data + "/mime/packages/Quillomark.Document.xml";
    const std::string desktop = data + "/applications/Quillomark.Document.desktop";
    const FileStamp xmlBefore = Stamp(xml);
    const FileStamp desktopBefore = Stamp(desktop);
    // Puts some time between the two registrations, so that a file written again would carry a
    // different time.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(RegisterDocumentFileType("Quillomark.Document", ".qmk", "Quillomark drawing", "/usr/bin/quillomark"));
    const FileStamp xmlAfter = Stamp(xml);
    const FileStamp desktopAfter = Stamp(desktop);
    EXPECT_EQ(xmlBefore.inode, xmlAfter.inode);
    EXPECT_EQ(xmlBefore.modified.tv_nsec, xmlAfter.modified.tv_nsec);
    EXPECT_EQ(desktopBefore.inode, desktopAfter.inode);
    EXPECT_EQ(desktopBefore.modified.tv_nsec, desktopAfter.modified.tv_nsec);
    EXPECT_NE(access(mimeRecord.c_str(), F_OK), 0);
    EXPECT_NE(access(desktopRecord.c_str(), F_OK), 0);

    // A changed executable rewrites only the desktop entry.
    ASSERT_TRUE(RegisterDocumentFileType("Quillomark.Document", ".qmk", "Quillomark drawing", "/usr/local/bin/quillomark"));
    // The MIME file does not mention the executable, so its contents would be the same and it
    // keeps its inode.
    EXPECT_EQ(Stamp(xml).inode, xmlBefore.inode);
    EXPECT_NE(ReadFile(desktop).find("Exec=\"/usr/local/bin/quillomark\" %f"), std::string::npos);
    EXPECT_EQ(RecordedArguments(desktopRecord), desktopExpected);
    EXPECT_NE(access(mimeRecord.c_str(), F_OK), 0);
}

TEST_F(ShellTest, ExtensionWithoutDotGetsOne)
{
    ASSERT_TRUE(RegisterDocumentFileType("Quillomark", "qmk", "Drawing", "/usr/bin/quillomark"));
    EXPECT_NE(ReadFile(data + "/mime/packages/Quillomark.xml").find("<glob pattern=\"*.qmk\"/>"), std::string::npos);
    EXPECT_NE(ReadFile(data + "/applications/Quillomark.desktop").find("MimeType=application/x-quillomark;"),
              std::string::npos);
}

TEST_F(ShellTest, UnusableNamesAreRejectedWithoutWriting)
{
    // The id becomes part of file names, so path separators, a leading dot, spaces and bytes
    // outside ASCII are refused. An empty id, extension or executable is refused as well.
    EXPECT_FALSE(RegisterDocumentFileType("../escape", ".qmk", "Drawing", "/usr/bin/quillomark"));
    EXPECT_FALSE(RegisterDocumentFileType("a\\b", ".qmk", "Drawing", "/usr/bin/quillomark"));
    EXPECT_FALSE(RegisterDocumentFileType(".hidden", ".qmk", "Drawing", "/usr/bin/quillomark"));
    EXPECT_FALSE(RegisterDocumentFileType("Quillo mark", ".qmk", "Drawing", "/usr/bin/quillomark"));
    EXPECT_FALSE(RegisterDocumentFileType("Caf\xE9", ".qmk", "Drawing", "/usr/bin/quillomark"));
    EXPECT_FALSE(RegisterDocumentFileType("", ".qmk", "Drawing", "/usr/bin/quillomark"));
    EXPECT_FALSE(RegisterDocumentFileType("Quillomark", "", "Drawing", "/usr/bin/quillomark"));
    EXPECT_FALSE(RegisterDocumentFileType("Quillomark", ".qmk", "Drawing", ""));
    EXPECT_NE(access((root + "/escape.xml").c_str(), F_OK), 0);
    EXPECT_NE(access((data + "/escape.xml").c_str(), F_OK), 0);
}

}  // namespace

}  // namespace shell_tests
