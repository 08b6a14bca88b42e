// A curve finished with the Bezier or polygon tool. Undo takes it out of the document and the
// record holds it; Redo puts the same curve back. Exactly one of the two owns it at any time.
#pragma once

#include "model/UndoAction.h"

class CTelvaObj;

class CUndoCreateBezier : public CUndoAction {
public:
    static constexpr WORD kAction = 122;

    CUndoCreateBezier(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoCreateBezier() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CTelvaObj* m_pObject;   // the finished curve
    CTelvaObj* m_pHeld;     // owned: the curve while it is out of the document, else null
};
