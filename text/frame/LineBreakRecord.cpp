/*
 * Copies what is needed to cut a line back from the layout cursor and the composed line into the
 * record, except the text cursor, which goes into the line's lineEnd.
 */
#include "text/frame/LineBreakRecord.h"

#include "model/TextLayoutContext.h"
#include "text/frame/ComposedLine.h"

void LineBreakRecord::Take(const CTextLayoutContext& run, CComposedLine& line)
{
    line.lineEnd = run.cursor;
    const INT_PTR nEntry = line.runSegment;
    runSegment = line.runSegment;
    tokenCount = line.tokenCount;
    segmentTokens = CComposedLine::EntryOf(line.runSegmentTokens, nEntry);
    segmentChars = CComposedLine::EntryOf(line.runSegmentChars, nEntry);
    runIndex = run.runIndex;
    runStart = run.runStart;
    charPos = run.charPos;
    tokenEndX = line.tokenEndX;
    usedWidth = line.usedWidth;
    // With runStart 10 and charPos 9, the token before the break ended the old run, so the
    // boundary metrics apply.
    const BOOL bBeforeNewRun = run.boundaryValid && run.charPos + 1 == run.runStart;
    ascent = bBeforeNewRun ? run.boundaryAscent : run.maxAscent;
    descent = bBeforeNewRun ? run.boundaryDescent : run.maxDescent;
    leading = bBeforeNewRun ? run.boundaryLeading : run.lineLeading;
    height = ascent + descent;
}
