// A label is typed into upright: the rotatable block's editing lays its corners flat and turns
// them back when editing ends. Every change of text or format lays the text out again, and the
// frame follows the text.
#include <algorithm>

#include "model/ObjectView.h"
#include "platform/res/VirtualKeys.h"
#include "text/frame/TextEditState.h"
#include "text/variants/LabelTextBlock.h"

namespace {

constexpr UINT kLabelBackspace = 8;
constexpr UINT kLabelEnter = 13;

}  // namespace

void CLabelTextBlock::RefitAfterEdit(CObjectView* pView, LONG nSlack, BOOL bLinesCurrent)
{
    if (!m_pTEP)
        return;
    const CRect frame = m_rcBounds;
    if (!(bLinesCurrent ? FitFrameToLines(pView, nSlack) : Relayout(pView, nSlack)))
        return;
    // The bitmap the edit-time paint draws through has the old size.
    EndEditDC();
    m_nRedrawMode = 2;
    if (!pView)
        return;
    pView->InvalidateDocRect(frame.left, frame.top, frame.right, frame.bottom);
    // The selection's outline and the status bar's geometry follow the frame.
    pView->InvalidateStoredSelection();
    pView->SetStoredSelectionRect(m_rcBounds);
    pView->InvalidateStoredSelection();
    pView->InvalidateObject(this);
    MoveCaretToCaretPoint(pView, TRUE);
}

// A label holding no text but its closing paragraph end has no turn to keep: a new one is a
// single point, whose edge has no direction at all, and must come out of its first edit upright.
void CLabelTextBlock::KeepNoTurnWhenEmpty()
{
    if (m_strText.GetLength() <= 1)
        m_dAngle = 0.0;
}

void CLabelTextBlock::BeginTextEdit(CObjectView* pView, BOOL bFlag)
{
    CRoTextBlock::BeginTextEdit(pView, bFlag);
    KeepNoTurnWhenEmpty();
    RefitAfterEdit(pView, kFlatteningSlack);
}

void CLabelTextBlock::BeginTextEditAt(CObjectView* pView, int nPosition, BOOL bFlag)
{
    CRoTextBlock::BeginTextEditAt(pView, nPosition, bFlag);
    KeepNoTurnWhenEmpty();
    RefitAfterEdit(pView, kFlatteningSlack);
}

void CLabelTextBlock::EndTextEdit(CObjectView* pView)
{
    const CRect flat = m_rcBounds;
    CRoTextBlock::EndTextEdit(pView);
    if (!pView)
        return;
    const CSize margin = GetPixelTolerance(pView);
    pView->InvalidateDocRect(flat.left - margin.cx, flat.top - margin.cy, flat.right + margin.cx,
                             flat.bottom + margin.cy);
}

void CLabelTextBlock::OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const LONG column = m_pTEP ? m_pTEP->caretColumn : 0;
    RefittedIncrementally(pView, [&] { CRoTextBlock::OnKeyDown(pView, nChar, nRepCnt, nFlags); });
    if ((nChar == VK_PRIOR || nChar == VK_NEXT) && m_pTEP && !(pView && pView->HasMouseCapture()))
        KeepColumnOnPageKey(pView, column);
}

// Page Up and Page Down take a label's caret to its first or last line in the column it had,
// as near as that line allows: a label's lines are its paragraphs, so the column says where in
// the paragraph the caret was.
void CLabelTextBlock::KeepColumnOnPageKey(CObjectView* pView, LONG nColumn)
{
    CTextEditState& edit = *m_pTEP;
    const LONG lastColumn = std::max(GetLineChars(edit.caretLine) - 1, 0);
    edit.caretColumn = std::min(nColumn, lastColumn);
    edit.caretIndex = HideSelection();
    CollapseSelection(edit.caretIndex);
    RefreshCaretCharFormat();
    if (!pView)
        return;
    // The caret may now stand where the view does not reach, as after any other caret key.
    CPoint caret = MoveCaretToCaretPoint(pView, TRUE);
    ScrollCaretIntoSight(pView, caret);
}

// A label stops taking characters once it is as wide as the typing limit; Backspace and Enter
// still work.
void CLabelTextBlock::OnChar(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (pView && pView->HasMouseCapture())
        return;
    if (nChar != kLabelBackspace && nChar != kLabelEnter && m_rcBounds.Width() >= kMaxTypingWidth) {
        if (pView)
            pView->Beep();
        return;
    }
    RefittedIncrementally(pView, [&] { CRoTextBlock::OnChar(pView, nChar, nRepCnt, nFlags); });
}

void CLabelTextBlock::SetCharFormat(CObjectView* pView, CharFormat* pFormat)
{
    Refitted(pView, [&] { CRoTextBlock::SetCharFormat(pView, pFormat); });
}

void CLabelTextBlock::SetParaFormat(CObjectView* pView, ParaFormat* pFormat)
{
    Refitted(pView, [&] { CRoTextBlock::SetParaFormat(pView, pFormat); });
}

void CLabelTextBlock::OnEditPaste(CObjectView* pView)
{
    Refitted(pView, [&] { CRoTextBlock::OnEditPaste(pView); });
}

void CLabelTextBlock::OnEditClear(CObjectView* pView)
{
    Refitted(pView, [&] { CRoTextBlock::OnEditClear(pView); });
}
