/*
 * Writes a file's new contents beside it and swaps them in with rename(). Open() must succeed
 * before the caller writes through the descriptor, and Commit() comes last. The destructor tells
 * from the created and committed flags whether a temporary is left to remove.
 */
#include "platform/win/FileReplacement.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

mode_t CurrentUmask()
{
    // Reading it back with umask() would briefly change it for every thread.
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            unsigned mask = 0;
            if (std::sscanf(line, "Umask: %o", &mask) == 1) {
                std::fclose(status);
                return static_cast<mode_t>(mask);
            }
        }
        std::fclose(status);
    }
    return 022;
}

// rename() would replace a symbolic link itself, so the link is resolved first. One that cannot be
// resolved, such as a dangling link, is returned as it is.
std::string FollowLink(const std::string& target)
{
    struct stat info;
    if (::lstat(target.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        if (char* resolved = ::realpath(target.c_str(), nullptr)) {
            std::string result = resolved;
            std::free(resolved);
            return result;
        }
    }
    return target;
}

}  // namespace

CFileReplacement::CFileReplacement(const std::string& nativeTarget) : m_target(FollowLink(nativeTarget))
{
    const std::string::size_type slash = m_target.rfind('/');
    m_folder = slash == std::string::npos ? std::string() : m_target.substr(0, slash + 1);
}

CFileReplacement::~CFileReplacement()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_created && !m_committed)
        ::unlink(m_temporary.c_str());
}

bool CFileReplacement::Open()
{
    const std::string base = m_target.substr(m_folder.size());
    // Hidden, unique and in the target's folder, so that the final rename stays on one file system.
    std::string pattern = m_folder + "." + base.substr(0, 200) + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    m_fd = ::mkstemp(name.data());
    if (m_fd < 0)
        return false;
    m_temporary = name.data();
    m_created = true;
    struct stat info;
    const mode_t mode =
        ::stat(m_target.c_str(), &info) == 0 ? (info.st_mode & 07777) : (0666 & ~CurrentUmask());
    // mkstemp() creates the file with mode 0600, so the mode is set explicitly. If that fails, the
    // temporary is already recorded and the destructor removes it.
    return ::fchmod(m_fd, mode) == 0;
}

bool CFileReplacement::Commit()
{
    if (!m_created)
        return errno = EBADF, false;
    if (m_fd >= 0) {
        const int fd = m_fd;
        // Cleared before close() so that the destructor cannot close the same number again, when
        // another thread may already own it.
        m_fd = -1;
        const bool synced = ::fsync(fd) == 0;
        // close() may overwrite errno, so the error of fsync() is kept and put back.
        const int error = errno;
        if (::close(fd) != 0 || !synced) {
            if (!synced)
                errno = error;
            return false;
        }
    }
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0)
        return false;
    m_committed = true;
    // The rename itself must reach the disk before the old contents count as replaced.
    const int dir = ::open(m_folder.empty() ? "." : m_folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}
