// A change of fill: for each leaf of the objects, the fill it had (or, after a call, the one it
// had before that call), whether the change touched it, and the record its fill lives in when
// that is not the leaf's own (a blend's part).
#pragma once

#include "core/FillRecord.h"
#include "undo/UndoFormatChange.h"

class CTelvaObj;

class CUndoFill : public CUndoFormatChange {
public:
    static constexpr WORD kAction = 15;

    struct Entry {
        DWORD changed = 0;          // 0: the leaf was left alone
        FillRecord fill;            // owns its colour stops
        CTelvaObj* owner = nullptr; // whose fill record stands for the leaf; null for the leaf itself
    };

    CUndoFill(int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoFill() override;   // frees every entry and its colour stops

    // Keeps the current fill of every leaf, each marked changed; the command then changes them.
    void SaveFills();
    // Keeps one leaf's current fill; changed 0 for a leaf the command leaves alone.
    void AddEntry(CTelvaObj* pLeaf, DWORD changed, CTelvaObj* owner);
    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CPtrArray m_fills;   // Entry*, owned, in leaf order
};
