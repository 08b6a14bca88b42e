// A text block's stored line drawn on a DC: every character with its own TextOut at the
// position character placement recorded for it, run entry by run entry in the entry's font,
// with the paragraph's bullet, underline and strike-out, and the marks of blanks and
// paragraph ends while the view shows them. The same two operations write the line into a
// running vector export when their export flag is set (OTTextBlockLineOutputExport.cpp).
#include <algorithm>

#include "text/blocks/OTTextBlock.h"

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/ObjectView.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "text/frame/ComposedLine.h"

namespace {

// Draws one already composed line, or hands it to ExportLine when the export flag is set.
// OutputLine and OutputLineEx differ only in the tabbed flag they pass on. The drawer measures no
// text: it walks the line's run entries and their pieces with two cursors, one over pieces and one
// over characters, and looks up each position in m_charPos. The line must therefore have been
// finished and its characters placed first. Drawing also changes the run and line records, leaving
// the run record on the following run when the line closes one.
constexpr char kLineOutputPilcrow = '\xB6';

// Serves a single line and is used as a temporary. It owns none of the objects it refers to, so
// they must outlive the Draw call.
class CBlockLineDrawer {
public:
    CBlockLineDrawer(COTTextBlock& block, CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun,
                     CComposedLine* pLine, BOOL tabbed)
        : m_block(block), m_pView(pView), m_pDC(pDC), m_pRun(pRun), m_pLine(pLine), m_tabbed(tabbed)
    {
    }
    CBlockLineDrawer(const CBlockLineDrawer&) = delete;
    CBlockLineDrawer& operator=(const CBlockLineDrawer&) = delete;

    void Draw();

private:
    BOOL SetUpLine();
    void DrawEntry(int entry);
    void DrawPiece(int piece);
    void DrawDecorations(int startX, int endX);
    int EntryEndX() const;
    // The recorded point of a character in document twips; the last recorded one past the array.
    CPoint CharPoint(int index) const;
    // A null view is allowed here and simply means that no marks are drawn.
    BOOL ShowsMarks() const { return m_pView != nullptr && m_pView->IsShowingParagraphSign(); }

    COTTextBlock& m_block;
    CObjectView* m_pView;
    CDC* m_pDC;
    CTextLayoutContext* m_pRun;
    CComposedLine* m_pLine;
    BOOL m_tabbed;
    CPoint m_origin;
    int m_line = 0;
    int m_first = 0;
    // Counts the character that ends the line too, since StoreLineEntry stores the end minus the
    // start plus one.
    int m_count = 0;
    int m_rightLimit = 0;
    // Index into the whole block's text, not into the line; it carries on from one entry to the
    // next, as m_piece does.
    int m_c = 0;
    int m_piece = 0;
    // Document x where the previous entry ended; only tabbed lines read it back, as the start of
    // their next decoration.
    int m_runningX = 0;
};

CPoint CBlockLineDrawer::CharPoint(int index) const
{
    const int size = static_cast<int>(m_block.m_charPos.GetSize());
    if (size == 0)
        return m_origin;
    // Stored positions are relative to the text rectangle's corner, so the origin is added here.
    // The index is clamped: with 5 positions, index 7 reads entry 4 and index -1 reads entry 0.
    const CPoint& at = m_block.m_charPos[index < size ? (index < 0 ? 0 : index) : size - 1];
    return CPoint(at.x + m_origin.x, at.y + m_origin.y);
}

BOOL CBlockLineDrawer::SetUpLine()
{
    m_line = static_cast<int>(m_pRun->lineIndex);
    const CTextLayoutArrays& layout = m_block.m_layout;
    // Nothing is drawn for a line the layout doesn't hold or one without run entries; the checks
    // come before any change to the records.
    if (m_line < 0 || m_line >= layout.GetLineCount() || m_pLine->runSegmentRuns.GetSize() == 0)
        return FALSE;
    CRect text;
    m_block.GetTextRect(text);
    m_origin = text.TopLeft();
    m_rightLimit = text.right;
    // The line's own pointers give the first character when both are set; otherwise the stored
    // layout is asked.
    m_first = m_pLine->lineStart != nullptr && m_pRun->textStart != nullptr
                  ? static_cast<int>(m_pLine->lineStart - m_pRun->textStart)
                  : m_block.GetLineStartPos(m_line);
    m_count = static_cast<int>(layout.lineCharCount[m_line]);
    m_c = m_first;
    m_piece = 0;
    m_runningX = layout.lineX[m_line];
    m_pLine->wordStart = m_pLine->lineStart;
    // Without a counted blank there is no gap to spread the extra width over, so the line is
    // treated as unstretched.
    if (m_pLine->justified != 0 && layout.spaceCount[m_line] == 0)
        m_pLine->justified = 0;
    const int run = static_cast<int>(m_pLine->runSegmentRuns[0]);
    if (run >= 0 && run < m_block.m_charRuns.GetSize())
        m_pRun->run = static_cast<CharFormat*>(m_block.m_charRuns[run]);
    m_pRun->runStart = m_pLine->firstRunStart;
    return TRUE;
}

void CBlockLineDrawer::Draw()
{
    if (!SetUpLine())
        return;
    for (int entry = 0; entry < m_pLine->runSegmentRuns.GetSize(); ++entry)
        DrawEntry(entry);
    // Comes after the last entry because it replaces the run and font that the entries draw with.
    m_block.SwitchRunAtLineEnd(m_pDC, m_pRun, m_first + m_count - 1, m_tabbed);
}

void CBlockLineDrawer::DrawEntry(int entry)
{
    m_block.SelectLineRunFont(m_pDC, m_pRun, m_pLine, entry, 0.0);
    const CharFormat* pFormat = m_pRun->run;
    if (pFormat == nullptr)
        return;
    // A tabbed line's decorations run on from where the entry before ended.
    const int startX = m_tabbed ? m_runningX : CharPoint(m_c).x;
    const ParaFormat* pPara = m_pRun->paragraph;
    if (entry == 0 && m_pRun->isParagraphStart != 0 && pPara != nullptr && pPara->listKind != 0)
        m_block.DrawBullet(m_pDC, m_pRun, m_block.GetBulletX(m_pRun), m_pLine->lineY);
    const int pieces = static_cast<int>(m_pLine->runSegmentTokens[entry]);
    // The entry's piece count is capped by the pieces the line really has, so the loop can't read
    // past tokenClasses.
    const int end = std::min(m_piece + pieces, static_cast<int>(m_pLine->tokenClasses.GetSize()));
    for (; m_piece < end; ++m_piece)
        DrawPiece(m_piece);
    const int endX = EntryEndX();
    DrawDecorations(startX, endX);
    m_runningX = endX;
}

int CBlockLineDrawer::EntryEndX() const
{
    // lineX is already a document coordinate, so no origin is added. With first 10 and count 5,
    // this applies once m_c reaches 14, the line's last character.
    if (m_tabbed && m_c - m_first >= m_count - 1)
        return m_block.m_layout.lineX[m_line] + static_cast<int>(m_block.m_layout.justifyWidth[m_line]);
    // Past the line's end the last character's left edge is used, because the next index belongs
    // to another line. With first 10 and count 5, m_c at 15 gives the position of character 14, so
    // a closing blank gets no underline.
    return CharPoint(m_c - m_first < m_count ? m_c : m_first + m_count - 1).x;
}

void CBlockLineDrawer::DrawPiece(int piece)
{
    const int length = static_cast<int>(m_pLine->tokenLengths[piece]);
    LPCSTR text = m_block.m_strText;
    const int textLength = m_block.m_strText.GetLength();
    switch (m_pLine->tokenClasses[piece]) {
    case CComposedLine::kWordToken:
        // The text length bounds the loop as well, so a piece longer than the remaining text stops
        // at its end.
        for (int i = 0; i < length && m_c < textLength; ++i, ++m_c) {
            const CPoint at = CharPoint(m_c);
            m_pDC->TextOut(at.x, at.y, text + m_c, 1);
        }
        break;
    case CComposedLine::kSpaceToken: {
        const CPoint at = CharPoint(m_c);
        // The blank's full width must fit before the right edge: at x 990 with a width of 20 and a
        // limit of 1000, no mark is drawn.
        if (ShowsMarks() && at.x + m_pRun->spaceWidth < m_rightLimit)
            m_block.DrawBlankMark(m_pDC, m_pRun, at.x, at.y);
        // One step is enough, as BreakLine opens a separate piece for each blank, tab and
        // paragraph end. The step is taken whether or not the mark shows, or later characters
        // would use the wrong positions.
        ++m_c;
        break;
    }
    case CComposedLine::kParagraphEndToken: {
        const CPoint at = CharPoint(m_c);
        if (ShowsMarks() && at.x < m_rightLimit)
            m_pDC->TextOut(at.x, at.y, &kLineOutputPilcrow, 1);
        ++m_c;
        break;
    }
    default:
        ++m_c;
        break;
    }
    m_pLine->wordStart += length;
}

void CBlockLineDrawer::DrawDecorations(int startX, int endX)
{
    const CharFormat* pFormat = m_pRun->run;
    if (startX == endX)
        return;
    const CPoint centre = m_origin;
    // The format can't be null here, since DrawEntry returns before this call when the entry has
    // no run.
    if (pFormat->effects & CharFormat::kUnderline)
        m_block.DrawUnderline(m_pDC, m_pRun, m_block.GetUnderlineY(m_pRun, m_pLine), startX, endX, centre.x, centre.y,
                              0.0);
    if (pFormat->effects & CharFormat::kStrikeOut)
        m_block.DrawStrikeOut(m_pDC, m_pRun, m_block.GetStrikeOutY(m_pRun, m_pLine), startX, endX, centre.x,
                              centre.y, 0.0);
}

}  // namespace

COLORREF COTTextBlock::GetShownTextColour(COLORREF colour) const
{
    // White text on the white of an edited block would vanish: it shows light grey.
    return m_pTEP != nullptr && IsWhite(colour) ? RGB(192, 192, 192) : colour;
}

// Returns the index of the run after the one that closes at lastChar, or -1. With run lengths 3, 4
// and 2, character 2 gives run 1 and a next start of 3; character 4 lies inside a run and gives
// -1. The last run is not searched, having no successor. On -1 the output value is left unset.
int COTTextBlock::GetRunEndingAt(int lastChar, LONG* pNextStart) const
{
    LONG start = 0;
    const int runs = static_cast<int>(m_charRuns.GetSize());
    for (int index = 0; index + 1 < runs; ++index) {
        const LONG length = static_cast<const CharFormat*>(m_charRuns[index])->length;
        if (lastChar < start + length) {
            if (lastChar != start + length - 1)
                return -1;
            *pNextStart = start + length;
            return index + 1;
        }
        start += length;
    }
    return -1;
}

BOOL COTTextBlock::SwitchRunAtLineEnd(CDC* pDC, CTextLayoutContext* pRun, int lastChar, BOOL tabbed)
{
    LONG nextStart = 0;
    const int next = GetRunEndingAt(lastChar, &nextStart);
    if (next < 0)
        return FALSE;
    pRun->runStart = nextStart;
    pRun->runIndex = next;
    pRun->run = static_cast<CharFormat*>(m_charRuns[next]);
    if (tabbed) {
        SelectRotatedRunFont(pDC, pRun, 0.0);
    } else {
        SelectRunFont(pDC, pRun);
        pDC->SetTextColor(GetShownTextColour(pRun->run->colour));
    }
    // Follows the font selection, in the same order SettleLineEnd uses when it goes back to an
    // earlier run.
    AdjustScriptMetrics(pRun);
    return TRUE;
}

// Both paths: drawn at the recorded positions, or written into the export.
static void BlockOutputStoredLine(COTTextBlock& block, CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun,
                                  CComposedLine* pLine, BOOL bExport, BOOL tabbed)
{
    if (pDC == nullptr || pRun == nullptr || pLine == nullptr)
        return;
    if (bExport)
        block.ExportLine(pView, pDC, pRun, pLine, tabbed);
    else
        CBlockLineDrawer(block, pView, pDC, pRun, pLine, tabbed).Draw();
}

void COTTextBlock::OutputLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                              BOOL bExport)
{
    BlockOutputStoredLine(*this, pView, pDC, pRun, pLine, bExport, FALSE);
}

void COTTextBlock::OutputLineEx(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                                BOOL bExport)
{
    BlockOutputStoredLine(*this, pView, pDC, pRun, pLine, bExport, TRUE);
}
