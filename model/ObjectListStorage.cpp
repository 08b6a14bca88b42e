#include "model/ObjectListStorage.h"

#include <unordered_set>

#include "model/TelvaObj.h"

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
    std::unordered_set<const CObject*> seen;
    for (DWORD i = 0; i < count; ++i) {
        CObject* object = ar.ReadObject(RUNTIME_CLASS(CTelvaObj));
        if (object == nullptr || !seen.insert(object).second)
            AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
        objects.AddTail(object);
    }
}
