// Hide /Show Path and Separate Text from Path: the path drawn or not, and the pair taken apart
// into the text, laid out again off the path, and the curve.
#include "text/artistic/TextOnCurve.h"

#include "curves/DrawBezier.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/ViewUpdateHint.h"
#include "text/artistic/ArtisticTextBlock.h"

void CTextOnCurve::InvertPathShown()
{
    m_placement.showPath = m_placement.showPath ? 0 : 1;
    RecalcBounds();
}

void CTextOnCurve::ToggleShowPath(CObjectView* pView)
{
    if (pView)
        pView->InvalidateObject(this);
    InvertPathShown();
    if (pView) {
        pView->SetStoredSelectionRect(m_rcBounds);
        pView->InvalidateObject(this);
    }
}

void CTextOnCurve::SeparateFromPath(CObjectView* pView)
{
    if (!pView || !m_pText || !m_pCurve)
        return;
    CTelvaDoc* pDoc = pView->GetDocument();
    if (!pDoc)
        return;
    // The object shown is the selected one; this may be a copy of it that gives up its parts.
    const CObList& selection = pView->GetSelection();
    CTelvaObj* pShown = selection.IsEmpty() ? this : static_cast<CTelvaObj*>(selection.GetHead());
    pView->InvalidateObject(pShown);
    pView->Deselect(pShown);
    m_pText->m_pPathBinding = nullptr;
    pDoc->Remove(pShown);
    pDoc->Add(m_pText);
    pDoc->Add(m_pCurve);
    pView->AddToSelectionList(m_pText);
    pView->AddToSelectionList(m_pCurve);
    m_pCurve->RecalcBounds();
    m_pText->RebuildGlyphsOffPath(pView);
    pView->SetStoredSelectionRect(pView->GetSelectionRect());
    m_pText = nullptr;
    m_pCurve = nullptr;
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
}
