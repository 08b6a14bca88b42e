#include "platform/mfc/DWordArray.h"

#include "platform/mfc/Archive.h"
#include "platform/mfc/CollectionElements.h"

IMPLEMENT_SERIAL(CDWordArray, CObject, 0)

void CDWordArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetSize()));
        SerializeElements<DWORD>(ar, GetData(), GetSize());
        return;
    }
    const DWORD count = ar.ReadCount();
    ar.CheckAvailable(static_cast<ULONGLONG>(count) * sizeof(DWORD));
    SetSize(count);
    SerializeElements<DWORD>(ar, GetData(), count);
}
