// Records a chain cut before a frame: the story, the frame the command was given on and the
// frames that left the story, in chain order. Undo puts them back at the chain's end, Redo cuts
// them off again.
#pragma once

#include "model/UndoAction.h"

class CTelvaObj;

class CUndoBreakForwardLink : public CUndoAction {
public:
    static constexpr WORD kAction = 43;

    CUndoBreakForwardLink(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;
    BOOL NamesStory(DWORD nStoryId) const override { return nStoryId == static_cast<DWORD>(m_nStoryId); }

    CPtrArray m_cutFrames;             // the text frames that left the story (CTelvaObj*), not owned
    LONG m_nStoryId = 0;
    CTelvaObj* m_pFrame = nullptr;     // the frame whose forward link was broken; not owned
};
