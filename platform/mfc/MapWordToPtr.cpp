#include "platform/mfc/MapWordToPtr.h"

#include "platform/mfc/Archive.h"

IMPLEMENT_DYNAMIC(CMapWordToPtr, CObject)

// Pointers mean nothing in a file: like any class without its own Serialize, it stores nothing.
void CMapWordToPtr::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
}
