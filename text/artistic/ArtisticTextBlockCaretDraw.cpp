// The screen side of an artistic text edited in place, part two: the selection highlight and the
// fast redraws of the edited text. Each keystroke repaints only what it changed, straight into a
// DC of the view: a line's band and its glyphs, the area below a line, some cells. Glyphs are
// filled without outline, each in its style run's colour, or white on a highlighted cell.
#include "text/artistic/ArtisticTextBlock.h"

#include <algorithm>
#include <memory>

#include "core/CharFormat.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "shapes/SelectionScope.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/artistic/ArtViewDC.h"
#include "text/artistic/GlyphOutline.h"
#include "text/artistic/TextOnCurve.h"

namespace {

// The cell of a highlighted glyph while a selection grows or shrinks by a drag.
constexpr COLORREF kArtSelectCellGrey = RGB(51, 51, 51);
// Glyph colour on a highlighted cell, and the background of a cell that turns back to normal.
constexpr COLORREF kArtSelectWhite = RGB(255, 255, 255);
constexpr COLORREF kArtSelectBlack = RGB(0, 0, 0);
// The full editing redraw paints this many device pixels beyond the bounds.
constexpr int kArtSelectRedrawMargin = 5;

// One stretch of a toggled range: its glyphs, and whether its cells become highlighted.
struct ArtSelectStretch {
    // Both ends are inclusive glyph indexes.
    int first;
    int last;
    BOOL bHighlighted;
};

// The stock null pen and a brush (the stock white one without) for one painting, put back as
// they were at the end.
struct ArtSelectFill {
    ArtSelectFill(CDC* pDC, CBrush* pBrush)
        : pen(pDC, pDC->SelectStockObject(NULL_PEN)),
          brush(pDC, pBrush ? pDC->SelectObject(pBrush) : pDC->SelectStockObject(WHITE_BRUSH))
    {
    }
    CSelectionScope pen;
    CSelectionScope brush;
};

// The range a to b (either order, ends limited to the glyphs) toggled against the selection c to
// d: the stretches whose cells turn highlighted and those that turn back to normal.
int ArtSelectSplitRange(int a, int b, int lastGlyph, const CArtTextEditState& edit, ArtSelectStretch* pStretches)
{
    // The ends are put in order and limited to the glyphs: with a last glyph of 9, a = 12 and b =
    // 4 give 4 to 9. This needs at least one glyph, which ToggleSelectionRange checks first.
    const int lo = std::max(std::min(std::min(a, b), lastGlyph), 0);
    const int hi = std::max(std::min(std::max(a, b), lastGlyph), 0);
    const int c = std::min(edit.m_nFirstSelected, edit.m_nLastSelected);
    const int d = std::max(edit.m_nFirstSelected, edit.m_nLastSelected);
    // Without a selection, or with a range that doesn't touch it, the whole range becomes
    // highlighted.
    if (!edit.HasSelection() || hi < c || lo > d) {
        pStretches[0] = {lo, hi, TRUE};
        return 1;
    }
    if (lo >= c && hi <= d) {
        pStretches[0] = {lo, hi, FALSE};
        return 1;
    }
    // The range starts inside the selection and runs past its end: with 5 to 8 selected, 7 to 10
    // gives 7 to 8 back to normal and 9 to 10 highlighted.
    if (lo >= c) {
        pStretches[0] = {lo, d, FALSE};
        pStretches[1] = {d + 1, hi, TRUE};
        return 2;
    }
    pStretches[0] = {lo, c - 1, TRUE};
    pStretches[1] = {c, hi, FALSE};
    return 2;
}

// The point at the given distance from a start along the unit vector (ux, uy), each coordinate
// truncated on its own: 50 along (0.6, 0.8) moves by 30 and 40. A negative length goes backwards.
CPoint ArtSelectAlong(const POINT& from, double length, double ux, double uy)
{
    return CPoint(from.x + CArtisticTextBlock::TruncTwips(length * ux), from.y + CArtisticTextBlock::TruncTwips(length * uy));
}

}  // namespace

// ---- Painting cells and bands -------------------------------------------------------------------

void CArtisticTextBlock::FillGlyphCell(CDC* pDC, int nGlyph)
{
    const CGlyphOutline* pGlyph = GetGlyph(nGlyph);
    // A carriage return's cell is never painted. The pen and brush are the caller's, so an
    // ArtSelectFill must be in force on the DC.
    if (!pGlyph || (nGlyph < m_strText.GetLength() && m_strText[nGlyph] == '\r'))
        return;
    pDC->Polygon(&pGlyph->m_points[CGlyphOutline::kCellTopLeft], 4);
}

void CArtisticTextBlock::FillGlyphCells(CDC* pDC, int nFirst, int nLast, COLORREF colour)
{
    CBrush brush(GetPaletteColor(colour));
    // Declared after the brush and so destroyed before it: the DC gets its old brush back before
    // this one is deleted, as GDI doesn't delete a brush that is still selected.
    ArtSelectFill fill(pDC, &brush);
    for (int i = std::max(nFirst, 0); i <= nLast; ++i)
        FillGlyphCell(pDC, i);
}

void CArtisticTextBlock::PaintGlyphCells(CDC* pDC, int nFirst, int nLast)
{
    if (!pDC)
        return;
    ArtSelectFill fill(pDC, nullptr);
    for (int i = std::max(nFirst, 0); i <= nLast; ++i)
        FillGlyphCell(pDC, i);
}

void CArtisticTextBlock::PaintWhite(CDC* pDC, const POINT* points, int count)
{
    ArtSelectFill fill(pDC, nullptr);
    pDC->Polygon(points, count);
}

void CArtisticTextBlock::EraseBounds(CDC* pDC)
{
    if (!pDC)
        return;
    CRect bounds = m_rcBounds;
    bounds.NormalizeRect();
    ArtSelectFill fill(pDC, nullptr);
    pDC->Rectangle(&bounds);
}

// Gives the corners of a strip of the text frame, nTop below its top and nHeight high, in the
// order top-left, top-right, bottom-right, bottom-left of the frame's own directions. It is worked
// out from frame points and sizes alone, so it needs no glyphs and follows a rotated frame.
void CArtisticTextBlock::GetBand(int nTop, int nHeight, int nWidth, POINT band[4]) const
{
    const POINT* frame = m_framePoints;
    const double down = PointDistance(frame[1], frame[0]);
    const double across = PointDistance(frame[1], frame[2]);
    // Unit vectors down the frame (point 1 to 0) and across it (point 1 to 2). A side of no length
    // falls back to straight down or straight right instead of dividing by zero.
    const double dx = down > 0 ? (frame[0].x - frame[1].x) / down : 0.0;
    const double dy = down > 0 ? (frame[0].y - frame[1].y) / down : 1.0;
    const double rx = across > 0 ? (frame[2].x - frame[1].x) / across : 1.0;
    const double ry = across > 0 ? (frame[2].y - frame[1].y) / across : 0.0;
    const CPoint top = ArtSelectAlong(frame[1], nTop, dx, dy);
    const CPoint bottom = ArtSelectAlong(frame[1], static_cast<double>(nTop) + nHeight, dx, dy);
    double before = 0;   // how far the band reaches back from the anchor, and forward from it
    double after = nWidth;
    // The anchor is frame point 1 moved down by nTop. For a width of 300, a centred band runs from
    // -150 to 150 around it, a right-aligned one from -300 to 0, and any other from 0 to 300.
    if (m_nAlignment == kAlignCentre) {
        before = nWidth / 2.0;
        after = nWidth / 2.0;
    } else if (m_nAlignment == kAlignRight) {
        before = nWidth;
        after = 0;
    }
    band[0] = ArtSelectAlong(top, -before, rx, ry);
    band[1] = ArtSelectAlong(top, after, rx, ry);
    band[2] = ArtSelectAlong(bottom, after, rx, ry);
    band[3] = ArtSelectAlong(bottom, -before, rx, ry);
}

// Whitens lines by the cells of their first and last glyphs, not by the line metrics as GetBand's
// callers do. nStart must be the first glyph of nFirstLine, since later starts are counted on from
// it: lines of 5 and 3 characters from 0 cover glyphs 0 to 4 and 5 to 7.
void CArtisticTextBlock::PaintLineBands(CDC* pDC, int nFirstLine, int nLastLine, int nStart)
{
    if (!pDC)
        return;
    const int lastGlyph = static_cast<int>(m_glyphs.GetSize()) - 1;
    int start = nStart;
    for (int line = nFirstLine; line <= nLastLine && start <= lastGlyph; ++line) {
        const int end = std::min(start + GetLineCharCount(line) - 1, lastGlyph);
        if (end < start)
            break;
        const POINT* first = GetGlyph(start)->m_points;
        const POINT* last = GetGlyph(end)->m_points;
        // The corners go round the line in turn, so the polygon's edges don't cross.
        const POINT band[4] = {first[CGlyphOutline::kCellBottomLeft], first[CGlyphOutline::kCellTopLeft],
                               last[CGlyphOutline::kCellTopRight], last[CGlyphOutline::kCellBottomRight]};
        PaintWhite(pDC, band, 4);
        start = end + 1;
    }
}

// Whitens nLine and all lines after it as one band: their heights added up, at the width of the
// widest.
void CArtisticTextBlock::PaintLinesBelow(CDC* pDC, int nLine)
{
    if (!pDC)
        return;
    int height = 0;
    int width = 0;
    for (int i = nLine; i < m_lineMetrics.GetLineCount(); ++i) {
        height += static_cast<int>(m_lineMetrics.m_heights[i]);
        width = std::max(width, static_cast<int>(m_lineMetrics.m_widths[i]));
    }
    POINT band[4];
    GetBand(SumLineHeights(0, nLine - 1), height, width, band);
    PaintWhite(pDC, band, 4);
}

// ---- Drawing glyph ranges -----------------------------------------------------------------------

void CArtisticTextBlock::DrawGlyphRangeIn(CObjectView* pView, CDC* pDC, int nFirst, int nLast, COLORREF fixedColour)
{
    if (!pDC)
        return;
    nFirst = std::max(nFirst, 0);
    nLast = std::min(nLast, static_cast<int>(m_glyphs.GetSize()) - 1);
    if (nFirst > nLast)
        return;
    // CLR_INVALID stands for "each glyph in its run's colour"; any other value colours the whole
    // range.
    const BOOL bRunColours = fixedColour == CLR_INVALID;
    // The run of the first glyph and where it ends; glyphs past the runs keep the last one.
    int run = 0;
    int runEnd = 0;
    // Finds the run that holds nFirst: with run lengths 3, 0 and 4 and nFirst = 3, the ends are 3,
    // 3 and 7, so the third run is taken.
    for (; run < m_styleRuns.GetSize(); ++run) {
        runEnd += static_cast<const CharFormat*>(m_styleRuns[run])->length;
        if (runEnd > nFirst)
            break;
    }
    auto runColour = [&]() {
        if (!bRunColours)
            return fixedColour;
        // The index is limited because the search above leaves run one past the end when no run
        // reaches nFirst. Text without runs is drawn black.
        const INT_PTR index = std::min<INT_PTR>(run, m_styleRuns.GetSize() - 1);
        return index >= 0 ? static_cast<const CharFormat*>(m_styleRuns[index])->colour : kArtSelectBlack;
    };
    COLORREF colour = runColour();
    auto brush = std::make_unique<CBrush>(GetPaletteColor(colour));
    ArtSelectFill fill(pDC, brush.get());
    int steps = GetGlyphStepCount(pView, *GetGlyph(nFirst));
    for (int i = nFirst; i <= nLast; ++i) {
        if (i >= runEnd && run + 1 < m_styleRuns.GetSize()) {
            // The next run that covers the glyph: a run of no characters is passed over.
            while (i >= runEnd && run + 1 < m_styleRuns.GetSize()) {
                ++run;
                runEnd += static_cast<const CharFormat*>(m_styleRuns[run])->length;
            }
            // The step count is taken from the first glyph of a run and used until the run
            // changes.
            steps = GetGlyphStepCount(pView, *GetGlyph(i));
            if (runColour() != colour) {
                colour = runColour();
                auto next = std::make_unique<CBrush>(GetPaletteColor(colour));
                // The new brush is selected before the old one is freed by the move below, so the
                // DC never holds a deleted brush.
                pDC->SelectObject(next.get());
                brush = std::move(next);
            }
        }
        DrawGlyphOutline(pView, pDC, i, steps);
    }
}

void CArtisticTextBlock::RedrawGlyphRange(CObjectView* pView, CDC* pDC, int nFirst, int nLast)
{
    DrawGlyphRangeIn(pView, pDC, nFirst, nLast, CLR_INVALID);
}

void CArtisticTextBlock::RedrawGlyphRangeHighlighted(CObjectView* pView, CDC* pDC, int nFirst, int nLast)
{
    DrawGlyphRangeIn(pView, pDC, nFirst, nLast, kArtSelectWhite);
}

void CArtisticTextBlock::RedrawGlyphRangeUnselected(CObjectView* pView, CDC* pDC, int nFirst, int nLast)
{
    DrawGlyphRangeIn(pView, pDC, nFirst, nLast, CLR_INVALID);
}

// ---- Redraws while editing -----------------------------------------------------------------------

void CArtisticTextBlock::DrawGlyphs(CObjectView* pView, CDC* pDC)
{
    if (!pDC)
        return;
    CRect area = m_pPathBinding ? m_pPathBinding->m_rcBounds : m_rcBounds;
    area.NormalizeRect();
    CSize margin(kArtSelectRedrawMargin, kArtSelectRedrawMargin);
    pView->ClientToDocSize(margin);
    // The converted margin may come out negative where an axis is flipped, which would shrink the
    // area, hence the absolute values.
    area.InflateRect(std::abs(margin.cx), std::abs(margin.cy));
    {
        ArtSelectFill fill(pDC, nullptr);
        pDC->Rectangle(&area);
    }
    // The white rectangle has wiped the curve too, so it is drawn again, before the glyphs so that
    // they lie on top.
    CTelvaObj* pPath = m_pPathBinding ? m_pPathBinding->GetCurve() : nullptr;
    if (pPath)
        pPath->Draw(pDC, pView);
    // Everything is black here, whatever the runs say, and the last glyph is left out. With a
    // single glyph the range is empty and nothing is drawn.
    DrawGlyphRangeIn(pView, pDC, 0, static_cast<int>(m_glyphs.GetSize()) - 2, kArtSelectBlack);
    if (m_pPathBinding)
        m_pPathBinding->DrawStartMark(pDC, pView);
}

void CArtisticTextBlock::DrawTextContent(CDC* pDC, CObjectView* pView)
{
    DrawGlyphs(pView, pDC);
}

// Whitens the line's band, then draws its glyphs without the line's last character: a start of 10
// and 5 characters draw glyphs 10 to 13. nStart must be the line's first glyph; RedrawLineAt looks
// it up.
void CArtisticTextBlock::RedrawLine(CObjectView* pView, CDC* pDC, int nLine, int nStart)
{
    if (!pDC || nLine < 0 || nLine >= m_lineMetrics.GetLineCount())
        return;
    POINT band[4];
    GetBand(SumLineHeights(0, nLine - 1), static_cast<int>(m_lineMetrics.m_heights[nLine]),
            static_cast<int>(m_lineMetrics.m_widths[nLine]), band);
    PaintWhite(pDC, band, 4);
    RedrawGlyphRange(pView, pDC, nStart, nStart + GetLineCharCount(nLine) - 2);
}

void CArtisticTextBlock::RedrawLineAt(CObjectView* pView, CDC* pDC, int nLine)
{
    RedrawLine(pView, pDC, nLine, GetLineStartPos(nLine));
}

// Draws glyphs only, over whatever is there; the old ones must already have been whitened, for
// example by PaintLinesBelow.
void CArtisticTextBlock::RedrawFromLine(CObjectView* pView, CDC* pDC, int nLine)
{
    RedrawGlyphRange(pView, pDC, GetLineStartPos(nLine), static_cast<int>(m_glyphs.GetSize()) - 1);
}

// ---- The selection highlight ------------------------------------------------------------------

void CArtisticTextBlock::SetCharSelection(CObjectView* pView)
{
    if (!HasSelection())
        return;
    const int first = m_pEditState->m_nFirstSelected;
    const int last = m_pEditState->m_nLastSelected;
    // The ends must be in order here; reversed ends draw nothing, unlike in ToggleSelectionRange.
    if (first > last)
        return;
    CArtViewDC dc(pView);
    if (!dc.Get())
        return;
    // Cells first, as filling them afterwards would cover the glyphs. Black cells are used here,
    // grey ones in ToggleSelectionRange.
    FillGlyphCells(dc.Get(), first, last, kArtSelectBlack);
    RedrawGlyphRangeHighlighted(pView, dc.Get(), first, last);
}

void CArtisticTextBlock::SetSelection(CObjectView* pView, int a, int b)
{
    ToggleSelectionRange(pView, a, b, FALSE);
}

void CArtisticTextBlock::DrawSelection(CObjectView* pView, int a, int b)
{
    ToggleSelectionRange(pView, a, b, TRUE);
}

// Repaints the range against the selection held in m_pEditState at the time of the call and
// doesn't change that selection, so the result depends on whether the caller moves its ends before
// or after.
void CArtisticTextBlock::ToggleSelectionRange(CObjectView* pView, int a, int b, BOOL bAllNormal)
{
    if (!m_pEditState || m_glyphs.GetSize() == 0)
        return;
    CArtViewDC dc(pView);
    if (!dc.Get())
        return;
    ArtSelectStretch stretches[2];
    const int lastGlyph = static_cast<int>(m_glyphs.GetSize()) - 1;
    const int count = ArtSelectSplitRange(a, b, lastGlyph, *m_pEditState, stretches);
    // All cells are filled before any glyph is drawn, since a glyph can reach over its cell's edge
    // and the next stretch's fill would cut it off.
    for (int i = 0; i < count; ++i)
        FillGlyphCells(dc.Get(), stretches[i].first, stretches[i].last,
                       stretches[i].bHighlighted ? kArtSelectCellGrey : kArtSelectWhite);
    for (int i = 0; i < count; ++i) {
        // bAllNormal affects only the glyphs: they keep their run colours even on cells that have
        // just turned grey.
        if (stretches[i].bHighlighted && !bAllNormal)
            RedrawGlyphRangeHighlighted(pView, dc.Get(), stretches[i].first, stretches[i].last);
        else
            RedrawGlyphRangeUnselected(pView, dc.Get(), stretches[i].first, stretches[i].last);
    }
}
