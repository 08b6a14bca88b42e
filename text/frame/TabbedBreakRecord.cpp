/*
 * Extends the untabbed break record with the entries of the line's current tab segment, picked out
 * of the line's per-segment tables.
 */
#include "text/frame/TabbedBreakRecord.h"

#include "text/frame/ComposedLine.h"

void TabbedBreakRecord::Take(const CTextLayoutContext& run, CComposedLine& line)
{
    LineBreakRecord::Take(run, line);
    // All five lookups share this index, so the copied values describe one and the same segment.
    const INT_PTR nTab = line.tabSegment;
    tabSegment = line.tabSegment;
    tabSegmentChars = CComposedLine::EntryOf(line.tabSegmentChars, nTab);
    tabSegmentTokens = CComposedLine::EntryOf(line.tabSegmentTokens, nTab);
    tabSegmentStartX = CComposedLine::EntryOf(line.tabSegmentStartX, nTab);
    tabSegmentAdvance = CComposedLine::EntryOf(line.tabSegmentAdvance, nTab);
    tabSegmentTextWidth = CComposedLine::EntryOf(line.tabSegmentTextWidth, nTab);
}
