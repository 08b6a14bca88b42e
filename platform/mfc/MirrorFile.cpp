/*
 * Sends a file opened for creation through a CFileReplacement and every other open straight to
 * CFile. While m_replacement is set, m_hFile only borrows its descriptor; Close commits the
 * replacement, while Abort, which Open and the destructor also call, discards it.
 */
#include "platform/mfc/MirrorFile.h"

#include <cerrno>
#include <sys/stat.h>

#include "platform/mfc/FileException.h"
#include "platform/win/FileReplacement.h"
#include "platform/win/NativePath.h"

IMPLEMENT_DYNAMIC(CMirrorFile, CFile)

namespace {

// Fills the caller's error record when there is one, and returns FALSE so that a failure is a
// single return statement.
BOOL Fail(CFileException* error, int cause, LONG osError, LPCSTR fileName)
{
    if (error != nullptr) {
        error->m_cause = cause;
        error->m_lOsError = osError;
        error->m_strFileName = fileName;
    }
    return FALSE;
}

bool IsFolder(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

CMirrorFile::CMirrorFile() = default;

CMirrorFile::~CMirrorFile() { Abort(); }

BOOL CMirrorFile::Open(LPCSTR fileName, UINT openFlags, CFileException* error)
{
    Abort();
    if ((openFlags & modeCreate) == 0 || (openFlags & modeNoTruncate) != 0)
        return CFile::Open(fileName, openFlags, error);
    return OpenReplacement(fileName, error);
}

BOOL CMirrorFile::OpenReplacement(LPCSTR fileName, CFileException* error)
{
    const std::string target = NativePath(fileName);
    if (target.empty() || target.back() == '/')
        return Fail(error, CFileException::badPath, -1, fileName);
    if (IsFolder(target))
        return Fail(error, CFileException::accessDenied, EISDIR, fileName);
    auto replacement = std::make_unique<CFileReplacement>(target);
    if (!replacement->Open())
        return Fail(error, CFileException::ErrnoToException(errno), errno, fileName);
    // The replacement owns the descriptor: it closes it when committing or discarding.
    m_hFile = replacement->Descriptor();
    m_bCloseOnDelete = FALSE;
    m_strFileName = fileName;
    // Stored last, so a failed open leaves m_replacement null and Close and Abort take the CFile
    // path.
    m_replacement = std::move(replacement);
    return TRUE;
}

void CMirrorFile::Close()
{
    if (m_replacement == nullptr) {
        CFile::Close();
        return;
    }
    // Cleared first, because the descriptor is closed by the commit and must not be used through
    // CFile afterwards.
    m_hFile = hFileNull;
    const bool committed = m_replacement->Commit();
    // Saved before the reset, whose clean-up may change errno.
    const int error = errno;
    m_replacement.reset();
    if (!committed)
        CFileException::ThrowErrno(error, m_strFileName);
}

void CMirrorFile::Abort()
{
    if (m_replacement == nullptr) {
        CFile::Abort();
        return;
    }
    m_hFile = hFileNull;
    m_replacement.reset();
}
