// The text an auto-shape carries: Add Text and its undo, the straightening of shape and text while
// the text is edited, and the text requests of the view passed on to the block.
#include <cmath>

#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "platform/ui/MessageBox.h"
#include "shapes/AutoShapeText.h"
#include "shapes/DrawAutoShape.h"
#include "undo/UndoAddText.h"

CAutoShapeText* CDrawAutoShape::GetShapeText() const
{
    return CAutoShapeText::Of(m_pTextBlock);
}

void CDrawAutoShape::RefitText(double sinA, double cosA)
{
    CAutoShapeText* pText = GetShapeText();
    if (!pText)
        return;
    CPoint area[4];
    CalcTextArea(area, sinA, cosA);
    pText->SetCorners(area, 4);
}

void CDrawAutoShape::RefitTextToFrame()
{
    const double angle = GetFrameAngle();
    RefitText(std::sin(angle), std::cos(angle));
}

// ---- Add Text and its undo --------------------------------------------------------------------------

void CDrawAutoShape::AddText(CObjectView* pView)
{
    if (m_pTextBlock)
        return;
    CTelvaObj* pBlock = CAutoShapeText::Create(m_rcBounds);
    CAutoShapeText* pText = CAutoShapeText::Of(pBlock);
    if (!pText) {
        delete pBlock;
        return;
    }
    m_pTextBlock = pBlock;
    pText->SetEmbeddedIn(m_pDocument);
    // Set directly: the tool change's own steps would end the editing this starts.
    CCurrentTool::Set(CCurrentTool::kEditTextTool);
    RefitTextToFrame();
    // The shape is not straightened: the new block takes its text area as it lies.
    pText->SetRotation(0.0, GetFrameCentre());
    m_pTextBlock->BeginTextEdit(pView, TRUE);
    m_pTextBlock->UpdateTextUI();
}

void CDrawAutoShape::DetachText(CObjectView* pView, CUndoAction* pRecord)
{
    if (!m_pTextBlock || !pRecord)
        return;
    if (CCurrentTool::Get() == CCurrentTool::kEditTextTool)
        EndTextEdit(pView);
    CUndoAddText* pAdd = static_cast<CUndoAddText*>(pRecord);
    pAdd->m_pTextObject = m_pTextBlock;
    pAdd->m_bHeld = 1;
    m_pTextBlock = nullptr;
}

void CDrawAutoShape::ReattachText(CObjectView* pView, CUndoAction* pRecord)
{
    CUndoAddText* pAdd = static_cast<CUndoAddText*>(pRecord);
    if (m_pTextBlock || !pAdd || !pAdd->m_pTextObject)
        return;
    CTelvaObj* pBlock = dynamic_cast<CTelvaObj*>(pAdd->m_pTextObject);
    CAutoShapeText* pText = CAutoShapeText::Of(pBlock);
    if (!pText)
        return;
    m_pTextBlock = pBlock;
    pAdd->m_pTextObject = nullptr;
    pAdd->m_bHeld = 0;
    CCurrentTool::Set(CCurrentTool::kEditTextTool);
    // The shape is not straightened here, so the block must not take off a turn an earlier
    // edit left in it.
    pText->SetRotation(0.0, GetFrameCentre());
    m_pTextBlock->BeginTextEdit(pView, TRUE);
    m_pTextBlock->UpdateTextUI();
}

// ---- Straightening while the text is edited ----------------------------------------------------------

void CDrawAutoShape::KeepPose(TextEditPose& pose) const
{
    for (int i = 0; i < 4; ++i)
        pose.corners[i] = m_corners[i];
    for (int i = 0; i < kMaxAdjust; ++i)
        pose.adjust[i] = m_adjust[i];
}

BOOL CDrawAutoShape::IsInPose(const TextEditPose& pose) const
{
    for (int i = 0; i < 4; ++i)
        if (m_corners[i] != pose.corners[i])
            return FALSE;
    for (int i = 0; i < GetAdjustCount(); ++i)
        if (m_adjust[i] != pose.adjust[i])
            return FALSE;
    return TRUE;
}

void CDrawAutoShape::StraightenForText(CObjectView* pView)
{
    if (pView)
        pView->InvalidateObject(this);
    // A second start while the shape is already upright keeps the turn of the first.
    if (!m_bStraightForText) {
        const CPoint centre = GetFrameCentre();
        const double phi = GetLineAngleFlip(m_corners[1].x, m_corners[1].y, m_corners[0].x, m_corners[0].y, FALSE);
        GetShapeText()->SetRotation(phi, centre);
        KeepPose(m_restPose);
        RotateInDocument(-phi, centre.x, centre.y);
        KeepPose(m_straightPose);
        m_bStraightForText = TRUE;
    }
    if (pView)
        pView->InvalidateObject(this);
}

// Turning the straightened shape forward by truncated steps would move it by a twip per edit:
// when nothing changed it since, the shape at rest comes back exactly.
void CDrawAutoShape::TurnBackAfterText(CObjectView* pView)
{
    Invalidate();
    if (pView)
        pView->InvalidateObject(this);
    if (m_bStraightForText) {
        m_bStraightForText = FALSE;
        if (IsInPose(m_straightPose)) {
            for (int i = 0; i < 4; ++i)
                m_corners[i] = m_restPose.corners[i];
            for (int i = 0; i < kMaxAdjust; ++i)
                m_adjust[i] = m_restPose.adjust[i];
            RecalcBounds();
        } else {
            double phi = 0.0;
            CPoint centre;
            GetShapeText()->GetRotation(phi, centre);
            RotateInDocument(phi, centre.x, centre.y);
        }
    }
    Invalidate();
    if (pView)
        pView->InvalidateObject(this);
}

void CDrawAutoShape::BeginTextEdit(CObjectView* pView, BOOL bFlag)
{
    if (!GetShapeText())
        return;
    StraightenForText(pView);
    m_pTextBlock->BeginTextEdit(pView, bFlag);
}

void CDrawAutoShape::BeginTextEditAt(CObjectView* pView, int nPosition, BOOL bSelect)
{
    if (!GetShapeText())
        return;
    StraightenForText(pView);
    m_pTextBlock->BeginTextEditAt(pView, nPosition, bSelect);
}

void CDrawAutoShape::EndTextEdit(CObjectView* pView)
{
    if (!GetShapeText())
        return;
    TurnBackAfterText(pView);
    m_pTextBlock->EndTextEdit(pView);
}

void CDrawAutoShape::StopTextDrag()
{
    if (CAutoShapeText* pText = GetShapeText())
        pText->SetStopDrag(1);
}

// ---- Requests passed on to the block ------------------------------------------------------------------

void CDrawAutoShape::DrawTextContent(CDC* pDC, CObjectView* pView)
{
    if (m_pTextBlock)
        m_pTextBlock->DrawTextContent(pDC, pView);
}

void CDrawAutoShape::OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pTextBlock)
        m_pTextBlock->OnKeyDown(pView, nChar, nRepCnt, nFlags);
}

void CDrawAutoShape::OnChar(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pTextBlock)
        m_pTextBlock->OnChar(pView, nChar, nRepCnt, nFlags);
}

void CDrawAutoShape::OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (m_pTextBlock)
        m_pTextBlock->OnLButtonDown(pView, nFlags, x, y);
}

void CDrawAutoShape::OnLButtonDblClk(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (m_pTextBlock)
        m_pTextBlock->OnLButtonDblClk(pView, nFlags, x, y);
}

void CDrawAutoShape::OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (m_pTextBlock)
        m_pTextBlock->OnMouseMove(pView, nFlags, x, y);
}

void CDrawAutoShape::EndDrag(CObjectView* pView)
{
    if (m_pTextBlock)
        m_pTextBlock->EndDrag(pView);
}

void CDrawAutoShape::SetCaretFromPoint(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (m_pTextBlock)
        m_pTextBlock->SetCaretFromPoint(pView, nFlags, x, y);
}

#define AUTO_SHAPE_TEXT_FORWARD_VIEW(Name)                                                                 \
    void CDrawAutoShape::Name(CObjectView* pView)                                                          \
    {                                                                                                      \
        if (m_pTextBlock)                                                                                  \
            m_pTextBlock->Name(pView);                                                                     \
    }
#define AUTO_SHAPE_TEXT_FORWARD_RECORD(Name)                                                               \
    void CDrawAutoShape::Name(CObjectView* pView, CUndoAction* pRecord)                                    \
    {                                                                                                      \
        if (m_pTextBlock)                                                                                  \
            m_pTextBlock->Name(pView, pRecord);                                                            \
    }

AUTO_SHAPE_TEXT_FORWARD_VIEW(UpdateCaret)
AUTO_SHAPE_TEXT_FORWARD_VIEW(OnSetFocus)
AUTO_SHAPE_TEXT_FORWARD_VIEW(OnKillFocus)
AUTO_SHAPE_TEXT_FORWARD_VIEW(OnHideCaret)
AUTO_SHAPE_TEXT_FORWARD_VIEW(OnShowCaret)
AUTO_SHAPE_TEXT_FORWARD_VIEW(OnToolChanged)
AUTO_SHAPE_TEXT_FORWARD_VIEW(OnEditCopy)
AUTO_SHAPE_TEXT_FORWARD_VIEW(OnEditPaste)
AUTO_SHAPE_TEXT_FORWARD_VIEW(OnEditClear)
AUTO_SHAPE_TEXT_FORWARD_VIEW(OnEditSelectAll)
AUTO_SHAPE_TEXT_FORWARD_VIEW(CollectExportFonts)

AUTO_SHAPE_TEXT_FORWARD_RECORD(InsertRecordText)
AUTO_SHAPE_TEXT_FORWARD_RECORD(DeleteRecordText)
AUTO_SHAPE_TEXT_FORWARD_RECORD(SwapPasteText)
AUTO_SHAPE_TEXT_FORWARD_RECORD(RedoEditPaste)
AUTO_SHAPE_TEXT_FORWARD_RECORD(UndoInsertChars)
AUTO_SHAPE_TEXT_FORWARD_RECORD(RedoInsertChars)
AUTO_SHAPE_TEXT_FORWARD_RECORD(SwapEditText)
AUTO_SHAPE_TEXT_FORWARD_RECORD(UndoTextEdit)
AUTO_SHAPE_TEXT_FORWARD_RECORD(RedoTextEdit)
AUTO_SHAPE_TEXT_FORWARD_RECORD(ReapplyCharFormats)
AUTO_SHAPE_TEXT_FORWARD_RECORD(RestoreCharFormats)
AUTO_SHAPE_TEXT_FORWARD_RECORD(UndoParaFormat)
AUTO_SHAPE_TEXT_FORWARD_RECORD(UndoRangeFormat)
AUTO_SHAPE_TEXT_FORWARD_RECORD(UndoTextAttr)
AUTO_SHAPE_TEXT_FORWARD_RECORD(RedoTextAttr)
AUTO_SHAPE_TEXT_FORWARD_RECORD(UndoTextAttr2)
AUTO_SHAPE_TEXT_FORWARD_RECORD(RedoTextAttr2)
AUTO_SHAPE_TEXT_FORWARD_RECORD(UndoVertAlign)
AUTO_SHAPE_TEXT_FORWARD_RECORD(RedoVertAlign)

#undef AUTO_SHAPE_TEXT_FORWARD_VIEW
#undef AUTO_SHAPE_TEXT_FORWARD_RECORD

void CDrawAutoShape::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    if (m_pTextBlock)
        m_pTextBlock->OnUpdateEditCopy(pCmdUI);
}

void CDrawAutoShape::OnUpdateEditPaste(int nValue, CCmdUI* pCmdUI)
{
    if (m_pTextBlock)
        m_pTextBlock->OnUpdateEditPaste(nValue, pCmdUI);
}

void CDrawAutoShape::InsertSymbol(CObjectView* pView, UINT nChar, LPCSTR fontName)
{
    if (m_pTextBlock)
        m_pTextBlock->InsertSymbol(pView, nChar, fontName);
}

void CDrawAutoShape::UndoEditPaste(CObjectView* pView, int nPosition, int nCount)
{
    if (m_pTextBlock)
        m_pTextBlock->UndoEditPaste(pView, nPosition, nCount);
}

void CDrawAutoShape::SetCharFormat(CObjectView* pView, CharFormat* pFormat)
{
    if (m_pTextBlock)
        m_pTextBlock->SetCharFormat(pView, pFormat);
}

void CDrawAutoShape::SetParaFormat(CObjectView* pView, ParaFormat* pFormat)
{
    if (m_pTextBlock)
        m_pTextBlock->SetParaFormat(pView, pFormat);
}

void CDrawAutoShape::ApplyStyle(CObjectView* pView, ParagraphStyle* pStyle)
{
    if (m_pTextBlock)
        m_pTextBlock->ApplyStyle(pView, pStyle);
}

void CDrawAutoShape::ApplyParagraphStyle(CObjectView* pView, ParagraphStyle* pStyle)
{
    if (m_pTextBlock)
        m_pTextBlock->ApplyParagraphStyle(pView, pStyle);
}

void CDrawAutoShape::SaveVertAlign(CUndoAction* pRecord)
{
    if (m_pTextBlock)
        m_pTextBlock->SaveVertAlign(pRecord);
}

void CDrawAutoShape::SetVertAlign(CObjectView* pView, int nAlign)
{
    if (m_pTextBlock)
        m_pTextBlock->SetVertAlign(pView, nAlign);
}

void CDrawAutoShape::SetTextInsets(CObjectView* pView, int left, int top, int right, int bottom)
{
    if (m_pTextBlock)
        m_pTextBlock->SetTextInsets(pView, left, top, right, bottom);
}

void CDrawAutoShape::GetCharFormat(CharFormat* pFormat, BOOL* pAgree, int nFlag)
{
    if (m_pTextBlock)
        m_pTextBlock->GetCharFormat(pFormat, pAgree, nFlag);
}

void CDrawAutoShape::GetParaFormat(ParaFormat* pFormat, BOOL* pValid, int nFlag)
{
    if (m_pTextBlock)
        m_pTextBlock->GetParaFormat(pFormat, pValid, nFlag);
}

void CDrawAutoShape::GetFirstCharFormat(CharFormat* pFormat)
{
    if (m_pTextBlock)
        m_pTextBlock->GetFirstCharFormat(pFormat);
}

void CDrawAutoShape::GetVertAlign(short* pAlign, int* pValid, int nExtra)
{
    if (m_pTextBlock)
        m_pTextBlock->GetVertAlign(pAlign, pValid, nExtra);
}

void CDrawAutoShape::GetTextInsets(CRect& insets)
{
    if (m_pTextBlock)
        m_pTextBlock->GetTextInsets(insets);
    else
        insets.SetRectEmpty();
}

void CDrawAutoShape::GetTextOffset(CRect& offset)
{
    if (m_pTextBlock)
        m_pTextBlock->GetTextOffset(offset);
    else
        CTelvaObj::GetTextOffset(offset);
}

void CDrawAutoShape::GetTextRect(CRect& rect)
{
    if (m_pTextBlock)
        m_pTextBlock->GetTextRect(rect);
    else
        CTelvaObj::GetTextRect(rect);
}

int CDrawAutoShape::GetSelText(CString& text)
{
    return m_pTextBlock ? m_pTextBlock->GetSelText(text) : 0;
}

int CDrawAutoShape::InsertText(CObjectView* pView, CString text, int nPosition)
{
    return m_pTextBlock ? m_pTextBlock->InsertText(pView, text, nPosition) : 0;
}

int CDrawAutoShape::InsertFormattedText(CObjectView* pView, CObject* pRecord)
{
    return m_pTextBlock ? m_pTextBlock->InsertFormattedText(pView, pRecord) : 0;
}

void CDrawAutoShape::GetSelectedText(CString& text)
{
    if (m_pTextBlock)
        m_pTextBlock->GetSelectedText(text);
}

void CDrawAutoShape::GetSel(int* pStart, int* pEnd)
{
    if (m_pTextBlock)
        m_pTextBlock->GetSel(pStart, pEnd);
}

void CDrawAutoShape::GetWordCount(CObjectView* pView, int* pCount)
{
    if (m_pTextBlock)
        m_pTextBlock->GetWordCount(pView, pCount);
}

BOOL CDrawAutoShape::IsSelEqual(LPCSTR text, BOOL bMatchCase)
{
    return m_pTextBlock ? m_pTextBlock->IsSelEqual(text, bMatchCase) : CTelvaObj::IsSelEqual(text, bMatchCase);
}

BOOL CDrawAutoShape::FindNext(CObjectView* pView, LPCSTR text, DWORD flags, int nDirection)
{
    return m_pTextBlock ? m_pTextBlock->FindNext(pView, text, flags, nDirection)
                        : CTelvaObj::FindNext(pView, text, flags, nDirection);
}

BOOL CDrawAutoShape::FindNextObject(CTelvaObj** ppObj, CObjectView* pView, LPCSTR text)
{
    return m_pTextBlock ? m_pTextBlock->FindNextObject(ppObj, pView, text)
                        : CTelvaObj::FindNextObject(ppObj, pView, text);
}

void CDrawAutoShape::ReplaceSel(CObjectView* pView, LPCSTR text)
{
    if (m_pTextBlock)
        m_pTextBlock->ReplaceSel(pView, text);
}

void CDrawAutoShape::ReplaceAll(CObjectView* pView, LPCSTR findText, LPCSTR replaceText, DWORD flags)
{
    if (m_pTextBlock)
        m_pTextBlock->ReplaceAll(pView, findText, replaceText, flags);
}

// ---- Spell check ----------------------------------------------------------------------------------------

int CDrawAutoShape::DoSpellCheck(CObjectView* pView)
{
    return m_pTextBlock ? m_pTextBlock->DoSpellCheck(pView) : CTelvaObj::DoSpellCheck(pView);
}

// The block's own steps show no message of their own for embedded text.
int CDrawAutoShape::SpellStepAnswer(int nAnswer) const
{
    if (nAnswer)
        return 1;
    AfxMessageBox("Finished the spelling check", MB_OK);
    return 0;
}

int CDrawAutoShape::SpChange(CObjectView* pView)
{
    return m_pTextBlock ? SpellStepAnswer(m_pTextBlock->SpChange(pView)) : 0;
}

int CDrawAutoShape::SpChangeNext(CObjectView* pView)
{
    return m_pTextBlock ? SpellStepAnswer(m_pTextBlock->SpChangeNext(pView)) : 0;
}

int CDrawAutoShape::SpChangeAll(CObjectView* pView)
{
    return m_pTextBlock ? SpellStepAnswer(m_pTextBlock->SpChangeAll(pView)) : 0;
}

int CDrawAutoShape::SpIgnore(CObjectView* pView)
{
    return m_pTextBlock ? SpellStepAnswer(m_pTextBlock->SpIgnore(pView)) : 0;
}

int CDrawAutoShape::SpIgnoreAll(CObjectView* pView)
{
    return m_pTextBlock ? SpellStepAnswer(m_pTextBlock->SpIgnoreAll(pView)) : 0;
}

int CDrawAutoShape::SpIgnoreAll2(CObjectView* pView)
{
    return m_pTextBlock ? SpellStepAnswer(m_pTextBlock->SpIgnoreAll2(pView)) : 0;
}

// ---- Queries ----------------------------------------------------------------------------------------------

BOOL CDrawAutoShape::HasParagraphs()
{
    return m_pTextBlock ? m_pTextBlock->HasParagraphs() : FALSE;
}

BOOL CDrawAutoShape::UsesTextRuler()
{
    return m_pTextBlock ? m_pTextBlock->UsesTextRuler() : FALSE;
}

BOOL CDrawAutoShape::HasTextContent()
{
    return m_pTextBlock ? m_pTextBlock->HasTextContent() : FALSE;
}

BOOL CDrawAutoShape::IsEditingText(CObjectView* pView)
{
    return m_pTextBlock ? m_pTextBlock->IsEditingText(pView) : FALSE;
}
