// The constant base bodies of the drawing-object interface, which every object gets for the
// slots it does not override. Bodies of substance are in TelvaObj.cpp and TelvaObjGeometry.cpp.
#include "model/TelvaObj.h"

#include "model/ObjectView.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuApi.h"
#include "platform/ui/WinApp.h"

#include "core/OutlineRecord.h"
#include "platform/ui/CmdUI.h"

void CTelvaObj::SetStoryFramePage(int /*nIgnored*/, int /*nPage*/) {}

void CTelvaObj::GetStartPoint(CPoint& point, int /*nSubpath*/)
{
    point = m_rcBounds.TopLeft();
}

void CTelvaObj::GetSelectedNodes(CUIntArray& /*nodes*/) {}

void CTelvaObj::Draw(CDC* /*pDC*/, CObjectView* /*pView*/) {}

void CTelvaObj::DrawShape(CDC* /*pDC*/, CObjectView* /*pView*/) {}

void CTelvaObj::DrawLineTracker(CDC* /*pDC*/, int /*nState*/, CObjectView* /*pView*/) {}

BOOL CTelvaObj::HitTestShape(const CRect& /*rect*/, CObjectView* /*pView*/, int /*nFlag*/)
{
    return 0;
}

void CTelvaObj::DragHandle(int /*nHandle*/, int /*x*/, int /*y*/, CObjectView* /*pView*/) {}

void CTelvaObj::EmptyHookA(int /*a*/, int /*b*/, int /*c*/) {}

void CTelvaObj::ResizeFromAnchor(int /*ax*/, int /*ay*/, int /*x*/, int /*y*/, CObjectView* /*pView*/) {}

void CTelvaObj::Skew(int /*cx*/, int /*cy*/, double /*factor*/, BOOL /*bHorizontal*/) {}

void CTelvaObj::RecalcBounds() {}

void CTelvaObj::RotateSaved(double /*c*/, double /*s*/, int /*cx*/, int /*cy*/) {}

void CTelvaObj::Rotate(double /*c*/, double /*s*/, int /*cx*/, int /*cy*/) {}

void CTelvaObj::RotateAbout(double /*c*/, double /*s*/, int /*cx*/, int /*cy*/) {}

void CTelvaObj::SkewSaved(int /*cx*/, int /*cy*/, double /*factor*/, BOOL /*bHorizontal*/) {}

void CTelvaObj::SaveCoords(int /*cx*/, int /*cy*/) {}

void CTelvaObj::SaveFrameCoords(int /*cx*/, int /*cy*/) {}

void CTelvaObj::UpdateSaved(int /*a*/, int /*b*/) {}

void CTelvaObj::FreeSavedCoords(CObjectView* /*pView*/) {}

void CTelvaObj::FreeFrameCoords(CObjectView* /*pView*/) {}

void CTelvaObj::DrawNodeMarks(CObjectView* /*pView*/) {}

void CTelvaObj::RestoreSelectedNodes(int /*nSubpath*/, int /*nNode*/, CUIntArray* /*pNodeFlags*/) {}

void CTelvaObj::ResetState() {}

void CTelvaObj::OnEditProperties(CObjectView* /*pView*/) {}

void CTelvaObj::SelectTextOnEdit() {}

void CTelvaObj::RemoveRotation(CObjectView* /*pView*/) {}

void CTelvaObj::SetPen(OutlineRecord /*outline*/) {}

void CTelvaObj::SetFill(FillRecord* /*pFill*/) {}

void CTelvaObj::ModifyPen(int /*nWhat*/, DWORD /*style*/, int /*width*/, COLORREF /*colour*/, int /*dashPattern*/, int /*extra*/) {}

void CTelvaObj::SetArrows(int /*nBegin*/, int /*nEnd*/) {}

void CTelvaObj::AddUserColors() {}

void CTelvaObj::SetCharFormat(CObjectView* /*pView*/, CharFormat* /*pFormat*/) {}

void CTelvaObj::SetParaFormat(CObjectView* /*pView*/, ParaFormat* /*pFormat*/) {}

void CTelvaObj::ApplyParagraphStyle(CObjectView* /*pView*/, ParagraphStyle* /*pStyle*/) {}

int CTelvaObj::ApplyParagraphStyleToAll(CObjectView* /*pView*/, ParagraphStyle* /*pStyle*/)
{
    return 1;
}

void CTelvaObj::UpdateTextUI() {}

void CTelvaObj::SetVertAlign(CObjectView* /*pView*/, int /*nAlign*/) {}

void CTelvaObj::SetTextInsets(CObjectView* /*pView*/, int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) {}

void CTelvaObj::GetTextInsets(CRect& insets)
{
    insets.SetRectEmpty();
}

void CTelvaObj::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void CTelvaObj::OnUpdateEditPaste(int /*nIgnored*/, CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void CTelvaObj::OnKeyDown(CObjectView* /*pView*/, UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {}

void CTelvaObj::OnChar(CObjectView* /*pView*/, UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {}

void CTelvaObj::OnContextMenu(CObjectView* /*pView*/, CPoint /*point*/) {}

void CTelvaObj::ShowContextMenu(UINT nMenuId, CObjectView* pView, CPoint point)
{
    CMenu menu;
    if (!pView || !menu.LoadMenu(nMenuId))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (!pPopup)
        return;
    pView->ClientToScreenPoint(point);
    pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, AfxGetMainWnd());
}

BOOL CTelvaObj::IsVisible()
{
    return 1;
}

BOOL CTelvaObj::IsOutsideCellText(int /*x*/, int /*y*/)
{
    return 0;
}

int CTelvaObj::GetCellZone(int /*nIgnored*/, int /*x*/, int /*y*/)
{
    return 5;
}

void CTelvaObj::InsertRecordText(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::DeleteRecordText(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::UndoEditPaste(CObjectView* /*pView*/, int /*nPosition*/, int /*nCount*/) {}

void CTelvaObj::SwapPasteText(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::RedoEditPaste(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::UndoInsertChars(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::RedoInsertChars(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::SwapEditText(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::UndoTextEdit(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::RedoTextEdit(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::SetPathTextParams(CObjectView* /*pView*/, int /*a*/, int /*b*/, int /*c*/) {}

void CTelvaObj::EmptyHookB(int /*a*/) {}

void CTelvaObj::EmptyHookC(int /*a*/) {}

void CTelvaObj::EmptyHookD(int /*a*/) {}

void CTelvaObj::ConvertToCurve(CTelvaObj* /*pCurve*/) {}

void CTelvaObj::GetPaths(CObArray& /*paths*/) {}

int CTelvaObj::GetCurrentSubpath()
{
    return 0;
}

int CTelvaObj::GetCurrentNode()
{
    return 1;
}

int CTelvaObj::GetPathCount()
{
    return 0;
}

void CTelvaObj::GetBooleanPaths(CObArray& /*paths*/) {}

BOOL CTelvaObj::GetArrows(int* pBegin, int* pEnd)
{
    if (pBegin)
        *pBegin = 0;
    if (pEnd)
        *pEnd = 0;
    return FALSE;
}

BOOL CTelvaObj::CanConvertToCurve()
{
    return 0;
}

BOOL CTelvaObj::CanMirror()
{
    return 1;
}

BOOL CTelvaObj::IsRoundShape()
{
    return 0;
}

BOOL CTelvaObj::HasEnvelopeOrPerspective(CObjectView* /*pView*/)
{
    return 0;
}

BOOL CTelvaObj::HasPassiveEffects(int /*x*/)
{
    return 0;
}

void CTelvaObj::ApplyPassiveEffects(CObjectView* /*pView*/) {}

BOOL CTelvaObj::CanBlend()
{
    return 0;
}

BOOL CTelvaObj::CanConvertToCustomFrame()
{
    return 0;
}

BOOL CTelvaObj::CanWrapText()
{
    return 0;
}

BOOL CTelvaObj::IsWrapTarget()
{
    return 0;
}

BOOL CTelvaObj::CanBeFrameShape()
{
    return 0;
}

BOOL CTelvaObj::CanCombine()
{
    return 0;
}

void CTelvaObj::FitToPath(CObjectView* /*pView*/, CTelvaObj* /*pPath*/, int /*a*/, int /*b*/) {}

BOOL CTelvaObj::UsesParagraphStyle(ParagraphStyle* /*pStyle*/)
{
    return 0;
}

int CTelvaObj::ModifyParagraphStyle(ParagraphStyle* /*pNew*/, ParagraphStyle* /*pOld*/)
{
    return 0;
}

void CTelvaObj::RemoveParagraphStyle(ParagraphStyle* /*pStyle*/, CUndoAction* /*pRecord*/) {}

int CTelvaObj::GetCaretCharIndex()
{
    return 0;
}

void CTelvaObj::OnEditCopy(CObjectView* /*pView*/) {}

void CTelvaObj::OnEditPaste(CObjectView* /*pView*/) {}

void CTelvaObj::OnEditClear(CObjectView* /*pView*/) {}

void CTelvaObj::OnEditSelectAll(CObjectView* /*pView*/) {}

int CTelvaObj::WriteSelection(CArchive& /*ar*/, int /*nFlag*/)
{
    return 1;
}

int CTelvaObj::PasteNative(CObjectView* /*pView*/, CArchive& /*ar*/, int /*nFlag*/)
{
    return 1;
}

int CTelvaObj::PasteText(CObjectView* /*pView*/, const CString& /*text*/)
{
    return 1;
}

void CTelvaObj::ClearText(CObjectView* /*pView*/) {}

void CTelvaObj::RestoreStoryLinks(CTelvaDoc* /*pDoc*/, CObjectView* /*pView*/, CTelvaObj* /*pObj*/, CUndoAction* /*pRecord*/) {}

int CTelvaObj::GetSelText(CString& /*text*/)
{
    return 1;
}

int CTelvaObj::InsertText(CObjectView* /*pView*/, CString /*text*/, int /*nPosition*/)
{
    return 1;
}

int CTelvaObj::InsertFormattedText(CObjectView* /*pView*/, CObject* /*pRecord*/)
{
    return 1;
}

int CTelvaObj::ApplyCharFormat(CObjectView* /*pView*/, CharFormat* /*pFormat*/, int /*nFlag*/)
{
    return 1;
}

int CTelvaObj::ApplyBlockCharFormat(CObjectView* /*pView*/, CharFormat* /*pFormat*/, int /*nFlag*/)
{
    return 1;
}

void CTelvaObj::RestoreCharFormats(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::ReapplyCharFormats(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::ApplyStyle(CObjectView* /*pView*/, ParagraphStyle* /*pStyle*/) {}

void CTelvaObj::UndoParaFormat(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::UndoRangeFormat(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::UndoTextAttr(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::RedoTextAttr(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::UndoTextAttr2(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::RedoTextAttr2(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

int CTelvaObj::ApplyParaFormat(CObjectView* /*pView*/, ParaFormat* /*pFormat*/, int /*nFlag*/)
{
    return 1;
}

int CTelvaObj::ApplyBlockParaFormat(CObjectView* /*pView*/, ParaFormat* /*pFormat*/, int /*nFlag*/)
{
    return 1;
}

int CTelvaObj::ApplyBlockParaFormat2(CObjectView* /*pView*/, ParaFormat* /*pFormat*/, int /*nFlag*/)
{
    return 1;
}

void CTelvaObj::UndoVertAlign(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::RedoVertAlign(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::UndoTableFormat(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::UndoSizeHandle(CObjectView* /*pView*/, int /*nHandle*/, int /*x*/, int /*y*/, int /*nTool*/, int /*a*/, int /*b*/, int /*c*/) {}

void CTelvaObj::GetParaFormat(ParaFormat* /*pFormat*/, BOOL* /*pValid*/, int /*nFlag*/) {}

void CTelvaObj::GetParaStyle(ParagraphStyle* /*pStyle*/, BOOL* /*pSameStyle*/, int* /*pModified*/, int /*nFlag*/) {}

void CTelvaObj::GetCharFormat(CharFormat* /*pFormat*/, BOOL* /*pAgree*/, int /*nFlag*/) {}

void CTelvaObj::GetFirstCharFormat(CharFormat* /*pFormat*/) {}

void CTelvaObj::GetTextOffset(CRect& offset)
{
    offset.SetRectEmpty();
}

void CTelvaObj::GetCorners(CPoint /*corners*/[4]) {}

void CTelvaObj::GetCaretPoint(CPoint& point, CObjectView* /*pView*/)
{
    point = m_rcBounds.TopLeft();
}

void CTelvaObj::GetTextRect(CRect& rect)
{
    rect = m_rcBounds;
}

void CTelvaObj::GetSelectionRect(CRect& rect)
{
    rect.SetRectEmpty();
}

void CTelvaObj::GetActiveBounds(CRect& rect)
{
    rect = m_rcBounds;
}

int CTelvaObj::GetActivePart()
{
    return 0;
}

void CTelvaObj::SetActivePart(int /*nPart*/) {}

void CTelvaObj::BuildEffectPath(CPtrArray& /*polygons*/) {}

void CTelvaObj::ApplyEffectPath(CPtrArray& /*polygons*/, BOOL /*bSplit*/) {}

void CTelvaObj::GetEffectFlags(LONG flags[7])
{
    for (int i = 0; i < 7; ++i)
        flags[i] = 0;
}

void CTelvaObj::RemoveEffects(CObjectView* /*pView*/, LONG /*flags*/[7]) {}

void CTelvaObj::FreeEffectData(int /*x*/) {}

BOOL CTelvaObj::IsEffectEmpty()
{
    return 0;
}

void CTelvaObj::AddToArray(CObArray& objects)
{
    if (!IsGroup())
        objects.Add(this);
}

void CTelvaObj::ShowSelection(CObjectView* /*pView*/) {}

void CTelvaObj::InvertRange(CObjectView* /*pView*/, int /*nStart*/, int /*nEnd*/) {}

void CTelvaObj::RedrawText(CObjectView* /*pView*/) {}

void CTelvaObj::ClearSelection() {}

void CTelvaObj::InitCornersFromBounds() {}

void CTelvaObj::InvertLines(CObjectView* /*pView*/, int /*nFirst*/, int /*nLast*/) {}

void CTelvaObj::BeginTextEditAt(CObjectView* /*pView*/, int /*nPosition*/, BOOL /*bSelect*/) {}

void CTelvaObj::BeginTextEdit(CObjectView* /*pView*/, BOOL /*bFlag*/) {}

void CTelvaObj::UpdateCaret(CObjectView* /*pView*/) {}

void CTelvaObj::EndTextEdit(CObjectView* /*pView*/) {}

void CTelvaObj::EndBlockEdit(CObjectView* /*pView*/) {}

void CTelvaObj::OnNodeToolSelect(CObjectView* /*pView*/) {}

void CTelvaObj::OnNodeToolDeselect() {}

void CTelvaObj::UpdateEffects(CObjectView* /*pView*/) {}

void CTelvaObj::FreeBlendCache() {}

void CTelvaObj::SetCaretIndex(int /*nIndex*/) {}

void CTelvaObj::CreateTextCaret(CObjectView* /*pView*/) {}

void CTelvaObj::UpdateEffectPanels(CObjectView* /*pView*/) {}

void CTelvaObj::DrawTextContent(CDC* /*pDC*/, CObjectView* /*pView*/) {}

void CTelvaObj::OnTextMessage(CObjectView* /*pView*/, int /*nType*/) {}

void CTelvaObj::GetSelectedText(CString& /*text*/) {}

BOOL CTelvaObj::IsSelEqual(LPCSTR /*text*/, BOOL /*bMatchCase*/)
{
    return 0;
}

void CTelvaObj::GetSel(int* /*pStart*/, int* /*pEnd*/) {}

BOOL CTelvaObj::FindNext(CObjectView* /*pView*/, LPCSTR /*text*/, DWORD /*flags*/, int /*nDirection*/)
{
    return 0;
}

BOOL CTelvaObj::FindNextObject(CTelvaObj** /*ppObj*/, CObjectView* /*pView*/, LPCSTR /*text*/)
{
    return 0;
}

void CTelvaObj::ReplaceSel(CObjectView* /*pView*/, LPCSTR /*text*/) {}

void CTelvaObj::ReplaceAll(CObjectView* /*pView*/, LPCSTR /*findText*/, LPCSTR /*replaceText*/, DWORD /*flags*/) {}

int CTelvaObj::DoSpellCheck(CObjectView* /*pView*/)
{
    return 1;
}

int CTelvaObj::SpChange(CObjectView* /*pView*/)
{
    return 0;
}

int CTelvaObj::SpChangeNext(CObjectView* /*pView*/)
{
    return 0;
}

int CTelvaObj::SpChangeAll(CObjectView* /*pView*/)
{
    return 0;
}

int CTelvaObj::SpIgnore(CObjectView* /*pView*/)
{
    return 0;
}

int CTelvaObj::SpIgnoreAll(CObjectView* /*pView*/)
{
    return 0;
}

int CTelvaObj::SpIgnoreAll2(CObjectView* /*pView*/)
{
    return 0;
}

int CTelvaObj::SpCheckWord()
{
    return 1;
}

void CTelvaObj::SpAddIgnored(int /*nIgnored*/) {}

int CTelvaObj::IsWordIgnored(int /*nIgnored*/)
{
    return 1;
}

void CTelvaObj::OnSetFocus(CObjectView* /*pView*/) {}

void CTelvaObj::OnKillFocus(CObjectView* /*pView*/) {}

void CTelvaObj::OnToolChanged(CObjectView* /*pView*/) {}

void CTelvaObj::OnHideCaret(CObjectView* /*pView*/) {}

void CTelvaObj::OnShowCaret(CObjectView* /*pView*/) {}

BOOL CTelvaObj::IsGroup()
{
    return 0;
}

BOOL CTelvaObj::IsTable()
{
    return 0;
}

BOOL CTelvaObj::HasCellSelection(CObjectView* /*pView*/)
{
    return 0;
}

BOOL CTelvaObj::HasTextContent()
{
    return 0;
}

BOOL CTelvaObj::IsBlend()
{
    return 0;
}

BOOL CTelvaObj::IsEditingText(CObjectView* /*pView*/)
{
    return 0;
}

BOOL CTelvaObj::IsOleObject()
{
    return 0;
}

BOOL CTelvaObj::IsTextObject()
{
    return 0;
}

BOOL CTelvaObj::HasSpecialFill()
{
    return 0;
}

BOOL CTelvaObj::IsCurve()
{
    return 0;
}

BOOL CTelvaObj::CanContour()
{
    return 0;
}

BOOL CTelvaObj::IsLine()
{
    return 0;
}

BOOL CTelvaObj::HasNoEffects()
{
    return 0;
}

BOOL CTelvaObj::CanExportSelected()
{
    return 0;
}

BOOL CTelvaObj::AlwaysFalseQuery()
{
    return 0;
}

BOOL CTelvaObj::IsLinkTarget(CObjectView* /*pView*/, UINT /*nFlags*/, int /*x*/, int /*y*/)
{
    return 0;
}

BOOL CTelvaObj::HasBothEnds()
{
    return 0;
}

BOOL CTelvaObj::IsArtisticText()
{
    return 0;
}

BOOL CTelvaObj::IsSingleLineText()
{
    return 0;
}

BOOL CTelvaObj::UsesTextRuler()
{
    return 0;
}

BOOL CTelvaObj::HasParagraphs()
{
    return 0;
}

BOOL CTelvaObj::IsTextFrame()
{
    return 0;
}

BOOL CTelvaObj::IsTextBlock()
{
    return 0;
}

BOOL CTelvaObj::IsTextOnCurve()
{
    return 0;
}

BOOL CTelvaObj::IsLastEffect(int /*nKind*/)
{
    return 0;
}

BOOL CTelvaObj::IsWideChar(BYTE /*ch*/)
{
    return 0;
}

BOOL CTelvaObj::IsWidePunct(BYTE /*ch*/)
{
    return 0;
}

BOOL CTelvaObj::CanFitText()
{
    return 0;
}

BOOL CTelvaObj::CanFill()
{
    return 0;
}

BOOL CTelvaObj::CanOutline()
{
    return 0;
}

BOOL CTelvaObj::HasPictureFill()
{
    return 0;
}

void CTelvaObj::ReleasePictureFill(CTelvaDoc* /*pDoc*/) {}

void CTelvaObj::LoadPictureFill(CTelvaDoc* /*pDoc*/) {}

BOOL CTelvaObj::GetFillColor(COLORREF* /*pColour*/)
{
    return 0;
}

BOOL CTelvaObj::GetOutlineColor(COLORREF* /*pColour*/)
{
    return 0;
}

BOOL CTelvaObj::ContainsStoryFrame()
{
    return 0;
}

BOOL CTelvaObj::IsComplex()
{
    return 0;
}

BOOL CTelvaObj::IsBlendObject()
{
    return 0;
}

BOOL CTelvaObj::IsStoryFrame()
{
    return 0;
}

BOOL CTelvaObj::HasLinkedFrames(CObjectView* /*pView*/)
{
    return 0;
}

void CTelvaObj::GetVertAlign(short* /*pAlign*/, int* /*pValid*/, int /*nExtra*/) {}

void CTelvaObj::SaveVertAlign(CUndoAction* /*pRecord*/) {}

BOOL CTelvaObj::CanLinkFrame(UINT /*nCommand*/)
{
    return 0;
}

void CTelvaObj::AttachObject(CTelvaObj* /*pObj*/, CObjectView* /*pView*/, int /*a*/, int /*b*/) {}

BOOL CTelvaObj::IsImage()
{
    return 0;
}

BOOL CTelvaObj::CanAddText()
{
    return 0;
}

void CTelvaObj::AddText(CObjectView* /*pView*/) {}

void CTelvaObj::DetachText(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::ReattachText(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

BOOL CTelvaObj::HasText()
{
    return 0;
}

BOOL CTelvaObj::CanEditNodes()
{
    return 0;
}

void CTelvaObj::GetNodeBounds(CRect& rect, CObjectView* /*pView*/)
{
    rect = m_rcBounds;
}

void CTelvaObj::GetPathBounds(CRect& rect)
{
    rect = m_rcBounds;
}

BOOL CTelvaObj::GetFillFileName(CString& /*name*/)
{
    return 0;
}

int CTelvaObj::GetObjectKind()
{
    return 1;
}

void CTelvaObj::GetWordCount(CObjectView* /*pView*/, int* /*pCount*/) {}

int CTelvaObj::GetShapeCode()
{
    return 6;
}

CTelvaObj* CTelvaObj::GetActiveObject()
{
    return nullptr;
}

void CTelvaObj::ResetActivePart() {}

void CTelvaObj::AddToList(CPtrList& objects)
{
    if (!IsGroup())
        objects.AddTail(this);
}

void CTelvaObj::GetSize(CSize& size)
{
    size = m_rcBounds.Size();
}

int CTelvaObj::GetMinimumSize()
{
    return 20;
}

CTelvaObj* CTelvaObj::GetCurve()
{
    return nullptr;
}

void CTelvaObj::GetPathTextParams(int* /*a*/, int* /*b*/, int* /*c*/, int* /*d*/) {}

void CTelvaObj::OnLButtonDown(CObjectView* /*pView*/, UINT /*nFlags*/, int /*x*/, int /*y*/) {}

void CTelvaObj::OnLButtonDblClk(CObjectView* /*pView*/, UINT /*nFlags*/, int /*x*/, int /*y*/) {}

void CTelvaObj::OnMouseMove(CObjectView* /*pView*/, UINT /*nFlags*/, int /*x*/, int /*y*/) {}

void CTelvaObj::EndDrag(CObjectView* /*pView*/) {}

void CTelvaObj::ClearSelectionHighlight(CObjectView* /*pView*/) {}

void CTelvaObj::SetCaretFromPoint(CObjectView* /*pView*/, UINT /*nFlags*/, int /*x*/, int /*y*/) {}

void CTelvaObj::SelectNodesInRect(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/, CObjectView* /*pView*/) {}

void CTelvaObj::DoNodeOperation(int /*nOperation*/, CObjectView* /*pView*/) {}

void CTelvaObj::RestoreNodes(CUndoAction* /*pRecord*/, CObjectView* /*pView*/) {}

void CTelvaObj::UndoNodeOperation(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::SwapSubpath(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::OnUpdateNodeCommand(UINT /*nID*/, CCmdUI* pCmdUI, CObjectView* /*pView*/)
{
    pCmdUI->Enable(FALSE);
}

void CTelvaObj::UndoNodeMove(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::AddPerspective(CObject* pEffect, CObjectView* /*pView*/)
{
    // An object that takes no perspective does not keep the one it is handed.
    delete pEffect;
}

void CTelvaObj::RemovePerspective(CObjectView* /*pView*/, int /*nFlag*/, int /*nExtra*/) {}

void CTelvaObj::ReAddPerspective(CObjectView* /*pView*/, CObject* /*pEffect*/) {}

void CTelvaObj::OnUpdateEffects(int /*nKind*/, CCmdUI* pCmdUI, int /*nIgnored*/)
{
    pCmdUI->Enable(FALSE);
}

BOOL CTelvaObj::CanApplyEffect(int /*nKind*/, int /*nExtra*/)
{
    return 0;
}

void CTelvaObj::ApplyEnvelope(CObjectView* /*pView*/, int /*nCode*/, LPARAM /*lParams*/) {}

void CTelvaObj::UndoEnvelope(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::RedoEnvelope(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::RestoreEffects(CObjectView* /*pView*/, int /*nExtra*/, CTelvaObj* /*pObj*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::ApplyContour(CObjectView* /*pView*/, int /*nCode*/, LPARAM /*lParams*/) {}

void CTelvaObj::UndoContour(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::RedoContour(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::ApplyExtrude(CObjectView* /*pView*/, int /*nCode*/, LPARAM /*lParams*/) {}

void CTelvaObj::UndoExtrude(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::RedoExtrude(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::ApplyClips(CObjectView* /*pView*/, CObList* /*pObjects*/) {}

void CTelvaObj::ApplyShadow(CObjectView* /*pView*/, int /*nCode*/, LPARAM /*lParams*/) {}

void CTelvaObj::UndoShadow(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::RedoShadow(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::ApplyBlend(CObjectView* /*pView*/, int /*nCode*/, LPARAM /*lParams*/) {}

void CTelvaObj::RecalcBlend(int /*nIgnored*/) {}

void CTelvaObj::TransformBlend(CObjectView* /*pView*/, int /*nCode*/, LPARAM /*lParams*/) {}

void CTelvaObj::InsertSymbol(CObjectView* /*pView*/, UINT /*nChar*/, LPCSTR /*fontName*/) {}

void CTelvaObj::InsertPageNumber(CObjectView* /*pView*/) {}

void CTelvaObj::CollectExportFonts(CObjectView* /*pView*/) {}

void CTelvaObj::WriteAI(CObjectView* /*pView*/, CDC* /*pDC*/) {}

void CTelvaObj::WritePDF(CObjectView* /*pView*/, CDC* /*pDC*/) {}

void CTelvaObj::WriteEPS(CObjectView* /*pView*/, CDC* /*pDC*/) {}

void CTelvaObj::CollectPDFResources(CObjectView* /*pView*/) {}

void CTelvaObj::LoadFillPictures(CTelvaDoc* /*pDoc*/) {}

BOOL CTelvaObj::GetOpaqueInterior(CRect& /*inner*/)
{
    return FALSE;
}

BOOL CTelvaObj::DrawsPixelsOnly()
{
    return FALSE;
}
