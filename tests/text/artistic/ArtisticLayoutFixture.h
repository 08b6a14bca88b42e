// Artistic text filled by hand: glyphs with the reference points the glyph builder gives an
// upright cell (advance W, ascent A, descent D, gap G) and one contour inside the cell, under an
// upright frame whose anchor (frame point 1) is at (1000, 1000), so that the line layout, the
// caret and the hit tests can be tried without fonts.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/artistic/GlyphOutline.h"

namespace artistic_layout_fixture {

constexpr int kAnchorX = 1000;
constexpr int kAnchorY = 1000;

// The measures of one hand-made glyph.
struct GlyphSize {
    int width;
    int ascent;
    int descent;
    int gap;
};

// A glyph as the builder places it with its baseline origin at (x, y): the ten points of its
// cell, and, unless it is empty, one closed contour: a box over the middle half of the cell from
// the baseline up to half the ascent.
inline CGlyphOutline* MakeGlyph(int x, int y, const GlyphSize& size, bool bEmpty = false)
{
    auto* pGlyph = new CGlyphOutline;
    const int top = y - (size.ascent + size.gap);
    const POINT points[CGlyphOutline::kPointCount] = {
        {x, y}, {x, top}, {x + size.width, top}, {x + size.width, y + size.descent}, {x, y + size.descent},
        {x, y + size.descent}, {x, y - size.ascent}, {x, top}, {x + size.width, top}, {x, top}};
    for (int i = 0; i < CGlyphOutline::kPointCount; ++i)
        pGlyph->m_points[i] = points[i];
    if (bEmpty)
        return pGlyph;
    pGlyph->AllocateContours(1);
    CGlyphContour& contour = pGlyph->m_pContours[0];
    contour.m_ptStart = {x + size.width / 4, y};
    contour.AllocateCurves(1);
    CGlyphCurve& curve = contour.m_pCurves[0];
    curve.m_nKind = CGlyphCurve::kLine;
    curve.m_nPointCount = 3;
    curve.m_pPoints = new POINT[3]{{x + size.width * 3 / 4, y},
                                   {x + size.width * 3 / 4, y - size.ascent / 2},
                                   {x + size.width / 4, y - size.ascent / 2}};
    return pGlyph;
}

// The six frame points of an upright inch square with frame point 1 at the anchor.
inline void SetUprightFrame(CArtisticTextBlock& text, int x = kAnchorX, int y = kAnchorY)
{
    text.m_framePoints[0] = CPoint(x, y + 1440);
    text.m_framePoints[1] = CPoint(x, y);
    text.m_framePoints[2] = CPoint(x + 1440, y);
    text.m_framePoints[3] = CPoint(x + 1440, y + 1440);
    text.m_framePoints[4] = CPoint(x, y);
    text.m_framePoints[5] = CPoint(x + 1440, y + 1440);
}

// The same square turned a quarter anticlockwise about its anchor: the lines read up the page.
inline void SetTurnedFrame(CArtisticTextBlock& text, int x = kAnchorX, int y = kAnchorY)
{
    const CPoint t(x, y);
    text.m_framePoints[0] = t + CSize(1440, 0);
    text.m_framePoints[1] = t;
    text.m_framePoints[2] = t + CSize(0, -1440);
    text.m_framePoints[3] = t + CSize(1440, -1440);
    text.m_framePoints[4] = t;
    text.m_framePoints[5] = t + CSize(1440, -1440);
}

// One style run over the whole text in black.
inline void SetOneRun(CArtisticTextBlock& text)
{
    auto* pRun = new CharFormat;
    pRun->length = text.m_strText.GetLength();
    pRun->size = -240;
    text.m_styleRuns.Add(pRun);
}

// The text with one glyph per character, of the normal size or, for a 'T', the tall one ('\r'
// and ' ' have no contour), built along one baseline below the anchor; its lines are not laid
// out yet.
inline void FillText(CArtisticTextBlock& text, const std::string& characters, const GlyphSize& normal,
                     const GlyphSize& tall = {0, 0, 0, 0}, POINT anchor = {kAnchorX, kAnchorY})
{
    text.m_strText = characters.c_str();
    SetOneRun(text);
    SetUprightFrame(text, anchor.x, anchor.y);
    int x = anchor.x;
    for (char ch : characters) {
        const GlyphSize& size = (ch == 'T' && tall.width > 0) ? tall : normal;
        text.m_glyphs.Add(MakeGlyph(x, anchor.y + normal.ascent + normal.gap, size, ch == '\r' || ch == ' '));
        x += size.width;
    }
}

// Every line measured and laid out from its first to its last character, as a regeneration does.
inline void LayOutAll(CArtisticTextBlock& text)
{
    text.BuildLineMetrics();
    int start = 0;
    for (int line = 0; line < text.m_lineMetrics.GetLineCount(); ++line) {
        const int count = static_cast<int>(text.m_lineMetrics.m_charCounts[line]);
        text.LayoutLine(line, start, start + count - 1);
        start += count;
    }
}

inline CGlyphOutline& Glyph(CArtisticTextBlock& text, int i)
{
    return *static_cast<CGlyphOutline*>(text.m_glyphs[i]);
}

inline POINT Origin(CArtisticTextBlock& text, int i)
{
    return Glyph(text, i).m_points[CGlyphOutline::kBaselineOrigin];
}

inline std::vector<CPoint> Origins(CArtisticTextBlock& text)
{
    std::vector<CPoint> origins;
    for (int i = 0; i < text.m_glyphs.GetSize(); ++i)
        origins.push_back(Origin(text, i));
    return origins;
}

inline std::vector<UINT> LineCounts(const CArtisticTextBlock& text)
{
    std::vector<UINT> counts;
    for (int i = 0; i < text.m_lineMetrics.GetLineCount(); ++i)
        counts.push_back(text.m_lineMetrics.m_charCounts[i]);
    return counts;
}

}  // namespace artistic_layout_fixture
