#include "platform/mfc/MapStringToPtr.h"

#include "platform/mfc/Archive.h"

IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)

// Pointers mean nothing in a file: like any class without its own Serialize, it stores nothing.
void CMapStringToPtr::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
}
