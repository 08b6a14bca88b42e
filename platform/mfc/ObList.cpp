/*
 * Stores the count and then the references from head to tail, so that loading, which appends,
 * keeps their order.
 */
#include "platform/mfc/ObList.h"

#include "platform/mfc/Archive.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)

void CObList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetCount()));
        for (POSITION pos = GetHeadPosition(); pos;)
            ar << GetNext(pos);
        return;
    }
    // Loading appends, as the framework does.
    for (DWORD count = ar.ReadCount(); count > 0; --count) {
        CObject* object = nullptr;
        ar >> object;
        AddTail(object);
    }
}
