// One symbol of the symbol library: the outline of a font's glyph as closed Bezier subpaths in
// twips, with the face and character it was made from and the name the library shows.
#pragma once

#include "platform/mfc/Afx.h"
#include "platform/mfc/ObArray.h"
#include "platform/mfc/PtrArray.h"
#include "platform/mfc/String.h"

class CSymbolRecord {
public:
    // The fixed text fields, their terminating NUL included.
    static constexpr int kFaceSize = 32;
    static constexpr int kNameSize = 37;

    CSymbolRecord() = default;
    // Frees the subpaths with their segments.
    ~CSymbolRecord();
    CSymbolRecord(const CSymbolRecord&) = delete;
    CSymbolRecord& operator=(const CSymbolRecord&) = delete;

    // Deletes every subpath (its segments last first) and empties the array.
    void FreeSubpaths();
    // The texts cut to what the fields hold.
    void SetFace(LPCSTR face);
    void SetName(LPCSTR name);
    // The character the record was made from: the code's low byte.
    BYTE GetChar() const { return static_cast<BYTE>(m_nCode & 0xFF); }

    // Deletes every record of the array and empties it.
    static void FreeRecords(CPtrArray& records);

    LONG m_nSubpathCount = 0;
    CObArray m_subpaths;          // CCurveSubpath*, owned
    char m_szFace[kFaceSize] = {};
    // A byte code widened as a signed byte: 128 to 254 are held as -128 to -2.
    LONG m_nCode = 0;
    BYTE m_nCharSet = 0;
    char m_szName[kNameSize] = {};
};

// A named group of symbols as the Art Font dialog sorts them; the group owns its records.
class CSymbolGroup {
public:
    CSymbolGroup() = default;
    explicit CSymbolGroup(LPCSTR name) : m_strName(name) {}
    ~CSymbolGroup() { CSymbolRecord::FreeRecords(m_records); }
    CSymbolGroup(const CSymbolGroup&) = delete;
    CSymbolGroup& operator=(const CSymbolGroup&) = delete;

    CSymbolRecord* GetRecord(INT_PTR index) const { return static_cast<CSymbolRecord*>(m_records[index]); }

    CString m_strName;
    CPtrArray m_records;   // CSymbolRecord*, owned
};
