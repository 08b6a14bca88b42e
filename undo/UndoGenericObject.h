// One object replaced by a new version of it (the freeform tool extending a curve): Undo puts the
// previous version back, Redo the current one; the record owns whichever is out of the document.
#pragma once

#include "model/UndoAction.h"

class CTelvaObj;

class CUndoGenericObject : public CUndoAction {
public:
    static constexpr WORD kAction = 111;

    CUndoGenericObject(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoGenericObject() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CTelvaObj* m_pPrevious;   // the version that was replaced
    CTelvaObj* m_pCurrent;    // the version that replaced it
    CTelvaObj* m_pHeld;       // owned: the version out of the document

private:
    // The version in the document leaves it for the held one, which becomes the selection.
    // Nothing moves unless the record holds the incoming version and the outgoing one is in the
    // document.
    void Replace(CTelvaDoc* pDoc, CObjectView* pView, CTelvaObj* pOutgoing, CTelvaObj* pIncoming);
};
