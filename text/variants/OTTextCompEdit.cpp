// A table cell entering and leaving editing. The table moves the caret from cell to cell, so a
// cell starts quickly with its caret at the start of its text, and has a quiet ending that draws
// nothing besides the usual one.
#include "text/variants/OTTextComp.h"

#include <algorithm>

#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/ViewUpdateHint.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowApi.h"
#include "shapes/SelectionScope.h"
#include "text/frame/TextEditState.h"

namespace {

// How far below the caret point the view must show for the caret to count as visible.
constexpr int kCellCaretReach = 8;

}  // namespace

void COTTextComp::BeginTextEdit(CObjectView* pView, BOOL bScroll)
{
    BeginTextEditAt(pView, 0, bScroll);
}

void COTTextComp::BeginTextEditAt(CObjectView* pView, int /*nPosition*/, BOOL bScroll)
{
    if (bScroll)
        pView->ScrollRectIntoView(this);
    // The block's own start: a fresh edit state with the caret at 0 on the first line.
    COTTextBlock::BeginTextEditAt(pView, -1, FALSE);
}

void COTTextComp::UpdateCaret(CObjectView* pView)
{
    if (m_pTEP == nullptr)
        return;
    if (HCURSOR ibeam = pView->LoadStandardCursor(IDC_IBEAM))
        ::SetCursor(ibeam);
    CPoint caret;
    GetCaretPoint(caret, pView);
    if (pView->IsPointVisible(caret.x, caret.y, kCellCaretReach)) {
        pView->SetEditCaretPos(caret);
        pView->ShowEditCaret();
    }
}

void COTTextComp::EndTextEdit(CObjectView* pView)
{
    if (m_pTEP == nullptr)
        return;
    if (HCURSOR arrow = pView->LoadStandardCursor(IDC_ARROW))
        ::SetCursor(arrow);
    pView->HideEditCaret();
    pView->DestroyEditCaret();
    m_nRedrawMode = 2;
    pView->SetQuickTextUpdate(FALSE);
    pView->InvalidateDocRect(m_rcBounds.left, m_rcBounds.top, m_rcBounds.right, m_rcBounds.bottom);
    pView->UpdateViewWindow();
    if (CTelvaDoc* pDoc = pView->GetDocument())
        pDoc->UpdateAllViews(CObjectView::AsFrameworkView(pView), ViewUpdateHint::kObject, this);
    EndEditDC();
    ReleaseEditState();
}

void COTTextComp::EndEdit(CObjectView* pView)
{
    pView->HideEditCaret();
    pView->DestroyEditCaret();
    EndEditDC();
    if (m_pTEP != nullptr)
        ReleaseEditState();
}

void COTTextComp::EndEditAndRepaint(CDC* pDC, CObjectView* pView)
{
    EndEdit(pView);
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    CSelectionScope pens(pDC, pDC->SelectObject(&pen));
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    Draw(pDC, pView);
    pDC->SetBkMode(oldMode);
}

void COTTextComp::SetCaretFromPoint(CObjectView* pView, UINT /*nFlags*/, int x, int y)
{
    if (m_pTEP == nullptr)
        return;
    CTextEditState& edit = *m_pTEP;
    const LONG oldLine = edit.caretLine;
    const int p = CharFromPoint(pView, x, y);
    CollapseSelection(p);
    // A click after the last character puts the caret before the closing paragraph end.
    edit.caretIndex = std::max(p == m_strText.GetLength() ? p - 1 : p, 0);
    SetCaretIndex(edit.caretIndex);
    if (edit.caretLine == oldLine)
        MoveCaretToCaretPoint(pView, TRUE);
    else
        CreateTextCaret(pView);
}

void COTTextComp::RedrawSelection(CObjectView* pView)
{
    if (!HasSelection())
        return;
    CTextEditState& edit = *m_pTEP;
    SetSelection(pView, edit.selectionStart, edit.selectionEnd);
    CollapseSelection(edit.selectionStart);
}

int COTTextComp::DoSpellCheck(CObjectView* pView)
{
    if (m_pTEP == nullptr)
        return FALSE;
    return COTTextBlock::DoSpellCheck(pView);
}
