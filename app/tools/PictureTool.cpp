/*
 * Places the object that an import left waiting with the view. The press does the whole job: it
 * takes the object, shifts its bounds to the snapped click, adds it to the document, selects it
 * and records its creation. It then runs the select tool's release and makes that tool current.
 * Mouse moves just remember the pointer and set the cursor, and a cancel drops the waiting import.
 */
#include "app/tools/PictureTool.h"

#include "app/tools/SelectTool.h"
#include "app/tools/ShapeCreation.h"
#include "commands/TelvaView.h"
#include "app/res/resource.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/WindowApi.h"
#include "text/frame/TextFrame.h"

CPictureTool::CPictureTool() : CViewTool(kToolId), m_newObject(nullptr) {}

void CPictureTool::OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point)
{
    // The placing needs no drag, so the mouse is not captured.
    const CPoint docPt = CShapeCreation::SnappedDocPoint(pView, point);
    m_newObject = pView->TakePendingObject();
    if (!m_newObject)
        return;
    MoveTopLeftTo(m_newObject, docPt);
    pView->GetDocument()->Add(m_newObject);
    pView->SetStoredSelectionRect(m_newObject->m_rcBounds);
    m_newObject->InitCornersFromBounds();
    if (m_newObject->IsTextFrame())
        GiveImportedText(pView, static_cast<CTextFrame*>(m_newObject));
    pView->Select(m_newObject, FALSE);
    pView->AddCreateUndo();
    pView->GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kObject, m_newObject);
    pView->UpdateTransformPages();
    CSelectTool::Get()->OnLButtonUp(pView, nFlags, point);
    CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
    pView->EndPlacingPrompt();
    pView->UpdateStatusPane(3);
    m_newObject = nullptr;
}

void CPictureTool::OnCancel(CTelvaView* pView)
{
    pView->CancelPendingImport();
}

void CPictureTool::OnMouseMove(CTelvaView* pView, UINT /*nFlags*/, const CPoint& point)
{
    s_lastPoint = point;
    if (HCURSOR cursor = pView->LoadProgramCursor(IDC_PLACE_PICTURE))
        ::SetCursor(cursor);
}

void CPictureTool::MoveTopLeftTo(CTelvaObj* pObj, const CPoint& docPt)
{
    // Normalizing first makes the size positive: bounds of (50,80)-(10,20) placed at (100,100)
    // become (100,100)-(140,160).
    CRect bounds = pObj->m_rcBounds;
    bounds.NormalizeRect();
    pObj->m_rcBounds = CRect(docPt, bounds.Size());
}

void CPictureTool::GiveImportedText(CTelvaView* pView, CTextFrame* pFrame)
{
    // An imported text frame always waits with its text; without one it stays empty.
    CString* pText = pView->TakeImportedText();
    if (pText == nullptr)
        return;
    pFrame->CreateStoryWithText(pView, *pText);
    // Taking the text made this method its owner, so the string is freed once the story has been
    // built.
    delete pText;
}
