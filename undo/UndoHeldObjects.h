// The held list of the records that swap one set of objects for another: it owns exactly the
// objects of the record that are out of the document at the time.
#pragma once

#include "platform/mfc/Afx.h"

class CUndoHeldObjects {
public:
    // The held list becomes the listed objects, or the one object.
    static void Hold(CObList& held, const CObList& objects);
    static void Hold(CObList& held, CObject* pObj);
    // Deletes what the list holds; for the records' destructors.
    static void DeleteHeld(CObList& held);
};
