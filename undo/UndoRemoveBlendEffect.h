// Remove Effects on a blend: the blend left the document and its start, end and path objects
// took its place. The record keeps the parts, the block, the path positions and the emptied
// blend, so that Undo puts the same blend back together and Redo takes it apart again.
#pragma once

#include "core/BlendParams.h"
#include "model/UndoAction.h"

class CTelvaObj;

class CUndoRemoveBlendEffect : public CUndoAction {
public:
    static constexpr WORD kAction = 88;

    using CUndoAction::CUndoAction;
    ~CUndoRemoveBlendEffect() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CTelvaObj* m_pStart = nullptr;
    CTelvaObj* m_pEnd = nullptr;
    CTelvaObj* m_pPath = nullptr;
    BlendParams m_params;
    BlendPathPos m_startPos;
    BlendPathPos m_endPos;
    CTelvaObj* m_pBlend = nullptr;
    // Set while the blend is out of the document, when the record owns it (without its parts).
    BOOL m_bHoldsBlend = FALSE;

private:
    void Finish(CTelvaDoc* pDoc, CObjectView* pView, const CRect& handles);
};
