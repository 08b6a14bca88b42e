/*
 * Creates a temporary folder, writes files into it and deletes it with its contents on
 * destruction. The constructor sets the path only once the folder exists, and an empty path makes
 * later writes return an empty result. Writing goes through the name check in PathOf first, while
 * reading is static and takes a full path.
 */
#include "platform/ui/PrivateFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/ui/QtText.h"

namespace private_folder_local {

bool WriteAll(int fd, const BYTE* bytes, size_t size)
{
    // write may take fewer bytes than asked, so pointer and count advance together until nothing
    // is left; a size of zero succeeds without a call.
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace private_folder_local

using namespace private_folder_local;

CPrivateFolder::CPrivateFolder()
{
    std::string pattern = QStringToPath(QDir::tempPath()).GetString();
    pattern += "/quillomark-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        return;
    // mkdtemp makes it 0700 already; a umask cannot widen that, but say so plainly.
    ::chmod(pattern.c_str(), S_IRWXU);
    m_path = pattern.c_str();
}

CPrivateFolder::~CPrivateFolder()
{
    // QDir takes an empty path as the current directory, so this test keeps a folder that was
    // never made from deleting that instead.
    if (IsValid())
        QDir(PathToQString(m_path)).removeRecursively();
}

CString CPrivateFolder::PathOf(const CString& baseName) const
{
    if (!IsValid() || baseName.IsEmpty() || baseName.Find('/') >= 0 || baseName == "." || baseName == "..")
        return CString();
    return m_path + "/" + baseName;
}

CString CPrivateFolder::WriteFile(const CString& baseName, const std::vector<BYTE>& bytes) const
{
    const CString path = PathOf(baseName);
    if (path.IsEmpty())
        return CString();
    ::unlink(path);
    // O_EXCL fails on an existing name, which is why an earlier file of that name is unlinked
    // first.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return CString();
    const bool written = WriteAll(fd, bytes.data(), bytes.size());
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(path);
        return CString();
    }
    return path;
}

BOOL CPrivateFolder::ReadFile(const CString& path, std::vector<BYTE>& bytes, ULONGLONG limit)
{
    // Not blocking: a named pipe put where a file was expected must not hang the program.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return FALSE;
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<ULONGLONG>(info.st_size) > limit) {
        ::close(fd);
        return FALSE;
    }
    std::vector<BYTE> read;
    BYTE chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return FALSE;
        }
        if (got == 0)
            break;
        // The file can grow after fstat, so the limit is counted again: with a limit of 100 and 90
        // bytes held, a read of 11 fails.
        if (read.size() + static_cast<size_t>(got) > limit) {
            ::close(fd);
            return FALSE;
        }
        read.insert(read.end(), chunk, chunk + got);
    }
    ::close(fd);
    // The caller's vector changes only on success.
    bytes.swap(read);
    return TRUE;
}
