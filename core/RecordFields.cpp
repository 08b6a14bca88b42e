/*
 * Bounds text operations to their field whether or not a terminator is there, and turns failed
 * reads into archive exceptions that carry the file's name.
 */
#include "core/RecordFields.h"

#include <cstring>

#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"

BOOL IsFieldTerminated(const char* field, size_t size)
{
    return std::memchr(field, 0, size) != nullptr;
}

BOOL IsFieldTerminated(const WCHAR* field, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        if (field[i] == 0)
            return TRUE;
    return FALSE;
}

size_t FieldTextLength(const char* field, size_t size)
{
    // size - 1 below would wrap around for an empty field.
    if (size == 0)
        return 0;
    const void* end = std::memchr(field, 0, size - 1);
    // An unterminated 8-byte field counts as 7 characters.
    return end ? static_cast<size_t>(static_cast<const char*>(end) - field) : size - 1;
}

size_t FieldTextLength(const WCHAR* field, size_t size)
{
    size_t n = 0;
    while (n + 1 < size && field[n] != 0)
        ++n;
    return n;
}

void CopyFieldText(char* field, size_t size, const char* text)
{
    if (size == 0)
        return;
    // Clearing first leaves an empty text when text is null, and terminates a cut one.
    std::memset(field, 0, size);
    if (text)
        std::memcpy(field, text, strnlen(text, size - 1));
}

void ReadRecordBytes(CArchive& ar, void* buffer, UINT count)
{
    if (ar.Read(buffer, count) != count)
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
}

void ThrowBadRecord(CArchive& ar)
{
    AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
}
