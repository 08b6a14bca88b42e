// The mouse in an edited frame: a press places the caret or starts a selection, a drag extends
// it by characters or by whole lines, a double click selects a word, the release fixes the
// selection. With the shape tool, a frame shape's nodes take the mouse instead.
#include "text/frame/TextFrame.h"

#include <algorithm>
#include <utility>

#include "curves/ShapeCurve.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "model/TelvaObj.h"
#include "platform/ui/WindowMessages.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"

namespace {

// The node drag state that leaves the frame shape as it was.
constexpr int kMouseNoNodeChange = 6;

// With the shape tool, a frame shape edits its nodes and the text takes no mouse event.
BOOL IsMouseForFrameShape(const CObject* pShape)
{
    return pShape != nullptr && CCurrentTool::Get() == CCurrentTool::kShapeTool;
}

}  // namespace

void CTextFrame::OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (IsMouseForFrameShape(frameShape)) {
        PressFrameShape(pView, nFlags, x, y);
        return;
    }
    if (storyId == 0 || !editState)
        return;
    if (layout.GetLineCount() == 0)
        return;
    if ((nFlags & MK_SHIFT) && editState->charMode == 1) {
        // Shift keeps the selection's anchor: the press moves its other end, and the drag
        // that follows goes on from there.
        ExtendCharSelection(pView, x, y);
    } else {
        RedrawSelection(pView);
        SetCaretFromPoint(pView, nFlags, x, y);
    }
    ShowTextCursor(pView);
}

void CTextFrame::OnLButtonDblClk(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (IsMouseForFrameShape(frameShape)) {
        if (CShapeCurve* pShape = GetFrameShape())
            pShape->OnLButtonUp(pView, nFlags, x, y);
        FinishShapeEdit(pView);
        return;
    }
    if (storyId == 0 || !editState)
        return;
    RedrawSelection(pView);
    if (SelectWordAt(pView, x, y)) {
        editState->charMode = 1;
        SetSelection(pView, editState->selectionStart, editState->selectionEnd);
        editState->caretIndex = editState->selectionStart;
        SetCaretIndex(editState->selectionStart);
    }
    MoveCaretToPoint(pView);
    ShowTextCursor(pView);
}

void CTextFrame::OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (IsMouseForFrameShape(frameShape)) {
        DragFrameShape(pView, nFlags, x, y);
        return;
    }
    const CStory* pStory = GetStory();
    if (storyId == 0 || !editState || !pStory || pStory->GetTextLength() == firstChar)
        return;
    if (editState->charMode)
        ExtendCharSelection(pView, x, y);
    else
        ExtendLineSelection(pView, x, y);
}

void CTextFrame::ExtendCharSelection(CObjectView* pView, int x, int y)
{
    CTextEditState& edit = *editState;
    const int c = CharFromPoint(pView, x, y);
    if (c == edit.currentChar)
        return;
    // Only the characters between the old and the new end change their highlight.
    if (c > edit.currentChar)
        SetSelection(pView, edit.currentChar, c - 1);
    else
        SetSelection(pView, c, edit.currentChar - 1);
    edit.currentChar = c;
    if (edit.anchorChar < edit.currentChar) {
        edit.selectionStart = edit.anchorChar;
        edit.selectionEnd = edit.currentChar - 1;
    } else if (edit.currentChar < edit.anchorChar) {
        // Reversed until the release puts the pair in order.
        edit.selectionStart = edit.anchorChar - 1;
        edit.selectionEnd = edit.currentChar;
    } else {
        edit.selectionStart = edit.anchorChar;
        edit.selectionEnd = edit.anchorChar;
    }
    edit.selectionStart = std::max<LONG>(edit.selectionStart, 0);
    edit.selectionEnd = std::max<LONG>(edit.selectionEnd, 0);
}

void CTextFrame::ExtendLineSelection(CObjectView* pView, int x, int y)
{
    CTextEditState& edit = *editState;
    const int n = LineFromPoint(pView, x, y);
    const int a = edit.anchorLine;
    const int o = edit.currentLine;
    if (n == o)
        return;
    // The lines from the anchor to the pointer stay highlighted, the anchor line always.
    const int low = std::min(o, n);
    const int high = std::max(o, n);
    if (o <= a && n <= a) {
        InvertLines(pView, low, high - 1);
    } else if (o >= a && n >= a) {
        InvertLines(pView, low + 1, high);
    } else {
        InvertLines(pView, low, high);
        InvertLines(pView, a, a);
    }
    edit.currentLine = n;
}

void CTextFrame::OnLButtonUp(CObjectView* pView)
{
    if (IsMouseForFrameShape(frameShape)) {
        ReleaseFrameShape(pView);
        if (pView->GetToolState() != kMouseNoNodeChange)
            FinishShapeEdit(pView);
        return;
    }
    const CStory* pStory = GetStory();
    if (storyId == 0 || !editState || !pStory)
        return;
    CTextEditState& edit = *editState;
    if (edit.charMode == 0) {
        if (edit.currentLine < edit.anchorLine)
            std::swap(edit.anchorLine, edit.currentLine);
        const int lines = layout.GetLineCount();
        const int last = std::clamp(static_cast<int>(edit.currentLine), 0, std::max(lines - 1, 0));
        const int count = lines > 0 ? static_cast<int>(layout.lineCharCount[last]) : 0;
        edit.selectionStart = GetLineStart(edit.anchorLine);
        edit.selectionEnd = std::min(GetLineStart(edit.currentLine) + count - 1, pStory->GetTextLength() - 1);
        edit.caretIndex = edit.selectionStart;
    } else if (edit.anchorChar == edit.currentChar) {
        edit.caretIndex = edit.selectionStart;
        SyncCaretFormat();
    } else if (edit.currentChar < edit.anchorChar) {
        std::swap(edit.anchorChar, edit.currentChar);
        std::swap(edit.selectionStart, edit.selectionEnd);
        edit.caretIndex = edit.selectionStart;
    }
    UpdateTextUI();
}

void CTextFrame::EndDrag(CObjectView* pView)
{
    OnLButtonUp(pView);
}

void CTextFrame::FinishShapeEdit(CObjectView* pView)
{
    const CShapeCurve* pCurve = dynamic_cast<const CShapeCurve*>(frameShape);
    if (!pCurve)
        return;
    pView->InvalidateObject(this);
    m_rcBounds = pCurve->GetFlattenedBounds();
    pView->SetTrackRect(pCurve->GetBounds());
    pView->InvalidateTrackerRect(pCurve->GetBounds());
    pView->UpdateViewWindow();
    ReflowChainAfter(pView);
}
