/*
 * Keeps a process-wide table from class name to CRuntimeClass and uses it to turn class tags in an
 * archive back into classes. AFX_CLASSINIT objects fill the table, FromName searches it, and Load
 * relies on FromName after reading what Store wrote. One mutex guards both registration and
 * lookup.
 */
#include "platform/mfc/RuntimeClass.h"

#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/Object.h"

namespace {

// Constructed on first use: classes register from static initialisers in any order.
struct ClassRegistry {
    std::mutex lock;
    std::unordered_map<std::string, const CRuntimeClass*> byName;
};

ClassRegistry& Registry()
{
    static ClassRegistry registry;
    return registry;
}

// Longest class name the archive accepts, as the framework's class-name buffer allows.
constexpr WORD kMaxClassNameLength = 63;

}  // namespace

CObject* CRuntimeClass::CreateObject() const
{
    if (m_pfnCreateObject == nullptr)
        return nullptr;
    return m_pfnCreateObject();
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    // The walk starts at this class itself, so a class counts as derived from itself; a null base
    // gives FALSE.
    for (const CRuntimeClass* cls = this; cls != nullptr; cls = cls->m_pBaseClass)
        if (cls == base)
            return TRUE;
    return FALSE;
}

void CRuntimeClass::Store(CArchive& ar) const
{
    const WORD length = static_cast<WORD>(std::strlen(m_lpszClassName));
    // Narrowing to WORD drops the VERSIONABLE_SCHEMA bit: 0x80000003 is stored as 3.
    ar << static_cast<WORD>(m_wSchema) << length;
    ar.Write(m_lpszClassName, length);
}

const CRuntimeClass* CRuntimeClass::Load(CArchive& ar, UINT* schema, CString* storedName)
{
    WORD storedSchema = 0;
    WORD length = 0;
    ar >> storedSchema >> length;
    *schema = storedSchema;
    // Returns before the name bytes are read, so the archive is left positioned at the name.
    if (length > kMaxClassNameLength)
        return nullptr;
    char name[kMaxClassNameLength + 1];
    if (ar.Read(name, length) != length)
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    name[length] = '\0';
    // Filled in before the lookup, so the caller learns the name even when the class is unknown.
    if (storedName != nullptr)
        *storedName = name;
    const CRuntimeClass* cls = FromName(name);
    if (cls == nullptr || !cls->IsSerializable() || cls->m_pfnCreateObject == nullptr)
        return nullptr;
    return cls;
}

const CRuntimeClass* CRuntimeClass::FromName(LPCSTR name)
{
    if (name == nullptr)
        return nullptr;
    ClassRegistry& registry = Registry();
    std::lock_guard<std::mutex> guard(registry.lock);
    auto found = registry.byName.find(name);
    return found == registry.byName.end() ? nullptr : found->second;
}

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* newClass)
{
    ClassRegistry& registry = Registry();
    std::lock_guard<std::mutex> guard(registry.lock);
    // The pointer is kept, so the class record must outlive the registry's use; a second class of
    // the same name replaces the first.
    registry.byName[newClass->m_lpszClassName] = newClass;
}
