#include "platform/mfc/PtrList.h"

#include "platform/mfc/Archive.h"

IMPLEMENT_DYNAMIC(CPtrList, CObject)

// Pointers mean nothing in a file: like any class without its own Serialize, it stores nothing.
void CPtrList::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
}
