// Run-time class information: name, schema, base class and factory of a CObject class.
#pragma once

#include "platform/win/WinTypes.h"

class CObject;
class CArchive;
class CString;

// A schema with this bit set accepts stored objects of any schema; GetObjectSchema tells which.
#define VERSIONABLE_SCHEMA 0x80000000u

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                       // 0xFFFF for classes that are not serializable
    CObject* (*m_pfnCreateObject)();      // NULL for classes that are not dynamically creatable
    const CRuntimeClass* m_pBaseClass;

    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
    BOOL IsSerializable() const { return (m_wSchema & ~VERSIONABLE_SCHEMA) != 0xFFFF; }

    // The class tag body of an archive: WORD schema, WORD name length, name bytes.
    void Store(CArchive& ar) const;
    // Reads a class tag body; NULL when the name is too long or names no registered
    // serializable class. End of data raises the archive's end-of-file error. The name read
    // goes to *name when it is given (empty for a name too long to read).
    static const CRuntimeClass* Load(CArchive& ar, UINT* schema, CString* name = nullptr);

    // Registered classes by their exact (case-sensitive) name.
    static const CRuntimeClass* FromName(LPCSTR name);
};

// Adds a class to the registry at static initialisation.
struct AFX_CLASSINIT {
    explicit AFX_CLASSINIT(CRuntimeClass* newClass);
};
