/*
 * Implements the CFile operations over a byte vector and a position. The position may lie beyond
 * the data but stays within maxLength, and both Seek and Write keep to that bound. Read stops at
 * the end of the data, while Write grows the vector when needed.
 */
#include "platform/storage/StorageStream.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/mfc/FileException.h"

IMPLEMENT_DYNAMIC(CStorageStream, CFile)

CStorageStream::CStorageStream(LPCSTR name)
{
    m_strFileName = name;
}

CStorageStream::~CStorageStream() = default;

UINT CStorageStream::Read(void* buffer, UINT count)
{
    // The position may be past the end, where the subtraction below would wrap around.
    if (m_nPosition >= m_data.size() || count == 0)
        return 0;
    const size_t available = m_data.size() - static_cast<size_t>(m_nPosition);
    const size_t n = std::min<size_t>(count, available);
    std::memcpy(buffer, m_data.data() + m_nPosition, n);
    m_nPosition += n;
    return static_cast<UINT>(n);
}

void CStorageStream::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    const ULONGLONG end = m_nPosition + count;
    if (end > maxLength)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
    // With 10 bytes of data and the position at 15, writing 5 bytes resizes to 20 and leaves bytes
    // 10 to 14 zero.
    if (end > m_data.size())
        m_data.resize(static_cast<size_t>(end));
    std::memcpy(m_data.data() + m_nPosition, buffer, count);
    m_nPosition = end;
}

ULONGLONG CStorageStream::Seek(LONGLONG offset, UINT from)
{
    LONGLONG base = 0;
    switch (from) {
    case begin: base = 0; break;
    case current: base = static_cast<LONGLONG>(m_nPosition); break;
    case end: base = static_cast<LONGLONG>(m_data.size()); break;
    default: AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
    }
    // Both terms are far below the overflow bounds once offset is, so test it first.
    if (offset < -static_cast<LONGLONG>(maxLength) || offset > static_cast<LONGLONG>(maxLength))
        AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
    const LONGLONG position = base + offset;
    if (position < 0 || static_cast<ULONGLONG>(position) > maxLength)
        AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
    m_nPosition = static_cast<ULONGLONG>(position);
    return m_nPosition;
}

void CStorageStream::SetLength(ULONGLONG newLength)
{
    if (newLength > maxLength)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
    // If this cuts the data below the position, the next Read returns 0 and the next Write fills
    // the gap.
    m_data.resize(static_cast<size_t>(newLength));
}

void CStorageStream::SetData(std::vector<BYTE> data)
{
    if (data.size() > maxLength)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
    m_data = std::move(data);
    m_nPosition = 0;
}
