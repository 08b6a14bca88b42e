// Format commands on artistic text: a character format for the selection or the whole text and
// the alignment, each rebuilding the glyphs and leaving one undo step, and the Undo and Redo of
// a character format change. A change whose glyphs cannot be built (a font without outlines, an
// undefined character of a symbol font that leaves nothing to show) is taken back in the same
// object and leaves no undo step.
#include "text/artistic/ArtisticTextBlock.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/MessageBox.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/frame/TextClipboardTransfer.h"
#include "undo/UndoCharFormat.h"
#include "undo/UndoTextEdit.h"
#include "undo/UndoTextState.h"

namespace {

// Glyphs that leave the text narrower or lower than this show nothing that can be seen.
constexpr int kArtFormatMinSize = 10;

void ArtFormatShowUnbuildable()
{
    AfxMessageBox("Windows function call fails, try not to use undefined letter(square) for symbol font", MB_OK);
}

}  // namespace

// ---- What a failed change goes back to --------------------------------------------------------

// The glyphs and bounds a format change starts from, kept until it has succeeded.
struct CArtisticTextBlock::FormatFallback {
    CPtrArray glyphs;
    CRect bounds;
    ~FormatFallback() { FreeGlyphsIn(glyphs); }
};

void CArtisticTextBlock::KeepForFallback(FormatFallback& fallback) const
{
    CopyGlyphArray(fallback.glyphs, m_glyphs);
    fallback.bounds = m_rcBounds;
}

void CArtisticTextBlock::RestoreFallback(CObjectView* pView, FormatFallback& fallback)
{
    FreeGlyphsIn(m_glyphs);
    m_glyphs.Copy(fallback.glyphs);
    fallback.glyphs.RemoveAll();
    m_rcBounds = fallback.bounds;
    UpdateLineLengths();
    if (m_pEditState) {
        BuildLineMetrics();
        UpdateCaretStyle();
    }
    if (pView)
        pView->InvalidateObject(this);
}

BOOL CArtisticTextBlock::IsTooSmallToShow() const
{
    return std::abs(m_rcBounds.Width()) < kArtFormatMinSize || std::abs(m_rcBounds.Height()) < kArtFormatMinSize;
}

// ---- A character format -----------------------------------------------------------------------

void CArtisticTextBlock::SetCharFormat(CObjectView* pView, CharFormat* pFormat)
{
    if (!pFormat)
        return;
    const BOOL editing = m_pEditState && CCurrentTool::Get() == CCurrentTool::kEditTextTool;
    if (editing && !m_pEditState->HasSelection()) {
        if (pView)
            pView->SetQuickTextUpdate(FALSE);
        return;
    }
    FormatFallback fallback;
    KeepForFallback(fallback);
    LONG keptLast = 0;
    if (editing) {
        CArtTextEditState& edit = *m_pEditState;
        if (edit.m_nLastSelected < edit.m_nFirstSelected)
            std::swap(edit.m_nFirstSelected, edit.m_nLastSelected);
        // The paragraph end after the selection's last character takes the format too.
        keptLast = edit.m_nLastSelected;
        if (keptLast < m_strText.GetLength() - 1 && m_strText[keptLast + 1] == '\r')
            ++edit.m_nLastSelected;
    }
    RecalcBounds();
    if (editing)
        EraseBoundsInView(pView);
    else if (pView)
        pView->InvalidateObject(this);
    std::unique_ptr<CUndoCharFormat> pRecord(ChangeRunFormats(pView, *pFormat, !editing));
    if (!pRecord) {
        if (editing)
            m_pEditState->m_nLastSelected = keptLast;
        CTextClipboardTransfer::ShowOutOfMemory();
        RestoreFallback(pView, fallback);
        return;
    }
    if (editing)
        UpdateCaretStyle();
    const BOOL built = CheckRunFonts(pView);
    if (built) {
        UpdateLineLengths();
        RebuildGlyphs(pView, 0, editing ? 1 : 0);
        if (m_pPathBinding)
            PlaceGlyphRangeOnPath(0, m_strText.GetLength() - 1, pView);
        RecalcBounds();
    }
    if (editing)
        m_pEditState->m_nLastSelected = keptLast;
    if (!built || IsTooSmallToShow()) {
        ArtFormatShowUnbuildable();
        RevertRunFormats(*pRecord);
        RestoreFallback(pView, fallback);
        return;
    }
    if (CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument)
        pDoc->GetUndoStack().Push(pRecord.release());
    if (!pView)
        return;
    pView->SetStoredSelectionRect(m_rcBounds);
    pView->InvalidateObject(this);
    if (editing) {
        pView->UpdateViewWindow();
        SetCharSelection(pView);
        DrawCaret(pView);
    }
}

void CArtisticTextBlock::RestoreCharFormats(CObjectView* pView, CUndoAction* pAction)
{
    CUndoCharFormat* pRecord = dynamic_cast<CUndoCharFormat*>(pAction);
    if (!pRecord)
        return;
    RotateHeldRecords(m_styleRuns, pRecord->m_heldRuns, pRecord->m_ownedRuns, pRecord->m_runsInUse);
    if (m_pEditState)
        m_pEditState->m_pCurrentStyle = nullptr;
    RecalcBounds();
    if (pView)
        pView->InvalidateObject(this);
    if (m_pEditState) {
        BuildGlyphRange(pView, 0, m_strText.GetLength() - 1);
        ShowEditedTextAgain(pView);
        return;
    }
    RebuildKeepingTopLeft(pView, pRecord->m_rcBounds.TopLeft());
}

// ---- The alignment ----------------------------------------------------------------------------

void CArtisticTextBlock::SetParaFormat(CObjectView* pView, ParaFormat* pFormat)
{
    const BOOL changes = pFormat && (pFormat->mask & ParaFormat::kMaskAlignment) &&
                         static_cast<LONG>(pFormat->alignment) != m_nAlignment;
    // The same alignment again changes nothing and leaves no undo step.
    if (!changes) {
        if (pView && m_pEditState)
            pView->SetQuickTextUpdate(FALSE);
        return;
    }
    std::unique_ptr<CUndoTextState> pRecord(MakeTextUndoRecord(pView, CUndoTextEdit::kAction));
    const LONG oldAlignment = m_nAlignment;
    m_nAlignment = pFormat->alignment;
    if (m_pEditState) {
        m_nLayoutMode = kLayoutAll;
        RecalcBounds();
        if (pView)
            pView->InvalidateDocRect(m_rcBounds.left, m_rcBounds.top, m_rcBounds.right, m_rcBounds.bottom);
        AlignLines();
        PushTextUndoRecord(pView, pRecord.release());
        if (!pView)
            return;
        pView->InvalidateDocRect(m_rcBounds.left, m_rcBounds.top, m_rcBounds.right, m_rcBounds.bottom);
        pView->UpdateViewWindow();
        SetCharSelection(pView);
        DrawCaret(pView);
        return;
    }
    RecalcBounds();
    if (pView)
        pView->InvalidateObject(this);
    FormatFallback fallback;
    KeepForFallback(fallback);
    const BOOL built = CheckRunFonts(pView);
    if (built) {
        UpdateLineLengths();
        RebuildGlyphs(pView, 0, 0);
        RecalcBounds();
    }
    if (!built || IsTooSmallToShow()) {
        ArtFormatShowUnbuildable();
        m_nAlignment = oldAlignment;
        RestoreFallback(pView, fallback);
        return;
    }
    PushTextUndoRecord(pView, pRecord.release());
    if (pView) {
        pView->SetStoredSelectionRect(m_rcBounds);
        pView->InvalidateObject(this);
    }
}
