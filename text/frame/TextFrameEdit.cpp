// Edit mode of a text frame: beginning it (at the frame's first character or at a given one),
// ending it, and keeping the frame upright while it lasts.
#include "text/frame/TextFrame.h"

#include <algorithm>
#include <cmath>

#include "core/CharFormat.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "model/Page.h"
#include "model/StoryDefaults.h"
#include "model/TelvaDoc.h"
#include "platform/ui/WindowApi.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextEditState.h"

namespace {

// The height IsPointVisible is asked about below the caret point when edit mode begins.
constexpr int kEditCaretVisibleReach = 8;

}  // namespace

int CTextFrame::GetDefaultFormatLeading(CObjectView* pView)
{
    // The line spacing of the default character format, or the default font's height where the
    // format leaves it open.
    const CStoryDefaults* pDefaults = CStoryDefaults::Find();
    const LONG leading = pDefaults && pDefaults->HasDefaults() ? pDefaults->GetDefaultCharFormat().leading : 0;
    return leading > 0 ? static_cast<int>(leading) : pView->GetDefaultTextHeight();
}

void CTextFrame::CreateCaretOfHeight(CObjectView* pView, LONG height)
{
    CSize size(0, height);
    pView->DocToClientSize(size);
    pView->CreateEditCaret(kEditCaretWidth, size.cy);
}

void CTextFrame::ShowNamedCursor(CObjectView* pView, LPCSTR name)
{
    if (HCURSOR cursor = pView->LoadStandardCursor(name))
        ::SetCursor(cursor);
}

void CTextFrame::ShowTextCursor(CObjectView* pView)
{
    if (HCURSOR cursor = pView->LoadProgramCursor(kTextCursorId))
        ::SetCursor(cursor);
}

void CTextFrame::SetStoryFramePage(int nIgnored, int nPage)
{
    SetFramePage(nIgnored, nPage);
}

void CTextFrame::SetFramePage(int /*nIgnored*/, int nPage)
{
    CStory* pStory = GetStory();
    if (!pStory || !m_pDocument)
        return;
    if (CPage* pPage = m_pDocument->GetPage(nPage))
        pStory->SetFramePage(this, pPage);
}

BOOL CTextFrame::HasSelection() const
{
    return editState != nullptr && (editState->charMode == 0 || editState->anchorChar != editState->currentChar);
}

void CTextFrame::StraightenWhileEditing(CObjectView* pView)
{
    if (frameShape != nullptr)
        return;
    const double a = GetTopEdgeAngle();
    if (a == 0.0) {
        // An upright frame that is not being edited yet has nothing to turn back to.
        if (!editState)
            angle = 0.0;
        return;
    }
    pView->InvalidateObject(this);
    StraightenForEditing(a);
    pView->InvalidateObject(this);
}

void CTextFrame::TurnBackAfterEditing()
{
    if (frameShape != nullptr || angle == 0.0)
        return;
    // The turn the transforms give a frame, by the angle its top edge had.
    const CPoint centre((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    Rotate(std::cos(angle), std::sin(angle), centre.x, centre.y);
}

LONG CTextFrame::ComputeCaretHeight(CObjectView* pView)
{
    if (!GetStory())
        return GetDefaultFormatLeading(pView);
    const int lines = layout.GetLineCount();
    if (lines == 0)
        return pView->GetDefaultTextHeight();
    const int line = std::clamp(editState ? static_cast<int>(editState->caretLine) : 0, 0, lines - 1);
    return static_cast<LONG>(layout.lineAscent[line] + layout.lineDescent[line]);
}

// The caret shown at its point; with bScroll, a caret outside the view first has the view
// scrolled to it, the edit begun again there.
void CTextFrame::ShowEditCaretInView(CObjectView* pView, CPoint caret, BOOL bScroll)
{
    if (bScroll && !pView->IsPointVisible(caret.x, caret.y, kEditCaretVisibleReach)) {
        const int index = editState ? editState->caretIndex : 0;
        EndTextEdit(pView);
        pView->ScrollCaretIntoView(this, caret.x, caret.y);
        BeginTextEditAt(pView, index, FALSE);
        GetCaretPoint(caret, pView);
    }
    ShowCaretAt(pView, caret);
}

// A frame without a story is edited upright, with a caret of the default format's line spacing;
// the caret's point.
CPoint CTextFrame::BeginStorylessEdit(CObjectView* pView)
{
    StraightenWhileEditing(pView);
    CreateCaretOfHeight(pView, GetDefaultFormatLeading(pView));
    CPoint caret;
    GetCaretPoint(caret, pView);
    return caret;
}

void CTextFrame::BeginTextEdit(CObjectView* pView, BOOL bScroll)
{
    if (!pView->IsRectVisible(this)) {
        if (!bScroll)
            return;
        pView->ScrollRectIntoView(this);
    }
    CPoint caret;
    if (storyId == 0) {
        caret = BeginStorylessEdit(pView);
    } else {
        CStory* pStory = GetStory();
        if (!pStory)
            return;
        StraightenWhileEditing(pView);
        if (editState) {
            FreeOffscreenCache();
            delete editState;
        }
        editState = new CTextEditState;
        // The chain's entry decides where this frame's text begins.
        const int index = pStory->GetFrameIndex(this);
        const StoryFrameEntry* pEntry = index >= 0 ? pStory->GetFrameEntry(index) : nullptr;
        const int first = std::max<int>(pEntry && pEntry->frame ? pEntry->frame->firstChar : firstChar, 0);
        editState->caretIndex = first;
        SetEmptySelectionAt(first);
        SyncTypingRun();
        SyncCaretParagraph();
        pView->SetQuickTextUpdate(FALSE);
        redrawMode = 2;
        pView->InvalidateObject(this);
        pView->UpdateViewWindow();
        ShowNamedCursor(pView, IDC_IBEAM);
        if (layout.GetLineCount() == 0)
            return;
        if (flowRegion)
            SetCaretIndex(first);
        caret = CreateLineCaret(pView);
        editState->previousCaretHeight = editState->caretHeight;
        editState->caretWidth = 0;
    }
    ShowEditCaretInView(pView, caret, bScroll);
}

void CTextFrame::BeginTextEditAt(CObjectView* pView, int nIndex, BOOL bScroll)
{
    if (bScroll && !pView->IsRectVisible(this))
        pView->ScrollRectIntoView(this);
    CPoint caret;
    if (storyId == 0) {
        caret = BeginStorylessEdit(pView);
    } else {
        CStory* pStory = GetStory();
        if (!pStory)
            return;
        StraightenWhileEditing(pView);
        if (editState)
            FreeOffscreenCache();
        else
            editState = new CTextEditState;
        // Callers hand positions from other frames and older texts: the caret stays inside this
        // text, before its last paragraph mark at the latest.
        const int index = std::clamp(nIndex, 0, std::max(pStory->GetTextLength() - 1, 0));
        const CTextEditState fresh;
        editState->caretLine = fresh.caretLine;
        editState->caretColumn = fresh.caretColumn;
        editState->pendingChar = fresh.pendingChar;
        editState->spellPosition = 0;
        editState->wordUnderCheck.Empty();
        editState->secondWord.Empty();
        editState->caretIndex = index;
        SetEmptySelectionAt(index);
        SyncTypingRun();
        pView->SetQuickTextUpdate(FALSE);
        redrawMode = 2;
        pView->InvalidateObject(this);
        CRect text;
        GetTextRect(text);
        pView->InvalidateDocRect(text.left, text.top, text.right, text.bottom);
        pView->UpdateViewWindow();
        ShowNamedCursor(pView, IDC_IBEAM);
        SetCaretIndex(index);
        SyncCaretParagraph();
        caret = CreateLineCaret(pView);
        editState->previousCaretHeight = editState->caretHeight;
        editState->caretWidth = 0;
    }
    ShowEditCaretInView(pView, caret, bScroll);
}

void CTextFrame::EndTextEdit(CObjectView* pView)
{
    ShowNamedCursor(pView, IDC_ARROW);
    pView->HideEditCaret();
    pView->DestroyEditCaret();
    CRect text;
    GetTextRect(text);
    pView->InvalidateTrackerRect(text);
    FreeOffscreenCache();
    delete editState;
    editState = nullptr;
    DeleteFlowRegion();
    redrawMode = 2;
    pView->SetQuickTextUpdate(FALSE);
    TurnBackAfterEditing();
    pView->InvalidateObject(this);
    if (GetStory()) {
        ReflowChainAfter(pView);
        CRect bounds = m_rcBounds;
        bounds.NormalizeRect();
        pView->InvalidateTrackerRect(bounds);
    }
    // The next paint composes the frame again.
    layout.RemoveAll();
    if (m_pDocument)
        m_pDocument->UpdateAllViews(CObjectView::AsFrameworkView(pView));
}

void CTextFrame::UpdateCaret(CObjectView* pView)
{
    if (!GetStory() || !editState)
        return;
    StraightenWhileEditing(pView);
    pView->SetQuickTextUpdate(FALSE);
    redrawMode = 2;
    CRect text;
    GetTextRect(text);
    pView->InvalidateDocRect(text.left, text.top, text.right, text.bottom);
    pView->UpdateViewWindow();
    // The repaint drew the text without its highlight.
    SetCharSelection(pView);
    ShowNamedCursor(pView, IDC_IBEAM);
    CPoint caret;
    GetCaretPoint(caret, pView);
    if (pView->IsPointVisible(caret.x, caret.y, kEditCaretVisibleReach)) {
        pView->SetEditCaretPos(caret);
        pView->ShowEditCaret();
    }
}

void CTextFrame::UpdateEffects(CObjectView* pView)
{
    pView->UpdateViewWindow();
    if (GetStory())
        ReflowChainAfter(pView);
}

void CTextFrame::OnToolChanged(CObjectView* pView)
{
    if (CCurrentTool::Get() == CCurrentTool::kEditTextTool)
        EndTextEdit(pView);
}

void CTextFrame::ReflowChainAfter(CObjectView* pView)
{
    CStory* pStory = GetStory();
    if (!pStory)
        return;
    const int index = pStory->GetFrameIndex(this);
    const int last = pStory->GetFrameCount() - 1;
    if (index >= 0 && index < last)
        pStory->ReflowFrames(pView, index + 1, last);
}
