/*
 * Opens documents and URLs with the desktop's default program, starts other programs, and
 * registers a document type for the current user. ShellExecute and StartDetachedProgram both go
 * through SpawnDetached and then hand the child to ReapInBackground, so the caller does not wait
 * for it. RegisterDocumentFileType writes a MIME description and a desktop entry below the user's
 * data folder. It then runs the matching database tool, this time waiting for it, but only for a
 * file whose contents changed. Arguments reach programs as separate strings, so no shell quoting
 * is involved.
 */
#include "platform/ui/Shell.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/win/CodePage.h"
#include "platform/win/FileReplacement.h"
#include "platform/win/NativePath.h"

extern char** environ;

namespace {

// Windows callers compare this pretended handle with 32: larger values mean success, smaller ones
// are error codes.
HINSTANCE ShellResult(intptr_t code) { return reinterpret_cast<HINSTANCE>(code); }

// "scheme:" as URLs start; two letters at least, so a drive-letter path is not one.
bool HasUrlScheme(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '+' ||
                               text[i] == '-' || text[i] == '.'))
        ++i;
    return i >= 2 && i < text.size() && text[i] == ':' && std::isalpha(static_cast<unsigned char>(text[0]));
}

// Starts program with exactly these arguments and no shell; the child is reaped in the
// background so it never lingers as a zombie. Returns the child or -1 with errno set.
pid_t SpawnDetached(const char* program, const std::vector<std::string>& arguments, bool searchPath)
{
    // The pointers borrow the strings of program and arguments, which only have to outlive the
    // spawn call. By convention the program itself comes first, and a null pointer ends the list.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int error = searchPath ? posix_spawnp(&pid, program, nullptr, nullptr, argv.data(), environ)
                                 : posix_spawn(&pid, program, nullptr, nullptr, argv.data(), environ);
    // posix_spawn returns its error instead of setting errno, so it is copied there. On success
    // the pid belongs to the caller, who must wait for it, as ReapInBackground or RunToolIfPresent
    // does.
    if (error != 0) {
        errno = error;
        return -1;
    }
    return pid;
}

void ReapInBackground(pid_t pid)
{
    // The pid is captured by value because the detached thread outlives this call. The wait is
    // repeated when a signal interrupts it; the exit status is dropped.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

// The full name of program in a folder of $PATH, empty when there is none.
std::string FindOnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // An empty entry would stand for the current folder by shell custom; here it is skipped.
        if (folder.empty())
            continue;
        const std::string candidate = folder + "/" + program;
        struct stat info;
        // Folders usually pass the X_OK test too, so the regular-file test is needed. The first
        // match in $PATH order wins.
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::string();
}

// Runs a database tool to completion when it is installed; its failure does not matter.
void RunToolIfPresent(const std::string& program, const std::string& argument)
{
    const std::string full = FindOnPath(program);
    if (full.empty())
        return;
    // The full path is known by now, so no second search is made. The call blocks until the tool
    // ends, and its exit status is not looked at.
    const pid_t pid = SpawnDetached(full.c_str(), {argument}, false);
    if (pid < 0)
        return;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// Program text (code page 1252) as UTF-8, backslashes kept (NativePath would turn them into '/').
std::string Utf8Text(LPCSTR text)
{
    std::string out;
    for (const char* p = text; *p; ++p) {
        // The cast keeps bytes from 0x80 up from becoming negative where char is signed.
        const char16_t code = AnsiToUnicode(static_cast<unsigned char>(*p));
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            // Three bytes are enough for a 16-bit code. The euro sign, U+20AC, becomes E2 82 AC:
            // 0x20AC >> 12 is 2, the middle six bits are 2 and the last six are 0x2C.
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

// One pass over the characters, so the '&' of an entity just written is not escaped again. Bytes
// of multi-byte UTF-8 characters match none of the cases and pass through.
std::string XmlEscaped(const std::string& text)
{
    std::string out;
    for (char ch : text) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += ch;
        }
    }
    return out;
}

// A desktop-entry string value: backslash, newline, tab and return are escaped.
std::string DesktopValue(const std::string& text)
{
    std::string out;
    for (char ch : text) {
        switch (ch) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default: out += ch;
        }
    }
    return out;
}

// One Exec argument in double quotes: '"', '`', '$' and '\' take a backslash, '%' doubles;
// the result is then a string value, whose own escaping doubles the backslashes again.
std::string DesktopExecArgument(const std::string& argument)
{
    // For a\b the first step gives "a\\b" and DesktopValue then gives "a\\\\b"; 100% becomes
    // "100%%".
    std::string quoted = "\"";
    for (char ch : argument) {
        if (ch == '"' || ch == '`' || ch == '$' || ch == '\\')
            quoted += '\\';
        if (ch == '%')
            quoted += '%';
        quoted += ch;
    }
    quoted += '"';
    return DesktopValue(quoted);
}

bool MakeFolders(const std::string& folder)
{
    // Starts at 1 to pass over the leading slash of an absolute path. "/a/b" makes "/a" first and
    // then, when no slash is left, the whole "/a/b". Folders that already exist are fine.
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

// Replaces target with text unless it already holds exactly that; changed tells which.
bool WriteIfDifferent(const std::string& target, const std::string& text, bool& changed)
{
    changed = false;
    std::ifstream existing(target, std::ios::binary);
    if (existing) {
        std::ostringstream current;
        current << existing.rdbuf();
        if (current.str() == text)
            return true;
    }
    CFileReplacement replacement(target);
    if (!replacement.Open())
        return false;
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(replacement.Descriptor(), text.data() + written, text.size() - written);
        // write may take only part of the text or be interrupted by a signal; the loop carries on
        // from what was written. Any other error, or no progress, gives up before Commit.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<size_t>(n);
    }
    if (!replacement.Commit())
        return false;
    changed = true;
    return true;
}

// Relative values are ignored in both variables, since the result must not depend on the current
// folder. Empty means that there is no usable place.
std::string DataHome()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/')
        return data;
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/')
        return std::string();
    return std::string(home) + "/.local/share";
}

}  // namespace

// The parameters, folder and show mode are ignored. Success means that xdg-open was started; what
// it does afterwards is not reported.
HINSTANCE ShellExecute(HANDLE, LPCSTR operation, LPCSTR file, LPCSTR, LPCSTR, int)
{
    // A null operation counts as "open". Others, such as "print", are refused, and the comparison
    // is case-sensitive.
    if (operation != nullptr && std::strcmp(operation, "open") != 0)
        return ShellResult(SE_ERR_NOASSOC);
    if (file == nullptr || file[0] == '\0')
        return ShellResult(ERROR_FILE_NOT_FOUND);
    std::string target;
    if (HasUrlScheme(file)) {
        // A URL is passed on unchanged: NativePath would treat it as a file name, and there is no
        // file to check.
        target = file;
    } else {
        target = NativePath(file);
        struct stat info;
        if (stat(target.c_str(), &info) != 0)
            return ShellResult(ERROR_FILE_NOT_FOUND);
        // xdg-open would read a leading '-' as an option and does not accept "--".
        if (target[0] == '-') {
            char cwd[4096];
            if (getcwd(cwd, sizeof cwd) == nullptr)
                return ShellResult(ERROR_FILE_NOT_FOUND);
            // "-a.txt" in /home becomes "/home/-a.txt", the same file without the leading dash.
            target = std::string(cwd) + "/" + target;
        }
    }
    const pid_t pid = SpawnDetached("xdg-open", {target}, true);
    if (pid < 0)
        return ShellResult(SE_ERR_NOASSOC);
    ReapInBackground(pid);
    return ShellResult(42);
}

std::string FindProgramOnPath(const std::string& program) { return FindOnPath(program); }

BOOL StartDetachedProgram(const std::vector<std::string>& argv)
{
    if (argv.empty() || argv[0].empty())
        return FALSE;
    // A first element without a slash is looked up in $PATH. The emptiness check above also makes
    // begin() + 1 valid.
    const pid_t pid = SpawnDetached(argv[0].c_str(), std::vector<std::string>(argv.begin() + 1, argv.end()), true);
    if (pid < 0)
        return FALSE;
    ReapInBackground(pid);
    return TRUE;
}

// Can be called repeatedly with the same values: unchanged files are not rewritten and no tool
// runs. A null description falls back to the type name.
BOOL RegisterDocumentFileType(LPCSTR documentTypeName, LPCSTR extension, LPCSTR description, LPCSTR executablePath)
{
    if (!documentTypeName || !extension || !executablePath || !documentTypeName[0] || !extension[0] ||
        !executablePath[0])
        return FALSE;
    // The name becomes file names: it must not leave the folders it is written to.
    // The name becomes file names and a MIME subtype: ASCII letters, digits, '.', '-', '_' only.
    const std::string name = documentTypeName;
    // Refusing a leading dot rules out ".." and hidden files, and the character list has no '/'.
    if (name[0] == '.' || name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                 "0123456789.-_") != std::string::npos)
        return FALSE;
    // Both ".txt" and "txt" give "*.txt".
    std::string glob = extension[0] == '.' ? std::string("*") : std::string("*.");
    glob += Utf8Text(extension);
    if (glob.find_first_of("/\n\r") != std::string::npos)
        return FALSE;
    // "My.Doc_1" becomes "application/x-mydoc_1"; the file names below keep the name as given.
    std::string mimeType = "application/x-";
    for (char ch : name)
        if (ch != '.')
            mimeType += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const std::string text = description ? Utf8Text(description) : name;
    const std::string executable = NativePath(executablePath);

    const std::string dataHome = DataHome();
    if (dataHome.empty())
        return FALSE;
    const std::string mimeFolder = dataHome + "/mime";
    const std::string packages = mimeFolder + "/packages";
    const std::string applications = dataHome + "/applications";
    // Both folders must exist before the first file is written, so a failure here leaves neither
    // file behind.
    if (!MakeFolders(packages) || !MakeFolders(applications))
        return FALSE;

    // Each inserted value is escaped for XML, as the description and extension may contain '&' or
    // '<'.
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"" + XmlEscaped(mimeType) + "\">\n"
        "    <comment>" + XmlEscaped(text) + "</comment>\n"
        "    <glob pattern=\"" + XmlEscaped(glob) + "\"/>\n"
        "  </mime-type>\n"
        "</mime-info>\n";
    // %f is where the desktop puts the chosen file's path. It is added after the quoting, which
    // would have doubled its '%'. The ';' closes the list of types and so also stays outside the
    // escaped value.
    const std::string desktop =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=" + DesktopValue(text) + "\n"
        "Exec=" + DesktopExecArgument(executable) + " %f\n"
        "MimeType=" + DesktopValue(mimeType) + ";\n"
        "Terminal=false\n";

    bool mimeChanged = false;
    bool desktopChanged = false;
    if (!WriteIfDifferent(packages + "/" + name + ".xml", xml, mimeChanged) ||
        !WriteIfDifferent(applications + "/" + name + ".desktop", desktop, desktopChanged))
        return FALSE;
    // The tool takes the mime folder itself and finds packages below it.
    if (mimeChanged)
        RunToolIfPresent("update-mime-database", mimeFolder);
    if (desktopChanged)
        RunToolIfPresent("update-desktop-database", applications);
    // A missing or failing tool does not change the result, because both files are in place.
    return TRUE;
}
