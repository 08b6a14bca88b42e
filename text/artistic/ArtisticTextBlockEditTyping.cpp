// Typing into an edited artistic text: each character gets a glyph of its own, built in the
// caret's style where it goes and fitted to the frame, and only its line is laid out and
// repainted; Enter ends a line, Backspace takes out the character before the caret. A whole
// character message is one undo step, recorded only when it changed the text.
#include "text/artistic/ArtisticTextBlock.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/CharFormat.h"
#include "core/FormatRecordLists.h"
#include "model/ObjectView.h"
#include "model/TextBlockDefaults.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/res/VirtualKeys.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/artistic/GlyphOutline.h"
#include "undo/UndoTextEdit.h"
#include "undo/UndoTextState.h"

namespace {

// A character message passes from OnChar to Backspace or, once per repeat, to TypeChar, which
// picks between a new line at the end, a line break and an ordinary insertion. Each of these three
// takes the caret's place first, then adds the character to the text, the line count, the style
// run and the glyph list, in that order, so the four stay in step. Layout, bounds and painting
// follow, and the caret's line and column move on last. Backspace has no deletion code of its own
// and replays key presses through OnKeyDown.
constexpr BYTE kArtTypingBackspace = 8;
constexpr char kArtTypingEnter = '\r';
// Typing stops once the text is this wide; Enter still adds lines.
constexpr int kArtTypingMaxWidth = 28800;
constexpr BYTE kArtTypingSymbolCharSet = 2;

}  // namespace

void CArtisticTextBlock::OnChar(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT /*nFlags*/)
{
    if (pView->HasMouseCapture() || !m_pEditState)
        return;
    BYTE ch = 0;
    if (!ToTextByte(nChar, ch)) {
        pView->Beep();
        return;
    }
    // A key of the accelerator table also arrives as its control character (Ctrl+C as 3): it
    // must not replace the selection it has just copied.
    if (!IsTypedControlChar(ch))
        return;
    if (m_pEditState->HasSelection()) {
        OnEditClear(pView);
        // Clearing the selection is all that Backspace has to do here. The edit state is tested
        // again because the code below cannot go on without it.
        if (ch == kArtTypingBackspace || !m_pEditState)
            return;
        RedrawSelection(pView);
        UpdateCaretStyle();
    }
    // A repeat count of 0 still types the character once.
    const int repeat = std::max(static_cast<int>(nRepCnt), 1);
    if (ch == kArtTypingBackspace) {
        Backspace(pView, repeat);
        return;
    }
    // The record is made after any selection has been cleared, so it describes the text without
    // it. If the text comes out unchanged, as with Enter on a path, the smart pointer frees the
    // record unpushed.
    std::unique_ptr<CUndoTextState> pRecord(MakeTextUndoRecord(pView, CUndoTextEdit::kAction));
    const CString before = m_strText;
    std::unique_ptr<CDC> pDC = CreateEditDC(pView);
    for (int i = 0; i < repeat && m_pEditState; ++i)
        TypeChar(pView, pDC.get(), static_cast<char>(ch));
    if (m_strText != before)
        PushTextUndoRecord(pView, pRecord.release());
}

BOOL CArtisticTextBlock::IsTypedControlChar(BYTE ch)
{
    return ch >= ' ' || ch == kArtTypingBackspace || ch == '\t' || ch == static_cast<BYTE>(kArtTypingEnter);
}

void CArtisticTextBlock::Backspace(CObjectView* pView, int nRepeat)
{
    for (int i = 0; i < nRepeat && m_pEditState; ++i) {
        const int before = GetCaretPos();
        OnKeyDown(pView, VK_LEFT, 1, 0);
        // A caret that did not move is at the start of the text. Going on to Delete would take out
        // the character after it instead of one before. From position 2 the caret goes to 1, and
        // the character at 1 is removed.
        if (GetCaretPos() == before)
            return;
        // The key goes through DeleteKey, which pushes its own undo record, so OnChar makes none
        // for Backspace.
        OnKeyDown(pView, VK_DELETE, 1, 0);
    }
}

void CArtisticTextBlock::TypeChar(CObjectView* pView, CDC* pDC, char ch)
{
    const BOOL atEnd = !IsCaretBeforeEnd();
    if (ch == kArtTypingEnter) {
        // A text on a path takes no further lines, so Enter leaves it unchanged.
        if (m_pPathBinding)
            return;
        if (atEnd)
            AppendLineAtEnd(pView, pDC);
        else
            BreakLineAtCaret(pView, pDC);
        return;
    }
    // The width may come out negative, hence the absolute value. It is the width before this
    // character, so the one that crosses the limit is still accepted and the next is refused.
    if (std::abs(m_rcBounds.Width()) >= kArtTypingMaxWidth) {
        pView->Beep();
        return;
    }
    InsertTypedChar(pView, pDC, ch, atEnd);
}

// ---- The pieces of a typed character ----------------------------------------------------------

CGlyphOutline* CArtisticTextBlock::BuildTypedGlyph(CObjectView* pView, CDC* pDC, char ch, const CPoint& origin,
                                                   int nLine, const CharFormat& style)
{
    auto* pGlyph = new CGlyphOutline;
    // The cast keeps codes above 127 positive where char is signed: 0xE9 is passed as 233, not
    // -23. The new glyph belongs to the caller, which puts it into m_glyphs.
    BuildGlyph(pView, pDC, static_cast<BYTE>(ch), pGlyph, origin.x, origin.y, style);
    FitTypedGlyph(nLine, pGlyph, style.size);
    return pGlyph;
}

const CharFormat& CArtisticTextBlock::GrowTypingRun(int nPos)
{
    CharFormat* pRun = GetStyleRun(TypingRunFor(nPos));
    // The run counts the character just put into the text, so the run lengths keep adding up to
    // the text length. The reference returned is to the run in the list, not to a copy.
    ++pRun->length;
    m_pEditState->m_pCurrentStyle = pRun;
    return *pRun;
}

void CArtisticTextBlock::GrowLine(int nLine)
{
    if (nLine >= 0 && nLine < m_lineMetrics.GetLineCount())
        m_lineMetrics.m_charCounts[nLine] = m_lineMetrics.m_charCounts[nLine] + 1;
}

void CArtisticTextBlock::InsertTypedChar(CObjectView* pView, CDC* pDC, char ch, BOOL bAtEnd)
{
    // With no lines measured yet, one line is set up to hold the whole text before GrowLine counts
    // the new character. A text of just its paragraph end starts at 1 and goes to 2.
    if (!m_pPathBinding && bAtEnd && m_lineMetrics.GetLineCount() == 0) {
        m_lineMetrics.SetLineCount(1);
        m_lineMetrics.m_charCounts[0] = m_strText.GetLength();
    }
    // This comes before the insertion because the runs are split at the caret position of the text
    // as it still is.
    if (!m_pPathBinding && !bAtEnd && IsSymbolRun(m_pEditState->m_pCurrentStyle))
        GiveTypedCharOwnStyle();
    const int position = GetCaretPos();
    const int lengthBefore = m_strText.GetLength();
    const int line = m_pEditState->m_nCaretLine;
    const CPoint origin = GetCaretGlyphOrigin();
    m_strText.Insert(position, ch);
    GrowLine(line);
    const CharFormat& style = GrowTypingRun(position);
    m_nLayoutMode = bAtEnd ? kLayoutAppended : kLayoutInserted;
    pView->SetQuickTextUpdate(TRUE);
    CGlyphOutline* pGlyph = BuildTypedGlyph(pView, pDC, ch, origin, line, style);
    m_glyphs.InsertAt(position, pGlyph);
    if (m_pPathBinding) {
        // After the insertion lengthBefore is the last valid index: 6 characters become 7, at 0 to
        // 6.
        PlaceGlyphRangeOnPath(bAtEnd ? lengthBefore - 1 : position, lengthBefore, pView);
        RecalcBounds();
        ++m_pEditState->m_nCaretColumn;
        if (pDC)
            DrawGlyphs(pView, pDC);
        DrawCaret(pView);
        return;
    }
    LayoutAfterInsert(line, position, static_cast<BYTE>(ch), pGlyph, origin.x, origin.y);
    RecalcBounds();
    ++m_pEditState->m_nCaretColumn;
    if (pDC)
        RedrawLineAt(pView, pDC, line);
    DrawCaret(pView);
}

void CArtisticTextBlock::AppendLineAtEnd(CObjectView* pView, CDC* pDC)
{
    const int position = m_strText.GetLength() - 1;
    const int line = std::clamp<int>(m_pEditState->m_nCaretLine, 0, std::max(m_lineMetrics.GetLineCount() - 1, 0));
    // The new line's place follows the caret line's last character, or its paragraph end alone.
    const int reference = position > GetLineStartPos(line) ? position - 1 : position;
    m_strText += kArtTypingEnter;
    // The five lists are indexed by line, so each gets a slot at the same place; a missing one
    // would shift the metrics of the lines after it.
    for (CUIntArray* list : {&m_lineMetrics.m_charCounts, &m_lineMetrics.m_heights, &m_lineMetrics.m_widths,
                             &m_lineMetrics.m_ascents, &m_lineMetrics.m_descents})
        list->InsertAt(line + 1, 0u);
    // The old final paragraph end now closes the caret's line, whose count stays as it was, and
    // the added one is the whole of the new line: a count of 3 becomes 3 and 1.
    m_lineMetrics.m_charCounts[line + 1] = 1;
    const CharFormat& style = GrowTypingRun(position + 1);
    m_nLayoutMode = kLayoutAppended;
    pView->SetQuickTextUpdate(TRUE);
    const CGlyphOutline* pReference = GetGlyph(reference);
    const CPoint origin = pReference ? GetNewLineStart(line, *pReference) : GetCaretGlyphOrigin();
    CGlyphOutline* pGlyph = BuildTypedGlyph(pView, pDC, kArtTypingEnter, origin, line + 1, style);
    m_glyphs.Add(pGlyph);
    LayoutAfterInsert(line + 1, position + 1, static_cast<BYTE>(kArtTypingEnter), pGlyph, origin.x, origin.y);
    RecalcBounds();
    DrawCaret(pView);
    m_pEditState->m_nCaretLine = line + 1;
    m_pEditState->m_nCaretColumn = 0;
    if (pDC)
        RedrawLineAt(pView, pDC, line + 1);
    DrawCaret(pView);
}

void CArtisticTextBlock::BreakLineAtCaret(CObjectView* pView, CDC* pDC)
{
    const int position = GetCaretPos();
    const int line = m_pEditState->m_nCaretLine;
    const int lineStart = GetLineStartPos(line);
    const CPoint origin = GetCaretGlyphOrigin();
    m_strText.Insert(position, kArtTypingEnter);
    // The line first counts the new paragraph end as its own, and SplitLine divides it later.
    // Breaking a line of 5 characters after the second gives a count of 6 to split.
    GrowLine(line);
    const CharFormat& style = GrowTypingRun(position);
    m_nLayoutMode = kLayoutInserted;
    pView->SetQuickTextUpdate(TRUE);
    CGlyphOutline* pGlyph = BuildTypedGlyph(pView, pDC, kArtTypingEnter, origin, line, style);
    m_glyphs.InsertAt(position, pGlyph);
    // The lines below are painted while the metrics still give their old places, which SplitLine
    // is about to change.
    if (pDC)
        PaintLinesBelow(pDC, line);
    SplitLine(line, lineStart, position);
    RecalcBounds();
    if (pDC)
        RedrawFromLine(pView, pDC, line);
    m_pEditState->m_nCaretLine = line + 1;
    m_pEditState->m_nCaretColumn = 0;
    DrawCaret(pView);
}

// ---- A character typed among symbols ----------------------------------------------------------

BOOL CArtisticTextBlock::IsSymbolRun(const CharFormat* pRun)
{
    return pRun && pRun->charSet == kArtTypingSymbolCharSet;
}

// Runs from nFrom onwards are tried before the earlier ones, nearest first in both directions.
// With a text run at 0 and symbol runs at 1 and 2, a search from 1 gives 0; with nothing but
// symbol runs it gives -1.
int CArtisticTextBlock::FindTextStyleRun(int nFrom) const
{
    for (int i = nFrom; i < m_styleRuns.GetSize(); ++i)
        if (!IsSymbolRun(GetStyleRun(i)))
            return i;
    // Then the runs before, down to the first.
    for (int i = nFrom - 1; i >= 0; --i)
        if (!IsSymbolRun(GetStyleRun(i)))
            return i;
    return -1;
}

void CArtisticTextBlock::GiveTypedCharOwnStyle()
{
    const int position = GetCaretPos();
    const int found = FindTextStyleRun(RunIndexAt(position));
    auto* pStyle = new CharFormat(found >= 0 ? *GetStyleRun(found) : CTextBlockDefaults::Get().GetDefaultCharFormat());
    // The length starts at 0 because GrowTypingRun adds the typed character. A caret after 2 of 5
    // symbols gives runs of 2, 0 and 3, and then 2, 1 and 3.
    pStyle->length = 0;
    const int insertAt = SplitRecordsAt<CharFormat>(m_styleRuns, &CharFormat::length, position);
    // Without a place in the list nothing would own the new format, so it is deleted and the
    // current style stays as it was.
    if (insertAt < 0) {
        delete pStyle;
        return;
    }
    m_styleRuns.InsertAt(insertAt, pStyle);
    m_pEditState->m_pCurrentStyle = pStyle;
}
