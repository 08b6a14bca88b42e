/*
 * Answers the line export's questions from one text block. Text, runs, positions and line arrays
 * are read from the block in place, while fonts, baselines, bullets and decorations go to the
 * block's own methods. The layout context handed to a call carries the current run and line from
 * one step to the next. WriteNextLineMatrix is the one method here that writes to the export
 * context itself.
 */
#include "text/blocks/TextBlockLineExportSource.h"

#include "core/CharFormat.h"
#include "core/DoublePoint.h"
#include "export/ExportContext.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "text/blocks/OTTextBlock.h"
#include "text/compose/TextExportSyntax.h"

const CTextLayoutArrays& CTextBlockLineExportSource::GetLayout() const
{
    return m_block.m_layout;
}

// The pointer is into the block's string, so it goes stale once that string changes.
LPCSTR CTextBlockLineExportSource::GetText() const
{
    return m_block.m_strText;
}

int CTextBlockLineExportSource::GetTextLength() const
{
    return m_block.m_strText.GetLength();
}

CharFormat* CTextBlockLineExportSource::GetRun(int index) const
{
    // An index of -1, or one equal to the run count, gives null, so the caller has to test the
    // result.
    if (index < 0 || index >= m_block.m_charRuns.GetSize())
        return nullptr;
    return static_cast<CharFormat*>(m_block.m_charRuns[index]);
}

// Stored positions count from the block's left edge, so the edge is added back. With positions 0,
// 50 and 120 and a left edge of 1000, index 5 is held to 2 and gives 1120, and index -1 gives
// 1000.
int CTextBlockLineExportSource::GetCharX(int index) const
{
    const int size = static_cast<int>(m_block.m_charPos.GetSize());
    // With no positions the clamp below would make the index -1.
    if (size == 0)
        return m_block.m_rcBounds.left;
    index = index < 0 ? 0 : (index < size ? index : size - 1);
    return m_block.m_charPos[index].x + m_block.m_rcBounds.left;
}

LONG CTextBlockLineExportSource::GetCharKerning(int index) const
{
    // Kerning is not held to the last entry as the x position is: outside the array it is 0.
    return index >= 0 && index < m_block.m_charExtra.GetSize() ? m_block.m_charExtra[index] : 0;
}

int CTextBlockLineExportSource::GetLineStart(int line) const
{
    return m_block.GetLineStartPos(line);
}

int CTextBlockLineExportSource::GetLineBaseline(int line) const
{
    CPoint point;
    m_block.GetLinePoint(point, line);
    return point.y;
}

// Start x plus justified width, any fraction of the width dropped: 200 and 1500 give 1700.
int CTextBlockLineExportSource::GetLineEndX(int line) const
{
    return m_block.m_layout.lineX[line] + static_cast<int>(m_block.m_layout.justifyWidth[line]);
}

CPoint CTextBlockLineExportSource::GetOrigin() const
{
    return m_block.m_rcBounds.TopLeft();
}

// The turned flag makes no difference: the pivot is the top left corner of the bounds either way.
CPoint CTextBlockLineExportSource::GetGlyphPivot(BOOL /*turned*/) const
{
    return m_block.m_rcBounds.TopLeft();
}

int CTextBlockLineExportSource::GetRunAfterLine(const CComposedLine* /*pLine*/, int lineLast, LONG* pStart) const
{
    return m_block.GetRunEndingAt(lineLast, pStart);
}

void CTextBlockLineExportSource::SelectLineRunFont(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                                   int entry)
{
    m_block.SelectLineRunFont(pDC, pContext, pLine, entry, 0.0);
}

void CTextBlockLineExportSource::SelectTabbedRunFont(CDC* pDC, CTextLayoutContext* pContext)
{
    m_block.SelectRotatedRunFont(pDC, pContext, 0.0);
}

void CTextBlockLineExportSource::SelectLineEndRunFont(CDC* pDC, CTextLayoutContext* pContext, BOOL /*direct*/)
{
    // The path set at construction decides here. Returning early also skips the colour below.
    if (m_tabbed) {
        m_block.SelectRotatedRunFont(pDC, pContext, 0.0);
        return;
    }
    m_block.SelectRunFont(pDC, pContext);
    // The colour is read through the run, so it is set only when there is one.
    if (pContext->run != nullptr)
        pDC->SetTextColor(m_block.GetShownTextColour(pContext->run->colour));
}

void CTextBlockLineExportSource::SetRunScriptMetrics(CTextLayoutContext* pContext)
{
    m_block.AdjustScriptMetrics(pContext);
}

void CTextBlockLineExportSource::WriteRunFormat(CObjectView* pView, CTextLayoutContext* pContext, int index,
                                                double /*angle*/)
{
    m_block.WriteTextRuns(pView, pContext, index, TRUE);
}

void CTextBlockLineExportSource::WriteNextLineMatrix(CObjectView* pView, CTextLayoutContext* pContext,
                                                     double /*angle*/)
{
    CExportContext* pExport = CExportContext::Find(pView);
    // lineIndex is still the line being left. In a block of three lines, index 2 makes next 3, and
    // nothing is written.
    const int next = static_cast<int>(pContext->lineIndex) + 1;
    if (pExport == nullptr || pContext->run == nullptr || next >= m_block.m_layout.GetLineCount())
        return;
    // The next line's baseline passes through the block's script adjustment for the current run,
    // while its x is taken as laid out.
    const CPoint point(m_block.m_layout.lineX[next], m_block.GetScriptBaseline(pContext, GetLineBaseline(next)));
    // The text point is kept in layout units; the conversion to page units is for the matrix
    // alone.
    pExport->m_ptTextPoint = point;
    CTextExportSyntax::WriteTextMatrix(*pExport, CTextExportSyntax::ScriptSizePt(*pContext->run), 0.0,
                                       pExport->ToPage(point));
}

LONG CTextBlockLineExportSource::GetScriptBaseline(const CTextLayoutContext* pContext, LONG y) const
{
    return m_block.GetScriptBaseline(pContext, y);
}

LONG CTextBlockLineExportSource::GetUnderlineY(const CTextLayoutContext* pContext, const CComposedLine* pLine) const
{
    return m_block.GetUnderlineY(pContext, pLine);
}

LONG CTextBlockLineExportSource::GetStrikeOutY(const CTextLayoutContext* pContext, const CComposedLine* pLine) const
{
    return m_block.GetStrikeOutY(pContext, pLine);
}

LONG CTextBlockLineExportSource::GetBulletX(const CTextLayoutContext* pContext) const
{
    return m_block.GetBulletX(pContext);
}

void CTextBlockLineExportSource::WriteBulletGlyphs(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, int x,
                                                   int y, int cx, int cy, double angle)
{
    // The angle is handed on here, unlike in AddBulletItem.
    m_block.WriteBulletAi(pView, pDC, pContext, x, y, cx, cy, angle);
}

void CTextBlockLineExportSource::AddBulletItem(CObjectView* pView, CTextLayoutContext* pContext, int x, int y,
                                               CPoint /*centre*/, double /*angle*/)
{
    // A block's bullets turn with the text object the export writes it in.
    m_block.AddBulletItem(pView, pContext, x, y);
}

void CTextBlockLineExportSource::WriteDecorationGlyphs(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                                       BOOL underline, int y, int x1, int x2, int cx, int cy,
                                                       double angle)
{
    if (underline)
        m_block.WriteUnderlineAi(pView, pDC, pContext, y, x1, x2, cx, cy, angle);
    else
        m_block.WriteStrikeOutAi(pView, pDC, pContext, y, x1, x2, cx, cy, angle);
}

void CTextBlockLineExportSource::AddDecorationLine(CObjectView* pView, CTextLayoutContext* pContext, int y, int x1,
                                                   int x2, double angle)
{
    m_block.AddDecorationLine(pView, pContext, y, x1, x2, angle);
}
