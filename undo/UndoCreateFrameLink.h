// Records the story made for a text frame that had none: its id. Undo deletes the story and
// leaves the frame without text; Redo makes a story of the same id for the frame again.
#pragma once

#include "model/UndoAction.h"

class CUndoCreateFrameLink : public CUndoAction {
public:
    static constexpr WORD kAction = 143;

    CUndoCreateFrameLink(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;
    // The id comes back with Redo: no other story may take it meanwhile.
    BOOL NamesStory(DWORD nStoryId) const override { return nStoryId == static_cast<DWORD>(m_nStoryId); }

    LONG m_nStoryId = 0;
};
