/*
 * Puts a C stdio stream behind the file interface and turns stream errors into CFileException.
 * Open sets m_pStream, m_hFile and m_bCloseOnDelete together; Close and Abort reset them together.
 * Reading, writing and seeking need an open stream, while Flush, Close and Abort accept a closed
 * file.
 */
#include "platform/mfc/StdioFile.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/mfc/FileException.h"
#include "platform/win/NativePath.h"

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

namespace {

LPCSTR StreamMode(UINT openFlags)
{
    const UINT access = openFlags & 3;
    if (openFlags & CFile::modeCreate) {
        if (openFlags & CFile::modeNoTruncate)
            return access == CFile::modeRead ? "rb" : "ab+";
        return access == CFile::modeRead ? "rb" : access == CFile::modeWrite ? "wb" : "wb+";
    }
    // Writing without modeCreate uses "r+b", since "wb" would empty the file; the file must
    // already exist.
    return access == CFile::modeRead ? "rb" : "r+b";
}

}  // namespace

CStdioFile::CStdioFile(LPCSTR fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CStdioFile::~CStdioFile()
{
    // Abort rather than Close, because Close may throw and a destructor must not. A stream with
    // m_bCloseOnDelete cleared is left open.
    if (m_pStream && m_bCloseOnDelete)
        Abort();
}

BOOL CStdioFile::Open(LPCSTR fileName, UINT openFlags, CFileException* error)
{
    if (m_pStream)
        Abort();
    m_strFileName = fileName;
    const std::string path = NativePath(fileName);
    // "ab+" would force every write to the end; open for update without truncation instead.
    FILE* stream = nullptr;
    if ((openFlags & CFile::modeCreate) && (openFlags & CFile::modeNoTruncate) && (openFlags & 3) != modeRead) {
        stream = std::fopen(path.c_str(), "r+b");
        // Only a missing file is created. For another failure, such as denied access, the stream
        // stays null and is reported below, so "w+b" cannot truncate an existing file.
        if (stream == nullptr && errno == ENOENT)
            stream = std::fopen(path.c_str(), "w+b");
    } else {
        stream = std::fopen(path.c_str(), StreamMode(openFlags));
    }
    if (stream == nullptr) {
        if (error) {
            error->m_cause = CFileException::ErrnoToException(errno);
            error->m_lOsError = errno;
            error->m_strFileName = fileName;
        }
        return FALSE;
    }
    m_pStream = stream;
    m_hFile = fileno(stream);
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
    const size_t read = std::fread(buffer, 1, count, m_pStream);
    // A short count alone means end of file and is returned as it is; only a stream error throws.
    if (read < count && std::ferror(m_pStream)) {
        std::clearerr(m_pStream);
        CFileException::ThrowErrno(errno, m_strFileName);
    }
    return static_cast<UINT>(read);
}

void CStdioFile::Write(const void* buffer, UINT count)
{
    // Output is buffered, so a full disk may show up only in Flush or Close. ENOSPC is used when
    // errno is 0, as C does not require fwrite to set it.
    if (std::fwrite(buffer, 1, count, m_pStream) != count)
        CFileException::ThrowErrno(errno ? errno : ENOSPC, m_strFileName);
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from)
{
    // Values other than current and end count from the start of the file.
    const int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    if (fseeko(m_pStream, offset, whence) != 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return GetPosition();
}

ULONGLONG CStdioFile::GetPosition() const
{
    const off_t position = ftello(m_pStream);
    if (position < 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CStdioFile::GetLength() const
{
    // The stream's own buffer may hold bytes the descriptor has not seen yet.
    std::fflush(m_pStream);
    return CFile::GetLength();
}

void CStdioFile::Flush()
{
    if (m_pStream && std::fflush(m_pStream) != 0)
        CFileException::ThrowErrno(errno, m_strFileName);
}

void CStdioFile::Close()
{
    if (m_pStream == nullptr)
        return;
    // The members are cleared before fclose, which releases the stream even when it fails. If the
    // error is thrown, the destructor then finds nothing left to close.
    FILE* stream = m_pStream;
    m_pStream = nullptr;
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    if (std::fclose(stream) != 0)
        CFileException::ThrowErrno(errno, m_strFileName);
}

void CStdioFile::Abort()
{
    // The result of fclose is ignored, so a failed write of buffered data goes unreported here.
    if (m_pStream)
        std::fclose(m_pStream);
    m_pStream = nullptr;
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
}

void CStdioFile::WriteString(LPCSTR text)
{
    if (text)
        Write(text, static_cast<UINT>(std::strlen(text)));
}

BOOL CStdioFile::ReadString(CString& text)
{
    std::string line;
    int ch = 0;
    // Tells an empty line from the end of the file: "\n" gives an empty text and TRUE, no bytes at
    // all gives FALSE. A last line without '\n' still returns TRUE.
    BOOL readAny = FALSE;
    while ((ch = std::fgetc(m_pStream)) != EOF) {
        readAny = TRUE;
        if (ch == '\n')
            break;
        line += static_cast<char>(ch);
    }
    if (std::ferror(m_pStream)) {
        std::clearerr(m_pStream);
        CFileException::ThrowErrno(errno, m_strFileName);
    }
    // Only one '\r' is dropped, so "a\r\r\n" reads as "a\r".
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    text = CString(line);
    return readAny;
}

LPSTR CStdioFile::ReadString(LPSTR buffer, UINT maxLength)
{
    if (buffer == nullptr || maxLength == 0)
        return nullptr;
    // A long line comes in parts: "hello\n" with maxLength 4 gives "hel", then "lo\n".
    if (std::fgets(buffer, static_cast<int>(maxLength), m_pStream) == nullptr) {
        if (std::ferror(m_pStream)) {
            std::clearerr(m_pStream);
            CFileException::ThrowErrno(errno, m_strFileName);
        }
        return nullptr;
    }
    return buffer;
}
