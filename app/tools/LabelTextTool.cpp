#include "app/tools/LabelTextTool.h"

#include "app/tools/ShapeCreation.h"
#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "text/variants/LabelTextBlock.h"

CLabelTextTool::CLabelTextTool(int nToolId) : CViewTool(nToolId) {}

void CLabelTextTool::OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    CViewTool::OnLButtonDown(pView, nFlags, point);
    const CPoint docPt = CShapeCreation::SnappedDocPoint(pView, point);
    auto* pLabel = new CLabelTextBlock(CRect(docPt, docPt));
    m_newObject = pLabel;
    pView->GetDocument()->Add(pLabel);
    pView->Select(pLabel, FALSE);
    pView->AddCreateUndo();
    CTelvaView::SetCurrentTool(CTelvaView::kEditTextTool);
    pLabel->BeginTextEdit(pView, TRUE);
    pLabel->UpdateTextUI();
    pView->ReleaseCapture();
}
