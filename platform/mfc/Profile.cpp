/*
 * Reads and edits an INI file held as a list of lines, so comments, blank lines and unrecognised
 * text survive a save. The getters call Load, which reads the file once. WriteProfileString calls
 * Refresh, which reloads when the file's stamp has changed, then edits a copy of the lines and
 * passes it to Save. Save writes a whole replacement file and adopts the new lines only after the
 * commit. The integer and binary forms convert to and from text and use the string functions.
 */
#include "platform/mfc/Profile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/win/FileReplacement.h"
#include "platform/win/NativePath.h"

namespace {

const char kBlanks[] = " \t\r";

std::string Trim(const std::string& text)
{
    const std::string::size_type first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return std::string();
    const std::string::size_type last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// Section and key names match without regard to case.
bool SameName(const std::string& a, LPCSTR b)
{
    return CString(a).CompareNoCase(b) == 0;
}

// The section a header line names; false for every other line.
bool ParseHeader(const std::string& line, std::string* name)
{
    const std::string text = Trim(line);
    if (text.empty() || text[0] != '[')
        return false;
    // The name ends at the first closing bracket and the rest of the line is ignored, so "[ Main ]
    // x" names Main.
    const std::string::size_type close = text.find(']');
    if (close == std::string::npos)
        return false;
    *name = Trim(text.substr(1, close - 1));
    return true;
}

// The key and raw value of an entry line; false for comments, blanks and other lines.
bool ParseEntry(const std::string& line, std::string* key, std::string* value)
{
    const std::string text = Trim(line);
    if (text.empty() || text[0] == ';' || text[0] == '#' || text[0] == '[')
        return false;
    // Only the first equals sign splits the line: a=b=c has the key a and the value b=c.
    const std::string::size_type equals = text.find('=');
    if (equals == std::string::npos)
        return false;
    *key = Trim(text.substr(0, equals));
    *value = Trim(text.substr(equals + 1));
    return !key->empty();
}

bool HasLineBreak(LPCSTR text)
{
    return std::strpbrk(text, "\r\n") != nullptr;
}

// Creates the missing folders of a path, private to the user as XDG asks.
bool MakeFolders(const std::string& folder)
{
    if (folder.empty())
        return true;
    struct stat info;
    if (::stat(folder.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode);
    // Starting two from the end skips a trailing slash, so the parent of /a/b/ is /a. For a
    // one-character name the bound wraps and the whole string is searched.
    const std::string::size_type slash = folder.find_last_of('/', folder.size() - 2);
    if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash)))
        return false;
    // EEXIST covers a folder that someone else created after the stat above.
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

bool WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        // A write may accept only part of the text, so each pass continues after the bytes already
        // taken; an interrupted call is repeated.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

// Prefers XDG_CONFIG_HOME, then .config under HOME, then .config under the home folder in the user
// database. With only HOME set, to /home/u, the name demo gives /home/u/.config/demo/demo.ini.
CString CProfile::DefaultPath(LPCSTR applicationName)
{
    std::string base;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && *config != '\0') {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || *home == '\0') {
            const passwd* user = ::getpwuid(::getuid());
            home = user != nullptr ? user->pw_dir : "";
        }
        base = std::string(home) + "/.config";
    }
    return CString(base + "/" + applicationName + "/" + applicationName + ".ini");
}

CProfile::CProfile() : m_strFilePath(DefaultPath()) {}

CProfile::CProfile(LPCSTR filePath) : m_strFilePath(NativePath(filePath)) {}

// A file replaced by another normally shows in its inode, one rewritten in place in its size or
// modification time.
bool CProfile::Stamp::operator==(const Stamp& other) const
{
    return device == other.device && inode == other.inode && size == other.size &&
           seconds == other.seconds && nanoseconds == other.nanoseconds;
}

CProfile::Stamp CProfile::CurrentStamp() const
{
    Stamp stamp;
    struct stat info;
    if (::stat(m_strFilePath, &info) == 0) {
        stamp.device = static_cast<long long>(info.st_dev);
        stamp.inode = static_cast<long long>(info.st_ino);
        stamp.size = static_cast<long long>(info.st_size);
        stamp.seconds = static_cast<long long>(info.st_mtim.tv_sec);
        stamp.nanoseconds = static_cast<long long>(info.st_mtim.tv_nsec);
    }
    return stamp;
}

void CProfile::Refresh()
{
    if (m_bLoaded && !(CurrentStamp() == m_stamp))
        m_bLoaded = false;
    Load();
}

void CProfile::Load()
{
    if (m_bLoaded)
        return;
    // Set before the file is opened, so a failed load is not retried by every getter; Refresh
    // clears it once the stamp differs.
    m_bLoaded = true;
    m_bUnreadable = false;
    m_strLineEnd = "\n";
    m_lines.clear();
    // Taken before reading, so a change made during the read leaves an outdated stamp and the next
    // Refresh reloads.
    m_stamp = CurrentStamp();
    FILE* file = std::fopen(m_strFilePath, "rb");
    if (file == nullptr) {
        // A missing file counts as an empty profile that may be created. Any other failure blocks
        // writing, which would replace contents that were never read.
        m_bUnreadable = errno != ENOENT;
        return;
    }
    std::string text;
    char buffer[8192];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, file))
        text.append(buffer, n);
    m_bUnreadable = std::ferror(file) != 0;
    std::fclose(file);
    if (m_bUnreadable)
        return;

    // Lines keep their text; a file written with CR LF is saved with CR LF again.
    const std::string::size_type firstBreak = text.find('\n');
    if (firstBreak != std::string::npos && firstBreak > 0 && text[firstBreak - 1] == '\r')
        m_strLineEnd = "\r\n";
    std::string::size_type start = 0;
    while (start < text.size()) {
        std::string::size_type end = text.find('\n', start);
        // A last line without a break is kept and gains one on saving; a break at the end of the
        // text adds no empty line.
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        m_lines.push_back(line);
        start = end + 1;
    }
}

// The first matching header wins; later sections of the same name are not consulted.
int CProfile::FindSection(LPCSTR section) const
{
    std::string name;
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (ParseHeader(m_lines[i], &name) && SameName(name, section))
            return static_cast<int>(i);
    return -1;
}

// Returns the index just past the section: with headers at 0 and 4, the end of the first is 4, and
// the end of the second is the line count.
int CProfile::SectionEnd(int header) const
{
    std::string name;
    size_t i = static_cast<size_t>(header) + 1;
    while (i < m_lines.size() && !ParseHeader(m_lines[i], &name))
        ++i;
    return static_cast<int>(i);
}

int CProfile::FindEntry(int header, LPCSTR entry, std::string* value) const
{
    const int end = SectionEnd(header);
    std::string key;
    // ParseEntry overwrites value for other keys on the way, so it holds the wanted text only when
    // an index is returned.
    for (int i = header + 1; i < end; ++i)
        if (ParseEntry(m_lines[static_cast<size_t>(i)], &key, value) && SameName(key, entry))
            return i;
    return -1;
}

CString CProfile::GetProfileString(LPCSTR section, LPCSTR entry, LPCSTR defaultValue)
{
    // Load rather than Refresh: changes made outside stay unseen by the getters until a write
    // reloads the file.
    Load();
    if (section == nullptr || entry == nullptr)
        return CString(defaultValue);
    const int header = FindSection(section);
    std::string value;
    if (header < 0 || FindEntry(header, entry, &value) < 0)
        return CString(defaultValue);
    // One pair of matching quotes is removed, which lets a value keep outer blanks; the size test
    // stops a lone quote from serving as both ends.
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
        value = value.substr(1, value.size() - 2);
    return CString(value);
}

UINT CProfile::GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue)
{
    const CString text = GetProfileString(section, entry, "");
    // Missing and empty entries give the default, but text that does not start with a number gives
    // 0, and 12abc gives 12.
    if (text.IsEmpty())
        return static_cast<UINT>(defaultValue);
    LPCSTR p = text;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    // Wraps at 32 bits rather than saturating, as the platform's parser does.
    UINT result = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        result = result * 10u + static_cast<UINT>(*p - '0');
    // For -5 the result is 4294967291, which is -5 again once converted to int.
    return negative ? 0u - result : result;
}

BOOL CProfile::GetProfileBinary(LPCSTR section, LPCSTR entry, LPBYTE* data, UINT* bytes)
{
    *data = nullptr;
    *bytes = 0;
    const CString text = GetProfileString(section, entry, "");
    const int length = text.GetLength();
    if (length == 0 || length % 2 != 0)
        return FALSE;
    // A bad letter returns early with the array freed and the outputs still null and 0. On success
    // the caller owns the array and must release it with delete[].
    std::unique_ptr<BYTE[]> result(new BYTE[length / 2]);
    for (int i = 0; i < length; i += 2) {
        // Each byte is two letters from A to P, low half first: BC gives low 1 and high 2, hence
        // 0x21.
        const int low = text[i] - 'A';
        const int high = text[i + 1] - 'A';
        if (low < 0 || low > 15 || high < 0 || high > 15)
            return FALSE;
        result[i / 2] = static_cast<BYTE>(high << 4 | low);
    }
    *data = result.release();
    *bytes = static_cast<UINT>(length / 2);
    return TRUE;
}

BOOL CProfile::WriteProfileInt(LPCSTR section, LPCSTR entry, int value)
{
    // The longest value, -2147483648, takes 12 characters with its terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return WriteProfileString(section, entry, text);
}

BOOL CProfile::WriteProfileBinary(LPCSTR section, LPCSTR entry, const BYTE* data, UINT bytes)
{
    std::string text;
    text.reserve(static_cast<size_t>(bytes) * 2);
    for (UINT i = 0; i < bytes; ++i) {
        text += static_cast<char>('A' + (data[i] & 0x0F));
        text += static_cast<char>('A' + (data[i] >> 4));
    }
    return WriteProfileString(section, entry, text.c_str());
}

// A null entry deletes the whole section and a null value deletes one entry; deleting what is
// absent succeeds without touching the file.
BOOL CProfile::WriteProfileString(LPCSTR section, LPCSTR entry, LPCSTR value)
{
    // The whole file is rewritten on saving, so changes made outside since the last load must be
    // read first or they would be lost.
    Refresh();
    if (m_bUnreadable || section == nullptr || *section == '\0')
        return FALSE;
    // Names and values that would read back as something else, or break the file's lines.
    if (HasLineBreak(section) || std::strchr(section, ']') != nullptr)
        return FALSE;
    if (entry != nullptr && (*entry == '\0' || HasLineBreak(entry) || std::strchr(entry, '=') ||
                             Trim(entry) != entry || *entry == '[' || *entry == ';' || *entry == '#'))
        return FALSE;
    if (value != nullptr && HasLineBreak(value))
        return FALSE;

    // Edits go to a copy, so a failed Save leaves m_lines as loaded. Indexes found in m_lines hold
    // for the copy because the two are still identical.
    std::vector<std::string> lines = m_lines;
    const int header = FindSection(section);
    if (entry == nullptr) {
        if (header < 0)
            return TRUE;
        // Erases up to but not including the next header, so comments and blank lines inside the
        // section go too.
        lines.erase(lines.begin() + header, lines.begin() + SectionEnd(header));
        return Save(lines);
    }

    std::string old;
    const int line = header < 0 ? -1 : FindEntry(header, entry, &old);
    if (value == nullptr) {
        if (line < 0)
            return TRUE;
        lines.erase(lines.begin() + line);
        return Save(lines);
    }
    if (line >= 0) {
        // The key keeps the spelling the file gave it.
        if (old == value)
            return TRUE;
        const std::string& text = lines[static_cast<size_t>(line)];
        lines[static_cast<size_t>(line)] = Trim(text.substr(0, text.find('='))) + "=" + value;
        return Save(lines);
    }
    const std::string added = std::string(entry) + "=" + value;
    if (header < 0) {
        // A blank line sets the new section off, unless the file is empty or already ends with
        // one.
        if (!lines.empty() && !Trim(lines.back()).empty())
            lines.emplace_back();
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(added);
        return Save(lines);
    }
    // After the section's last entry, before the blank lines that set off the next section.
    int at = SectionEnd(header);
    while (at > header + 1 && Trim(lines[static_cast<size_t>(at - 1)]).empty())
        --at;
    lines.insert(lines.begin() + at, added);
    return Save(lines);
}

BOOL CProfile::Save(const std::vector<std::string>& lines)
{
    CFileReplacement replacement(m_strFilePath.str());
    // The folders come first because the replacement is written beside its target.
    if (!MakeFolders(replacement.Folder()))
        return FALSE;

    std::string text;
    for (const std::string& line : lines)
        text += line + m_strLineEnd;

    // The steps stop at the first failure, which leaves m_lines and m_stamp unchanged.
    if (!replacement.Open() || !WriteAll(replacement.Descriptor(), text) || !replacement.Commit())
        return FALSE;
    m_lines = lines;
    // Without a new stamp, the next Refresh would take this save for an outside change and reload.
    m_stamp = CurrentStamp();
    return TRUE;
}
