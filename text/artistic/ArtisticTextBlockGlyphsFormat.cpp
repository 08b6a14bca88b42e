// Format changes that end in new glyphs: a character format given to the selection or the whole
// text, its undo and redo, and the alignment. A change whose glyphs cannot be made (a run font
// without outlines, an undefined character of a symbol font) is taken back in the same object,
// and its undo record with it.
#include "text/artistic/ArtisticTextBlock.h"

#include <memory>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "platform/ui/MessageBox.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/artistic/GlyphOutline.h"
#include "undo/UndoCharFormat.h"
#include "undo/UndoTextEdit.h"

namespace {

// Glyphs narrower or lower than this are taken for a font that drew nothing.
constexpr int kFormatSmallestBounds = 10;
const char* const kFormatGlyphsFailed =
    "Windows function call fails, try not to use undefined letter(square) for symbol font";

}  // namespace

// ---- What a failed change goes back to --------------------------------------------------------

CArtisticTextBlock::CGlyphState::~CGlyphState()
{
    // After a successful change this frees the saved copies. After a restore the array is already
    // empty, so glyphs handed back to the object are not freed here.
    FreeGlyphsIn(glyphs);
}

void CArtisticTextBlock::SaveGlyphState(CGlyphState& state) const
{
    // The snapshot needs glyphs of its own, because the rebuild frees those in m_glyphs. The style
    // runs are not part of it: TakeBackCharFormat reverts them through the undo record.
    CopyGlyphArray(state.glyphs, m_glyphs);
    state.bounds = m_rcBounds;
    state.alignment = m_nAlignment;
    state.lines.m_charCounts.Copy(m_lineMetrics.m_charCounts);
    state.lines.m_heights.Copy(m_lineMetrics.m_heights);
    state.lines.m_widths.Copy(m_lineMetrics.m_widths);
    state.lines.m_ascents.Copy(m_lineMetrics.m_ascents);
    state.lines.m_descents.Copy(m_lineMetrics.m_descents);
}

void CArtisticTextBlock::RestoreGlyphState(CGlyphState& state)
{
    FreeGlyphsIn(m_glyphs);
    // Ownership moves in three steps: the object's glyphs are freed, the saved pointers are taken
    // over, and the snapshot forgets them. Without the RemoveAll both sides would free the same
    // glyphs. A snapshot can therefore be restored only once.
    m_glyphs.Copy(state.glyphs);
    state.glyphs.RemoveAll();
    m_rcBounds = state.bounds;
    m_nAlignment = state.alignment;
    m_lineMetrics.m_charCounts.Copy(state.lines.m_charCounts);
    m_lineMetrics.m_heights.Copy(state.lines.m_heights);
    m_lineMetrics.m_widths.Copy(state.lines.m_widths);
    m_lineMetrics.m_ascents.Copy(state.lines.m_ascents);
    m_lineMetrics.m_descents.Copy(state.lines.m_descents);
}

BOOL CArtisticTextBlock::HasVisibleBounds() const
{
    // Both sides must reach the limit: 10 by 10 passes, 200 by 9 does not.
    return m_rcBounds.Width() >= kFormatSmallestBounds && m_rcBounds.Height() >= kFormatSmallestBounds;
}

// The record the change pushed comes off the undo stack: nothing is left for it to undo.
CUndoAction* CArtisticTextBlock::PopPushedRecord(CObjectView* pView, CUndoAction* pPushed)
{
    CTelvaDoc* pDoc = pView != nullptr ? pView->GetDocument() : m_pDocument;
    // The record is popped only while it is still on top; otherwise the stack stays as it is and
    // the result is null. The callers take ownership of what is returned.
    if (pDoc == nullptr || pPushed == nullptr || pDoc->GetUndoStack().GetNextUndo() != pPushed)
        return nullptr;
    return pDoc->GetUndoStack().PopUndo();
}

CUndoAction* CArtisticTextBlock::GetTopUndo(CObjectView* pView) const
{
    CTelvaDoc* pDoc = pView != nullptr ? pView->GetDocument() : m_pDocument;
    return pDoc != nullptr ? pDoc->GetUndoStack().GetNextUndo() : nullptr;
}

// ---- Character formats ----------------------------------------------------------------------

void CArtisticTextBlock::SetCharFormat(CObjectView* pView, CharFormat* pFormat)
{
    if (pFormat == nullptr)
        return;
    // An edit state alone is not enough: unless the text tool is also current, the format goes to
    // the whole text instead of the selection.
    const BOOL bEditing = m_pEditState != nullptr && CCurrentTool::Get() == CCurrentTool::kEditTextTool;
    if (bEditing && !m_pEditState->HasSelection()) {
        if (pView != nullptr)
            pView->SetQuickTextUpdate(FALSE);
        return;
    }
    CGlyphState before;
    SaveGlyphState(before);
    // Kept so that the selection the user sees can be put back on the failure path and after the
    // rebuild, since it may be widened by one just below.
    const LONG lastSelected = m_pEditState != nullptr ? m_pEditState->m_nLastSelected : 0;
    // The line's return takes the format of the character before it.
    if (bEditing && lastSelected < GetTextLength() - 1 && m_strText[lastSelected + 1] == '\r')
        ++m_pEditState->m_nLastSelected;
    // The old area is invalidated before anything changes, or the parts the new glyphs no longer
    // cover would stay on screen.
    RecalcBounds();
    if (pView != nullptr)
        pView->InvalidateObject(this);
    CUndoAction* pTopBefore = GetTopUndo(pView);
    if (!ApplyCharFormat(pView, pFormat, bEditing ? 0 : 1)) {
        if (bEditing)
            m_pEditState->m_nLastSelected = lastSelected;
        AfxMessageBox("Out Of Memory", MB_OK);
        return;
    }
    CUndoAction* pPushed = GetTopUndo(pView);
    // An unchanged top means ApplyCharFormat pushed nothing. The null then keeps PopPushedRecord
    // from removing an earlier, unrelated change.
    if (pPushed == pTopBefore)
        pPushed = nullptr;
    if (bEditing)
        UpdateCaretStyle();
    // The fonts are tested first because RebuildGlyphs frees the old glyphs before making new
    // ones. Fonts can pass and still draw nothing, which is why the bounds are tested afterwards
    // too.
    BOOL bMade = CheckRunFonts(pView);
    if (bMade) {
        UpdateLineLengths();
        RebuildGlyphs(pView, FALSE, bEditing);
        RecalcBounds();
        bMade = HasVisibleBounds();
    }
    if (bEditing)
        m_pEditState->m_nLastSelected = lastSelected;
    if (!bMade) {
        AfxMessageBox(kFormatGlyphsFailed, MB_OK);
        TakeBackCharFormat(pView, pPushed, before);
        return;
    }
    ShowFormatResult(pView, bEditing);
}

void CArtisticTextBlock::TakeBackCharFormat(CObjectView* pView, CUndoAction* pPushed, CGlyphState& before)
{
    // The popped record is deleted when this method ends, after its contents have been used to
    // revert the runs. With no record the cast yields null and only the glyph state goes back.
    std::unique_ptr<CUndoAction> pRecord(PopPushedRecord(pView, pPushed));
    if (auto* pFormatRecord = dynamic_cast<CUndoCharFormat*>(pRecord.get()))
        RevertRunFormats(*pFormatRecord);
    RestoreGlyphState(before);
    // The caret style is looked up after the runs are back to their old formats, so it cannot
    // reflect the refused one.
    if (m_pEditState != nullptr)
        UpdateCaretStyle();
    if (pView != nullptr)
        pView->InvalidateObject(this);
}

void CArtisticTextBlock::ShowFormatResult(CObjectView* pView, BOOL bEditing)
{
    if (pView == nullptr)
        return;
    pView->SetStoredSelectionRect(m_rcBounds);
    pView->InvalidateObject(this);
    if (!bEditing)
        return;
    pView->UpdateViewWindow();
    SetCharSelection(pView);
}

void CArtisticTextBlock::RestoreCharFormats(CObjectView* pView, CUndoAction* pRecord)
{
    // A record of another kind, or null, leaves the object untouched.
    auto* pFormats = dynamic_cast<CUndoCharFormat*>(pRecord);
    if (pFormats == nullptr)
        return;
    // The object takes the runs the record held; the record holds the ones it used.
    CPtrArray used;
    // The exchange makes one method serve both undo and redo: if the object uses runs B and the
    // record holds A, the first call leaves them swapped and the second swaps them back. Only the
    // pointers change places, not the formats.
    used.Copy(m_styleRuns);
    m_styleRuns.Copy(pFormats->m_heldRuns);
    pFormats->m_heldRuns.Copy(used);
    // The record now owns the runs the object has just given up, and notes the ones the object
    // took over as in use.
    pFormats->m_ownedRuns.Copy(used);
    pFormats->m_runsInUse.Copy(m_styleRuns);
    if (m_pEditState != nullptr) {
        // The current style points at one of the object's runs, and those now sit in the record;
        // it is cleared before being looked up again.
        m_pEditState->m_pCurrentStyle = nullptr;
        UpdateCaretStyle();
    }
    RecalcBounds();
    if (pView != nullptr)
        pView->InvalidateObject(this);
    // During an edit the glyphs are replaced in place and the caret and selection are shown again;
    // the text is not shifted back to the recorded corner as it is outside an edit.
    if (m_pEditState != nullptr) {
        BuildGlyphRange(pView, 0, GetTextLength() - 1);
        m_nLayoutMode = kLayoutAll;
        if (m_pPathBinding != nullptr)
            PlaceGlyphRangeOnPath(0, GetTextLength() - 1, pView);
        RecalcBounds();
        if (pView != nullptr) {
            pView->InvalidateObject(this);
            pView->UpdateViewWindow();
        }
        SetCharSelection(pView);
        UpdateTextUI();
        return;
    }
    RebuildGlyphs(pView, FALSE, FALSE);
    // AlignLines keeps the centre of the bounds, not their corner, so the offset to the recorded
    // corner has to follow it.
    AlignLines();
    // The text keeps the top-left corner it had before the change.
    Offset(pFormats->m_rcBounds.left - m_rcBounds.left, pFormats->m_rcBounds.top - m_rcBounds.top);
    if (m_pPathBinding != nullptr)
        PlaceGlyphRangeOnPath(0, GetTextLength() - 1, pView);
    RecalcBounds();
    ShowFormatResult(pView, FALSE);
}

// ---- The alignment --------------------------------------------------------------------------

void CArtisticTextBlock::SetParaFormat(CObjectView* pView, ParaFormat* pFormat)
{
    // The mask must name the alignment; a format carrying only other paragraph settings counts as
    // no change.
    const BOOL bChanges = pFormat != nullptr && (pFormat->mask & ParaFormat::kMaskAlignment) != 0 &&
                          pFormat->alignment != static_cast<WORD>(m_nAlignment);
    // The same alignment again changes nothing, and leaves nothing to undo.
    if (!bChanges) {
        if (m_pEditState != nullptr && pView != nullptr)
            pView->SetQuickTextUpdate(FALSE);
        return;
    }
    CGlyphState before;
    SaveGlyphState(before);
    // The record is made while m_nAlignment still has its old value, which is the one undo has to
    // bring back.
    CUndoTextState* pRecord = MakeTextUndoRecord(pView, CUndoTextEdit::kAction);
    PushTextUndoRecord(pView, pRecord);
    m_nAlignment = pFormat->alignment;
    RecalcBounds();
    // During an edit the existing glyphs are only moved, so there is no font check and no failure
    // to take back.
    if (m_pEditState != nullptr) {
        m_nLayoutMode = kLayoutAll;
        if (pView != nullptr)
            pView->InvalidateObject(this);
        AlignLines();
        if (pView != nullptr) {
            pView->InvalidateObject(this);
            pView->UpdateViewWindow();
        }
        SetCharSelection(pView);
        DrawCaret(pView);
        return;
    }
    if (pView != nullptr)
        pView->InvalidateObject(this);
    BOOL bMade = CheckRunFonts(pView);
    if (bMade) {
        UpdateLineLengths();
        RebuildGlyphs(pView, FALSE, FALSE);
        RecalcBounds();
        bMade = HasVisibleBounds();
    }
    if (!bMade) {
        AfxMessageBox(kFormatGlyphsFailed, MB_OK);
        // Dropping the record is enough here, as the alignment itself is part of the snapshot
        // restored next.
        std::unique_ptr<CUndoAction> pDropped(PopPushedRecord(pView, pRecord));
        RestoreGlyphState(before);
        if (pView != nullptr)
            pView->InvalidateObject(this);
        return;
    }
    ShowFormatResult(pView, FALSE);
}
