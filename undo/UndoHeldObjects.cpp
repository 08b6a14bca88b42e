/*
 * Maintains a list that owns its objects: Hold replaces the entries without deleting the old ones,
 * while DeleteHeld deletes them and empties the list.
 */
#include "undo/UndoHeldObjects.h"

void CUndoHeldObjects::Hold(CObList& held, const CObList& objects)
{
    held.RemoveAll();
    held.AddTail(const_cast<CObList*>(&objects));
}

void CUndoHeldObjects::Hold(CObList& held, CObject* pObj)
{
    held.RemoveAll();
    if (pObj)
        held.AddTail(pObj);
}

void CUndoHeldObjects::DeleteHeld(CObList& held)
{
    for (POSITION pos = held.GetHeadPosition(); pos;)
        delete held.GetNext(pos);
    held.RemoveAll();
}
