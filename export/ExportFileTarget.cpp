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

BOOL CExportFileTarget::Store(const CString& path, const BYTE* data, size_t size, CString& error)
{
    const std::string target = path.GetString();
    std::string temp = target + ".XXXXXX";
    const int fd = mkstemp(&temp[0]);
    if (fd < 0) {
        error.Format("Cannot create a file in the folder of %s: %s", path.GetString(), std::strerror(errno));
        return FALSE;
    }
    size_t left = size;
    bool ok = true;
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    const int savedErrno = ok ? 0 : errno;
    if (::close(fd) != 0 && ok)
        ok = false;
    fchmodat(AT_FDCWD, temp.c_str(), 0644, 0);
    if (!ok || std::rename(temp.c_str(), target.c_str()) != 0) {
        const int cause = savedErrno ? savedErrno : errno;
        std::remove(temp.c_str());
        error.Format("Cannot write %s: %s", path.GetString(), std::strerror(cause ? cause : EIO));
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
