// Getting a text block's composition under way: the composed run at a line's first character
// with its run font and colour on the DC, the indents and width limit of each new line, and the
// small questions the line breaking asks (tabs in the paragraph, blanks in the line, kerning).
#include <algorithm>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/ObjectView.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/DefaultTextFont.h"
#include "text/frame/TextEditState.h"

namespace {

constexpr char kLayoutParagraphEnd = '\r';
constexpr char kLayoutTab = '\t';

}  // namespace

// An index outside the stored runs gives null, not an error, so callers test the run before
// reading its length, as BeginLine does.
CharFormat* COTTextBlock::LayoutRunAt(int nRun) const
{
    if (nRun < 0 || nRun >= m_charRuns.GetSize())
        return nullptr;
    return static_cast<CharFormat*>(m_charRuns[nRun]);
}

ParaFormat* COTTextBlock::LayoutParaAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_paraFormats.GetSize())
        return nullptr;
    return static_cast<ParaFormat*>(m_paraFormats[nIndex]);
}

// The next multiple of the tab spacing strictly beyond x. A spacing of 0 or less (a damaged
// record) leaves x where it is rather than dividing by it.
LONG COTTextBlock::NextTabMultiple(LONG x) const
{
    const LONG width = m_nTabWidth;
    if (width <= 0)
        return x;
    // Division truncates towards zero, so negative positions need the correction below. With a
    // spacing of 720, x = 720 gives 1440, since a position already on a stop moves to the next
    // one; x = -100 gives steps 0, corrected to -1, and so 0 instead of 720.
    LONG steps = x / width;
    if (x < 0 && steps * width != x)
        --steps;   // round towards minus infinity, so a negative x still moves right
    return (steps + 1) * width;
}

void COTTextBlock::SetupLayoutDC(CObjectView* pView)
{
    TEXTMETRIC tm = {};
    if (!CDefaultTextFont::ReadMetrics(pView, tm))
        return;
    const LONG height = tm.tmHeight + tm.tmExternalLeading;
    if (m_pTEP != nullptr) {
        m_pTEP->caretHeight = height;
        m_pTEP->previousCaretHeight = height;
    }
    if (m_layout.GetLineCount() > 0)
        m_layout.lineEmptyHeight[0] = static_cast<UINT>(height);
}

// The font pointer is cleared without deleting what it held, so a run used for a second pass must
// release its font first, as GetTabbedCaretPoint does between its two BeginCompose calls. The
// saved colour is overwritten too, with whatever the DC has by then.
void COTTextBlock::SelectFirstRunFont(CDC* pDC, CTextLayoutContext* pRun)
{
    // The pass's first run font: the DC's own font and colour are kept to give back at the end.
    pRun->oldTextColour = pDC->GetTextColor();
    pRun->font = nullptr;
    SelectRotatedRunFont(pDC, pRun, 0.0);
    pRun->oldFont = pRun->previousFont;
}

// Fills the run in dependency order: position and indexes first, then the records they select,
// then font, text pointers and layout width. LineHasTab and GetListNumber read fields set earlier
// here, so moving their calls up would give them stale values.
void COTTextBlock::BeginCompose(CDC* pDC, CTextLayoutContext* pRun, int nLine)
{
    // Line 0 starts the text, its first run and its first paragraph record.
    const BOOL bLater = nLine > 0;
    pRun->lineIndex = bLater ? nLine : 0;
    pRun->charPos = bLater ? GetLineStartPos(nLine) : 0;
    pRun->runIndex = bLater ? GetCharRunIndex(pRun->charPos) : 0;
    pRun->runStart = bLater ? GetCharRunStart(pRun->charPos) : 0;
    pRun->isParagraphStart = bLater ? IsParagraphStartLine(nLine) : 1;
    pRun->paragraphIndex = bLater ? GetParaIndexOfLine(nLine) : 0;
    pRun->paragraphCounter = bLater ? GetParaFormatOfPos(pRun->charPos) : 0;
    pRun->selectedRun = pRun->runIndex;
    pRun->run = LayoutRunAt(static_cast<int>(pRun->runIndex));

    const ParaFormat* pPara = LayoutParaAt(static_cast<int>(pRun->paragraphIndex));
    pRun->paragraph = pPara;
    // For paragraph record 0 this asks for index -1 and gets null, which sends the test below to
    // the paragraph's own spacing.
    const ParaFormat* pPrevious = LayoutParaAt(static_cast<int>(pRun->paragraphIndex) - 1);
    pRun->paraSpaceBefore = pPara != nullptr ? pPara->spaceBefore : 0;
    if (pRun->paragraphCounter == 0 && pPrevious != nullptr)
        pRun->paraSpaceAfter = pPrevious->spaceAfter;
    else
        pRun->paraSpaceAfter = pPara != nullptr ? pPara->spaceAfter : 0;
    pRun->hasListMark = pPara != nullptr && pPara->listKind != 0;
    // GetListNumber reads the paragraph without a null test; hasListMark is set only when there is
    // one, so this condition guards the call.
    pRun->listNumber = pRun->hasListMark ? GetListNumber(pRun->paragraph, static_cast<int>(pRun->paragraphIndex), nLine)
                                         : 0;

    SelectFirstRunFont(pDC, pRun);
    AdjustScriptMetrics(pRun);

    // The text is read, never written, through its zero-terminated buffer.
    pRun->textStart = m_strText.GetString();
    pRun->textLength = m_strText.GetLength();
    pRun->textEnd = pRun->textStart + pRun->textLength;
    // These pointers go into m_strText's own buffer. Changing the text while the run is in use
    // leaves them stale until the next BeginCompose.
    pRun->cursor = pRun->textStart + pRun->charPos;

    pRun->isTabbedLine = LineHasTab(pRun, FALSE);
    CRect bounds;
    GetTextRect(bounds);
    m_nLayoutWidth = bounds.Width() - m_rcInsets.left - m_rcInsets.right;
    // While this is set, the cursor stands on a character not yet taken; once it is cleared, the
    // next character is at cursor + 1.
    pRun->firstCharPending = 1;
}

// Relies on m_nLayoutWidth, which BeginCompose refreshes from the current bounds and insets.
void COTTextBlock::SetLineIndents(CTextLayoutContext* pRun, CComposedLine* pLine)
{
    pLine->SetIndents(pRun->paragraph, m_nLayoutWidth, pRun->isParagraphStart != 0, pRun->hasListMark != 0);
}

void COTTextBlock::InitLineRecord(CTextLayoutContext* pRun, CComposedLine* pLine)
{
    pLine->ResetMeasures();
    pLine->pendingExtentHeight = 0;
    pLine->endHeight = 0;
    pRun->boundaryValid = 0;
    SetLineIndents(pRun, pLine);

    // After a finished line the cursor rests on the last character taken: at position 11 the new
    // line starts at 12. At the start of a pass nothing is taken yet, so the line starts at the
    // cursor itself.
    pLine->lineStart = pRun->firstCharPending ? pRun->cursor : pRun->cursor + 1;
    pLine->lineEnd = pLine->lineStart;
    pLine->wordStart = pLine->lineStart;
    pLine->firstRunStart = pRun->runStart;

    pLine->StartRunEntries(pRun->runIndex);
    // Must follow SetLineIndents, which settles the startIndent passed here.
    pLine->StartTabSegments(pLine->startIndent);
}

// Tab characters count only if the paragraph defines tab stops. With bFromNext the search covers
// just what follows charPos; otherwise it also looks back, so a line after the tab is still
// tabbed. In "ab\tcd\r" at position 3, the forward scan stops at the '\r' and the backward one
// finds the tab at 2.
BOOL COTTextBlock::LineHasTab(const CTextLayoutContext* pRun, BOOL bFromNext) const
{
    const ParaFormat* pPara = pRun->paragraph;
    if (pPara == nullptr || pPara->tabCount <= 0)
        return FALSE;
    const char* text = m_strText.GetString();
    const int length = m_strText.GetLength();
    const int pos = static_cast<int>(pRun->charPos);
    auto scanForwards = [&](int from) {
        for (int i = std::max(from, 0); i < length; ++i) {
            if (text[i] == kLayoutTab)
                return TRUE;
            if (text[i] == kLayoutParagraphEnd)
                return FALSE;
        }
        return FALSE;
    };
    if (bFromNext)
        return scanForwards(pos + 1);
    if (pos >= 0 && pos < length && text[pos] != kLayoutParagraphEnd && scanForwards(pos))
        return TRUE;
    // Backwards down to position 1: the paragraph before ends the scan.
    for (int i = std::min(pos - 1, length - 1); i >= 1; --i) {
        if (text[i] == kLayoutTab)
            return TRUE;
        if (text[i] == kLayoutParagraphEnd)
            return FALSE;
    }
    return FALSE;
}

LONG COTTextBlock::GetKerningAmount(BYTE first, BYTE second, const CTextLayoutContext* pRun) const
{
    if (pRun->kerningPairs == nullptr || pRun->kerningPairCount <= 0)
        return 0;
    const KerningPairEntry* begin = pRun->kerningPairs;
    const KerningPairEntry* end = begin + pRun->kerningPairCount;
    // A linear search: if a pair is listed twice, the first entry wins.
    const KerningPairEntry* pair = std::find_if(
        begin, end, [&](const KerningPairEntry& entry) { return entry.first == first && entry.second == second; });
    return pair != end ? pair->amount : 0;
}

BOOL COTTextBlock::LineHasBlank(const CTextLayoutContext* pRun, const CComposedLine* pLine) const
{
    return pLine->HasBlankThrough(pRun->cursor);
}

// Rebuilds the record of a line already broken, from its stored character count, without measuring
// anything. The run must have been through BeginCompose, since textStart, textLength, paragraph
// and lineIndex are used as they stand.
void COTTextBlock::BeginLine(CTextLayoutContext* pRun, CComposedLine* pLine)
{
    const int nLine = static_cast<int>(pRun->lineIndex);
    const ParaFormat* pPara = pRun->paragraph;
    const WORD alignment = pPara != nullptr ? pPara->alignment : 1;
    pLine->justified = alignment == 8 || alignment == 16;
    pLine->spaceBefore = pRun->isParagraphStart && pPara != nullptr ? pPara->spaceBefore : 0;
    pLine->runSegmentStarted = 0;

    const int nStart = GetLineStartPos(nLine);
    pRun->runIndex = GetCharRunIndex(nStart);
    pRun->runStart = GetCharRunStart(nStart);
    pRun->run = LayoutRunAt(static_cast<int>(pRun->runIndex));
    pLine->firstRunStart = pRun->runStart;
    pRun->cursor = pRun->textStart + nStart;
    pLine->lineStart = pRun->cursor;
    pLine->StartRunEntries(pRun->runIndex);

    // A line not yet in the layout counts as empty: the loop is skipped and lineEnd stays at
    // lineStart.
    const int nCount = nLine < m_layout.GetLineCount() ? static_cast<int>(m_layout.lineCharCount[nLine]) : 0;
    const int nRuns = static_cast<int>(m_charRuns.GetSize());
    BOOL bPieceOpen = FALSE;
    int nPos = nStart;
    for (int i = 0; i < nCount && nPos < pRun->textLength; ++i, ++nPos, ++pRun->cursor) {
        const LONG kind = GetCharClass(*pRun->cursor);
        // Neighbouring word characters lengthen the current piece; any other character opens its
        // own. A run change closes the piece, so a word set in two formats becomes two pieces.
        if (kind == kWordPiece && bPieceOpen && pLine->tokenClass == kWordPiece) {
            pLine->tokenLengths[pLine->tokenCount - 1] = pLine->tokenLengths[pLine->tokenCount - 1] + 1;
        } else {
            pLine->StartPiece(kind);
            bPieceOpen = TRUE;
        }
        const INT_PTR nEntry = pLine->runSegment;
        pLine->runSegmentChars[nEntry] = pLine->runSegmentChars[nEntry] + 1;
        // A run starting at 10 with length 5 ends at position 14, as 14 - 10 = 5 - 1. The last run
        // is never left, even if the text goes on beyond its length.
        const BOOL bRunEnds = pRun->run != nullptr && nPos - pRun->runStart == pRun->run->length - 1 &&
                              pRun->runIndex < nRuns - 1;
        // When run and line end together the run is not advanced, so it still matches the line's
        // last character, where charPos is put below.
        if (bRunEnds && i < nCount - 1) {
            pRun->runStart += pRun->run->length;
            ++pRun->runIndex;
            pRun->run = LayoutRunAt(static_cast<int>(pRun->runIndex));
            pLine->AddRunEntry(pRun->runIndex);
            bPieceOpen = FALSE;
        }
    }
    // The placement's run switch reads the line's last character at the run's position.
    pRun->charPos = nCount > 0 ? nPos - 1 : nStart;
    // lineEnd points at the last character itself, not one past it, while the cursor has already
    // moved beyond it.
    pLine->lineEnd = pRun->textStart + pRun->charPos;
    pLine->wordStart = pLine->lineStart;
    // A paragraph's closing line loses its justification under alignment 8 but keeps it under 16.
    // The count test stops an empty line from being judged by a character that isn't its own.
    if (nCount > 0 && *pLine->lineEnd == kLayoutParagraphEnd && alignment != 16)
        pLine->justified = 0;
}
