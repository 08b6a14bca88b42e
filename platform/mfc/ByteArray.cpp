/*
 * Stores and loads a byte array as a count followed by its bytes.
 */
#include "platform/mfc/ByteArray.h"

#include "platform/mfc/Archive.h"
#include "platform/mfc/CollectionElements.h"

IMPLEMENT_SERIAL(CByteArray, CObject, 0)

void CByteArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetSize()));
        SerializeElements<BYTE>(ar, GetData(), GetSize());
        return;
    }
    const DWORD count = ar.ReadCount();
    // Precedes SetSize, so a count refused here leaves the old contents in place.
    ar.CheckAvailable(static_cast<ULONGLONG>(count) * sizeof(BYTE));
    SetSize(count);
    SerializeElements<BYTE>(ar, GetData(), count);
}
