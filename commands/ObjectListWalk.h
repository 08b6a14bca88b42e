// Walks over a list of drawing objects, as the view's selection and shown-object lists hold
// them: every object in order, or until one passes a test.
#pragma once

#include "model/TelvaObj.h"
#include "platform/mfc/ObList.h"

namespace ObjectListWalk {

template <typename Action>
void ForEach(const CObList& list, Action action)
{
    for (POSITION pos = list.GetHeadPosition(); pos;)
        action(static_cast<CTelvaObj*>(list.GetNext(pos)));
}

// Stops at the first object the test accepts; empty entries are passed over. An empty list
// answers FALSE.
template <typename Test>
BOOL Any(const CObList& list, Test test)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(list.GetNext(pos));
        if (pObj && test(pObj))
            return TRUE;
    }
    return FALSE;
}

}  // namespace ObjectListWalk
