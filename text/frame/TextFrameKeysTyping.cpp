// Typing into an edited frame. A character at the story's end is appended at once; one in the
// middle waits as the edit state's pending character for the next quick redraw, which inserts
// it and recomposes from the caret's line. One record covers a key message's repeat count.
#include "text/frame/TextFrame.h"

#include <algorithm>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "platform/res/VirtualKeys.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextEditState.h"
#include "undo/UndoInsertChars.h"

namespace {

constexpr UINT kBackspace = 8;
constexpr UINT kEnter = 13;

}  // namespace

void CTextFrame::OnChar(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (pView && pView->HasMouseCapture())
        return;
    if (nChar != kBackspace && nChar != kEnter && !IsTypableChar(nChar)) {
        if (pView)
            pView->Beep();
        return;
    }
    BOOL createdStory = FALSE;
    if (storyId == 0) {
        if (!MakeStoryForEdit(pView))
            return;
        createdStory = TRUE;
    }
    CStory* pStory = GetStory();
    if (!editState || !pStory)
        return;
    const int length = pStory->GetTextLength();
    if (firstChar == length) {
        // A frame past the end of the text: the typing goes to the frame that shows the end.
        if (CTextFrame* pEnd = MoveEditToFrame(pView, FindFrameHoldingEnd(*pStory), length - 1))
            if (pEnd != this)
                pEnd->OnChar(pView, nChar, nRepCnt, nFlags);
        return;
    }
    if (!PrepareLinesForTyping(pView))
        return;
    if (editState->caretIndex >= length) {
        if (pView)
            pView->Beep();
        return;
    }
    if (HasSelection()) {
        OnEditClear(pView);
        if (nChar == kBackspace)
            return;
        RedrawSelection(pView);
    }
    if (!editState)
        return;
    const int repeat = std::max<int>(static_cast<int>(nRepCnt), 1);
    if (nChar != kBackspace)
        RecordTyping(pView, nChar, repeat);
    TypeChars(pView, nChar, repeat, FALSE);
    if (createdStory)
        UpdateTextUI();
}

BOOL CTextFrame::PrepareLinesForTyping(CObjectView* pView)
{
    if (layout.GetLineCount() > 0)
        return TRUE;
    CStory* pStory = GetStory();
    if (!pStory || pStory->GetTextLength() > 1)
        return FALSE;
    RestartEditAtCaret(pView, FALSE);
    return editState != nullptr;
}

void CTextFrame::RecordTyping(CObjectView* pView, UINT nChar, int nRepeat)
{
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument;
    if (!pDoc)
        return;
    CUndoInsertChars* pRecord =
        MakeUndoRecord<CUndoInsertChars>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
    pRecord->m_nPosition = editState->caretIndex;
    pRecord->m_nCount = nRepeat;
    pRecord->m_nChar = static_cast<LONG>(nChar);
    pDoc->GetUndoStack().Push(pRecord);
}

void CTextFrame::TypeChars(CObjectView* pView, UINT nChar, int nRepeat, BOOL bRedo)
{
    const int oldHeight = GetCaretLineHeight();
    for (int i = 0; i < nRepeat && editState; ++i) {
        if (nChar == kBackspace) {
            BackspaceOnce(pView);
            return;
        }
        CStory* pStory = GetStory();
        if (!pStory)
            return;
        if (editState->caretIndex == pStory->GetTextLength() - 1)
            AppendAtEnd(pView, static_cast<char>(nChar), bRedo);
        else
            TypeInMiddle(pView, static_cast<char>(nChar));
        if (!editState)
            return;
        const LONG caret = editState->caretIndex;
        editState->charMode = 1;
        editState->anchorChar = editState->currentChar = editState->selectionStart = editState->selectionEnd = caret;
    }
    if (editState && layout.GetLineCount() > 0) {
        ScrollCaretIntoSight(pView);
        if (editState && editState->caretLine < layout.GetLineCount() && GetCaretLineHeight() != oldHeight)
            CreateTextCaret(pView);
        else
            MoveCaretToPoint(pView);
    }
    redrawMode = 2;
}

void CTextFrame::BackspaceOnce(CObjectView* pView)
{
    CTextEditState& edit = *editState;
    if (edit.caretIndex > firstChar) {
        --edit.caretIndex;
        SetCaretIndex(edit.caretIndex);
        OnKeyDown(pView, VK_DELETE, 1, 0);
        return;
    }
    // At the frame's first character the character before belongs to the previous frame.
    CStory* pStory = GetStory();
    const int index = pStory ? pStory->GetFrameIndex(this) : -1;
    if (index <= 0 || firstChar <= 0)
        return;
    CTextFrame* pPrevious = MoveEditToFrame(pView, index - 1, firstChar - 1);
    if (!pPrevious || !pPrevious->editState)
        return;
    pPrevious->SetCaretIndex(pPrevious->lastChar);
    pPrevious->editState->caretIndex = pPrevious->lastChar;
    pPrevious->CreateTextCaret(pView);
    pPrevious->OnKeyDown(pView, VK_DELETE, 1, 0);
}

void CTextFrame::AppendAtEnd(CObjectView* pView, char ch, BOOL bRedo)
{
    CStory* pStory = GetStory();
    CTextEditState& edit = *editState;
    RefreshTypingFormats();
    if (edit.typingRun)
        ++edit.typingRun->length;
    if (ch == CStory::kParagraphEnd && edit.caretParagraph)
        ++edit.caretParagraph->paragraphCount;
    // The character takes the final paragraph end's place and a new final end follows it.
    const int length = pStory->GetTextLength();
    pStory->text = pStory->text.Left(length - 1) + CString(ch) + CString(CStory::kParagraphEnd);
    ++edit.caretIndex;
    InsertCharEntries(*pStory, length - 1, 1);
    GrowLineForAppend(ch, bRedo);
    redrawMode = 0;
    RefreshAfterTyping(pView);
    SetCaretIndex(edit.caretIndex);
    if (ch != CStory::kParagraphEnd && edit.caretIndex == 1)
        MoveCaretToPoint(pView);
}

void CTextFrame::GrowLineForAppend(char ch, BOOL bRedo)
{
    const int lines = layout.GetLineCount();
    if (lines == 0) {
        if (bRedo) {
            layout.SetLineCount(1);
            layout.lineCharCount[0] = ch == CStory::kParagraphEnd ? 1 : 2;
        }
        return;
    }
    const int line = (flowRegion || bRedo) ? lines - 1 : std::min<int>(editState->caretLine, lines - 1);
    layout.lineCharCount[line] = layout.lineCharCount[line] + 1;
}

void CTextFrame::TypeInMiddle(CObjectView* pView, char ch)
{
    RefreshTypingFormats();
    editState->pendingChar = ch;
    redrawMode = 1;
    CStory* pStory = GetStory();
    const int length = pStory ? pStory->GetTextLength() : 0;
    RefreshAfterTyping(pView);
    // A window that did not paint (hidden, or the frame out of its update area) leaves the
    // character waiting: it goes into the story now, so that nothing typed is lost and the
    // step's record still describes the text.
    if (editState && pStory && pStory->GetTextLength() == length) {
        InsertPendingIntoStory(flowRegion == nullptr);
        redrawMode = 2;
    }
    if (editState)
        SetCaretIndex(editState->caretIndex);
}

void CTextFrame::RefreshAfterTyping(CObjectView* pView)
{
    if (!pView)
        return;
    pView->SetQuickTextUpdate(TRUE);
    CRect rect;
    GetTextRect(rect);
    pView->InvalidateDocRect(rect.left, rect.top, rect.right, rect.bottom);
    pView->UpdateViewWindow();
}

int CTextFrame::GetCaretLineHeight() const
{
    if (!editState || editState->caretLine < 0 || editState->caretLine >= layout.GetLineCount())
        return 0;
    const int line = editState->caretLine;
    return static_cast<int>(layout.lineAscent[line] + layout.lineDescent[line]);
}

int CTextFrame::FindFrameHoldingEnd(const CStory& story) const
{
    return std::max(FindFrameHolding(story, story.GetTextLength() - 1), 0);
}

// ---- Undo and redo of typing --------------------------------------------------------------------

void CTextFrame::UndoInsertChars(CObjectView* pView, CUndoAction* pRecord)
{
    CUndoInsertChars* pTyping = dynamic_cast<CUndoInsertChars*>(pRecord);
    if (!pTyping || PassTypingRecordOn(pView, *pTyping, FALSE))
        return;
    const int position = pTyping->m_nPosition;
    const int count = pTyping->m_nCount;
    if (!EnterEditForRecord(pView, position))
        return;
    CTextEditState& edit = *editState;
    edit.charMode = 1;
    edit.anchorChar = position;
    edit.currentChar = position + count;
    edit.selectionStart = position;
    edit.selectionEnd = position + count - 1;
    edit.caretIndex = position;
    CutSelection(pView);
}

void CTextFrame::RedoInsertChars(CObjectView* pView, CUndoAction* pRecord)
{
    CUndoInsertChars* pTyping = dynamic_cast<CUndoInsertChars*>(pRecord);
    if (!pTyping || PassTypingRecordOn(pView, *pTyping, TRUE))
        return;
    if (!GetStory() && !MakeStoryForEdit(pView))
        return;
    const int position = pTyping->m_nPosition;
    if (!EnterEditForRecord(pView, position))
        return;
    CTextEditState& edit = *editState;
    edit.charMode = 1;
    edit.anchorChar = edit.currentChar = edit.selectionStart = edit.selectionEnd = position;
    edit.caretIndex = position;
    CStory* pStory = GetStory();
    if (!pStory || !PrepareLinesForTyping(pView) || !editState)
        return;
    if (editState->caretIndex >= pStory->GetTextLength()) {
        if (pView)
            pView->Beep();
        return;
    }
    TypeChars(pView, static_cast<UINT>(pTyping->m_nChar), std::max<int>(pTyping->m_nCount, 1), TRUE);
}

BOOL CTextFrame::EnterEditForRecord(CObjectView* pView, int nPosition)
{
    if (!GetStory())
        return FALSE;
    if (pView && !pView->IsTextEditing())
        CObjectView::ChangeToolOf(pView, CCurrentTool::Get(), CCurrentTool::kEditTextTool);
    if (!editState)
        BeginTextEditAt(pView, nPosition, TRUE);
    return editState != nullptr;
}

BOOL CTextFrame::PassTypingRecordOn(CObjectView* pView, CUndoInsertChars& record, BOOL bRedo)
{
    CStory* pStory = GetStory();
    if (storyId <= 0 || !pStory || record.m_nPosition >= firstChar)
        return FALSE;
    // Any earlier frame that holds the typing now takes the record, the first one too: this
    // frame no longer shows those characters.
    const int index = FindFrameHolding(*pStory, record.m_nPosition);
    StoryFrameEntry* pEntry = index >= 0 ? pStory->GetFrameEntry(index) : nullptr;
    if (!pEntry || !pEntry->frame || pEntry->frame == this)
        return FALSE;
    CTextFrame* pHolder = pEntry->frame;
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument;
    if (pDoc) {
        if (pDoc->GetObjectPage(pHolder)) {
            int nPage = 0;
            int bMaster = 0;
            pDoc->LocateObject(pHolder, nPage, bMaster);
            record.m_nPage = nPage;
            record.m_bMaster = bMaster;
        }
        record.ActivatePage(pDoc, pView);
    }
    if (pView) {
        CObList only;
        only.AddTail(pHolder);
        pView->SetSelectionList(only);
    }
    if (bRedo)
        pHolder->RedoInsertChars(pView, &record);
    else
        pHolder->UndoInsertChars(pView, &record);
    return TRUE;
}

int CTextFrame::FindFrameHolding(const CStory& story, int nPosition)
{
    int found = -1;
    for (int i = 0; i < story.GetFrameCount(); ++i) {
        const StoryFrameEntry* pEntry = story.GetFrameEntry(i);
        if (pEntry && pEntry->frame && pEntry->frame->firstChar <= nPosition)
            found = i;
    }
    return found;
}
