// A file embedded in a document (or linked to it): its stored name, its bytes and its mode
// bits, kept in the OLE item's storage as the stream "\3QmkPackage". A linked package names
// the file instead and keeps no bytes of its own.
//
// Stream layout, little-endian: WORD layout (1), WORD flags (1: linked), DWORD mode bits,
// DWORD name length and the name's bytes, DWORD link path length and its bytes, DWORD content
// length and the content. A stream that does not add up is refused whole.
#pragma once

#include <vector>

#include "platform/mfc/String.h"
#include "platform/win/WinTypes.h"

class CStorage;

class CEmbeddedPackage {
public:
    static constexpr WORD kLayout = 1;
    static constexpr WORD kLinkedFlag = 1;
    static constexpr DWORD kMaxNameLength = 4096;
    // Files above this size are not taken into a document.
    static constexpr ULONGLONG kMaxContentBytes = 512ull << 20;
    static constexpr const char* kStreamName = "\3QmkPackage";

    CString m_strName;            // the name the file had, as given (may be unsafe)
    CString m_strLinkPath;        // the linked file; empty for an embedded one
    DWORD m_dwMode = 0644;        // the file's permission bits when it was taken
    std::vector<BYTE> m_content;  // embedded bytes; empty for a link

    BOOL IsLinked() const { return !m_strLinkPath.IsEmpty(); }

    // The file at the path, embedded (or, with bLink, linked); FALSE when it cannot be read or
    // is too large.
    static BOOL FromFile(const CString& path, BOOL bLink, CEmbeddedPackage& package);
    // The package in the storage; FALSE when it holds none or a damaged one.
    static BOOL Read(const CStorage& storage, CEmbeddedPackage& package);
    static BOOL FromBytes(const std::vector<BYTE>& record, CEmbeddedPackage& package);
    void Write(CStorage& storage) const;
    std::vector<BYTE> ToBytes() const;

    // What the desktop must never be handed to open: a program (execute bits, an ELF or "#!"
    // start) or a desktop entry, which names a command to run.
    BOOL IsRefusedToOpen() const;
    // The bytes the package stands for: its content, or the linked file's (empty when the
    // linked file cannot be read).
    BOOL GetBytes(std::vector<BYTE>& bytes) const;
    // "PDF file", "TXT file"; "File" without an extension.
    CString GetTypeName() const;
    // The stored name for display: the linked file's or the embedded one's base name.
    CString GetDisplayName() const;
};
