/*
 * Keeps a file's contents in one memory block, tracking position, length and capacity separately.
 * Write and SetLength go through GrowFile, which enlarges the block or throws; Read and Seek leave
 * the block alone. Attach takes on a caller's block, Detach hands the current one out, and Close
 * drops it, freeing it only while m_bAutoDelete is set.
 */
#include "platform/mfc/MemFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/mfc/FileException.h"
#include "platform/mfc/MemoryException.h"

IMPLEMENT_DYNAMIC(CMemFile, CFile)

namespace {

// A memory file, like a file on disk, holds at most what a 32-bit count can address.
constexpr size_t kMaxMemFileSize = 0xFFFFFFFFu;

}  // namespace

CMemFile::CMemFile(UINT growBytes) : m_nGrowBytes(growBytes)
{
}

CMemFile::CMemFile(BYTE* buffer, UINT bufferSize, UINT growBytes) : m_nGrowBytes(growBytes)
{
    Attach(buffer, bufferSize, growBytes);
}

CMemFile::~CMemFile()
{
    if (m_lpBuffer)
        Close();
}

void CMemFile::Attach(BYTE* buffer, UINT bufferSize, UINT growBytes)
{
    if (m_lpBuffer)
        Close();
    m_lpBuffer = buffer;
    m_nBufferSize = bufferSize;
    m_nGrowBytes = growBytes;
    // A fixed buffer holds data to be read; a growable one starts empty and is written.
    m_nFileSize = growBytes == 0 ? bufferSize : 0;
    m_nPosition = 0;
    m_bAutoDelete = FALSE;
}

BYTE* CMemFile::Detach()
{
    BYTE* buffer = m_lpBuffer;
    m_lpBuffer = nullptr;
    m_nFileSize = 0;
    m_nBufferSize = 0;
    m_nPosition = 0;
    return buffer;
}

BYTE* CMemFile::Alloc(size_t bytes)
{
    // A request for zero bytes still asks for one, so a null result can only mean failure.
    return static_cast<BYTE*>(std::malloc(bytes ? bytes : 1));
}

BYTE* CMemFile::Realloc(BYTE* block, size_t bytes)
{
    return static_cast<BYTE*>(std::realloc(block, bytes ? bytes : 1));
}

void CMemFile::Free(BYTE* block)
{
    std::free(block);
}

void CMemFile::GrowFile(size_t newLength)
{
    if (newLength <= m_nBufferSize)
        return;
    if (m_nGrowBytes == 0 || newLength > kMaxMemFileSize)
        AfxThrowMemoryException();
    // Grow in whole steps of growBytes, and at least geometrically, so that writing a large
    // file byte by byte stays linear.
    size_t newSize = m_nBufferSize;
    // With nothing allocated and a step of 1024, a request for 5000 bytes goes through 1024, 2048,
    // 3072 and 4608 to 6912.
    while (newSize < newLength)
        newSize += std::max<size_t>(m_nGrowBytes, newSize / 2);
    // The steps may pass the limit although newLength does not, so the clamped size still covers
    // the request.
    if (newSize > kMaxMemFileSize)
        newSize = kMaxMemFileSize;
    BYTE* grown = m_lpBuffer ? Realloc(m_lpBuffer, newSize) : Alloc(newSize);
    // A failed realloc leaves the old block valid, so the members change only after this test.
    if (grown == nullptr)
        AfxThrowMemoryException();
    m_lpBuffer = grown;
    m_nBufferSize = newSize;
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    if (m_nPosition >= m_nFileSize || count == 0)
        return 0;
    // The position is below the length here, so the subtraction cannot wrap; with 10 bytes left, a
    // request for 16 returns 10.
    const size_t available = m_nFileSize - m_nPosition;
    const UINT read = available < count ? static_cast<UINT>(available) : count;
    std::memcpy(buffer, m_lpBuffer + m_nPosition, read);
    m_nPosition += read;
    return read;
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    const size_t end = m_nPosition + count;
    // Growing comes first because it may move the block or throw; on a throw, position and length
    // keep their values.
    GrowFile(end);
    std::memcpy(m_lpBuffer + m_nPosition, buffer, count);
    m_nPosition = end;
    if (m_nPosition > m_nFileSize)
        m_nFileSize = m_nPosition;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    LONGLONG base = 0;
    if (from == current)
        base = static_cast<LONGLONG>(m_nPosition);
    else if (from == end)
        base = static_cast<LONGLONG>(m_nFileSize);
    const LONGLONG position = base + offset;
    if (position < 0 || static_cast<ULONGLONG>(position) > kMaxMemFileSize)
        AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
    m_nPosition = static_cast<size_t>(position);
    return static_cast<ULONGLONG>(position);
}

void CMemFile::SetLength(ULONGLONG newLength)
{
    if (newLength > kMaxMemFileSize)
        AfxThrowMemoryException();
    const size_t length = static_cast<size_t>(newLength);
    GrowFile(length);
    // The block may hold older bytes past the length, so the added range is zeroed; shrinking
    // keeps the capacity.
    if (length > m_nFileSize)
        std::memset(m_lpBuffer + m_nFileSize, 0, length - m_nFileSize);
    m_nFileSize = length;
    if (m_nPosition > length)
        m_nPosition = length;
}

void CMemFile::Close()
{
    if (m_lpBuffer && m_bAutoDelete)
        Free(m_lpBuffer);
    m_lpBuffer = nullptr;
    m_nBufferSize = 0;
    m_nFileSize = 0;
    m_nPosition = 0;
}
