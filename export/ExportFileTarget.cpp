/*
 * Stores an export so that the old file stays whole until the new one can take its place.
 * WriteThroughMemory lets the writer fill a memory file and hands the bytes to Store, which checks
 * the target, writes a temporary file beside it, gives that the right mode and renames it. Each
 * step that fails puts its reason in the error string and returns FALSE.
 */
#include "export/ExportFileTarget.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/mfc/Exception.h"
#include "platform/mfc/MemFile.h"
#include "platform/win/NativePath.h"

BOOL CExportFileTarget::CheckReplaceable(const CString& path, CString& error)
{
    const std::string native = NativePath(path);
    struct stat st;
    // Any failure of stat passes, so a missing folder is not reported here but by Store, when
    // mkstemp fails.
    if (::stat(native.c_str(), &st) != 0)
        return TRUE;   // nothing there yet
    if (S_ISDIR(st.st_mode)) {
        error.Format("%s is a folder; nothing was written over it.", DisplayPath(path.GetString()).c_str());
        return FALSE;
    }
    // Without a write bit the file is read-only for everyone, root included, as the file
    // managers show it.
    if ((st.st_mode & 0222) == 0 || ::access(native.c_str(), W_OK) != 0) {
        error.Format("%s is read-only; it was not replaced.", DisplayPath(path.GetString()).c_str());
        return FALSE;
    }
    return TRUE;
}

void CExportFileTarget::TakeOverMode(const CString& temporary, const CString& target)
{
    const std::string nativeTemporary = NativePath(temporary);
    struct stat st;
    // mkstemp creates its file with access for the owner only, so without this step a replaced
    // file would lose its permissions. The mask 07777 drops the file type bits from st_mode.
    if (::stat(NativePath(target).c_str(), &st) == 0) {
        ::chmod(nativeTemporary.c_str(), st.st_mode & 07777);
        // Only root may give a file away; for anyone else the owner is theirs already.
        [[maybe_unused]] const int given = ::chown(nativeTemporary.c_str(), st.st_uid, st.st_gid);
        return;
    }
    // umask can only be read by setting it, hence the second call that puts it back. With a mask
    // of 022 a new file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(nativeTemporary.c_str(), 0666 & ~mask);
}

BOOL CExportFileTarget::Store(const CString& path, const BYTE* data, size_t size, CString& error)
{
    if (!CheckReplaceable(path, error))
        return FALSE;
    const std::string target = NativePath(path);
    // In the target's own folder, because rename can't cross file systems. mkstemp replaces the
    // X's in place, so temp then holds the real name.
    std::string temp = target + ".XXXXXX";
    const int fd = mkstemp(&temp[0]);
    if (fd < 0) {
        error.Format("Cannot create a file in the folder of %s: %s", DisplayPath(path.GetString()).c_str(),
                     std::strerror(errno));
        return FALSE;
    }
    size_t left = size;
    bool ok = true;
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        // A write may take only part of the bytes, so the loop goes on from where it stopped. An
        // interrupted call is repeated; a return of 0 counts as failure, or the loop might never
        // end.
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    // Kept now because close and the calls in TakeOverMode can overwrite errno.
    const int savedErrno = ok ? 0 : errno;
    if (::close(fd) != 0 && ok)
        ok = false;
    TakeOverMode(temp.c_str(), path);
    if (!ok || std::rename(temp.c_str(), target.c_str()) != 0) {
        const int cause = savedErrno ? savedErrno : errno;
        std::remove(temp.c_str());
        error.Format("Cannot write %s: %s", DisplayPath(path.GetString()).c_str(), std::strerror(cause ? cause : EIO));
        return FALSE;
    }
    return TRUE;
}

BOOL CExportFileTarget::WriteThroughMemory(const CString& path, const std::function<void(CFile&)>& write,
                                           const char* failure, CString& error)
{
    CMemFile memory(1 << 20);
    try {
        write(memory);
    } catch (CException* e) {
        e->Delete();
        error = failure;
        return FALSE;
    }
    return Store(path, memory.GetData(), static_cast<size_t>(memory.GetLength()), error);
}
