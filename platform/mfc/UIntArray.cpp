#include "platform/mfc/UIntArray.h"

#include "platform/mfc/Archive.h"

IMPLEMENT_DYNAMIC(CUIntArray, CObject)

// The width of UINT differs between platforms: like any class without its own Serialize, it
// stores nothing.
void CUIntArray::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
}
