// A blend made from two selected objects: Undo puts the two objects back and holds the blend,
// Redo takes them out again and puts the same blend back.
#pragma once

#include "model/UndoAction.h"

class CTelvaObj;

class CUndoBlendEffect : public CUndoAction {
public:
    static constexpr WORD kAction = 32;

    CUndoBlendEffect(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoBlendEffect() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CTelvaObj* m_pBlend = nullptr;
    CObList m_ends;   // the two blended objects, in drawing order
    CObList m_held;   // owned: the objects of the record that are out of the document
};
