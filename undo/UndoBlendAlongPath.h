// A blend given a new path, or detached from its path. Undo gives the blend its previous path
// (or none) and puts its ends back where they were; Redo attaches the new path (or none) again
// and puts the ends where the change left them.
#pragma once

#include "model/UndoAction.h"

class CBlendEditing;
class CTelvaObj;

class CUndoBlendAlongPath : public CUndoAction {
public:
    static constexpr WORD kAction = 62;

    using CUndoAction::CUndoAction;
    ~CUndoBlendAlongPath() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CTelvaObj* m_pPreviousPath = nullptr;
    CTelvaObj* m_pNewPath = nullptr;
    // The object picked as the path when a curve converted from it became the path.
    CTelvaObj* m_pSource = nullptr;
    // Owned: the one object of the record that is neither in the document nor the blend's path.
    CTelvaObj* m_pHeld = nullptr;
    CTelvaObj* m_pBlend = nullptr;
    CPoint m_startCentre;
    CPoint m_endCentre;
    // Where the ends' centres lay once the change was made.
    CPoint m_startCentreAfter;
    CPoint m_endCentreAfter;

private:
    // The record's page and the blend alone selected; null when the blend is gone.
    CBlendEditing* Open(CTelvaDoc* pDoc, CObjectView* pView);
    void Finish(CTelvaDoc* pDoc, CObjectView* pView);
};
