// Arrange > Effects > Clips: the clipped objects and their container (m_replaced) left the
// document and one clipping curve (m_made), holding clones of the clipped objects, came in.
#pragma once

#include "undo/UndoReplacement.h"

class CTelvaObj;

class CUndoClipEffect : public CUndoReplacement {
public:
    static constexpr WORD kAction = 33;

    CUndoClipEffect(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    // The clipping curve the command made: the one object of m_made.
    CTelvaObj* GetClip() const;
    void SetClip(CTelvaObj* pClip);
};
