/*
 * Holds the one registered CBlendEditing and gives the blend undo records their common opening.
 */
#include "undo/BlendEditing.h"

#include "model/UndoAction.h"
#include "model/UndoLiveObjects.h"
#include "model/ViewUpdateHint.h"

namespace {

CBlendEditing* g_pEditing = nullptr;

}  // namespace

void CBlendEditing::Register(CBlendEditing* pEditing) { g_pEditing = pEditing; }

CBlendEditing* CBlendEditing::Find() { return g_pEditing; }

CTelvaObj* CBlendEditing::OpenOnBlend(CUndoAction& record, CTelvaDoc* pDoc, CObjectView* pView)
{
    CTelvaObj* pBlend = CUndoLiveObjects::FindFirst(pDoc, record.m_objects);
    // All the tests come before the first change to the view, and the null tests before
    // IsBlendObject, which is called through g_pEditing.
    if (g_pEditing == nullptr || pBlend == nullptr || !g_pEditing->IsBlendObject(pBlend))
        return nullptr;
    record.ActivatePage(pDoc, pView);
    CUndoAction::Erase(pDoc, pView, ViewUpdateHint::kObjectList, nullptr);
    CUndoAction::SelectList(pView, record.m_objects);
    return pBlend;
}
