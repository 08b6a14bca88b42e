#include "platform/mfc/MapPtrToWord.h"

#include "platform/mfc/Archive.h"

IMPLEMENT_DYNAMIC(CMapPtrToWord, CObject)

// Pointers mean nothing in a file: like any class without its own Serialize, it stores nothing.
void CMapPtrToWord::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
}
