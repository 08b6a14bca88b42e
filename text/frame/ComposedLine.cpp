#include "text/frame/ComposedLine.h"

void CComposedLine::ClearRunSegments()
{
    runSegment = 0;
    runSegmentChars.RemoveAll();
    runSegmentRuns.RemoveAll();
    runSegmentTokens.RemoveAll();
    tokenCount = 0;
    tokenClass = 0;
    tokenClasses.RemoveAll();
    tokenLengths.RemoveAll();
}

void CComposedLine::ClearTabSegments()
{
    tabSegment = 0;
    tabOrigin = 0;
    tabSegmentChars.RemoveAll();
    tabSegmentTokens.RemoveAll();
    tabStopPositions.RemoveAll();
    tabStopKinds.RemoveAll();
    tabSegmentStartX.RemoveAll();
    tabSegmentAdvance.RemoveAll();
    tabSegmentTextWidth.RemoveAll();
    segmentX = 0;
}

void CComposedLine::Clear()
{
    height = penX = availableWidth = spaceBefore = spaceAfter = startIndent = justified = 0;
    pendingWidth = pendingExtentHeight = endTokenX = endHeight = 0;
    lineStart = lineEnd = wordStart = nullptr;
    runSegmentStarted = tokenEnded = alignedX = lineY = runningY = 0;
    tokenEndX = usedWidth = breakFlag = finalWidth = 0;
    firstRunStart = 0;
    ClearRunSegments();
    ClearTabSegments();
}
