// Helpers shared by the fixed-size file records: bounded texts inside their fields and exact
// reads that turn a short or damaged record into the archive's error.
#pragma once

#include <cstddef>

#include "platform/win/WinTypes.h"

class CArchive;

// TRUE when the field holds its terminator.
BOOL IsFieldTerminated(const char* field, size_t size);
BOOL IsFieldTerminated(const WCHAR* field, size_t size);
// Length of the text in a field, never more than size - 1, so there is always room to end it.
size_t FieldTextLength(const char* field, size_t size);
size_t FieldTextLength(const WCHAR* field, size_t size);
// Copies a text into a field, cut to size - 1 characters, and clears the rest of the field.
void CopyFieldText(char* field, size_t size, const char* text);

// Reads exactly count bytes or raises the end-of-file error.
void ReadRecordBytes(CArchive& ar, void* buffer, UINT count);
// Raises the bad-format error of the archive (a record that cannot be what its file claims).
[[noreturn]] void ThrowBadRecord(CArchive& ar);
