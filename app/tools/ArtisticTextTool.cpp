/*
 * Runs the whole creation on the press, in an order where each step leans on the one before: the
 * text joins the document, becomes the selection, is recorded for undo and only then opens for
 * editing.
 */
#include "app/tools/ArtisticTextTool.h"

#include "app/tools/ShapeCreation.h"
#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "text/artistic/ArtisticTextBlock.h"

CArtisticTextTool::CArtisticTextTool() : CViewTool(kArtisticTextTool) {}

void CArtisticTextTool::OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CViewTool::OnLButtonDown(pView, nFlags, point);
    CShapeCreation::ClearSelections(pView);
    const CPoint docPt = CShapeCreation::SnappedDocPoint(pView, point);
    // The block starts as an empty rectangle at the click.
    auto* pText = new CArtisticTextBlock(CRect(docPt, docPt));
    pText->InitGlyphs(pView);
    pView->GetDocument()->Add(pText);
    CTelvaView::SetCurrentTool(CTelvaView::kEditTextTool);
    pView->Select(pText, FALSE);
    pView->AddCreateUndo();
    // The selection was emptied above, so its head is the text just selected.
    m_newObject = static_cast<CTelvaObj*>(pView->GetSelection().GetHead());
    m_newObject->BeginTextEdit(pView, TRUE);
    m_newObject->UpdateTextUI();
    pView->ReleaseCapture();
}
