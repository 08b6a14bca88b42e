/*
 * Answers the line export's questions from a text frame. Characters, runs and kerning come from
 * the frame's story, while line arrays and character positions come from the frame itself, so the
 * two must belong to the same composition. The frame must have a story before any of its text is
 * asked for. Calls that select fonts or write output go on to the frame's own methods, with the
 * layout context carrying the current run between them.
 */
#include "text/compose/FrameLineExportSource.h"

#include "model/TextLayoutContext.h"
#include "text/frame/Story.h"
#include "text/frame/TextFrame.h"

// This is a reference to the frame's own arrays, so lines shifted or composed again later show
// through it.
const CTextLayoutArrays& CFrameLineExportSource::GetLayout() const
{
    return m_frame.layout;
}

LPCSTR CFrameLineExportSource::GetText() const
{
    return m_frame.GetStory()->text;
}

int CFrameLineExportSource::GetTextLength() const
{
    return m_frame.GetStory()->GetTextLength();
}

CharFormat* CFrameLineExportSource::GetRun(int index) const
{
    const CStory* pStory = m_frame.GetStory();
    // An index equal to the run count, one past the last run, gives null.
    if (index < 0 || index >= pStory->runs.GetSize())
        return nullptr;
    return static_cast<CharFormat*>(pStory->runs[index]);
}

int CFrameLineExportSource::GetCharX(int index) const
{
    return m_frame.GetStoredCharX(index);
}

LONG CFrameLineExportSource::GetCharKerning(int index) const
{
    const CStory* pStory = m_frame.GetStory();
    // A character with no kerning entry counts as 0, so the array may be shorter than the text.
    return index >= 0 && index < pStory->charKerning.GetSize() ? static_cast<LONG>(pStory->charKerning[index]) : 0;
}

int CFrameLineExportSource::GetLineStart(int line) const
{
    return m_frame.GetLineStart(line);
}

int CFrameLineExportSource::GetLineBaseline(int line) const
{
    // The stored line bottom is used as the baseline as it is, with nothing taken off for descent.
    return m_frame.layout.lineBottom[line];
}

// Line start plus character count less one is the last character: a start of 40 and 12 characters
// give index 51.
int CFrameLineExportSource::GetLineEndX(int line) const
{
    // A frame's decorations end at the line's last stored character.
    return m_frame.GetStoredCharX(m_frame.GetLineStart(line) + static_cast<int>(m_frame.layout.lineCharCount[line]) - 1);
}

CPoint CFrameLineExportSource::GetOrigin() const
{
    return m_frame.m_rcBounds.TopLeft();
}

CPoint CFrameLineExportSource::GetGlyphPivot(BOOL turned) const
{
    // Turned text, or a frame with no shape, pivots on the first corner; upright text in a shaped
    // frame uses the top left of the bounds.
    return (turned || m_frame.GetFrameShape() == nullptr) ? m_frame.corners[0] : m_frame.m_rcBounds.TopLeft();
}

int CFrameLineExportSource::GetRunAfterLine(const CComposedLine* pLine, int lineLast, LONG* pStart) const
{
    return m_frame.GetRunAfterLine(pLine, lineLast, pStart);
}

void CFrameLineExportSource::SelectLineRunFont(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                               int entry)
{
    // The font is asked for at angle 0.0, while the writing methods below pass on the angle they
    // are given.
    m_frame.SetLineRunFont(pDC, pContext, pLine, entry, 0.0);
}

void CFrameLineExportSource::SelectTabbedRunFont(CDC* pDC, CTextLayoutContext* pContext)
{
    m_frame.ChangeRunFont(pDC, pContext, 0.0);
}

void CFrameLineExportSource::SelectLineEndRunFont(CDC* pDC, CTextLayoutContext* pContext, BOOL direct)
{
    // The direct flag picks the export's own font selection; without it the run changes just as it
    // does in SelectTabbedRunFont.
    if (direct)
        m_frame.SelectExportRunFont(pDC, pContext);
    else
        m_frame.ChangeRunFont(pDC, pContext, 0.0);
}

void CFrameLineExportSource::SetRunScriptMetrics(CTextLayoutContext* pContext)
{
    m_frame.SetRunScriptMetrics(pContext);
}

void CFrameLineExportSource::WriteRunFormat(CObjectView* pView, CTextLayoutContext* pContext, int index,
                                            double angle)
{
    m_frame.ExportRunFormat(pView, pContext, index, 1, angle);
}

void CFrameLineExportSource::WriteNextLineMatrix(CObjectView* pView, CTextLayoutContext* pContext, double angle)
{
    // The frame places the next line itself and is given the text's angle for it.
    m_frame.ExportTextMatrix(pView, pContext, angle);
}

LONG CFrameLineExportSource::GetScriptBaseline(const CTextLayoutContext* pContext, LONG y) const
{
    return m_frame.GetScriptBaselineOffset(pContext, y);
}

LONG CFrameLineExportSource::GetUnderlineY(const CTextLayoutContext* pContext, const CComposedLine* pLine) const
{
    return m_frame.GetUnderlineY(pContext, pLine);
}

LONG CFrameLineExportSource::GetStrikeOutY(const CTextLayoutContext* pContext, const CComposedLine* pLine) const
{
    return m_frame.GetStrikeoutY(pContext, pLine);
}

LONG CFrameLineExportSource::GetBulletX(const CTextLayoutContext* pContext) const
{
    return m_frame.GetBulletX(pContext);
}

void CFrameLineExportSource::WriteBulletGlyphs(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, int x,
                                               int y, int cx, int cy, double angle)
{
    m_frame.ExportBullet(pView, pDC, pContext, x, y, cx, cy, angle);
}

void CFrameLineExportSource::AddBulletItem(CObjectView* pView, CTextLayoutContext* pContext, int x, int y,
                                           CPoint centre, double angle)
{
    // The bullet is recorded here, not written: the PDF writer puts out the collected ones after
    // the text object has ended.
    m_frame.AddBulletItem(pView, pContext, x, y, centre, angle);
}

void CFrameLineExportSource::WriteDecorationGlyphs(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                                   BOOL underline, int y, int x1, int x2, int cx, int cy,
                                                   double angle)
{
    // One flag covers both decorations: FALSE selects the strike-out, with the same coordinates
    // and angle.
    if (underline)
        m_frame.ExportUnderline(pView, pDC, pContext, y, x1, x2, cx, cy, angle);
    else
        m_frame.ExportStrikeout(pView, pDC, pContext, y, x1, x2, cx, cy, angle);
}

void CFrameLineExportSource::AddDecorationLine(CObjectView* pView, CTextLayoutContext* pContext, int y, int x1,
                                               int x2, double angle)
{
    m_frame.AddDecorationLine(pView, pContext, y, x1, x2, angle);
}

CString CFrameLineExportSource::GetPageNumberText(CObjectView* pView) const
{
    // The call is static, so it is given the view and nothing of this frame.
    return CTextFrame::GetPageNumberText(pView);
}
