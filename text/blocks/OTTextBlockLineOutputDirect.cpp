// A text block's line drawn while it is measured: each word with one TextOut where the running x
// stands, which then moves on by the word's measured width, so that no recorded positions are
// needed. The label text block draws its lines this way.
#include <algorithm>

#include "text/blocks/OTTextBlock.h"

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/ObjectView.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "text/frame/ComposedLine.h"

namespace {

// Two walkers share one drawer: DrawLineDirect for plain or justified lines, DrawTabbedLineDirect
// for lines set on tab segments. Each goes through the composed line's entries (stretches of one
// run) and their pieces, selects the entry's run, draws piece by piece and closes the entry with
// its underline and strike-out. The state that ties them together is x, the pen position, and
// wordStart, the next undrawn character; they must advance in step. The font, space width and
// metrics in the layout context belong to the run selected last, so a run has to be selected
// before its pieces are measured.
constexpr char kDirectPilcrow = '\xB6';

// What both direct drawers share: the line's text, the pieces in order and the marks.
struct CBlockDirectLine {
    COTTextBlock& block;
    CObjectView* pView;
    CDC* pDC;
    CTextLayoutContext* pRun;
    CComposedLine* pLine;
    // Limits the blank and paragraph marks only; words are drawn even past it.
    int rightLimit = 0;
    int x = 0;
    int y = 0;

    BOOL ShowsMarks() const { return pView != nullptr && pView->IsShowingParagraphSign(); }
    int PieceLength(int piece) const { return static_cast<int>(pLine->tokenLengths[piece]); }
    LONG PieceKind(int piece) const { return static_cast<LONG>(pLine->tokenClasses[piece]); }
    int PieceCount() const { return static_cast<int>(pLine->tokenClasses.GetSize()); }
    // A count of pieces, not an index: the walkers add these up to find where an entry ends.
    int EntryPieces(int entry) const { return static_cast<int>(pLine->runSegmentTokens[entry]); }
    int EntryCount() const { return static_cast<int>(pLine->runSegmentRuns.GetSize()); }

    // Draws from wordStart but leaves it there; the walkers move it on after each piece. The width
    // is measured with the font still selected in the DC, so the run's tracking is part of the
    // move.
    void DrawWord(int length)
    {
        LPCSTR text = pLine->wordStart;
        if (text == nullptr || length <= 0)
            return;
        pDC->TextOut(x, y, text, length);
        x += pDC->GetTextExtent(text, length).cx;
    }
    void DrawBlank()
    {
        // The mark needs the whole blank to fit before the right limit, but x moves on either way,
        // so showing marks never shifts the text.
        if (ShowsMarks() && x + pRun->spaceWidth < rightLimit)
            block.DrawBlankMark(pDC, pRun, x, y);
        x += pRun->spaceWidth;
    }
    void DrawParagraphEnd()
    {
        if (!ShowsMarks())
            return;
        pDC->GetTextExtent(&kDirectPilcrow, 1);
        // x stays where it is, so decorations drawn afterwards end before the sign.
        if (x < rightLimit)
            pDC->TextOut(x, y, &kDirectPilcrow, 1);
    }
    // A word, blank or paragraph end piece; a tab's move is the path's own.
    void DrawPiece(int piece)
    {
        switch (PieceKind(piece)) {
        case CComposedLine::kWordToken:
            DrawWord(PieceLength(piece));
            break;
        case CComposedLine::kSpaceToken:
            DrawBlank();
            break;
        case CComposedLine::kParagraphEndToken:
            DrawParagraphEnd();
            break;
        default:
            break;
        }
    }
    void DrawBulletOnce(int entry)
    {
        const ParaFormat* pPara = pRun->paragraph;
        // Only the first entry of a paragraph's first line can carry the bullet; later entries and
        // continuation lines fall through.
        if (entry == 0 && pRun->isParagraphStart != 0 && pPara != nullptr && pPara->listKind != 0)
            block.DrawBullet(pDC, pRun, block.GetBulletX(pRun), pLine->lineY);
    }
    // Runs from startX to the current x in the format of the current run, so it must be called
    // after the entry's last piece and before the next run is selected.
    void DrawDecorations(int startX)
    {
        const CharFormat* pFormat = pRun->run;
        if (pFormat == nullptr)
            return;
        const CPoint centre = block.m_rcBounds.TopLeft();
        if (pFormat->effects & CharFormat::kUnderline)
            block.DrawUnderline(pDC, pRun, block.GetUnderlineY(pRun, pLine), startX, x, centre.x, centre.y, 0.0);
        if (pFormat->effects & CharFormat::kStrikeOut)
            block.DrawStrikeOut(pDC, pRun, block.GetStrikeOutY(pRun, pLine), startX, x, centre.x, centre.y, 0.0);
    }
};

}  // namespace

void COTTextBlock::SelectEntryRun(CDC* pDC, CTextLayoutContext* pRun, const CComposedLine* pLine, int entry)
{
    const int index = static_cast<int>(pLine->runSegmentRuns[entry]);
    // An index outside the run list leaves the previous run, font and colour in force.
    if (index < 0 || index >= m_charRuns.GetSize())
        return;
    pRun->runIndex = index;
    pRun->run = static_cast<CharFormat*>(m_charRuns[index]);
    // SelectRunFont reads pRun->run, so the run is set first. It also renews spaceWidth and the
    // metrics, but sets no colour, hence the next step.
    SelectRunFont(pDC, pRun);
    pDC->SetTextColor(GetShownTextColour(pRun->run->colour));
}

// A tab goes strictly forward: with spacing 50 and a line start of 10, x = 72 moves to 110, and so
// does x = 60, which already stands on a multiple.
void COTTextBlock::DrawLineDirect(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine)
{
    const int line = static_cast<int>(pRun->lineIndex);
    if (pDC == nullptr || line < 0 || line >= m_layout.GetLineCount())
        return;
    CBlockDirectLine direct{*this, pView, pDC, pRun, pLine};
    CRect text;
    GetTextRect(text);
    direct.rightLimit = text.right;
    const int lineStartX = m_layout.lineX[line];
    direct.x = lineStartX;
    // A justified line spreads its extra width over its gaps: q each, one more for the first r.
    const UINT gaps = m_layout.spaceCount[line];
    UINT q = 0;
    UINT r = 0;
    if (pLine->justified != 0 && gaps != 0) {
        // With 17 extra over 5 gaps, q is 3 and r is 2: two gaps grow by 4 and three by 3, which
        // makes 17 again. The test for zero gaps above guards this division.
        q = m_layout.extraWidth[line] / gaps;
        r = m_layout.extraWidth[line] % gaps;
    } else {
        pLine->justified = 0;
    }
    const int firstJustified = static_cast<int>(m_layout.firstJustifiedToken[line]);
    const int lastJustified = static_cast<int>(m_layout.lastJustifiedToken[line]);
    pLine->wordStart = pLine->lineStart;
    UINT blank = 0;
    int piece = 0;
    for (int entry = 0; entry < direct.EntryCount(); ++entry) {
        SelectEntryRun(pDC, pRun, pLine, entry);
        direct.y = GetRunBaselineY(pRun, pLine);
        const int startX = direct.x;
        direct.DrawBulletOnce(entry);
        // The piece index carries on across entries; the bound keeps an entry's count from reading
        // past the piece arrays.
        const int end = std::min(piece + direct.EntryPieces(entry), direct.PieceCount());
        for (; piece < end; ++piece) {
            direct.DrawPiece(piece);
            const LONG kind = direct.PieceKind(piece);
            if (kind == CComposedLine::kSpaceToken) {
                if (pLine->justified != 0 && piece >= firstJustified && piece < lastJustified)
                    direct.x += static_cast<int>(q + (blank < r ? 1 : 0));
                // Counts every blank of the line, also those outside the justified stretch, as
                // PlaceLinePieces does.
                ++blank;
            } else if (kind == CComposedLine::kTabToken && m_nTabWidth > 0) {
                // On to the next multiple of the tab spacing from the line's start.
                direct.x = lineStartX + ((direct.x - lineStartX) / m_nTabWidth + 1) * m_nTabWidth;
            }
            // Blanks, tabs and paragraph ends move wordStart too, so their stored lengths must
            // count, or the next word would start at the wrong character.
            pLine->wordStart += direct.PieceLength(piece);
        }
        direct.DrawDecorations(startX);
    }
    if (pLine->lineStart != nullptr && pRun->textStart != nullptr) {
        const int first = static_cast<int>(pLine->lineStart - pRun->textStart);
        // Passes the text index of the line's last character: a line starting at 40 with 12
        // characters gives 51.
        SwitchRunAtLineEnd(pDC, pRun, first + static_cast<int>(m_layout.lineCharCount[line]) - 1, FALSE);
    }
}

void COTTextBlock::DrawTabbedLineDirect(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine)
{
    const int line = static_cast<int>(pRun->lineIndex);
    // Entry 0 is read without a further check below, so a line without entries must leave here.
    if (pDC == nullptr || line < 0 || line >= m_layout.GetLineCount() || pLine->runSegmentRuns.GetSize() == 0)
        return;
    CBlockDirectLine direct{*this, pView, pDC, pRun, pLine};
    CRect text;
    GetTextRect(text);
    direct.rightLimit = text.right;
    const int left = m_rcBounds.left + m_rcInsets.left;
    pLine->tabSegment = 0;
    pLine->runSegment = 0;
    direct.x = left + pLine->FirstSegmentStartX();
    CPoint point;
    GetLinePoint(point, line);
    // Must precede GetRunBaselineY, which subtracts the run's height and shift from lineY.
    pLine->lineY = point.y;
    pLine->justified = 0;
    pLine->wordStart = pLine->lineStart;
    // A line of a single entry is drawn with the run and font the context already holds.
    if (direct.EntryCount() > 1)
        SelectEntryRun(pDC, pRun, pLine, 0);
    direct.y = GetRunBaselineY(pRun, pLine);
    int startX = direct.x;
    direct.DrawBulletOnce(0);
    int entry = 0;
    int entryEnd = direct.EntryPieces(0);
    for (int piece = 0; piece < direct.PieceCount(); ++piece) {
        direct.DrawPiece(piece);
        if (direct.PieceKind(piece) == CComposedLine::kTabToken) {
            // On to the start of the next tab segment.
            ++pLine->tabSegment;
            // A tab beyond the last stored segment leaves x where it stands.
            if (pLine->tabSegment < pLine->tabSegmentStartX.GetSize())
                direct.x = left + static_cast<int>(pLine->tabSegmentStartX[pLine->tabSegment]);
        }
        pLine->wordStart += direct.PieceLength(piece);
        // entryEnd is a running total: entries of 3 and 2 pieces end at 3 and 5, so pieces 2 and 4
        // close them.
        if (piece + 1 < entryEnd)
            continue;
        // The entry's last piece: its decorations, then the next entry's run.
        direct.DrawDecorations(startX);
        if (++entry >= direct.EntryCount())
            break;
        pLine->runSegment = entry;
        entryEnd += direct.EntryPieces(entry);
        // Renews the metrics that the new y is worked out from, so it comes before that step.
        SelectEntryRun(pDC, pRun, pLine, entry);
        startX = direct.x;
        direct.y = point.y - pRun->metrics.tmAscent - (pRun->run != nullptr ? pRun->run->baselineShift : 0);
    }
}
