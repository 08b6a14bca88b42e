// A storage of a compound file held in memory: named streams and child storages, kept in the
// order they were created.
#pragma once

#include <array>
#include <memory>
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
    // or holding '/', '\', ':' or '!') raises CFileException(badPath).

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
    void RemoveAll();
    BOOL IsEmpty() const { return m_elements.empty(); }
    std::vector<CString> GetStreamNames() const;
    std::vector<CString> GetStorageNames() const;

    const ClassId& GetClassId() const { return m_classId; }
    void SetClassId(const ClassId& classId) { m_classId = classId; }

    // Makes dest a deep copy of this storage (its previous elements are removed).
    void CopyTo(CStorage& dest) const;
    void Swap(CStorage& other) noexcept;

    static BOOL IsValidName(LPCSTR name);

private:
    struct Element {
        CString name;
        std::unique_ptr<CStorageStream> stream;   // exactly one of the two is set
        std::unique_ptr<CStorage> storage;
    };

    int Find(LPCSTR name) const;
    Element& Replace(LPCSTR name);

    std::vector<Element> m_elements;
    ClassId m_classId{};
};
