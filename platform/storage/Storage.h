// A storage of a compound file held in memory: named streams and child storages, kept in the
// order they were created. Element names are kept in UTF-16, as the file holds them, so that
// names outside code page 1252 survive a load and a save; the 8-bit names the program uses are
// code page 1252.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/mfc/String.h"
#include "platform/storage/StorageStream.h"
#include "platform/win/WinTypes.h"

class CStorage {
public:
    // Element names are at most this long, in characters, as compound files allow.
    static constexpr int maxNameLength = 31;
    typedef std::array<BYTE, 16> ClassId;   // in the byte order it has in the file

    CStorage();
    ~CStorage();
    CStorage(const CStorage&) = delete;
    CStorage& operator=(const CStorage&) = delete;

    // Names compare without regard to case. An invalid name (empty, longer than maxNameLength,
    // or holding '/', '\', ':' or '!') raises CFileException(badPath). Each call taking an 8-bit
    // name has a twin taking the UTF-16 name.

    // An empty stream, replacing any element of that name. The storage owns it.
    CStorageStream* CreateStream(LPCSTR name);
    // The stream rewound to its start; NULL when there is no stream of that name.
    CStorageStream* OpenStream(LPCSTR name);
    const CStorageStream* FindStream(LPCSTR name) const;
    // An empty child storage, replacing any element of that name. The storage owns it.
    CStorage* CreateStorage(LPCSTR name);
    // NULL when there is no child storage of that name.
    CStorage* OpenStorage(LPCSTR name);
    const CStorage* FindStorage(LPCSTR name) const;

    // Deletes the element; pointers to it become invalid. FALSE when there is none.
    BOOL Remove(LPCSTR name);
    BOOL Exists(LPCSTR name) const;
    CStorageStream* CreateStream(const std::u16string& name);
    const CStorageStream* FindStream(const std::u16string& name) const;
    CStorage* CreateStorage(const std::u16string& name);
    const CStorage* FindStorage(const std::u16string& name) const;
    BOOL Exists(const std::u16string& name) const;
    void RemoveAll();
    BOOL IsEmpty() const { return m_elements.empty(); }
    // The names in code page 1252 (a character it lacks reads as '?'), and as they are.
    std::vector<CString> GetStreamNames() const;
    std::vector<CString> GetStorageNames() const;
    std::vector<std::u16string> GetStreamNamesUtf16() const;
    std::vector<std::u16string> GetStorageNamesUtf16() const;

    const ClassId& GetClassId() const { return m_classId; }
    void SetClassId(const ClassId& classId) { m_classId = classId; }

    // Makes dest a deep copy of this storage (its previous elements are removed).
    void CopyTo(CStorage& dest) const;
    void Swap(CStorage& other) noexcept;

    static BOOL IsValidName(LPCSTR name);
    static BOOL IsValidName(const std::u16string& name);

private:
    struct Element {
        std::u16string name;
        std::unique_ptr<CStorageStream> stream;   // exactly one of the two is set
        std::unique_ptr<CStorage> storage;
    };

    int Find(const std::u16string& name) const;
    Element& Replace(const std::u16string& name);

    std::vector<Element> m_elements;
    ClassId m_classId{};
};
