// The constant base bodies of the drawing-object interface, which every object gets for the
// slots it does not override. Bodies of substance are in TelvaObj.cpp and TelvaObjGeometry.cpp.
#include "model/TelvaObj.h"

#include "model/ViewServices.h"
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

void CTelvaObj::Draw(CDC* /*pDC*/, CTelvaView* /*pView*/) {}

void CTelvaObj::DrawShape(CDC* /*pDC*/, CTelvaView* /*pView*/) {}

void CTelvaObj::DrawLineTracker(CDC* /*pDC*/, int /*nState*/, CTelvaView* /*pView*/) {}

BOOL CTelvaObj::HitTestShape(const CRect& /*rect*/, CTelvaView* /*pView*/, int /*nFlag*/)
{
    return 0;
}

void CTelvaObj::DragHandle(int /*nHandle*/, int /*x*/, int /*y*/, CTelvaView* /*pView*/) {}

void CTelvaObj::EmptyHookA(int /*a*/, int /*b*/, int /*c*/) {}

void CTelvaObj::ResizeFromAnchor(int /*ax*/, int /*ay*/, int /*x*/, int /*y*/, CTelvaView* /*pView*/) {}

void CTelvaObj::Skew(int /*cx*/, int /*cy*/, double /*factor*/, BOOL /*bHorizontal*/) {}

void CTelvaObj::RecalcBounds() {}

void CTelvaObj::RotateSaved(double /*c*/, double /*s*/, int /*cx*/, int /*cy*/) {}

void CTelvaObj::Rotate(double /*c*/, double /*s*/, int /*cx*/, int /*cy*/) {}

void CTelvaObj::RotateAbout(double /*c*/, double /*s*/, int /*cx*/, int /*cy*/) {}

void CTelvaObj::SkewSaved(int /*cx*/, int /*cy*/, double /*factor*/, BOOL /*bHorizontal*/) {}

void CTelvaObj::SaveCoords(int /*cx*/, int /*cy*/) {}

void CTelvaObj::SaveFrameCoords(int /*cx*/, int /*cy*/) {}

void CTelvaObj::UpdateSaved(int /*a*/, int /*b*/) {}

void CTelvaObj::FreeSavedCoords(CTelvaView* /*pView*/) {}

void CTelvaObj::FreeFrameCoords(CTelvaView* /*pView*/) {}

void CTelvaObj::DrawNodeMarks(CTelvaView* /*pView*/) {}

void CTelvaObj::RestoreSelectedNodes(int /*nSubpath*/, int /*nNode*/, CUIntArray* /*pNodeFlags*/) {}

void CTelvaObj::ResetState() {}

void CTelvaObj::OnEditProperties(CTelvaView* /*pView*/) {}

void CTelvaObj::SelectTextOnEdit() {}

void CTelvaObj::RemoveRotation(CTelvaView* /*pView*/) {}

void CTelvaObj::SetPen(OutlineRecord /*outline*/) {}

void CTelvaObj::SetFill(FillRecord* /*pFill*/) {}

void CTelvaObj::ModifyPen(int /*nWhat*/, DWORD /*style*/, int /*width*/, COLORREF /*colour*/, int /*dashPattern*/, int /*extra*/) {}

void CTelvaObj::SetArrows(int /*nBegin*/, int /*nEnd*/) {}

void CTelvaObj::AddUserColors() {}

void CTelvaObj::SetCharFormat(CTelvaView* /*pView*/, CharFormat* /*pFormat*/) {}

void CTelvaObj::SetParaFormat(CTelvaView* /*pView*/, ParaFormat* /*pFormat*/) {}

void CTelvaObj::ApplyParagraphStyle(CTelvaView* /*pView*/, ParagraphStyle* /*pStyle*/) {}

int CTelvaObj::ApplyParagraphStyleToAll(CTelvaView* /*pView*/, ParagraphStyle* /*pStyle*/)
{
    return 1;
}

void CTelvaObj::UpdateTextUI() {}

void CTelvaObj::SetVertAlign(CTelvaView* /*pView*/, int /*nAlign*/) {}

void CTelvaObj::SetTextInsets(CTelvaView* /*pView*/, int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) {}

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

void CTelvaObj::OnKeyDown(CTelvaView* /*pView*/, UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {}

void CTelvaObj::OnChar(CTelvaView* /*pView*/, UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {}

void CTelvaObj::OnContextMenu(CTelvaView* /*pView*/, CPoint /*point*/) {}

void CTelvaObj::ShowContextMenu(UINT nMenuId, CTelvaView* pView, CPoint point)
{
    CMenu menu;
    if (!pView || !menu.LoadMenu(nMenuId))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (!pPopup)
        return;
    CViewServices::Get().ClientToScreen(pView, point);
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

void CTelvaObj::InsertRecordText(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::DeleteRecordText(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::UndoEditPaste(CTelvaView* /*pView*/, int /*nPosition*/, int /*nCount*/) {}

void CTelvaObj::SwapPasteText(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::RedoEditPaste(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::UndoInsertChars(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::RedoInsertChars(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::SwapEditText(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::UndoTextEdit(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::RedoTextEdit(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::SetPathTextParams(CTelvaView* /*pView*/, int /*a*/, int /*b*/, int /*c*/) {}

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

BOOL CTelvaObj::HasEnvelopeOrPerspective(CTelvaView* /*pView*/)
{
    return 0;
}

BOOL CTelvaObj::HasPassiveEffects(int /*x*/)
{
    return 0;
}

void CTelvaObj::ApplyPassiveEffects(CTelvaView* /*pView*/) {}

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

void CTelvaObj::FitToPath(CTelvaView* /*pView*/, CTelvaObj* /*pPath*/, int /*a*/, int /*b*/) {}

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

void CTelvaObj::OnEditCopy(CTelvaView* /*pView*/) {}

void CTelvaObj::OnEditPaste(CTelvaView* /*pView*/) {}

void CTelvaObj::OnEditClear(CTelvaView* /*pView*/) {}

void CTelvaObj::OnEditSelectAll(CTelvaView* /*pView*/) {}

int CTelvaObj::WriteSelection(CArchive& /*ar*/, int /*nFlag*/)
{
    return 1;
}

int CTelvaObj::PasteNative(CTelvaView* /*pView*/, CArchive& /*ar*/, int /*nFlag*/)
{
    return 1;
}

int CTelvaObj::PasteText(CTelvaView* /*pView*/, const CString& /*text*/)
{
    return 1;
}

void CTelvaObj::ClearText(CTelvaView* /*pView*/) {}

void CTelvaObj::RestoreStoryLinks(CTelvaDoc* /*pDoc*/, CTelvaView* /*pView*/, CTelvaObj* /*pObj*/, CUndoAction* /*pRecord*/) {}

int CTelvaObj::GetSelText(CString& /*text*/)
{
    return 1;
}

int CTelvaObj::InsertText(CTelvaView* /*pView*/, CString /*text*/, int /*nPosition*/)
{
    return 1;
}

int CTelvaObj::InsertFormattedText(CTelvaView* /*pView*/, CObject* /*pRecord*/)
{
    return 1;
}

int CTelvaObj::ApplyCharFormat(CTelvaView* /*pView*/, CharFormat* /*pFormat*/, int /*nFlag*/)
{
    return 1;
}

int CTelvaObj::ApplyBlockCharFormat(CTelvaView* /*pView*/, CharFormat* /*pFormat*/, int /*nFlag*/)
{
    return 1;
}

void CTelvaObj::RestoreCharFormats(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::ReapplyCharFormats(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::ApplyStyle(CTelvaView* /*pView*/, ParagraphStyle* /*pStyle*/) {}

void CTelvaObj::UndoParaFormat(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::UndoRangeFormat(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::UndoTextAttr(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::RedoTextAttr(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::UndoTextAttr2(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::RedoTextAttr2(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

int CTelvaObj::ApplyParaFormat(CTelvaView* /*pView*/, ParaFormat* /*pFormat*/, int /*nFlag*/)
{
    return 1;
}

int CTelvaObj::ApplyBlockParaFormat(CTelvaView* /*pView*/, ParaFormat* /*pFormat*/, int /*nFlag*/)
{
    return 1;
}

int CTelvaObj::ApplyBlockParaFormat2(CTelvaView* /*pView*/, ParaFormat* /*pFormat*/, int /*nFlag*/)
{
    return 1;
}

void CTelvaObj::UndoVertAlign(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::RedoVertAlign(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::UndoTableFormat(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::UndoSizeHandle(CTelvaView* /*pView*/, int /*nHandle*/, int /*x*/, int /*y*/, int /*nTool*/, int /*a*/, int /*b*/, int /*c*/) {}

void CTelvaObj::GetParaFormat(ParaFormat* /*pFormat*/, BOOL* /*pValid*/, int /*nFlag*/) {}

void CTelvaObj::GetParaStyle(char* /*pName*/, BOOL* /*pSameStyle*/, int* /*pValue*/, int /*nFlag*/) {}

void CTelvaObj::GetCharFormat(CharFormat* /*pFormat*/, CharFormat* /*pSecond*/, int /*nFlag*/) {}

void CTelvaObj::GetFirstCharFormat(CharFormat* /*pFormat*/) {}

void CTelvaObj::GetTextOffset(CRect& offset)
{
    offset.SetRectEmpty();
}

void CTelvaObj::GetCorners(CPoint /*corners*/[4]) {}

void CTelvaObj::GetCaretPoint(CPoint& point, CTelvaView* /*pView*/)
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

void CTelvaObj::RemoveEffects(CTelvaView* /*pView*/, LONG /*flags*/[7]) {}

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

void CTelvaObj::ShowSelection(CTelvaView* /*pView*/) {}

void CTelvaObj::InvertRange(CTelvaView* /*pView*/, int /*nStart*/, int /*nEnd*/) {}

void CTelvaObj::RedrawText(CTelvaView* /*pView*/) {}

void CTelvaObj::ClearSelection() {}

void CTelvaObj::InitCornersFromBounds() {}

void CTelvaObj::InvertLines(CTelvaView* /*pView*/, int /*nFirst*/, int /*nLast*/) {}

void CTelvaObj::BeginTextEditAt(CTelvaView* /*pView*/, int /*nPosition*/, BOOL /*bSelect*/) {}

void CTelvaObj::BeginTextEdit(CTelvaView* /*pView*/, BOOL /*bFlag*/) {}

void CTelvaObj::UpdateCaret(CTelvaView* /*pView*/) {}

void CTelvaObj::EndTextEdit(CTelvaView* /*pView*/) {}

void CTelvaObj::EndBlockEdit(CTelvaView* /*pView*/) {}

void CTelvaObj::OnNodeToolSelect(CTelvaView* /*pView*/) {}

void CTelvaObj::OnNodeToolDeselect() {}

void CTelvaObj::UpdateEffects(CTelvaView* /*pView*/) {}

void CTelvaObj::FreeBlendCache() {}

void CTelvaObj::SetCaretIndex(int /*nIndex*/) {}

void CTelvaObj::CreateTextCaret(CTelvaView* /*pView*/) {}

void CTelvaObj::UpdateEffectPanels(CTelvaView* /*pView*/) {}

void CTelvaObj::DrawTextContent(CDC* /*pDC*/, CTelvaView* /*pView*/) {}

void CTelvaObj::OnTextMessage(CTelvaView* /*pView*/, int /*nType*/) {}

void CTelvaObj::GetSelectedText(CString& /*text*/) {}

BOOL CTelvaObj::IsSelEqual(LPCSTR /*text*/, BOOL /*bMatchCase*/)
{
    return 0;
}

void CTelvaObj::GetSel(int* /*pStart*/, int* /*pEnd*/) {}

BOOL CTelvaObj::FindNext(CTelvaView* /*pView*/, LPCSTR /*text*/, DWORD /*flags*/, int /*nDirection*/)
{
    return 0;
}

BOOL CTelvaObj::FindNextObject(CTelvaObj** /*ppObj*/, CTelvaView* /*pView*/, LPCSTR /*text*/)
{
    return 0;
}

void CTelvaObj::ReplaceSel(CTelvaView* /*pView*/, LPCSTR /*text*/) {}

void CTelvaObj::ReplaceAll(CTelvaView* /*pView*/, LPCSTR /*findText*/, LPCSTR /*replaceText*/, DWORD /*flags*/) {}

int CTelvaObj::DoSpellCheck(CTelvaView* /*pView*/)
{
    return 1;
}

int CTelvaObj::SpChange(CTelvaView* /*pView*/)
{
    return 0;
}

int CTelvaObj::SpChangeNext(CTelvaView* /*pView*/)
{
    return 0;
}

int CTelvaObj::SpChangeAll(CTelvaView* /*pView*/)
{
    return 0;
}

int CTelvaObj::SpIgnore(CTelvaView* /*pView*/)
{
    return 0;
}

int CTelvaObj::SpIgnoreAll(CTelvaView* /*pView*/)
{
    return 0;
}

int CTelvaObj::SpIgnoreAll2(CTelvaView* /*pView*/)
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

void CTelvaObj::OnSetFocus(CTelvaView* /*pView*/) {}

void CTelvaObj::OnKillFocus(CTelvaView* /*pView*/) {}

void CTelvaObj::OnToolChanged(CTelvaView* /*pView*/) {}

void CTelvaObj::OnHideCaret(CTelvaView* /*pView*/) {}

void CTelvaObj::OnShowCaret(CTelvaView* /*pView*/) {}

BOOL CTelvaObj::IsGroup()
{
    return 0;
}

BOOL CTelvaObj::IsTable()
{
    return 0;
}

BOOL CTelvaObj::HasCellSelection(CTelvaView* /*pView*/)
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

BOOL CTelvaObj::IsEditingText(CTelvaView* /*pView*/)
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

BOOL CTelvaObj::IsLinkTarget(CTelvaView* /*pView*/, UINT /*nFlags*/, int /*x*/, int /*y*/)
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

BOOL CTelvaObj::HasLinkedFrames(CTelvaView* /*pView*/)
{
    return 0;
}

void CTelvaObj::GetVertAlign(short* /*pAlign*/, int* /*pValid*/, int /*nExtra*/) {}

void CTelvaObj::SaveVertAlign(CUndoAction* /*pRecord*/) {}

BOOL CTelvaObj::CanLinkFrame(UINT /*nCommand*/)
{
    return 0;
}

void CTelvaObj::AttachObject(CTelvaObj* /*pObj*/, CTelvaView* /*pView*/, int /*a*/, int /*b*/) {}

BOOL CTelvaObj::IsImage()
{
    return 0;
}

BOOL CTelvaObj::CanAddText()
{
    return 0;
}

void CTelvaObj::AddText(CTelvaView* /*pView*/) {}

void CTelvaObj::DetachText(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::ReattachText(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

BOOL CTelvaObj::HasText()
{
    return 0;
}

BOOL CTelvaObj::CanEditNodes()
{
    return 0;
}

void CTelvaObj::GetNodeBounds(CRect& rect, CTelvaView* /*pView*/)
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

void CTelvaObj::GetWordCount(CTelvaView* /*pView*/, int* /*pCount*/) {}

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

void CTelvaObj::OnLButtonDown(CTelvaView* /*pView*/, UINT /*nFlags*/, int /*x*/, int /*y*/) {}

void CTelvaObj::OnLButtonDblClk(CTelvaView* /*pView*/, UINT /*nFlags*/, int /*x*/, int /*y*/) {}

void CTelvaObj::OnMouseMove(CTelvaView* /*pView*/, UINT /*nFlags*/, int /*x*/, int /*y*/) {}

void CTelvaObj::EndDrag(CTelvaView* /*pView*/) {}

void CTelvaObj::ClearSelectionHighlight(CTelvaView* /*pView*/) {}

void CTelvaObj::SetCaretFromPoint(CTelvaView* /*pView*/, UINT /*nFlags*/, int /*x*/, int /*y*/) {}

void CTelvaObj::SelectNodesInRect(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/, CTelvaView* /*pView*/) {}

void CTelvaObj::DoNodeOperation(int /*nOperation*/, CTelvaView* /*pView*/) {}

void CTelvaObj::RestoreNodes(CUndoAction* /*pRecord*/, CTelvaView* /*pView*/) {}

void CTelvaObj::UndoNodeOperation(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::SwapSubpath(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::OnUpdateNodeCommand(UINT /*nID*/, CCmdUI* pCmdUI, CTelvaView* /*pView*/)
{
    pCmdUI->Enable(FALSE);
}

void CTelvaObj::UndoNodeMove(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::AddPerspective(CObject* pEffect, CTelvaView* /*pView*/)
{
    // An object that takes no perspective does not keep the one it is handed.
    delete pEffect;
}

void CTelvaObj::RemovePerspective(CTelvaView* /*pView*/, int /*nFlag*/, int /*nExtra*/) {}

void CTelvaObj::ReAddPerspective(CTelvaView* /*pView*/, CObject* /*pEffect*/) {}

void CTelvaObj::OnUpdateEffects(int /*nKind*/, CCmdUI* pCmdUI, int /*nIgnored*/)
{
    pCmdUI->Enable(FALSE);
}

BOOL CTelvaObj::CanApplyEffect(int /*nKind*/, int /*nExtra*/)
{
    return 0;
}

void CTelvaObj::ApplyEnvelope(CTelvaView* /*pView*/, int /*nCode*/, LPARAM /*lParams*/) {}

void CTelvaObj::UndoEnvelope(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::RedoEnvelope(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::RestoreEffects(CTelvaView* /*pView*/, int /*nExtra*/, CTelvaObj* /*pObj*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::ApplyContour(CTelvaView* /*pView*/, int /*nCode*/, LPARAM /*lParams*/) {}

void CTelvaObj::UndoContour(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::RedoContour(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::ApplyExtrude(CTelvaView* /*pView*/, int /*nCode*/, LPARAM /*lParams*/) {}

void CTelvaObj::UndoExtrude(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::RedoExtrude(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::ApplyClips(CTelvaView* /*pView*/, CObList* /*pObjects*/) {}

void CTelvaObj::ApplyShadow(CTelvaView* /*pView*/, int /*nCode*/, LPARAM /*lParams*/) {}

void CTelvaObj::UndoShadow(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::RedoShadow(CTelvaView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CTelvaObj::ApplyBlend(CTelvaView* /*pView*/, int /*nCode*/, LPARAM /*lParams*/) {}

void CTelvaObj::RecalcBlend(int /*nIgnored*/) {}

void CTelvaObj::TransformBlend(CTelvaView* /*pView*/, int /*nCode*/, LPARAM /*lParams*/) {}

void CTelvaObj::InsertSymbol(CTelvaView* /*pView*/, UINT /*nChar*/, LPCSTR /*fontName*/) {}

void CTelvaObj::InsertPageNumber(CTelvaView* /*pView*/) {}

void CTelvaObj::CollectExportFonts(CTelvaView* /*pView*/) {}

void CTelvaObj::WriteAI(CTelvaView* /*pView*/, CDC* /*pDC*/) {}

void CTelvaObj::WritePDF(CTelvaView* /*pView*/, CDC* /*pDC*/) {}

void CTelvaObj::WriteEPS(CTelvaView* /*pView*/, CDC* /*pDC*/) {}

void CTelvaObj::CollectPDFResources(CTelvaView* /*pView*/) {}

void CTelvaObj::LoadFillPictures(CTelvaDoc* /*pDoc*/) {}
