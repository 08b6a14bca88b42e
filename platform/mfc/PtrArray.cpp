#include "platform/mfc/PtrArray.h"

#include "platform/mfc/Archive.h"

IMPLEMENT_DYNAMIC(CPtrArray, CObject)

// Pointers mean nothing in a file: like any class without its own Serialize, it stores nothing.
void CPtrArray::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
}
