// The symbol library's files: one group of symbols a file, every value raw and little-endian.
//   u32 format (1), u32 + bytes group name, u32 symbol count, then per symbol: u32 + bytes name,
//   u32 + bytes face, u8 character set, u32 code, u32 subpath count, and per subpath: u32 closed
//   flag, u32 segment count, 2 x i32 start point, then per segment a u16 kind and its points:
//   one for the straight kinds 1 and 2, else first control, second control and end.
// A file comes from outside: every count is held against the bytes left before it is followed,
// and outlines the program could not draw or place are refused with the reason.
#pragma once

#include "platform/mfc/Afx.h"
#include "platform/mfc/PtrArray.h"
#include "platform/mfc/String.h"

#include <cstddef>
#include <vector>

class CSymbolRecord;

class CSymbolFile {
public:
    static constexpr DWORD kFormatVersion = 1;
    // Files above this size are not read: a group of a few hundred glyphs takes well under 1 MB.
    static constexpr size_t kMaxFileBytes = 16 * 1024 * 1024;
    // Outline coordinates, in twips, lie within +-kMaxCoordinate.
    static constexpr long kMaxCoordinate = 1000000;
    // An outline is at most this many times as wide as it is tall, or as tall as it is wide:
    // inserted two inches tall it still fits the pasteboard, and in a grid cell it still shows.
    static constexpr long kMaxAspect = 20;
    // The entry name the library's tree keeps of a group name.
    static constexpr int kMaxEntryName = 259;

    // Appends every symbol of the file to records (CSymbolRecord*, the caller's) and gives the
    // group's name when asked. FALSE, with the reason in error, when the file cannot be read or
    // is damaged; the symbols read whole before the damage stay in records.
    static BOOL ReadGroup(LPCSTR path, CString* pGroupName, CPtrArray& records, CString& error);
    static BOOL ReadGroupBytes(const BYTE* pData, size_t size, CString* pGroupName, CPtrArray& records,
                               CString& error);
    // The group's name alone, at most kMaxEntryName characters of it.
    static BOOL ReadGroupName(LPCSTR path, CString& name, CString& error);
    // Creates or replaces the file with the group. Subpaths without segments are left out.
    static BOOL WriteGroup(LPCSTR path, const CString& groupName, const CPtrArray& records, CString& error);

    // Whether the library can show and insert the outline: its points within the limits, not
    // flat, and neither side more than kMaxAspect times the other; FALSE with the reason.
    static BOOL CheckOutline(const CSymbolRecord& record, CString& reason);

private:
    static BOOL ReadFileBytes(LPCSTR path, std::vector<BYTE>& bytes, CString& error);
};
