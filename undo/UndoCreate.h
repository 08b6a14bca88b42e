// An object made by a drawing tool. Undo takes it out of the document and the record holds it;
// Redo puts the same object back. Exactly one of the two owns it at any time.
#pragma once

#include "model/UndoAction.h"

class CTelvaObj;

class CUndoCreate : public CUndoAction {
public:
    static constexpr WORD kAction = 13;

    CUndoCreate(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoCreate() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CTelvaObj* m_pObject;   // the created object
    CTelvaObj* m_pHeld;     // owned: the object while it is out of the document, else null

    // Every coordinate within 28800 twips of the origin: an object beyond it is not put back.
    static BOOL IsRectInRange(const CRect& rect);
};
