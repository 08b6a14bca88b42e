// The most recently used files that the File menu lists, kept in the profile.
#pragma once

#include <vector>

#include "platform/mfc/String.h"
#include "platform/win/WinTypes.h"

class CProfile;

class CRecentFileList {
public:
    // start: the menu command offset of the first entry; entryFormat names the entries from 1.
    CRecentFileList(UINT start, LPCSTR section = "Recent File List", LPCSTR entryFormat = "File%d",
                    int size = 4, int maxDisplayLength = 30);

    // The number of places; unused places at the end hold empty names.
    int GetSize() const { return m_nSize; }
    CString& operator[](int index) { return m_arrNames[static_cast<size_t>(index)]; }
    const CString& operator[](int index) const { return m_arrNames[static_cast<size_t>(index)]; }

    // Puts the file first (made absolute; paths compare case-sensitively), moving it up when
    // it is already listed and dropping the oldest when the list is full.
    void Add(LPCSTR pathName);
    void Remove(int index);

    // The menu text for an entry: the file name alone when the file is in currentDir (the
    // process's current folder when NULL), otherwise the path abbreviated to the list's maximum
    // length. FALSE for an empty place.
    BOOL GetDisplayName(CString& name, int index, LPCSTR currentDir = nullptr,
                        int currentDirLength = -1, BOOL atLeastName = TRUE) const;
    // "/dir/.../parent/name" within maxLength characters; the name alone (or, without
    // atLeastName, nothing) when even that does not fit.
    static CString AbbreviateName(LPCSTR path, int maxLength, BOOL atLeastName);

    // Reads the entries in order, closing up empty and repeated ones.
    void ReadList(CProfile& profile);
    // Writes the used places and deletes the entries of empty ones; FALSE when a write failed.
    BOOL WriteList(CProfile& profile) const;

    UINT m_nStart;
    CString m_strSectionName;
    CString m_strEntryFormat;
    int m_nSize;
    int m_nMaxDisplayLength;
    std::vector<CString> m_arrNames;

private:
    CString EntryName(int index) const;
};
