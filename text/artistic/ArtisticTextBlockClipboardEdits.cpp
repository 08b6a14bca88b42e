// The undoable edits of an edited artistic text that rebuild its glyphs: Delete of the
// selection, Paste, and Undo and Redo of the text records, which exchange the text, its runs and
// its alignment with the record's and build every glyph again.
#include "text/artistic/ArtisticTextBlock.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/frame/TextClipboardTransfer.h"
#include "undo/UndoTextEdit.h"
#include "undo/UndoTextState.h"

// ---- Delete -----------------------------------------------------------------------------------

void CArtisticTextBlock::OnEditClear(CObjectView* pView)
{
    if (!m_pEditState)
        return;
    CArtTextEditState& edit = *m_pEditState;
    if (edit.m_nLastSelected < edit.m_nFirstSelected)
        std::swap(edit.m_nFirstSelected, edit.m_nLastSelected);
    // Nothing to delete leaves no undo step that would change nothing.
    if (!HasDeletableSelection())
        return;
    std::unique_ptr<CUndoTextState> pRecord(MakeTextUndoRecord(pView, CUndoTextEdit::kAction));
    RecalcBounds();
    if (std::unique_ptr<CDC> pDC = CreateEditDC(pView))
        PaintGlyphCells(pDC.get(), 0, static_cast<int>(m_glyphs.GetSize()) - 1);
    RemoveSelectedRuns();
    const int first = edit.m_nFirstSelected;
    const int last = edit.m_nLastSelected;
    m_strText = m_strText.Left(first) + m_strText.Mid(last + 1);
    for (int i = last; i >= first; --i)
        RemoveGlyphAt(i);
    UpdateLineLengths();
    RebuildGlyphs(pView, 0, 0);
    RecalcBounds();
    edit.m_nLastSelected = first;
    edit.m_nAnchor = edit.m_nEnd = first;
    if (!edit.m_pCurrentStyle)
        UpdateCaretStyle();
    PushTextUndoRecord(pView, pRecord.release());
    if (pView) {
        pView->SetStoredSelectionRect(m_rcBounds);
        pView->InvalidateObject(this);
        pView->UpdateViewWindow();
    }
    SetCaretIndex(first);
    DrawCaret(pView);
}

// ---- Paste ------------------------------------------------------------------------------------

namespace {

struct ArtEditsPastedRuns {
    CPtrArray runs;
    ~ArtEditsPastedRuns() { DeleteRecordArray<CharFormat>(runs); }
};

}  // namespace

void CArtisticTextBlock::OnEditPaste(CObjectView* pView)
{
    if (CCurrentTool::Get() != CCurrentTool::kEditTextTool || !m_pEditState)
        return;
    CString text;
    ArtEditsPastedRuns pasted;
    const int result = CTextClipboardTransfer::ReadStream(pView, m_pDocument, ArtisticTextFormat(), [&](CArchive& ar) {
        ReadPastedText(ar, text, pasted.runs);
        return TRUE;
    });
    if (result == CTextClipboardTransfer::kPasteOutOfMemory)
        CTextClipboardTransfer::ShowOutOfMemory();
    // Without characters artistic text can take, the selection and the document stay as they are.
    if (result != CTextClipboardTransfer::kPasteDone || text.IsEmpty())
        return;
    if (m_pEditState->HasSelection()) {
        OnEditClear(pView);
        RedrawSelection(pView);
    }
    if (!InsertPastedText(pView, text, pasted.runs)) {
        CTextClipboardTransfer::ShowOutOfMemory();
        return;
    }
    RebuildGlyphs(pView, 1, 1);
    ShowCaretAfterRepaint(pView);
    UpdateCaretStyle();
    if (CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument)
        pDoc->SetModifiedFlag(TRUE);
}

// ---- Undo and Redo ----------------------------------------------------------------------------

void CArtisticTextBlock::EraseBoundsInView(CObjectView* pView)
{
    if (std::unique_ptr<CDC> pDC = CreateEditDC(pView))
        EraseBounds(pDC.get());
}

// Outside editing the whole text is built again, and its top-left corner stays where it was
// when the record was made.
void CArtisticTextBlock::RebuildKeepingTopLeft(CObjectView* pView, const CPoint& topLeft)
{
    EraseBoundsInView(pView);
    RebuildGlyphs(pView, 0, 0);
    AlignLines();
    RecalcBounds();
    Offset(topLeft.x - m_rcBounds.left, topLeft.y - m_rcBounds.top);
    if (m_pPathBinding)
        PlaceGlyphRangeOnPath(0, m_strText.GetLength() - 1, pView);
    RecalcBounds();
    if (pView) {
        pView->SetStoredSelectionRect(m_rcBounds);
        pView->InvalidateObject(this);
    }
}

void CArtisticTextBlock::ShowEditedTextAgain(CObjectView* pView)
{
    m_nLayoutMode = kLayoutAll;
    if (m_pPathBinding)
        PlaceGlyphRangeOnPath(0, m_strText.GetLength() - 1, pView);
    UpdateCaretStyle();
    RecalcBounds();
    if (pView) {
        CRect rect;
        GetTextRect(rect);
        pView->InvalidateDocRect(rect.left, rect.top, rect.right, rect.bottom);
        pView->UpdateViewWindow();
    }
    SetCharSelection(pView);
    DrawCaret(pView);
    UpdateTextUI();
}

void CArtisticTextBlock::ShowCaretAfterRepaint(CObjectView* pView)
{
    // The caret mark is drawn by toggling, and a repaint of the text wipes it: the repaint
    // happens now, so that the mark is drawn once, where the caret stands.
    if (!pView)
        return;
    pView->UpdateViewWindow();
    DrawCaret(pView);
}

void CArtisticTextBlock::SwapEditText(CObjectView* pView, CUndoAction* pAction)
{
    CUndoTextState* pRecord = dynamic_cast<CUndoTextState*>(pAction);
    if (!pRecord)
        return;
    ExchangeTextWith(*pRecord);
    if (m_pEditState) {
        // Both ways the caret goes back to where it stood when the record was made.
        CArtTextEditState& edit = *m_pEditState;
        const LONG position = std::clamp<LONG>(pRecord->m_nPosition, 0, std::max(m_strText.GetLength() - 1, 0));
        edit.m_nFirstSelected = edit.m_nLastSelected = edit.m_nAnchor = edit.m_nEnd = position;
        SetCaretIndex(position);
        RebuildGlyphs(pView, 1, 1);
        ShowCaretAfterRepaint(pView);
        UpdateCaretStyle();
        UpdateTextUI();
        return;
    }
    EraseBoundsInView(pView);
    RebuildGlyphs(pView, 0, 0);
}

void CArtisticTextBlock::SwapPasteText(CObjectView* pView, CUndoAction* pAction)
{
    CUndoTextState* pRecord = dynamic_cast<CUndoTextState*>(pAction);
    if (!pRecord)
        return;
    ExchangeTextWith(*pRecord);
    if (m_pEditState) {
        KeepSelectionInText();
        RebuildGlyphs(pView, 1, 1);
        ShowEditedTextAgain(pView);
        return;
    }
    RebuildKeepingTopLeft(pView, pRecord->m_rect.TopLeft());
}
