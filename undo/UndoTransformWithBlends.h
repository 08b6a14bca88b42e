// A turn, size, mirror or skew of a selection that holds blends beside other objects: the view's
// own record turns everything back, then each blend is given its state from before or after,
// which the inverse transform would miss by a twip here and there.
#pragma once

#include <vector>

#include "model/UndoAction.h"

class CTelvaObj;

class CUndoTransformWithBlends : public CUndoAction {
public:
    // Takes the view's record, whose action and objects it keeps.
    explicit CUndoTransformWithBlends(CUndoAction* pRecord);
    ~CUndoTransformWithBlends() override;
    CUndoTransformWithBlends(const CUndoTransformWithBlends&) = delete;
    CUndoTransformWithBlends& operator=(const CUndoTransformWithBlends&) = delete;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;
    CString GetDescription() override;

    // One blend of the selection (not owned), the selected object that is it or holds it, and
    // its states before and after the change.
    struct BlendStates {
        CTelvaObj* pBlend = nullptr;
        CTelvaObj* pHolder = nullptr;
        int nActivePart = 1;
        std::vector<BYTE> before;
        std::vector<BYTE> after;
    };
    void AddBlend(BlendStates states) { m_blends.push_back(std::move(states)); }

private:
    void RestoreBlends(CTelvaDoc* pDoc, CObjectView* pView, BOOL bBefore);

    CUndoAction* m_pRecord;
    std::vector<BlendStates> m_blends;
};
