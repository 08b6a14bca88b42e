/*
 * Writes the element count and then the references in index order; loading resizes the array and
 * overwrites its elements.
 */
#include "platform/mfc/ObArray.h"

#include "platform/mfc/Archive.h"

IMPLEMENT_SERIAL(CObArray, CObject, 0)

void CObArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetSize()));
        for (INT_PTR i = 0; i < GetSize(); ++i)
            ar << GetAt(i);
        return;
    }
    // A count of 1000 is checked against 2000 bytes before SetSize allocates.
    const DWORD count = ar.ReadCount();
    // Every object reference takes at least its WORD tag.
    ar.CheckAvailable(static_cast<ULONGLONG>(count) * sizeof(WORD));
    SetSize(count);
    CObject** objects = GetData();
    for (DWORD i = 0; i < count; ++i)
        ar >> objects[i];
}
