#include "platform/mfc/MapPtrToPtr.h"

#include "platform/mfc/Archive.h"

IMPLEMENT_DYNAMIC(CMapPtrToPtr, CObject)

// Pointers mean nothing in a file: like any class without its own Serialize, it stores nothing.
void CMapPtrToPtr::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
}
