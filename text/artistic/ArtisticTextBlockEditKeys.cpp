// The keys of an edited artistic text: the caret keys move the caret by line and column, and
// Delete takes out the character after it. The text is repainted straight into a DC of the
// view, a line band at a time, rather than through a repaint of the view. Under the shape tool
// a distorted text hands its keys to the distortion effects instead.
#include "text/artistic/ArtisticTextBlock.h"

#include <algorithm>
#include <memory>

#include "core/CharFormat.h"
#include "model/Effects.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/res/VirtualKeys.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/artistic/GlyphOutline.h"
#include "undo/UndoTextEdit.h"
#include "undo/UndoTextState.h"

// Deletes and caret moves start in OnKeyDown, which passes the key to the distortion effects,
// hands Delete to DeleteKey or moves the caret. DeleteKey wraps a single deletion in an undo
// record, and DeleteCharAtCaret keeps four things in step: the text, the style run lengths, the
// glyph list and the line metrics. A position names the same character in the text and in the
// glyph list, so both lose the same index. Measurements of the old line are read before the
// helpers free its glyph or drop its metrics.
std::unique_ptr<CDC> CArtisticTextBlock::CreateEditDC(CObjectView* pView)
{
    std::unique_ptr<CDC> pDC(pView ? pView->CreateClientDC() : nullptr);
    if (pDC)
        pView->PrepareDC(pDC.get());
    return pDC;
}

void CArtisticTextBlock::OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (pView->HasMouseCapture())
        return;
    if (HasShapeToolEffects()) {
        m_pDistortion->OnKeyDown(pView, nChar, nRepCnt, nFlags);
        FollowDistortionEffects(pView, FALSE);
        return;
    }
    if (!m_pEditState)
        return;
    if (nChar == VK_DELETE) {
        DeleteKey(pView);
        return;
    }
    if (!IsCaretKey(nChar))
        return;
    // The run at the caret is compared before and after the move, so the current style is replaced
    // and the text controls refreshed here just when the caret has entered another run.
    const int runBefore = TypingRunIndexAt(GetCaretPos());
    DrawCaret(pView);
    MoveCaretByKey(nChar);
    if (!m_pEditState->HasSelection())
        UpdateCaretStyle();
    const int runAfter = TypingRunIndexAt(GetCaretPos());
    if (runAfter != runBefore) {
        m_pEditState->m_pCurrentStyle = GetStyleRun(runAfter);
        UpdateTextUI();
    }
    DrawCaret(pView);
}

void CArtisticTextBlock::DeleteKey(CObjectView* pView)
{
    if (m_pEditState->HasSelection()) {
        OnEditClear(pView);
        return;
    }
    if (!IsCaretBeforeEnd()) {
        // The final paragraph end is never deleted.
        pView->Beep();
        return;
    }
    // The record is made while the text still holds the character and is pushed once it is gone.
    // release() gives up the pointer, so the record is not freed here as well.
    std::unique_ptr<CUndoTextState> pRecord(MakeTextUndoRecord(pView, CUndoTextEdit::kAction));
    DrawCaret(pView);
    DeleteCharAtCaret(pView);
    PushTextUndoRecord(pView, pRecord.release());
    DrawCaret(pView);
}

// ---- Taking out one character -----------------------------------------------------------------

BOOL CArtisticTextBlock::RemoveCharFromRun(int nPos)
{
    const int runIndex = RunIndexAt(nPos);
    CharFormat* pRun = GetStyleRun(runIndex);
    if (!pRun)
        return FALSE;
    // TRUE tells the caller that a whole run went. With runs of 3, 1 and 4 characters, position 1
    // leaves 2, 1, 4 and gives FALSE, while position 3 leaves 3, 4 and gives TRUE.
    if (pRun->length > 1) {
        --pRun->length;
        return FALSE;
    }
    m_styleRuns.RemoveAt(runIndex);
    // The edit state may point at this very run, so its pointer is cleared before the delete.
    // TakeStyleAfterRemovedRun gives it a run again.
    if (m_pEditState && m_pEditState->m_pCurrentStyle == pRun)
        m_pEditState->m_pCurrentStyle = nullptr;
    delete pRun;
    return TRUE;
}

void CArtisticTextBlock::RemoveGlyphAt(int nPos)
{
    if (nPos < 0 || nPos >= m_glyphs.GetSize())
        return;
    FreeGlyphAt(nPos);
    m_glyphs.RemoveAt(nPos);
}

void CArtisticTextBlock::JoinLineWithNext(int nLine)
{
    if (nLine < 0 || nLine + 1 >= m_lineMetrics.GetLineCount())
        return;
    CArtLineMetrics& lines = m_lineMetrics;
    // The 1 taken off is the paragraph end that joined the lines: 6 and 4 characters become 9. The
    // sum is stored before the loop drops the next line's entry from the five parallel lists.
    lines.m_charCounts[nLine] = lines.m_charCounts[nLine] - 1 + lines.m_charCounts[nLine + 1];
    for (CUIntArray* list : {&lines.m_charCounts, &lines.m_heights, &lines.m_widths, &lines.m_ascents, &lines.m_descents})
        list->RemoveAt(nLine + 1);
}

void CArtisticTextBlock::ShortenLine(int nLine)
{
    // The counts are unsigned, so a line at 0 is left alone rather than wrapping round to a huge
    // number.
    if (nLine >= 0 && nLine < m_lineMetrics.GetLineCount() && m_lineMetrics.m_charCounts[nLine] > 0)
        m_lineMetrics.m_charCounts[nLine] = m_lineMetrics.m_charCounts[nLine] - 1;
}

void CArtisticTextBlock::DeleteCharAtCaret(CObjectView* pView)
{
    const int position = GetCaretPos();
    if (!m_pEditState || position >= m_strText.GetLength() - 1)
        return;
    const int runIndex = RunIndexAt(position);
    const int lengthBefore = m_strText.GetLength();
    const int line = std::clamp<int>(m_pEditState->m_nCaretLine, 0, std::max(m_lineMetrics.GetLineCount() - 1, 0));
    const int lineStart = GetLineStartPos(line);
    const char removed = m_strText[position];
    std::unique_ptr<CDC> pDC = CreateEditDC(pView);
    CDC* pDc = pDC.get();

    if (m_pPathBinding) {
        m_strText.Delete(position);
        const BOOL runGone = RemoveCharFromRun(position);
        RemoveGlyphAt(position);
        // A paragraph end taken out joins its line with the next.
        if (removed == '\r')
            JoinLineWithNext(line);
        else
            ShortenLine(line);
        if (!runGone || position < m_glyphs.GetSize() - 1) {
            // The last index after the deletion is lengthBefore - 2: of 10 characters 9 remain, at
            // 0 to 8.
            PlaceGlyphRangeOnPath(position, lengthBefore - 2, pView);
            RecalcBounds();
            if (pDc)
                DrawGlyphs(pView, pDc);
        }
        if (runGone)
            TakeStyleAfterRemovedRun(runIndex);
        return;
    }

    const int lastLine = m_lineMetrics.GetLineCount() - 1;
    if (pDc)
        PaintLineBands(pDc, line, line, lineStart);
    m_strText.Delete(position);
    const BOOL runGone = RemoveCharFromRun(position);
    if (removed == '\r' && line < lastLine) {
        if (pDc)
            PaintLineBands(pDc, line, lastLine, lineStart);
        const int heightSum = static_cast<int>(m_lineMetrics.m_heights[line] + m_lineMetrics.m_heights[line + 1]);
        RemoveGlyphAt(position);
        JoinLineWithNext(line);
        RelayoutLinesAfterJoin(pView, pDc, line, heightSum, lineStart);
    } else {
        const CGlyphOutline* pGlyph = GetGlyph(position);
        const int lineHeight = static_cast<int>(m_lineMetrics.m_heights[line]);
        // The glyph must be measured before RemoveGlyphAt frees it. Its height is the distance
        // between two of its points, so it does not depend on the glyph standing upright.
        const BOOL wasTallest =
            pGlyph && PointDistance(pGlyph->m_points[CGlyphOutline::kCellBottomLeft].x,
                                    pGlyph->m_points[CGlyphOutline::kCellBottomLeft].y,
                                    pGlyph->m_points[CGlyphOutline::kLineTop].x,
                                    pGlyph->m_points[CGlyphOutline::kLineTop].y) >= lineHeight;
        RemoveGlyphAt(position);
        ShortenLine(line);
        if (runGone && wasTallest) {
            if (pDc)
                PaintLineBands(pDc, line, lastLine, lineStart);
            RelayoutLineAfterDelete(pView, pDc, line, lineHeight, lineStart);
        } else {
            RelayoutLine(pView, pDc, line);
        }
    }
    RecalcBounds();
    if (runGone)
        TakeStyleAfterRemovedRun(runIndex);
}

void CArtisticTextBlock::TakeStyleAfterRemovedRun(int nRunIndex)
{
    if (!m_pEditState)
        return;
    // The run that followed has moved into the removed index. If the last run went, the one before
    // it is taken: with index 2 removed from three runs, min(2, 1) gives 1.
    m_pEditState->m_pCurrentStyle = GetStyleRun(std::min(nRunIndex, static_cast<int>(m_styleRuns.GetSize()) - 1));
    UpdateTextUI();
}
