// Text > Fit Text To Path: Fit Text to Path binds a selected artistic text to a selected path
// (made a curve first when it is none), Hide /Show Path shows or hides the path of a text on a
// path, and Separate Text from Path takes the two apart again. Each keeps the objects it
// replaces untouched in its undo record.
#include "commands/TelvaView.h"

#include <memory>

#include "curves/CurveCore.h"
#include "curves/DrawBezier.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/artistic/TextOnCurve.h"
#include "undo/UndoFitTextToPath.h"
#include "undo/UndoHideTextPath.h"
#include "undo/UndoSeparateTextFromPath.h"

// A curve that is not the general curve object gives its subpaths, outline and fill to one.
CDrawBezier* CTelvaView::CopyPathAsBezier(CTelvaObj* pPath)
{
    std::unique_ptr<CTelvaObj> pClone(pPath->Clone());
    if (auto* pBezier = dynamic_cast<CDrawBezier*>(pClone.get())) {
        pClone.release();
        return pBezier;
    }
    auto* pCore = dynamic_cast<CCurveCore*>(pClone.get());
    if (!pCore)
        return nullptr;
    auto* pBezier = new CDrawBezier(pCore->m_rcBounds);
    CCurveCore::CopySubpaths(&pBezier->subpaths, &pCore->subpaths);
    TakeOutlineAndFill(pBezier, pCore);
    pBezier->m_pDocument = pCore->m_pDocument;
    pBezier->RecalcBounds();
    return pBezier;
}

CTextOnCurve* CTelvaView::GetSelectedTextOnCurve() const
{
    CTelvaObj* pObj = GetSingleSelected();
    return pObj && pObj->IsTextOnCurve() ? dynamic_cast<CTextOnCurve*>(pObj) : nullptr;
}

void CTelvaView::OnUpdateFitTextToPath(CCmdUI* pCmdUI)
{
    BOOL bEnable = FALSE;
    if (m_selection.GetCount() == 2) {
        auto* pFirst = static_cast<CTelvaObj*>(m_selection.GetHead());
        auto* pLast = static_cast<CTelvaObj*>(m_selection.GetTail());
        bEnable = (pFirst->IsArtisticText() && pLast->CanFitText()) ||
                  (pFirst->CanFitText() && pLast->IsArtisticText());
    }
    pCmdUI->Enable(bEnable);
}

void CTelvaView::OnFitTextToPath()
{
    CTelvaDoc* pDoc = GetDocument();
    if (!pDoc || m_selection.GetCount() != 2)
        return;
    InvalidateSelection();
    // The text comes off the selection, so that a path that is no curve is converted alone.
    const BOOL bTextFirst = static_cast<CTelvaObj*>(m_selection.GetHead())->IsArtisticText();
    auto* pText = static_cast<CTelvaObj*>(bTextFirst ? m_selection.RemoveHead() : m_selection.RemoveTail());
    if (!static_cast<CTelvaObj*>(m_selection.GetHead())->IsCurve())
        OnConvertToCurve();
    if (m_selection.GetCount() != 1 || !static_cast<CTelvaObj*>(m_selection.GetHead())->IsCurve()) {
        m_selection.AddTail(pText);
        return;
    }
    auto* pPath = static_cast<CTelvaObj*>(m_selection.GetHead());
    m_selection.AddTail(pText);
    auto* pTextCopy = dynamic_cast<CArtisticTextBlock*>(pText->Clone());
    CDrawBezier* pPathCopy = pTextCopy ? CopyPathAsBezier(pPath) : nullptr;
    if (!pTextCopy || !pPathCopy) {
        delete pTextCopy;
        return;
    }
    pTextCopy->m_pDocument = pDoc;
    pPathCopy->m_pDocument = pDoc;

    auto* pRecord = MakeUndoRecord<CUndoFitTextToPath>(*pDoc, GetCurrentTool(), &m_selection);
    pRecord->m_pText = pText;
    pRecord->m_pPath = pPath;
    pRecord->m_rcTextBounds = pText->m_rcBounds;
    CObList replaced;
    replaced.AddTail(pPath);
    replaced.AddTail(pText);
    pDoc->GetObjectPlaces(replaced, pRecord->m_places);
    const CRect area = UnionListRect(replaced);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &replaced);
    pDoc->Remove(pPath);
    pDoc->Remove(pText);
    pRecord->m_replaced.AddTail(&replaced);
    pRecord->m_held.AddTail(&replaced);
    InvalidateDocRect(area.left, area.top, area.right, area.bottom);

    auto* pCombined = new CTextOnCurve(area, pTextCopy, pPathCopy);
    pDoc->Add(pCombined);
    pRecord->m_pCombined = pCombined;
    pRecord->m_made.AddTail(pCombined);
    pDoc->GetUndoStack().Push(pRecord);

    m_selection.RemoveAll();
    m_selection.AddTail(pCombined);
    m_nSelectionKind = 1;
    pCombined->PlaceTextOnPath(this);
    m_rcSelection = pCombined->m_rcBounds;
    InvalidateObject(pCombined);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObject, pCombined);
    pDoc->SetModifiedFlag(TRUE);
    UpdateStatusPane(3);
}

void CTelvaView::OnUpdateTextPathCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetSelectedTextOnCurve() != nullptr);
}

void CTelvaView::OnHideShowPath()
{
    CTextOnCurve* pCombined = GetSelectedTextOnCurve();
    CTelvaDoc* pDoc = GetDocument();
    if (!pCombined || !pDoc)
        return;
    pDoc->GetUndoStack().Push(MakeUndoRecord<CUndoHideTextPath>(*pDoc, GetCurrentTool(), &m_selection));
    pCombined->ToggleShowPath(this);
    pDoc->SetModifiedFlag(TRUE);
}

void CTelvaView::OnSeparateTextFromPath()
{
    CTextOnCurve* pCombined = GetSelectedTextOnCurve();
    CTelvaDoc* pDoc = GetDocument();
    if (!pCombined || !pDoc || !pCombined->GetText() || !pCombined->GetPathCurve())
        return;
    auto* pRecord = MakeUndoRecord<CUndoSeparateTextFromPath>(*pDoc, GetCurrentTool(), &m_selection);
    // A copy gives up its parts: the object itself stays whole in the record for Undo.
    std::unique_ptr<CTextOnCurve> pCopy(static_cast<CTextOnCurve*>(pCombined->Clone()));
    CArtisticTextBlock* pText = pCopy->GetText();
    CDrawBezier* pPath = pCopy->GetPathCurve();
    pText->m_pDocument = pDoc;
    pPath->m_pDocument = pDoc;
    pRecord->m_pCombined = pCombined;
    pRecord->m_pText = pText;
    pRecord->m_pPath = pPath;
    pRecord->m_replaced.AddTail(pCombined);
    pDoc->GetObjectPlaces(pRecord->m_replaced, pRecord->m_places);
    pCopy->SeparateFromPath(this);
    pRecord->m_held.AddTail(pCombined);
    pRecord->m_made.AddTail(pText);
    pRecord->m_made.AddTail(pPath);
    pRecord->m_rcTextBounds = pText->m_rcBounds;
    pDoc->GetUndoStack().Push(pRecord);
    m_nSelectionKind = 1;
    pDoc->SetModifiedFlag(TRUE);
    UpdateStatusPane(3);
}
