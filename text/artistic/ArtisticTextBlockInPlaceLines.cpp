// The per-line measures an in-place edit of artistic text works with, and the line of a position.
#include "text/artistic/ArtisticTextBlock.h"

#include <algorithm>

#include "text/artistic/ArtTextEditState.h"
#include "text/artistic/GlyphOutline.h"

// Divides the text into lines at its returns and measures each line from the glyphs it holds.
// BuildLineMetrics fills the counts, widths and heights that layout and alignment read, and
// LineFromCharPos finds a line from the counts alone, so they must be up to date before it is
// asked. A selection exists only while there is an edit state.
BOOL CArtisticTextBlock::HasSelection() const
{
    return m_pEditState != nullptr && m_pEditState->HasSelection();
}

// ---- Lines while editing --------------------------------------------------------------------

int CArtisticTextBlock::CountLines() const
{
    int lines = 0;
    for (int i = 0; i < m_strText.GetLength(); ++i)
        if (m_strText[i] == '\r')
            ++lines;
    return lines;
}

void CArtisticTextBlock::SetLineCount(int nLines)
{
    m_lineMetrics.SetLineCount(nLines);
}

int CArtisticTextBlock::LineFromCharPos(int nPos)
{
    const int lines = m_lineMetrics.GetLineCount();
    int total = 0;
    for (int i = 0; i < lines; ++i) {
        total += static_cast<int>(m_lineMetrics.m_charCounts[i]);
        if (total - 1 >= nPos)
            return i;
    }
    return std::max(lines - 1, 0);
}

void CArtisticTextBlock::BuildLineMetrics()
{
    CUIntArray firsts;
    CUIntArray lasts;
    GetLineRanges(firsts, lasts);
    const int lines = static_cast<int>(firsts.GetSize());
    SetLineCount(lines);
    const BOOL bSingleGlyph = m_glyphs.GetSize() == 1;
    LONG extra = 0;
    for (int i = 0; i < lines; ++i) {
        const int first = static_cast<int>(firsts[i]);
        const int last = static_cast<int>(lasts[i]);
        LONG width = 0;
        LONG ascent = 0;
        LONG descent = 0;
        for (int j = first; j <= last; ++j) {
            const CGlyphOutline* pGlyph = GetGlyph(j);
            // A character without a glyph adds no width or height but is still counted below, so
            // the counts stay in step with the text.
            if (!pGlyph)
                continue;
            const POINT* p = pGlyph->m_points;
            // Each width is truncated before it is added, so the sum can be slightly less than the
            // true length of the line.
            width += TruncTwips(PointDistance(p[CGlyphOutline::kCellBottomLeft], p[CGlyphOutline::kCellBottomRight]));
            ascent = std::max(ascent, TruncTwips(GetGlyphAscent(*pGlyph)));
            descent = std::max(descent, TruncTwips(GetGlyphDescent(*pGlyph)));
            extra = std::max(extra, TruncTwips(GetGlyphGap(*pGlyph)));
        }
        // Both ends of the range belong to the line: 3 to 7 makes 5 characters.
        m_lineMetrics.m_charCounts[i] = static_cast<UINT>(last - first + 1);
        // A text of one glyph has zero width, so AlignLines shifts it by nothing under centre or
        // right alignment.
        m_lineMetrics.m_widths[i] = bSingleGlyph ? 0u : static_cast<UINT>(width);
        m_lineMetrics.m_heights[i] = static_cast<UINT>(descent + ascent + extra);
        m_lineMetrics.m_ascents[i] = static_cast<UINT>(ascent);
        m_lineMetrics.m_descents[i] = static_cast<UINT>(descent);
    }
}
