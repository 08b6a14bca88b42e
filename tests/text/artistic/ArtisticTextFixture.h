// Artistic texts filled by hand for the tests of the object's record, copies, glyphs and
// effects: the text, its style runs given as counts, and glyphs of simple made-up outlines.
#pragma once

#include <cstdio>
#include <initializer_list>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/artistic/GlyphOutline.h"

namespace artistic_text_fixture {

inline CharFormat& TextRun(CArtisticTextBlock& text, int n) { return *static_cast<CharFormat*>(text.m_styleRuns[n]); }

inline CGlyphOutline& TextGlyph(CArtisticTextBlock& text, int n)
{
    return *static_cast<CGlyphOutline*>(text.m_glyphs[n]);
}

// A glyph at the baseline origin (x, y) with a cell w wide; a character other than a space or
// a carriage return gets one square contour of a line and a spline.
inline CGlyphOutline* MakeFixtureGlyph(char ch, int x, int y, int w = 200)
{
    auto* pGlyph = new CGlyphOutline;
    const LONG a = 180, d = 60, g = 20;
    const POINT points[CGlyphOutline::kPointCount] = {
        {x, y}, {x, y - a - g}, {x + w, y - a - g}, {x + w, y + d}, {x, y + d},
        {x, y + d}, {x, y - a}, {x, y - a - g}, {x + w, y - a - g}, {x, y - a - g}};
    for (int i = 0; i < CGlyphOutline::kPointCount; ++i)
        pGlyph->m_points[i] = points[i];
    if (ch == ' ' || ch == '\r')
        return pGlyph;
    pGlyph->AllocateContours(1);
    CGlyphContour& contour = pGlyph->m_pContours[0];
    contour.m_ptStart = {x + 10, y};
    contour.AllocateCurves(2);
    CGlyphCurve& line = contour.m_pCurves[0];
    line.m_nKind = CGlyphCurve::kLine;
    line.m_nPointCount = 1;
    line.m_pPoints = new POINT[1]{{x + w - 10, y}};
    CGlyphCurve& spline = contour.m_pCurves[1];
    spline.m_nKind = CGlyphCurve::kQSpline;
    spline.m_nPointCount = 3;
    spline.m_pPoints = new POINT[3]{{x + w - 10, y - a}, {x + w / 2, y - a - 40}, {x + 10, y - a}};
    return pGlyph;
}

// The text and runs replaced, one fixture glyph per character laid along one baseline per line,
// and the frame the upright inch at the top-left point of the first glyph.
inline void FillArtisticText(CArtisticTextBlock& text, const char* chars, std::initializer_list<LONG> runs,
                             int x = 1000, int y = 2000)
{
    DeleteRecordArray<CharFormat>(text.m_styleRuns);
    CArtisticTextBlock::FreeGlyphsIn(text.m_glyphs);
    text.m_strText = chars;
    for (LONG count : runs) {
        auto* pRun = new CharFormat;
        pRun->length = count;
        pRun->size = 240;
        std::snprintf(pRun->faceName, sizeof(pRun->faceName), "Arial");
        text.m_styleRuns.Add(pRun);
    }
    int pen = x;
    int baseline = y;
    for (int i = 0; chars[i] != '\0'; ++i) {
        text.m_glyphs.Add(MakeFixtureGlyph(chars[i], pen, baseline));
        pen += 200;
        if (chars[i] == '\r') {
            pen = x;
            baseline += 300;
        }
    }
    text.SetFrameFromFirstGlyph();
    text.m_nAlignment = CArtisticTextBlock::kAlignLeft;
}

}  // namespace artistic_text_fixture
