/*
 * Keeps one outline entry per leaf and, on undo, swaps it with what the leaf has now, so the
 * record holds the opposite state after each call. Entries and leaves are matched by position
 * alone, so entries must be added in the order GetLeaves gives. SaveOutlines and AddEntry read the
 * leaf as it is, so they have to run before the change is made.
 */
#include "undo/UndoPenFormat.h"

#include "model/CurrentTool.h"
#include "model/DrawPenBrush.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/mfc/ObList.h"

CUndoPenFormat::CUndoPenFormat(int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoPenFormat(kAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoPenFormat::CUndoPenFormat(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoFormatChange(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoPenFormat::~CUndoPenFormat()
{
    for (INT_PTR i = 0; i < m_outlines.GetSize(); ++i)
        delete static_cast<Entry*>(m_outlines[i]);
}

// Only the changed flag and the owner come from like; the outline and line ends are read from the
// leaf. The caller owns the new entry.
CUndoPenFormat::Entry* CUndoPenFormat::NewEntry(CTelvaObj* pLeaf, const Entry& like)
{
    auto* pEntry = new Entry;
    pEntry->changed = like.changed;
    pEntry->owner = like.owner;
    pLeaf->GetArrows(&pEntry->startEnd, &pEntry->endEnd);
    pLeaf->GetPen(&pEntry->outline);
    return pEntry;
}

void CUndoPenFormat::SaveOutlines()
{
    CPtrList leaves;
    GetLeaves(leaves);
    Entry changed;
    changed.changed = 1;
    for (POSITION pos = leaves.GetHeadPosition(); pos;)
        m_outlines.Add(NewEntry(static_cast<CTelvaObj*>(leaves.GetNext(pos)), changed));
}

void CUndoPenFormat::RecordObjectChange(CTelvaObj* pObject)
{
    CTelvaDoc* pDoc = pObject != nullptr ? pObject->m_pDocument : nullptr;
    if (pDoc == nullptr)
        return;
    int nPage = 0;
    int bMaster = 0;
    pDoc->GetCurrentPagePos(nPage, bMaster);
    CObList objects;
    objects.AddTail(pObject);
    auto* pRecord = new CUndoPenFormat(nPage, bMaster, CCurrentTool::Get(), &objects);
    pRecord->SaveOutlines();
    pDoc->GetUndoStack().Push(pRecord);
    pDoc->SetModifiedFlag();
}

void CUndoPenFormat::AddEntry(CTelvaObj* pLeaf, DWORD changed, CTelvaObj* owner)
{
    Entry like;
    like.changed = changed;
    like.owner = owner;
    m_outlines.Add(NewEntry(pLeaf, like));
}

void CUndoPenFormat::ApplyEntry(CTelvaObj* pLeaf, const Entry& entry)
{
    // An owner of another class gets no outline here. The line ends go to the leaf in every case.
    if (entry.owner == nullptr)
        pLeaf->SetPen(entry.outline);
    else if (entry.owner->IsKindOf(RUNTIME_CLASS(CDrawPenBrush)))
        static_cast<CDrawPenBrush*>(entry.owner)->m_outline = entry.outline;
    pLeaf->SetArrows(entry.startEnd, entry.endEnd);
}

void CUndoPenFormat::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    BeginChange(pDoc, pView);
    CPtrList leaves;
    GetLeaves(leaves);
    INT_PTR i = 0;
    // Stops at the shorter list: with 3 leaves and 2 entries the third leaf is left as it is.
    for (POSITION pos = leaves.GetHeadPosition(); pos && i < m_outlines.GetSize(); ++i) {
        auto* pLeaf = static_cast<CTelvaObj*>(leaves.GetNext(pos));
        auto* pEntry = static_cast<Entry*>(m_outlines[i]);
        // Read before ApplyEntry overwrites the leaf, or the state to go back to would be lost. An
        // entry not marked changed is refreshed too, but not applied.
        Entry* pReplaced = NewEntry(pLeaf, *pEntry);
        if (pEntry->changed)
            ApplyEntry(pLeaf, *pEntry);
        delete pEntry;
        m_outlines[i] = pReplaced;
    }
    EndChange(pDoc, pView);
}
