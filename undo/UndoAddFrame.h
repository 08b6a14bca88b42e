// Records a text frame linked after another frame of a chain: the frame, the one it follows,
// the story and the frame's place in the chain. Undo takes the frame out of the chain, Redo puts
// it back at that place.
#pragma once

#include "model/UndoAction.h"

class CTelvaObj;

class CUndoAddFrame : public CUndoAction {
public:
    static constexpr WORD kAction = 76;

    CUndoAddFrame(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;
    BOOL NamesStory(DWORD nStoryId) const override { return nStoryId == static_cast<DWORD>(m_nStoryId); }

    CTelvaObj* m_pPreviousFrame = nullptr;   // the frame the new one was linked after; not owned
    CTelvaObj* m_pAddedFrame = nullptr;      // the linked text frame; not owned
    LONG m_nStoryId = 0;
    LONG m_nIndex = 0;                       // the added frame's place in the chain
};
