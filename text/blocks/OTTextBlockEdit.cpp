// Edit mode of a text block: entering it (at the start of the text or at a character), leaving
// it, and the caret that stands in it: its line and column for a character position, its height
// for its line, and what focus, tool changes and the view's caret hiding do to it.
#include "text/blocks/OTTextBlock.h"

#include <algorithm>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowApi.h"
#include "text/frame/TextEditState.h"

namespace {

// The system caret of an edited block is this many client pixels wide.
constexpr int kBlockCaretPixels = 2;
// How far below the caret point the view must show for the caret to count as visible.
constexpr int kBlockCaretReach = 8;

void BlockEditSetCursor(CObjectView* pView, LPCSTR name)
{
    if (HCURSOR cursor = pView->LoadStandardCursor(name))
        ::SetCursor(cursor);
}

}  // namespace

// ---- Entering and leaving edit mode -------------------------------------------------------------

void COTTextBlock::BeginTextEdit(CObjectView* pView, BOOL bFlag)
{
    BeginTextEditAt(pView, -1, bFlag);
}

void COTTextBlock::BeginTextEditAt(CObjectView* pView, int nPosition, BOOL /*bFlag*/)
{
    if (m_pTEP)
        ReleaseEditState();
    m_pTEP = new CTextEditState;
    CTextEditState& edit = *m_pTEP;
    edit.charMode = 1;
    edit.pendingChar = '\r';
    edit.selectionRect = RECT{0, 0, 0, 0};
    edit.typingRun = m_charRuns.GetSize() > 0 ? static_cast<CharFormat*>(m_charRuns[0]) : nullptr;
    edit.caretParagraph = m_paraFormats.GetSize() > 0 ? static_cast<ParaFormat*>(m_paraFormats[0]) : nullptr;
    pView->SetQuickTextUpdate(FALSE);
    m_nRedrawMode = 2;
    // The repaint lays the text out, which the caret's line and height need.
    pView->InvalidateObject(this);
    pView->UpdateViewWindow();
    BlockEditSetCursor(pView, IDC_IBEAM);
    if (nPosition >= 0) {
        SetCaretIndex(nPosition);
        edit.caretIndex = std::clamp(nPosition, 0, std::max(m_strText.GetLength() - 1, 0));
        CollapseSelection(edit.caretIndex);
        RefreshCaretFormats();
    }
    edit.caretWidth = 0;
    MakeCaretOfHeight(pView, GetLineCaretHeight(nPosition >= 0 ? edit.caretLine : 0));
    edit.previousCaretHeight = edit.caretHeight;
    MoveCaretToCaretPoint(pView, FALSE);
}

void COTTextBlock::EndTextEdit(CObjectView* pView)
{
    if (!m_pTEP)
        return;
    BlockEditSetCursor(pView, IDC_ARROW);
    if (HasSelection())
        SetCharSelection(pView);
    pView->HideEditCaret();
    pView->DestroyEditCaret();
    m_nRedrawMode = 2;
    pView->SetQuickTextUpdate(FALSE);
    pView->InvalidateObject(this);
    pView->UpdateViewWindow();
    if (CTelvaDoc* pDoc = pView->GetDocument())
        pDoc->UpdateAllViews(CObjectView::AsFrameworkView(pView), ViewUpdateHint::kObject, this);
    ReleaseEditState();
    // The next drawing lays the text out again.
    m_layout.SetLineCount(0);
}

void COTTextBlock::EndBlockEdit(CObjectView* pView)
{
    if (!m_pTEP)
        return;
    pView->HideEditCaret();
    pView->DestroyEditCaret();
    pView->InvalidateDocRect(m_rcBounds.left, m_rcBounds.top, m_rcBounds.right, m_rcBounds.bottom);
    ReleaseEditState();
    m_layout.SetLineCount(0);
}

void COTTextBlock::ReleaseEditState()
{
    // The edit-time drawing's DC and font go with the state that holds them.
    m_pTEP->ReleaseCache();
    delete m_pTEP;
    m_pTEP = nullptr;
}

void COTTextBlock::OnToolChanged(CObjectView* pView)
{
    if (CCurrentTool::Get() != CCurrentTool::kEditTextTool)
        return;
    pView->ChangeTool(CCurrentTool::kEditTextTool, CCurrentTool::kSelectTool);
    EndTextEdit(pView);
}

// ---- The caret ------------------------------------------------------------------------------------

int COTTextBlock::GetLineBoxHeight(int nLine) const
{
    if (nLine < 0 || nLine >= m_layout.GetLineCount())
        return 0;
    return static_cast<int>(m_layout.lineEmptyHeight[nLine]);
}

int COTTextBlock::GetLineCaretHeight(int nLine) const
{
    const int lines = m_layout.GetLineCount();
    if (lines == 0)
        return 0;
    const int line = std::clamp(nLine, 0, lines - 1);
    return static_cast<int>(m_layout.lineAscent[line] + m_layout.lineDescent[line]);
}

void COTTextBlock::SetCaretIndex(int nIndex)
{
    if (!m_pTEP)
        return;
    CTextEditState& edit = *m_pTEP;
    const int lines = m_layout.GetLineCount();
    int start = 0;
    int line = 0;
    for (; line < lines; ++line) {
        const int end = start + GetLineChars(line);
        if (end > nIndex)
            break;
        start = end;
    }
    // Exactly at a line's end the caret starts the next line, past the last one at the text's
    // end; the callers pull a caret line beyond the layout back where they must.
    edit.caretLine = std::max(line, 0);
    edit.caretColumn = std::max(line < lines ? nIndex - start : 0, 0);
}

void COTTextBlock::CreateTextCaret(CObjectView* pView)
{
    if (!m_pTEP || m_layout.GetLineCount() == 0)
        return;
    pView->HideEditCaret();
    MakeCaretOfHeight(pView, GetLineCaretHeight(std::min<int>(m_pTEP->caretLine, m_layout.GetLineCount() - 1)));
    MoveCaretToCaretPoint(pView, FALSE);
}

void COTTextBlock::MakeCaretOfHeight(CObjectView* pView, LONG height)
{
    m_pTEP->caretHeight = height;
    CSize size(0, height);
    pView->DocToClientSize(size);
    pView->CreateEditCaret(kBlockCaretPixels, size.cy);
}

CPoint COTTextBlock::MoveCaretToCaretPoint(CObjectView* pView, BOOL bHideFirst)
{
    CPoint caret;
    GetCaretPoint(caret, pView);
    if (bHideFirst)
        pView->HideEditCaret();
    pView->SetEditCaretPos(caret);
    pView->ShowEditCaret();
    return caret;
}

void COTTextBlock::ShowCaretAtSelection(CObjectView* pView)
{
    CreateTextCaret(pView);
    if (!m_pTEP)
        return;
    CPoint caret;
    GetCaretPoint(caret, pView);
    pView->SetEditCaretPos(caret);
}

void COTTextBlock::UpdateCaret(CObjectView* pView)
{
    pView->SetQuickTextUpdate(FALSE);
    m_nRedrawMode = 2;
    pView->InvalidateDocRect(m_rcBounds.left, m_rcBounds.top, m_rcBounds.right, m_rcBounds.bottom);
    pView->UpdateViewWindow();
    if (!m_pTEP)
        return;
    // The repaint drew the text without the highlight.
    SetCharSelection(pView);
    BlockEditSetCursor(pView, IDC_IBEAM);
    CPoint caret;
    GetCaretPoint(caret, pView);
    if (pView->IsPointVisible(caret.x, caret.y, kBlockCaretReach)) {
        pView->SetEditCaretPos(caret);
        pView->ShowEditCaret();
    }
}

void COTTextBlock::OnSetFocus(CObjectView* pView)
{
    m_nRedrawMode = 2;
    pView->SetQuickTextUpdate(FALSE);
    if (!m_pTEP || m_pTEP->caretLine >= m_layout.GetLineCount())
        return;
    CreateTextCaret(pView);
}

void COTTextBlock::OnKillFocus(CObjectView* pView)
{
    pView->HideEditCaret();
    pView->DestroyEditCaret();
}

void COTTextBlock::OnHideCaret(CObjectView* pView)
{
    pView->HideEditCaret();
    // The highlight is drawn by inversion: drawn once more, it is gone.
    if (m_pTEP)
        SetCharSelection(pView);
}

void COTTextBlock::OnShowCaret(CObjectView* pView)
{
    if (!m_pTEP)
        return;
    MoveCaretToCaretPoint(pView, FALSE);
    SetCharSelection(pView);
}

void COTTextBlock::ScrollCaretIntoSight(CObjectView* pView, CPoint& caret)
{
    if (!m_pTEP || pView->IsPointVisible(caret.x, caret.y, kBlockCaretReach))
        return;
    const int position = m_pTEP->caretIndex;
    EndTextEdit(pView);
    pView->ScrollCaretIntoView(this, caret.x, caret.y);
    BeginTextEditAt(pView, position, FALSE);
    GetCaretPoint(caret, pView);
}

// ---- Typing formats -------------------------------------------------------------------------------

void COTTextBlock::RefreshCaretCharFormat()
{
    if (!m_pTEP || m_charRuns.GetSize() == 0)
        return;
    const int run = std::clamp(GetCaretRunIndex(m_pTEP->caretIndex), 0, static_cast<int>(m_charRuns.GetSize()) - 1);
    m_pTEP->typingRun = static_cast<CharFormat*>(m_charRuns[run]);
}

void COTTextBlock::RefreshCaretParaFormat()
{
    if (!m_pTEP || m_paraFormats.GetSize() == 0)
        return;
    const int record =
        std::clamp(GetParaIndexOfLine(m_pTEP->caretLine), 0, static_cast<int>(m_paraFormats.GetSize()) - 1);
    m_pTEP->caretParagraph = static_cast<ParaFormat*>(m_paraFormats[record]);
}

void COTTextBlock::RefreshCaretFormats()
{
    RefreshCaretCharFormat();
    RefreshCaretParaFormat();
}
