/*
 * Swaps fills between the leaves of the record's objects and the entries kept for them. SaveFills
 * or AddEntry fills m_fills before the command changes anything; each Undo then applies the
 * entries and replaces them with what the leaves had, which lets the inherited Redo call Undo
 * again.
 */
#include "undo/UndoFill.h"

#include "core/DrawUtils.h"
#include "model/DrawPenBrush.h"
#include "model/DrawingDefaults.h"
#include "model/TelvaObj.h"

namespace {

// The entry starts as a copy of the default fill, so its record is set up before GetFill writes
// the leaf's fill into it.
CUndoFill::Entry* NewEntry(CTelvaObj* pLeaf, DWORD changed, CTelvaObj* owner)
{
    auto* pEntry = new CUndoFill::Entry;
    pEntry->changed = changed;
    pEntry->owner = owner;
    CDrawUtils::CopyFill(pEntry->fill, DrawingDefaults::DefaultFill());
    pLeaf->GetFill(&pEntry->fill);
    return pEntry;
}

// The stop block has to go before the entry that points to it; the destructor and Undo both drop
// entries through here.
void FreeEntry(CUndoFill::Entry* pEntry)
{
    pEntry->fill.FreeStopBlock();
    delete pEntry;
}

// The entry's fill goes where the leaf's fill lives.
void ApplyEntry(CTelvaObj* pLeaf, CUndoFill::Entry& entry)
{
    // Without an owner the leaf takes the fill itself. With one, the fill is copied into the
    // owner's record if it is a CDrawPenBrush, and the leaf's blend is recalculated in either
    // case.
    if (entry.owner == nullptr) {
        pLeaf->SetFill(&entry.fill);
        return;
    }
    if (entry.owner->IsKindOf(RUNTIME_CLASS(CDrawPenBrush)))
        CDrawUtils::CopyFill(static_cast<CDrawPenBrush*>(entry.owner)->m_fill, entry.fill);
    pLeaf->RecalcBlend(0);
}

}  // namespace

CUndoFill::CUndoFill(int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoFormatChange(kAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoFill::~CUndoFill()
{
    for (INT_PTR i = 0; i < m_fills.GetSize(); ++i)
        FreeEntry(static_cast<Entry*>(m_fills[i]));
}

void CUndoFill::SaveFills()
{
    CPtrList leaves;
    GetLeaves(leaves);
    for (POSITION pos = leaves.GetHeadPosition(); pos;)
        m_fills.Add(NewEntry(static_cast<CTelvaObj*>(leaves.GetNext(pos)), 1, nullptr));
}

// Entries are matched to leaves by position, so a leaf the command leaves alone still needs one,
// with changed 0; otherwise later entries would land on the wrong leaves.
void CUndoFill::AddEntry(CTelvaObj* pLeaf, DWORD changed, CTelvaObj* owner)
{
    m_fills.Add(NewEntry(pLeaf, changed, owner));
}

void CUndoFill::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    BeginChange(pDoc, pView);
    CPtrList leaves;
    GetLeaves(leaves);
    INT_PTR i = 0;
    // A leaf without an entry (the group changed since) keeps its fill.
    for (POSITION pos = leaves.GetHeadPosition(); pos && i < m_fills.GetSize(); ++i) {
        auto* pLeaf = static_cast<CTelvaObj*>(leaves.GetNext(pos));
        auto* pEntry = static_cast<Entry*>(m_fills[i]);
        // The present fill must be captured before the entry is applied, or the next call would
        // have nothing to bring back. With 3 leaves and 2 entries, leaves 0 and 1 are handled and
        // leaf 2 is not reached.
        Entry* pReplaced = NewEntry(pLeaf, pEntry->changed, pEntry->owner);
        if (pEntry->changed)
            ApplyEntry(pLeaf, *pEntry);
        FreeEntry(pEntry);
        m_fills[i] = pReplaced;
    }
    EndChange(pDoc, pView);
}
