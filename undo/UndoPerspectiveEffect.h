// Arrange > Effects > Perspective on one curve: undo detaches the perspective it added, redo puts
// the very same effect back. The record owns the effect while it is off the curve.
#pragma once

#include "model/UndoAction.h"

class CUndoPerspectiveEffect : public CUndoAction {
public:
    static constexpr WORD kAction = 27;

    CUndoPerspectiveEffect(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoPerspectiveEffect() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    int m_nRemove = 1;
    CObject* m_pEffect = nullptr;   // the perspective; owned while m_bHeld
    BOOL m_bHeld = FALSE;
};
