#include "platform/mfc/WordArray.h"

#include "platform/mfc/Archive.h"
#include "platform/mfc/CollectionElements.h"

IMPLEMENT_SERIAL(CWordArray, CObject, 0)

void CWordArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetSize()));
        SerializeElements<WORD>(ar, GetData(), GetSize());
        return;
    }
    const DWORD count = ar.ReadCount();
    ar.CheckAvailable(static_cast<ULONGLONG>(count) * sizeof(WORD));
    SetSize(count);
    SerializeElements<WORD>(ar, GetData(), count);
}
