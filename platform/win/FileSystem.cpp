/*
 * Carries out the Win32 file calls with Linux system calls. A typical call checks its pointers,
 * converts the path with NativePath(), makes the system call and turns a failing errno into the
 * last error. FindFirstFile() reads and sorts a whole folder into a FindSearch, which
 * FindNextFile() walks and FindClose() frees, through one handle table under a mutex. CopyFile()
 * builds a temporary and renames it into place, and MoveFile() falls back on it between file
 * systems.
 */
#include "platform/win/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/win/CodePage.h"
#include "platform/win/ErrnoMapping.h"
#include "platform/win/LastError.h"
#include "platform/win/NativePath.h"
#include "platform/win/SystemInfo.h"
#include "platform/win/WildcardMatch.h"

namespace {

BOOL FailWithError(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

// stat() follows links, so a link to a folder counts as a folder.
bool IsDirectory(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder holding path's last component ("." for a bare name).
std::string ParentOf(const std::string& path)
{
    // Trailing slashes do not count as a component: for "/a/b/" end is 3, slash is 2 and the
    // result is "/a".
    const size_t end = path.find_last_not_of('/');
    if (end == std::string::npos)
        return "/";
    const size_t slash = path.rfind('/', end);
    if (slash == std::string::npos)
        return ".";
    // Repeated slashes before the name are dropped too. When nothing else is left, as for "/a",
    // the parent is the root.
    const size_t parentEnd = path.find_last_not_of('/', slash);
    return parentEnd == std::string::npos ? "/" : path.substr(0, parentEnd + 1);
}

// Trailing slashes are ignored: "/a/b/" gives "b". A path of slashes alone gives "/", and an empty
// path stays empty.
std::string BaseNameOf(const std::string& path)
{
    const size_t end = path.find_last_not_of('/');
    if (end == std::string::npos)
        return path.empty() ? std::string() : "/";
    const size_t slash = path.rfind('/', end);
    return path.substr(slash == std::string::npos ? 0 : slash + 1, end - (slash == std::string::npos ? 0 : slash + 1) + 1);
}

// Windows tells a missing file in an existing folder from a missing folder.
DWORD ErrorFor(int error, const std::string& path)
{
    // ENOENT alone needs the path: "/a/b/c.txt" gives ERROR_PATH_NOT_FOUND when "/a/b" is not a
    // folder. The check calls stat(), so errno must not be read again after this.
    if (error == ENOENT)
        return IsDirectory(ParentOf(path)) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
    return Win32ErrorFromErrno(error);
}

// Doubles the buffer for as long as getcwd() reports ERANGE. Any other failure gives an empty
// string, and GetCurrentDirectory() then reads errno for the reason.
std::string CurrentFolder()
{
    std::vector<char> buffer(256);
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size()))
            return buffer.data();
        if (errno != ERANGE)
            return std::string();
        buffer.resize(buffer.size() * 2);
    }
}

// An absolute path with "." and ".." resolved by name, as Windows forms full path names.
std::string FullPath(const std::string& path)
{
    const std::string absolute = !path.empty() && path[0] == '/' ? path : CurrentFolder() + "/" + path;
    // Links are not resolved and nothing has to exist. In the current folder "/home/u", "../x/./y"
    // becomes "/home/x/y"; a ".." at the root has nothing to remove and is ignored.
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= absolute.size()) {
        size_t slash = absolute.find('/', start);
        if (slash == std::string::npos)
            slash = absolute.size();
        const std::string part = absolute.substr(start, slash - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string full;
    for (const std::string& part : parts)
        full += "/" + part;
    return full.empty() ? "/" : full;
}

// Adds no second slash after a folder such as "/", and an empty folder leaves the name relative.
std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The mode bits count on their own because access() lets root write even to a file with mode 0444.
// access() in turn catches files that are writable for others but not for this process.
bool IsReadOnly(const std::string& path, const struct stat& st)
{
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

DWORD AttributesOf(const std::string& path, const struct stat& st, const std::string& name)
{
    DWORD attributes = 0;
    if (S_ISDIR(st.st_mode))
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    if (IsReadOnly(path, st))
        attributes |= FILE_ATTRIBUTE_READONLY;
    // Dot files are the Linux convention for hidden entries.
    if (name.size() > 1 && name[0] == '.' && name != "..")
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    if (S_ISREG(st.st_mode))
        attributes |= FILE_ATTRIBUTE_ARCHIVE;
    // FILE_ATTRIBUTE_NORMAL is valid only by itself, so it is used when nothing else applies, as
    // for a writable device.
    return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

// 100 ns intervals since 1 January 1601.
FILETIME ToFileTime(const struct timespec& time)
{
    const int64_t kSecondsFrom1601To1970 = 11644473600LL;
    // A Unix time of 0 gives 116444736000000000 ticks. Nanoseconds are cut to whole steps of 100.
    int64_t ticks = (static_cast<int64_t>(time.tv_sec) + kSecondsFrom1601To1970) * 10000000LL + time.tv_nsec / 100;
    // Times before 1601 become 0, as a negative count would turn into a huge unsigned one.
    if (ticks < 0)
        ticks = 0;
    const auto value = static_cast<uint64_t>(ticks);
    return {static_cast<DWORD>(value & 0xFFFFFFFFu), static_cast<DWORD>(value >> 32)};
}

void FillFindData(const std::string& path, const std::string& name, LPWIN32_FIND_DATA data, const struct stat& st)
{
    // Clearing first leaves a folder's size, and whatever else is not set below, at zero.
    std::memset(data, 0, sizeof(*data));
    data->dwFileAttributes = AttributesOf(path, st, name);
    data->ftLastWriteTime = ToFileTime(st.st_mtim);
    data->ftLastAccessTime = ToFileTime(st.st_atim);
    // The last write time stands in for the creation time unless statx() reports a birth time,
    // which not every file system keeps.
    data->ftCreationTime = data->ftLastWriteTime;
#ifdef STATX_BTIME
    struct statx sx;
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME, &sx) == 0 && (sx.stx_mask & STATX_BTIME)) {
        struct timespec birth;
        birth.tv_sec = sx.stx_btime.tv_sec;
        birth.tv_nsec = sx.stx_btime.tv_nsec;
        data->ftCreationTime = ToFileTime(birth);
    }
#endif
    if (!S_ISDIR(st.st_mode)) {
        // The size is split into two 32-bit halves: 0x140000000 bytes (5 GiB) gives 1 in the high
        // part and 0x40000000 in the low part.
        const auto size = static_cast<uint64_t>(st.st_size);
        data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
        data->nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
    }
    const std::string& programName = name;   // the system's bytes, as every path the program holds
    // A name too long for the field is cut, with one byte kept for the terminator.
    const size_t length = std::min(programName.size(), sizeof(data->cFileName) - 1);
    std::memcpy(data->cFileName, programName.data(), length);
    data->cFileName[length] = '\0';
}

// Copies text and its terminator when it fits; returns what the Win32 string calls return.
DWORD CopyOut(const std::string& nativeText, DWORD bufferLength, LPSTR buffer)
{
    const std::string& text = nativeText;
    // The result counts the terminator only when the text does not fit. "/tmp" needs 5 bytes: a
    // length of 4 returns 5 and leaves the buffer untouched, a length of 5 returns 4. A result
    // below bufferLength therefore means success, and a null buffer with length 0 asks for the
    // size.
    if (text.size() + 1 > bufferLength)
        return static_cast<DWORD>(text.size() + 1);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<DWORD>(text.size());
}

// A full path copied out as CopyOut does; filePart points at its name when it fitted.
DWORD CopyOutFullPath(const std::string& full, DWORD bufferLength, LPSTR buffer, LPSTR* filePart)
{
    const DWORD result = CopyOut(full, bufferLength, buffer);
    const std::string& programFull = full;
    // A result of size() + 1 means that nothing was copied, and filePart is then left alone. For
    // "/a/b" it points at buffer + 3.
    if (result < programFull.size() + 1 && filePart)
        *filePart = buffer + programFull.rfind('/') + 1;
    return result;
}

std::string ExecutablePath()
{
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return std::string();
        // readlink() neither terminates the text nor reports that it was cut, so a completely
        // filled buffer counts as too small and the call is repeated with a larger one.
        if (static_cast<size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}

std::vector<std::string> SplitList(const std::string& list, char separator)
{
    std::vector<std::string> items;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(separator, start);
        if (end == std::string::npos)
            end = list.size();
        // Empty items are dropped: "/bin::/usr/bin" split at ':' gives two folders.
        if (end > start)
            items.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

// lstat() makes a dangling link count as existing, since its name is taken.
bool Exists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Renames without replacing an existing destination; false with errno set on failure.
bool RenameNoReplace(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // These errors can mean that the flag is not supported, so another way is tried. Any other
    // error, EEXIST included, is the final answer.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    // File systems without the flag: a hard link fails atomically when the name exists.
    struct stat st;
    // The file gets its new name first and loses the old one afterwards, so it has a name
    // throughout.
    if (::lstat(from.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
        if (::link(from.c_str(), to.c_str()) != 0)
            return false;
        ::unlink(from.c_str());
        return true;
    }
    // Folders cannot be hard-linked. The name is checked by hand because rename() would replace an
    // empty folder.
    if (Exists(to)) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool WriteAll(int fd, const char* data, size_t size)
{
    // write() may take only part of the data, so the loop moves on by the amount accepted. An
    // interrupted call is repeated; any other error leaves errno to the caller.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Copies an open file into a new temporary file beside destination; returns its name, or an
// empty string with the Win32 error in error.
std::string CopyToTemporary(int in, const struct stat& source, const std::string& destination, DWORD& error)
{
    // Being in the destination's folder keeps the later rename on one file system.
    std::string pattern = JoinPath(ParentOf(destination), ".~qmcopyXXXXXX");
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int out = ::mkostemp(name.data(), O_CLOEXEC);
    if (out < 0) {
        error = ErrorFor(errno, destination);
        return std::string();
    }
    const std::string temporary = name.data();
    int failure = 0;
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        // The errno is kept at once because the cleanup calls below may change it. A read of 0
        // bytes is the end of the file, not a failure.
        if (got < 0 || (got > 0 && !WriteAll(out, buffer.data(), static_cast<size_t>(got)))) {
            failure = errno;
            break;
        }
        if (got == 0)
            break;
    }
    if (!failure) {
        // Windows keeps the attributes and the last write time of the copied file.
        ::fchmod(out, source.st_mode & 07777);
        // Set after the last write, which would otherwise move the modification time to now.
        const struct timespec times[2] = {source.st_atim, source.st_mtim};
        ::futimens(out, times);
        // EINVAL means that this kind of file cannot be synced, which does not spoil the copy.
        if (::fsync(out) != 0 && errno != EINVAL)
            failure = errno;
    }
    // close() can report a delayed write error; an earlier failure keeps precedence.
    if (::close(out) != 0 && !failure)
        failure = errno;
    if (failure) {
        ::unlink(temporary.c_str());
        error = failure == ENOSPC ? ERROR_DISK_FULL : Win32ErrorFromErrno(failure);
        return std::string();
    }
    return temporary;
}

// Open FindFirstFile searches, by handle.
struct FindSearch {
    // The part of the pattern before its last slash, joined with each name again for stat().
    std::string folder;
    std::vector<std::string> names;
    // Index of the first name not yet looked at.
    size_t next = 0;
};

// Guards the table and the handle counter below, and the position of each search in the table.
std::mutex g_findMutex;
std::map<uintptr_t, std::unique_ptr<FindSearch>> g_findSearches;
// Handles are keys of the table, not addresses: the first is 0x10000, the second 0x10010. A closed
// handle is thus not given to the next search.
uintptr_t g_nextFindHandle = 0x10000;

bool NextFound(FindSearch& search, LPWIN32_FIND_DATA data)
{
    // The index moves past skipped names too, so no position is visited twice. Once the names are
    // used up, further calls keep returning false.
    while (search.next < search.names.size()) {
        const std::string& name = search.names[search.next++];
        const std::string path = JoinPath(search.folder, name);
        struct stat st;
        // An entry that vanished since the folder was read is left out; a dangling link is listed as itself.
        if (::stat(path.c_str(), &st) != 0 && ::lstat(path.c_str(), &st) != 0)
            continue;
        FillFindData(path, name, data, st);
        return true;
    }
    return false;
}

// Comparing device and inode instead of text recognises "/", "//" and a link to the root alike.
bool IsRootFolder(const std::string& folder)
{
    struct stat st, root;
    return ::stat(folder.c_str(), &st) == 0 && ::stat("/", &root) == 0 && st.st_dev == root.st_dev &&
           st.st_ino == root.st_ino;
}

bool NameLess(const std::string& a, const std::string& b)
{
    // Windows lists a folder in the order of its upper-cased names.
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Unsigned values put bytes from 0x80 up after ASCII. Upper case matters for the
        // characters between the two alphabets: "aB" sorts before "a_", as 'B' is 0x42 and '_' is
        // 0x5F.
        const auto ca = static_cast<unsigned char>(CharUpperChar(a[i]));
        const auto cb = static_cast<unsigned char>(CharUpperChar(b[i]));
        if (ca != cb)
            return ca < cb;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    // Names that differ only in case fall back on byte order, "A" before "a", so that the sort
    // gives a definite order.
    return a < b;
}

}  // namespace

DWORD GetFileAttributes(LPCSTR path)
{
    if (!path) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_FILE_ATTRIBUTES;
    }
    const std::string native = NativePath(path);
    if (native.empty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_FILE_ATTRIBUTES;
    }
    struct stat st;
    // stat() follows a link, so the attributes describe its target and a dangling link fails. The
    // hidden attribute still comes from the name given in the path.
    if (::stat(native.c_str(), &st) != 0) {
        SetLastError(ErrorFor(errno, native));
        return INVALID_FILE_ATTRIBUTES;
    }
    return AttributesOf(native, st, BaseNameOf(native));
}

DWORD SearchPath(LPCSTR pathList, LPCSTR fileName, LPCSTR extension, DWORD bufferLength, LPSTR buffer,
                 LPSTR* filePart)
{
    if (!fileName || !*fileName || (bufferLength > 0 && !buffer)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string name = NativePath(fileName);
    // Only the last component decides whether the extension is added, so the dot in "v1.2/tool"
    // does not count.
    const std::string base = name.substr(name.rfind('/') == std::string::npos ? 0 : name.rfind('/') + 1);
    if (extension && *extension && base.find('.') == std::string::npos)
        name += NativePath(extension);

    std::vector<std::string> candidates;
    if (name[0] == '/' || name.compare(0, 2, "./") == 0 || name.compare(0, 3, "../") == 0) {
        candidates.push_back(name);  // an explicit path is not searched for
    } else {
        std::vector<std::string> folders;
        // A list from the caller is split at ';' as on Windows, whereas PATH uses ':'. Without a
        // list the executable's folder comes before the current one, and PATH is last.
        if (pathList) {
            folders = SplitList(NativePath(pathList), ';');
        } else {
            folders.push_back(GetExecutableFolder());
            folders.push_back(CurrentFolder());
            const char* path = std::getenv("PATH");
            for (const std::string& folder : SplitList(path ? path : "", ':'))
                folders.push_back(folder);
        }
        // An empty folder means that its lookup failed. JoinPath() would turn it into a bare name,
        // which is relative to the current folder.
        for (const std::string& folder : folders)
            if (!folder.empty())
                candidates.push_back(JoinPath(folder, name));
    }
    for (const std::string& candidate : candidates) {
        struct stat st;
        if (::stat(candidate.c_str(), &st) != 0)
            continue;
        // The first candidate found ends the search even when the buffer is too small; the result
        // is then the size needed.
        return CopyOutFullPath(FullPath(candidate), bufferLength, buffer, filePart);
    }
    SetLastError(ERROR_FILE_NOT_FOUND);
    return 0;
}

DWORD GetFullPathName(LPCSTR fileName, DWORD bufferLength, LPSTR buffer, LPSTR* filePart)
{
    if (!fileName || !*fileName || (bufferLength > 0 && !buffer)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // A name in a document's code page form keeps that spelling where it can, so that the document
    // knows its own paths again.
    const std::string full = FullPath(NativePath(fileName));
    return CopyOutFullPath(IsCodePagePath(fileName) ? StoredPath(full) : full, bufferLength, buffer, filePart);
}

HMODULE GetModuleHandle(LPCSTR moduleName)
{
    // Only the address matters: it is a nonnull value, the same on every call, which
    // GetModuleFileName() can compare with.
    static char s_executableModule;
    if (moduleName) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return &s_executableModule;
}

DWORD GetModuleFileName(HMODULE module, LPSTR buffer, DWORD size)
{
    // Null and the executable's own handle mean the same module; any other handle is refused.
    if (module && module != GetModuleHandle(nullptr)) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    if (size > 0 && !buffer) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::string path = ExecutablePath();
    if (path.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return 0;
    }
    if (size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // Strictly less, because the terminator needs a byte too: a path of 10 characters needs a size
    // of 11.
    if (path.size() < size) {
        std::memcpy(buffer, path.c_str(), path.size() + 1);
        return static_cast<DWORD>(path.size());
    }
    // Unlike CopyOut(), a path that does not fit is cut and terminated, and the result is size
    // itself with ERROR_INSUFFICIENT_BUFFER set.
    std::memcpy(buffer, path.data(), size - 1);
    buffer[size - 1] = '\0';
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
}

std::string GetExecutableFolder()
{
    const std::string path = ExecutablePath();
    // The empty path is kept apart because ParentOf() would turn it into "/".
    return path.empty() ? std::string() : ParentOf(path);
}

DWORD GetCurrentDirectory(DWORD bufferLength, LPSTR buffer)
{
    // A null buffer is allowed with length 0, which asks for the size needed.
    if (bufferLength > 0 && !buffer) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::string folder = CurrentFolder();
    if (folder.empty()) {
        SetLastError(Win32ErrorFromErrno(errno));
        return 0;
    }
    return CopyOut(folder, bufferLength, buffer);
}

BOOL SetCurrentDirectory(LPCSTR path)
{
    if (!path)
        return FailWithError(ERROR_INVALID_PARAMETER);
    const std::string native = NativePath(path);
    if (native.empty())
        return FailWithError(ERROR_PATH_NOT_FOUND);
    if (::chdir(native.c_str()) != 0) {
        const int error = errno;
        struct stat st;
        // ENOTDIR has two causes. If stat() succeeds, the path itself is something other than a
        // folder; if it fails, an earlier component is, and ErrorFor() gives ERROR_PATH_NOT_FOUND.
        if (error == ENOTDIR && ::stat(native.c_str(), &st) == 0)
            return FailWithError(ERROR_DIRECTORY);
        return FailWithError(ErrorFor(error, native));
    }
    return TRUE;
}

BOOL CopyFile(LPCSTR existingFile, LPCSTR newFile, BOOL failIfExists)
{
    if (!existingFile || !newFile)
        return FailWithError(ERROR_INVALID_PARAMETER);
    const std::string source = NativePath(existingFile);
    const std::string destination = NativePath(newFile);
    if (source.empty() || destination.empty())
        return FailWithError(ERROR_PATH_NOT_FOUND);
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return FailWithError(ErrorFor(errno, source));
    struct stat sourceStat;
    // open() for reading succeeds on a folder, so folders are turned away here.
    if (::fstat(in, &sourceStat) != 0 || S_ISDIR(sourceStat.st_mode)) {
        ::close(in);
        return FailWithError(ERROR_ACCESS_DENIED);
    }
    struct stat destinationStat;
    // The order decides which error is reported, with failIfExists first. Device and inode reveal
    // the same file behind another spelling or a link. A read-only destination must be refused
    // here, since rename() asks only for write access to the folder.
    if (::stat(destination.c_str(), &destinationStat) == 0) {
        DWORD error = ERROR_SUCCESS;
        if (failIfExists)
            error = ERROR_FILE_EXISTS;
        else if (destinationStat.st_dev == sourceStat.st_dev && destinationStat.st_ino == sourceStat.st_ino)
            error = ERROR_SHARING_VIOLATION;  // a file copied onto itself
        else if (S_ISDIR(destinationStat.st_mode) || IsReadOnly(destination, destinationStat))
            error = ERROR_ACCESS_DENIED;
        if (error != ERROR_SUCCESS) {
            ::close(in);
            return FailWithError(error);
        }
    }
    DWORD error = ERROR_SUCCESS;
    const std::string temporary = CopyToTemporary(in, sourceStat, destination, error);
    ::close(in);
    if (temporary.empty())
        return FailWithError(error);
    // The destination's name changes only in this step, so a copy that fails earlier leaves an
    // existing file alone. With failIfExists the name is tested again, as a file may have appeared
    // during the copy.
    const bool renamed = failIfExists ? RenameNoReplace(temporary, destination)
                                      : ::rename(temporary.c_str(), destination.c_str()) == 0;
    if (!renamed) {
        // Saved first because unlink() may change errno.
        const int failure = errno;
        ::unlink(temporary.c_str());
        return FailWithError(failure == EEXIST ? ERROR_FILE_EXISTS : ErrorFor(failure, destination));
    }
    return TRUE;
}

BOOL DeleteFile(LPCSTR path)
{
    if (!path)
        return FailWithError(ERROR_INVALID_PARAMETER);
    const std::string native = NativePath(path);
    if (native.empty())
        return FailWithError(ERROR_PATH_NOT_FOUND);
    struct stat st;
    // lstat() looks at the name itself, so a link is removed rather than its target, even when it
    // dangles. The mode must be tested because unlink() ignores the file's own write bits.
    if (::lstat(native.c_str(), &st) != 0)
        return FailWithError(ErrorFor(errno, native));
    // Windows refuses to delete folders and read-only files.
    if (S_ISDIR(st.st_mode) || (!S_ISLNK(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0))
        return FailWithError(ERROR_ACCESS_DENIED);
    if (::unlink(native.c_str()) != 0)
        return FailWithError(ErrorFor(errno, native));
    return TRUE;
}

BOOL MoveFile(LPCSTR existingFile, LPCSTR newFile)
{
    if (!existingFile || !newFile)
        return FailWithError(ERROR_INVALID_PARAMETER);
    const std::string source = NativePath(existingFile);
    const std::string destination = NativePath(newFile);
    if (source.empty() || destination.empty())
        return FailWithError(ERROR_PATH_NOT_FOUND);
    struct stat st;
    if (::lstat(source.c_str(), &st) != 0)
        return FailWithError(ErrorFor(errno, source));
    // Settles the usual case early. RenameNoReplace() can still find the name taken if it appears
    // after this check, hence the second test below.
    if (Exists(destination))
        return FailWithError(ERROR_ALREADY_EXISTS);
    if (RenameNoReplace(source, destination))
        return TRUE;
    const int error = errno;
    if (error == EEXIST || error == ENOTEMPTY)
        return FailWithError(ERROR_ALREADY_EXISTS);
    if (error != EXDEV)
        return FailWithError(ErrorFor(error, destination));
    // Across file systems Windows copies a file and deletes the original; folders do not move.
    if (!S_ISREG(st.st_mode))
        return FailWithError(ERROR_NOT_SAME_DEVICE);
    // CopyFile() converts the paths itself, so it gets the original ones. TRUE makes it refuse a
    // destination that has appeared meanwhile, and the last error it sets is kept.
    if (!CopyFile(existingFile, newFile, TRUE))
        return FALSE;
    // If the original cannot be deleted, the copy is removed again so that a failed move does not
    // leave two files. The error is worked out before that second unlink() can change errno.
    if (::unlink(source.c_str()) != 0) {
        const DWORD unlinkError = ErrorFor(errno, source);
        ::unlink(destination.c_str());
        return FailWithError(unlinkError);
    }
    return TRUE;
}

BOOL CreateDirectory(LPCSTR path, void* /*securityAttributes*/)
{
    if (!path)
        return FailWithError(ERROR_INVALID_PARAMETER);
    const std::string native = NativePath(path);
    if (native.empty())
        return FailWithError(ERROR_PATH_NOT_FOUND);
    if (::mkdir(native.c_str(), 0777) != 0) {
        const int error = errno;
        // mkdir() gives ENOENT for a missing parent, not for the new name, so there is no need to
        // ask ErrorFor().
        return FailWithError(error == ENOENT ? ERROR_PATH_NOT_FOUND : Win32ErrorFromErrno(error));
    }
    return TRUE;
}

BOOL RemoveDirectory(LPCSTR path)
{
    if (!path)
        return FailWithError(ERROR_INVALID_PARAMETER);
    const std::string native = NativePath(path);
    if (native.empty())
        return FailWithError(ERROR_PATH_NOT_FOUND);
    struct stat st;
    if (::lstat(native.c_str(), &st) != 0)
        return FailWithError(ErrorFor(errno, native));
    // As lstat() does not follow links, a link to a folder is refused here as well.
    if (!S_ISDIR(st.st_mode))
        return FailWithError(ERROR_DIRECTORY);
    if (::rmdir(native.c_str()) != 0) {
        const int error = errno;
        // rmdir() may report a folder that still has entries with either value, and the general
        // mapping would turn EEXIST into ERROR_ALREADY_EXISTS.
        return FailWithError(error == EEXIST || error == ENOTEMPTY ? ERROR_DIR_NOT_EMPTY : ErrorFor(error, native));
    }
    return TRUE;
}

HANDLE FindFirstFile(LPCSTR pattern, LPWIN32_FIND_DATA findData)
{
    if (!pattern || !findData) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    const std::string native = NativePath(pattern);
    const size_t slash = native.rfind('/');
    auto search = std::make_unique<FindSearch>();
    search->folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : native.substr(0, slash));
    const std::string wildcard = slash == std::string::npos ? native : native.substr(slash + 1);
    if (native.empty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    if (wildcard.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }

    DIR* dir = ::opendir(search->folder.c_str());
    if (!dir) {
        const int error = errno;
        // A folder that is missing gives ERROR_PATH_NOT_FOUND, while a pattern without a match
        // gives ERROR_FILE_NOT_FOUND further down.
        SetLastError(error == ENOENT || error == ENOTDIR ? ERROR_PATH_NOT_FOUND : Win32ErrorFromErrno(error));
        return INVALID_HANDLE_VALUE;
    }
    const bool literal = wildcard.find_first_of("*?") == std::string::npos;
    std::vector<std::string> names;
    // A name without wildcards that does not exist as spelled goes through the matching below
    // instead.
    if (literal && wildcard != "." && wildcard != ".." && Exists(JoinPath(search->folder, wildcard))) {
        names.push_back(wildcard);  // the exact name wins over other spellings of it
    } else {
        while (const struct dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != ".." && MatchesWildcard(wildcard.c_str(), name.c_str()))
                names.push_back(name);
        }
        // readdir() returns entries in no particular order.
        std::sort(names.begin(), names.end(), NameLess);
    }
    ::closedir(dir);
    // The dot entries go in front after sorting, so they come first whatever the other names are.
    // The root folder lists none.
    if (!IsRootFolder(search->folder)) {
        std::vector<std::string> dots;
        for (const char* dot : {".", ".."})
            if (MatchesWildcard(wildcard.c_str(), dot))
                dots.push_back(dot);
        names.insert(names.begin(), dots.begin(), dots.end());
    }
    search->names = std::move(names);

    // A search is stored only once it has a first entry, so a failed call leaves nothing to close.
    if (!NextFound(*search, findData)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    // Until here the search belongs to this call alone, so the folder is read without holding up
    // other threads.
    std::lock_guard<std::mutex> lock(g_findMutex);
    const uintptr_t handle = g_nextFindHandle;
    g_nextFindHandle += 0x10;
    g_findSearches.emplace(handle, std::move(search));
    return reinterpret_cast<HANDLE>(handle);
}

BOOL FindNextFile(HANDLE findFile, LPWIN32_FIND_DATA findData)
{
    // Held until the entry is filled in, so that two threads cannot take the same entry and
    // FindClose() cannot free the search meanwhile.
    std::lock_guard<std::mutex> lock(g_findMutex);
    const auto found = g_findSearches.find(reinterpret_cast<uintptr_t>(findFile));
    if (found == g_findSearches.end())
        return FailWithError(ERROR_INVALID_HANDLE);
    if (!findData)
        return FailWithError(ERROR_INVALID_PARAMETER);
    // The end of the list does not close the search; its handle stays valid until FindClose().
    if (!NextFound(*found->second, findData))
        return FailWithError(ERROR_NO_MORE_FILES);
    return TRUE;
}

BOOL FindClose(HANDLE findFile)
{
    std::lock_guard<std::mutex> lock(g_findMutex);
    // Erasing the entry also frees the FindSearch it owns.
    if (g_findSearches.erase(reinterpret_cast<uintptr_t>(findFile)) == 0)
        return FailWithError(ERROR_INVALID_HANDLE);
    return TRUE;
}

DWORD GetTempPath(DWORD bufferLength, LPSTR buffer)
{
    if (bufferLength > 0 && !buffer) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string folder = "/tmp";
    // The first variable that is set and not empty wins; without one the folder is "/tmp".
    for (const char* variable : {"TMPDIR", "TMP", "TEMP"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            folder = NativePath(value);
            break;
        }
    }
    folder = FullPath(folder);
    // The result ends in a slash, so a name can be appended directly. The slash counts in the
    // length: "/tmp/" returns 5 and needs 6 bytes.
    if (folder.back() != '/')
        folder += '/';
    return CopyOut(folder, bufferLength, buffer);
}

UINT GetTempFileName(LPCSTR pathName, LPCSTR prefix, UINT unique, LPSTR tempFileName)
{
    if (!pathName || !tempFileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::string folder = NativePath(pathName);
    // The output buffer comes without a length and must hold MAX_PATH bytes. At most 13 follow the
    // folder: a slash, 3 of prefix, 4 digits, ".TMP" and the terminator.
    if (folder.size() > MAX_PATH - 14) {
        SetLastError(ERROR_BUFFER_OVERFLOW);
        return 0;
    }
    std::string start = folder.empty() ? std::string() : (folder.back() == '/' ? folder : folder + "/");
    // At most three bytes of the prefix are used, and a shorter one ends at its terminator.
    if (prefix)
        start.append(prefix, strnlen(prefix, 3));
    auto nameFor = [&start](UINT number) {
        char digits[8];
        // Only the low 16 bits enter the name: with "/tmp" and the prefix "abc", 26 gives
        // "/tmp/abc001A.TMP".
        std::snprintf(digits, sizeof(digits), "%04X", number & 0xFFFFu);
        return start + digits + ".TMP";
    };
    // A number from the caller only forms the name: no file is created and none is looked for.
    if (unique != 0) {
        const std::string name = nameFor(unique);
        std::memcpy(tempFileName, name.c_str(), name.size() + 1);
        return unique;
    }
    // Mixing the clock with the process id makes it likely that processes start at different
    // numbers.
    UINT number = (GetTickCount() ^ static_cast<UINT>(::getpid())) & 0xFFFFu;
    for (UINT tries = 0; tries < 0xFFFFu; ++tries) {
        // After 0xFFFF the count returns to 1, so the loop tries each of the 65535 numbers once.
        number = number % 0xFFFFu + 1;  // 1 to 0xFFFF: 0 would mean "no number"
        const std::string name = nameFor(number);
        // O_EXCL makes creation itself the test for a free name, so two processes cannot get the
        // same file. The empty file stays behind to reserve the name.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            std::memcpy(tempFileName, name.c_str(), name.size() + 1);
            return number;
        }
        // Only a name already taken is worth another try; other errors would come back for every
        // number.
        if (errno != EEXIST) {
            const int error = errno;
            SetLastError(error == ENOENT || error == ENOTDIR ? ERROR_DIRECTORY : Win32ErrorFromErrno(error));
            return 0;
        }
    }
    SetLastError(ERROR_FILE_EXISTS);
    return 0;
}
