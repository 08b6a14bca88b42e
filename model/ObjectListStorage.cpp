#include "model/ObjectListStorage.h"

#include "model/TelvaObj.h"

namespace {

// Owned records being read, one inside the other, on this thread.
thread_local int t_nOwnedNesting = 0;

class NestingLevel {
public:
    explicit NestingLevel(CArchive& ar)
    {
        if (t_nOwnedNesting >= kMaxOwnedRecordNesting)
            AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
        ++t_nOwnedNesting;
    }
    ~NestingLevel() { --t_nOwnedNesting; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;
};

}  // namespace

void WriteObjectList(CArchive& ar, const CObList& objects)
{
    ar.WriteCount(static_cast<DWORD>(objects.GetCount()));
    for (POSITION pos = objects.GetHeadPosition(); pos;)
        ar << objects.GetNext(pos);
}

void ReadObjectList(CArchive& ar, CObList& objects)
{
    // Every reference takes at least its two-byte tag, which ReadCount checks against the data.
    const DWORD count = ar.ReadCount();
    for (DWORD i = 0; i < count; ++i) {
        CObject* object = ReadOwnedObject(ar, RUNTIME_CLASS(CTelvaObj));
        if (object == nullptr)
            AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
        objects.AddTail(object);
    }
}

CObject* ReadOwnedObject(CArchive& ar, const CRuntimeClass* pClass)
{
    UINT schema = 0;
    DWORD tag = 0;
    const CRuntimeClass* cls = ar.ReadClass(pClass, &schema, &tag);
    if (cls == nullptr) {
        // An object written before was given its owner then; only NULL may stand here.
        if (tag != CArchive::wNullTag)
            AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
        return nullptr;
    }
    const NestingLevel level(ar);
    CObject* object = cls->CreateObject();
    if (object == nullptr)
        AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
    // Numbered before its record is read, as the archive numbers every object it reads.
    ar.MapObject(object);
    const UINT savedSchema = ar.GetObjectSchema();
    ar.SetObjectSchema(schema);
    try {
        object->Serialize(ar);
    } catch (...) {
        ar.SetObjectSchema(savedSchema);
        delete object;
        throw;
    }
    ar.SetObjectSchema(savedSchema);
    return object;
}
