// Regenerating the glyphs of the whole text or of a range, and realigning the lines after the
// glyphs were made anew.
#include "text/artistic/ArtisticTextBlock.h"

#include "core/CharFormat.h"
#include "model/ObjectView.h"
#include "model/ViewClientDC.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/MessageBox.h"
#include "text/artistic/ArtRunFont.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/artistic/GlyphOutline.h"

#include <memory>
#include <vector>

namespace {

// Runs a drawing step on a prepared client DC of the view with the application's palette
// selected on a palette screen.
template <typename Draw>
void RebuildOnPaletteDC(CObjectView* pView, Draw draw)
{
    DrawOnClientDC(pView, [&](CDC* pDC) {
        CPalette* pOldPalette = CArtisticTextBlock::SelectAppPalette(pDC);
        draw(pDC);
        // A null means that no palette was replaced, so there is nothing to select back.
        if (pOldPalette != nullptr)
            pDC->SelectPalette(pOldPalette, FALSE);
    });
}

}  // namespace

// ---- Building every glyph -------------------------------------------------------------------

// One run font at a time, the runs walked along the text; a character met before in the same
// run is copied from its glyph, as every glyph is built at the same origin.
BOOL CArtisticTextBlock::BuildAllGlyphsAt(CObjectView* pView, CDC* pDC, const POINT& origin, BOOL bExtendLastRun)
{
    FreeGlyphsIn(m_glyphs);
    const int length = m_strText.GetLength();
    // An empty text counts as built, while a text without style runs is a failure. The old glyphs
    // have been freed in both cases.
    if (length == 0 || m_styleRuns.GetSize() == 0)
        return length == 0;
    m_glyphs.SetSize(length);
    CArtRunFont font(pDC, *GetStyleRun(0), m_nGlyphScale);
    const CSize dpi = GetGlyphDpi(pView, pDC);
    double skewTangent = 0.0;
    double rotation = 0.0;
    GetFrameAngles(skewTangent, rotation);
    BOOL bAllBuilt = TRUE;
    int run = 0;
    int inRun = 0;
    int runStart = 0;
    for (int j = 0; j < length; ++j) {
        const BYTE ch = static_cast<BYTE>(m_strText[j]);
        CharFormat* pRun = GetStyleRun(run);
        auto* pGlyph = new CGlyphOutline;
        // The glyph enters the array before it is built, so the array owns it whatever the build
        // returns.
        m_glyphs[j] = pGlyph;
        int earlier = 0;
        if (FindGlyphInRun(ch, inRun, runStart, earlier)) {
            // The earlier glyph has already been placed, and so is its copy. Passing the copy
            // through PlaceGlyph would scale and rotate it a second time.
            CopyGlyph(pGlyph, earlier);
        } else {
            if (!BuildGlyphWithMatrix(pView, pDC, ch, pGlyph, origin.x, origin.y, dpi, CArtRunFont::GetTargetPair(),
                                      CArtRunFont::GetIdentityMatrix(), font.GetMetrics())) {
                // The character keeps a cell without outline: every byte has its glyph.
                MakeEmptyGlyph(pView, pDC, ch, pGlyph, origin.x, origin.y, font.GetMetrics());
                bAllBuilt = FALSE;
            }
            PlaceGlyph(pRun->size, pGlyph, skewTangent, rotation);
        }
        // The run ends with this character. With runs of 3 and 2, j = 2 has inRun = 2, so runStart
        // becomes 3, inRun 0 and the second run's font is selected. Nothing is switched after the
        // last character of the text.
        if (pRun->length == inRun + 1 && j < length - 1) {
            if (run == m_styleRuns.GetSize() - 1) {
                // Runs that cover less than the text are stretched: if the last run ends at j = 7
                // of 10 characters, its length grows by 10 - 7 - 1 = 2. Without the flag its
                // length stays, but the remaining characters are still built with its font and
                // size.
                if (bExtendLastRun)
                    pRun->length += length - j - 1;
                ++inRun;
            } else {
                runStart += pRun->length;
                inRun = 0;
                ++run;
                font.Select(*GetStyleRun(run));
            }
        } else {
            ++inRun;
        }
    }
    return bAllBuilt;
}

void CArtisticTextBlock::LayoutAllLines()
{
    int start = 0;
    for (int line = 0; line < m_lineMetrics.GetLineCount(); ++line) {
        const int count = static_cast<int>(m_lineMetrics.m_charCounts[line]);
        // The ranges are inclusive and follow one another: counts 3 and 2 give 0 to 2 and 3 to 4.
        // The counts must therefore match the current text.
        LayoutLine(line, start, start + count - 1);
        start += count;
    }
}

POINT CArtisticTextBlock::GetBuildOrigin() const
{
    const CGlyphOutline* pFirst = GetGlyph(0);
    // Returned by value, since the caller passes it to BuildAllGlyphsAt, which frees this very
    // glyph before using the origin.
    if (pFirst != nullptr)
        return pFirst->m_points[CGlyphOutline::kBaselineOrigin];
    return POINT{m_rcBounds.left, m_rcBounds.top};
}

// ---- Whole text ---------------------------------------------------------------------------

void CArtisticTextBlock::RebuildGlyphs(CObjectView* pView, BOOL bCaret, BOOL bRedraw)
{
    // A text that has no glyphs yet gets none here; InitGlyphs makes the first one.
    if (m_glyphs.GetSize() == 0 || pView == nullptr)
        return;
    RebuildOnPaletteDC(pView, [&](CDC* pDC) {
        pView->InvalidateObject(this);
        BuildAllGlyphsAt(pView, pDC, GetBuildOrigin(), TRUE);
        // The order matters: the measures are read from the new glyphs, and the layout takes its
        // line ranges from the measures.
        BuildLineMetrics();
        LayoutAllLines();
        if (m_pEditState != nullptr) {
            SetCaretIndex(m_pEditState->m_nFirstSelected);
            m_nLayoutMode = kLayoutAll;
        }
    });
    // The path placement comes after the straight layout, and the bounds are taken only after
    // both.
    if (m_pPathBinding != nullptr)
        PlaceGlyphRangeOnPath(0, m_strText.GetLength() - 1, pView);
    RecalcBounds();
    if (bRedraw)
        pView->InvalidateObject(this);
    if (bCaret)
        UpdateCaret(pView);
}

void CArtisticTextBlock::RebuildGlyphsOffPath(CObjectView* pView)
{
    if (pView == nullptr)
        return;
    BOOL bDone = FALSE;
    RebuildOnPaletteDC(pView, [&](CDC* pDC) {
        BuildAllGlyphsAt(pView, pDC, GetBuildOrigin(), FALSE);
        bDone = TRUE;
    });
    // If the drawing step never ran, the old glyphs are still in place, and they keep their
    // positions and measures.
    if (!bDone)
        return;
    BuildLineMetrics();
    AlignLines();
    RecalcBounds();
}

// ---- A range --------------------------------------------------------------------------------

int CArtisticTextBlock::BuildGlyphRange(CObjectView* pView, int nFirst, int nLast)
{
    const int length = m_strText.GetLength();
    // Without an edit the range asked for is ignored and the whole text is rebuilt.
    if (m_pEditState == nullptr) {
        nFirst = 0;
        nLast = length - 1;
    }
    // Glyphs are replaced one for one, so the array must already match the text, and the first
    // glyph of the range must exist to supply the origin. Any failed test returns 0 with nothing
    // changed.
    if (pView == nullptr || nFirst < 0 || nLast >= length || nFirst > nLast || m_glyphs.GetSize() != length ||
        GetGlyph(nFirst) == nullptr || m_styleRuns.GetSize() == 0)
        return 0;
    int result = 0;
    RebuildOnPaletteDC(pView, [&](CDC* pDC) { result = BuildRangeOn(pView, pDC, nFirst, nLast); });
    return result;
}

int CArtisticTextBlock::BuildRangeOn(CObjectView* pView, CDC* pDC, int nFirst, int nLast)
{
    // Outside editing the lines are not measured: their counts tell which lines the range holds.
    if (m_lineMetrics.GetLineCount() == 0)
        UpdateLineLengths();
    const int firstLine = LineFromCharPos(nFirst);
    const int lastLine = LineFromCharPos(nLast);
    int lineStart = GetLineStartPos(firstLine);
    const POINT origin = GetGlyph(nFirst)->m_points[CGlyphOutline::kBaselineOrigin];
    int run = RunIndexAt(nFirst);
    int inRun = OffsetInRun(nFirst);
    CArtRunFont font(pDC, *GetStyleRun(run), m_nGlyphScale);
    const CSize dpi = GetGlyphDpi(pView, pDC);
    double skewTangent = 0.0;
    double rotation = 0.0;
    GetFrameAngles(skewTangent, rotation);

    // New glyphs wait here until the whole range has succeeded. An early return frees them and
    // leaves the old ones in m_glyphs, unlike BuildAllGlyphsAt, which frees first.
    std::vector<std::unique_ptr<CGlyphOutline>> built;
    for (int j = nFirst; j <= nLast; ++j) {
        const CharFormat* pRun = GetStyleRun(run);
        auto pGlyph = std::make_unique<CGlyphOutline>();
        if (!BuildGlyphWithMatrix(pView, pDC, static_cast<BYTE>(m_strText[j]), pGlyph.get(), origin.x, origin.y, dpi,
                                  CArtRunFont::GetTargetPair(), CArtRunFont::GetIdentityMatrix(), font.GetMetrics()))
            return 0;
        PlaceGlyph(pRun->size, pGlyph.get(), skewTangent, rotation);
        built.push_back(std::move(pGlyph));
        // The next font is selected only if another character of the range needs it. Past the last
        // run its font simply stays in use.
        if (pRun->length == inRun + 1 && run + 1 < m_styleRuns.GetSize() && j < nLast) {
            ++run;
            inRun = 0;
            font.Select(*GetStyleRun(run));
            if (!font.HasMetrics()) {
                AfxMessageBox("Windows API function call failed", MB_OK);
                return 0;
            }
        } else {
            ++inRun;
        }
    }
    for (int j = nFirst; j <= nLast; ++j) {
        FreeGlyphAt(j);
        // The old glyph is freed before its slot is overwritten, and release hands the new one
        // over to the array.
        m_glyphs[j] = built[j - nFirst].release();
    }
    UpdateLineLengths();
    for (int line = firstLine; line <= lastLine && line < m_lineMetrics.GetLineCount(); ++line) {
        const int count = static_cast<int>(m_lineMetrics.m_charCounts[line]);
        LayoutLine(line, lineStart, lineStart + count - 1);
        lineStart += count;
    }
    return 1;
}

// ---- Realigning the lines -------------------------------------------------------------------

void CArtisticTextBlock::AlignLines()
{
    // The bounds are kept so that the text can be moved back to its old centre at the end.
    const CRect before = m_rcBounds;
    const CPoint& p0 = m_framePoints[0];
    const CPoint& p1 = m_framePoints[1];
    const double h = PointDistance(p0.x, p0.y, p1.x, p1.y);
    int start = 0;
    LONG heightAbove = 0;
    for (int line = 0; line < m_lineMetrics.GetLineCount(); ++line) {
        const int count = static_cast<int>(m_lineMetrics.m_charCounts[line]);
        const CGlyphOutline* pFirst = GetGlyph(start);
        if (pFirst != nullptr && count > 0) {
            const POINT* g = pFirst->m_points;
            // The distance from the frame's top to this line's pen: the first glyph's distance
            // between points 0 and 9 plus the heights of the lines above. With 200 and line
            // heights of 300, the first line gets 200 and the second 500.
            const LONG y = static_cast<LONG>(PointDistance(g[0].x, g[0].y, g[9].x, g[9].y)) + heightAbove;
            // The step of length y follows the frame side from point 1 to point 0, so lines
            // advance along a rotated or skewed frame. For an upright frame dx is 0 and dy is y.
            const double dx = h > 0.0 ? y * static_cast<double>(p0.x - p1.x) / h : 0.0;
            const double dy = h > 0.0 ? y * static_cast<double>(p0.y - p1.y) / h : 0.0;
            const double width = m_lineMetrics.m_widths[line];
            const double vx = static_cast<double>(g[4].x) - g[3].x;
            const double vy = static_cast<double>(g[4].y) - g[3].y;
            const double v = VectorLength(vx, vy);
            double across = 0.0;
            // The shift runs from glyph point 3 to point 4, against the advance used below. With a
            // width of 600 and v = 50, centring gives 6 steps, or 300 back, and right alignment 12
            // steps, or 600 back. Testing the truncated length keeps a v below 1 from dividing by
            // zero.
            if (m_nAlignment == kAlignCentre && static_cast<LONG>(v) > 0)
                across = width / (2.0 * static_cast<LONG>(v));
            else if (m_nAlignment == kAlignRight && v > 0.0)
                across = width / v;
            POINT pen = {p1.x + static_cast<LONG>(dx + across * vx), p1.y + static_cast<LONG>(dy + across * vy)};
            for (int j = start; j < start + count; ++j) {
                CGlyphOutline* pGlyph = GetGlyph(j);
                if (pGlyph == nullptr)
                    continue;
                const POINT* p = pGlyph->m_points;
                const POINT advance = {p[3].x - p[4].x, p[3].y - p[4].y};
                // Point 0 of each glyph lands on the pen, which then moves by that glyph's own
                // advance.
                pGlyph->Offset(pen.x - p[0].x, pen.y - p[0].y);
                pen.x += advance.x;
                pen.y += advance.y;
            }
        }
        // Added even for a line that was skipped, so the lines below it keep their distance.
        heightAbove += static_cast<LONG>(m_lineMetrics.m_heights[line]);
        start += count;
    }
    RecalcBounds();
    const CPoint from = before.CenterPoint();
    const CPoint to = m_rcBounds.CenterPoint();
    // Changing the alignment moves the bounds; a centre that went from 500 to 560 is brought back
    // by -60.
    Offset(from.x - to.x, from.y - to.y);
    RecalcBounds();
}
