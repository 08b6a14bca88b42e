/*
 * Holds the state of one line under composition: pen position, widths and indents, and arrays that
 * describe its run segments, tokens and tab segments. Starting a piece adds a token and counts it
 * in the current run segment, while new runs and tabs append an entry to each array of their
 * group. When a break is taken, the cut methods shorten these arrays to a checkpoint, and the end
 * methods record the line's final numbers from the checkpoint or from the live state. Arrays of
 * one group share an index, so they must grow and shrink together.
 */
#include "text/frame/ComposedLine.h"

#include <algorithm>

#include "core/ParaFormat.h"
#include "text/frame/LineBreakRecord.h"
#include "text/frame/TabbedBreakRecord.h"

namespace {

// Only shortens: a shorter array or a negative count leaves the values alone.
template <typename Array>
void CutArrayTo(Array& values, INT_PTR count)
{
    if (count >= 0 && values.GetSize() > count)
        values.SetSize(count);
}

}  // namespace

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

// Leaves one entry with zero counts at index 0, the state a line needs before its first character
// can be counted.
void CComposedLine::StartRunEntries(LONG runIndex)
{
    ClearRunSegments();
    runSegmentChars.Add(0);
    runSegmentRuns.Add(static_cast<UINT>(runIndex));
    runSegmentTokens.Add(0);
}

// Relies on StartRunEntries having added the first entry. On emptied arrays the index would become
// 1 with only one entry present.
void CComposedLine::AddRunEntry(LONG runIndex)
{
    ++runSegment;
    runSegmentChars.Add(0);
    runSegmentRuns.Add(static_cast<UINT>(runIndex));
    runSegmentTokens.Add(0);
}

// The length starts at 1 because the character that opens the token is already part of it.
void CComposedLine::StartPiece(LONG kind)
{
    ++tokenCount;
    tokenClasses.Add(static_cast<UINT>(kind));
    tokenLengths.Add(1);
    tokenClass = kind;
    SetEntry(runSegmentTokens, runSegment, EntryOf(runSegmentTokens, runSegment) + 1);
}

void CComposedLine::StartTabSegments(LONG indent)
{
    ClearTabSegments();
    AddTabSegment();
    tabSegment = 0;
    tabStopPositions[0] = static_cast<UINT>(indent);
    tabSegmentStartX[0] = static_cast<UINT>(indent);
}

void CComposedLine::AddTabSegment()
{
    // The first segment keeps index 0; only later ones move the index, so it points at the newest
    // entry.
    if (tabSegmentChars.GetSize() > 0)
        ++tabSegment;
    segmentX = 0;
    tabSegmentChars.Add(0);
    tabSegmentTokens.Add(0);
    tabStopPositions.Add(0);
    tabStopKinds.Add(0);
    tabSegmentStartX.Add(0);
    tabSegmentAdvance.Add(0);
    tabSegmentTextWidth.Add(0);
}

// Entries past the checkpoint's segment are dropped, and the one it stood in gets its counts back,
// since that may have grown afterwards. For a checkpoint in segment 1 with 4 characters, a line
// now in segment 2 is cut to two entries and entry 1 is set to 4 again.
void CComposedLine::CutBackTo(const LineBreakRecord& checkpoint)
{
    const INT_PTR nEntry = checkpoint.runSegment;
    CutArrayTo(runSegmentChars, nEntry + 1);
    CutArrayTo(runSegmentRuns, nEntry + 1);
    CutArrayTo(runSegmentTokens, nEntry + 1);
    SetEntry(runSegmentChars, nEntry, checkpoint.segmentChars);
    SetEntry(runSegmentTokens, nEntry, checkpoint.segmentTokens);
    runSegment = checkpoint.runSegment;
    CutArrayTo(tokenClasses, checkpoint.tokenCount);
    CutArrayTo(tokenLengths, checkpoint.tokenCount);
    tokenCount = checkpoint.tokenCount;
}

void CComposedLine::CutTabSegmentsBackTo(const TabbedBreakRecord& checkpoint)
{
    const INT_PTR nTab = checkpoint.tabSegment;
    for (CUIntArray* values : {&tabSegmentChars, &tabSegmentTokens, &tabStopPositions, &tabStopKinds,
                               &tabSegmentStartX, &tabSegmentAdvance, &tabSegmentTextWidth})
        CutArrayTo(*values, nTab + 1);
    // The segment that was open at the checkpoint survives the cut, so its counts and measures are
    // put back one by one.
    SetEntry(tabSegmentChars, nTab, checkpoint.tabSegmentChars);
    SetEntry(tabSegmentTokens, nTab, checkpoint.tabSegmentTokens);
    SetEntry(tabSegmentStartX, nTab, checkpoint.tabSegmentStartX);
    SetEntry(tabSegmentAdvance, nTab, checkpoint.tabSegmentAdvance);
    SetEntry(tabSegmentTextWidth, nTab, checkpoint.tabSegmentTextWidth);
    tabSegment = checkpoint.tabSegment;
}

// The character under the cursor is included, and the scan stops early at the end of the text.
BOOL CComposedLine::HasBlankThrough(const char* cursor) const
{
    if (lineStart == nullptr || cursor == nullptr)
        return FALSE;
    for (const char* p = lineStart; p <= cursor && *p != '\0'; ++p) {
        if (*p == ' ')
            return TRUE;
    }
    return FALSE;
}

LONG CComposedLine::ClampToLine(long long x)
{
    // The limit is 2^30 on either side, well inside a 32-bit LONG, so absurd widths saturate
    // instead of wrapping round.
    constexpr long long kReach = 1LL << 30;
    return static_cast<LONG>(std::clamp(x, -kReach, kReach));
}

LONG CComposedLine::AlongLine(LONG x, long long width)
{
    // Widened before adding, so the sum cannot overflow ahead of the clamp.
    return ClampToLine(static_cast<long long>(x) + width);
}

// An index outside the array reads as 0, and SetEntry ignores one, so callers need no bounds test.
LONG CComposedLine::EntryOf(const CUIntArray& values, INT_PTR index)
{
    return index >= 0 && index < values.GetSize() ? static_cast<LONG>(values[index]) : 0;
}

void CComposedLine::SetEntry(CUIntArray& values, INT_PTR index, LONG value)
{
    if (index >= 0 && index < values.GetSize())
        values[index] = static_cast<UINT>(value);
}

// Without a list mark, a text width of 5000, left 500, right 300 and first line -200 give a first
// line starting at 300 with 4400 available. A missing paragraph format counts as zero indents.
void CComposedLine::SetIndents(const ParaFormat* pPara, LONG textWidth, BOOL bFirstLine, BOOL bListMark)
{
    const LONG left = pPara != nullptr ? pPara->leftIndent : 0;
    const LONG right = pPara != nullptr ? pPara->rightIndent : 0;
    const LONG first = pPara != nullptr ? pPara->firstLineIndent : 0;
    if (!bListMark) {
        startIndent = bFirstLine ? left + first : left;
        availableWidth = std::max<LONG>(0, textWidth - startIndent - right);
        return;
    }
    const LONG room = pPara != nullptr && pPara->listKind == 1 ? kBulletRoom : kNumberRoom;
    startIndent = left;
    // Only the first line makes room for the mark; later ones start at the left indent. If the
    // room were 300 and left 500, a first indent of -200 would start the text at 600, and one of
    // -400, hanging beyond the room, at 500.
    if (bFirstLine) {
        // A hanging first line hangs into the mark's room as far as the room reaches.
        const LONG hang = first < 0 ? -first : 0;
        if (first > 0)
            startIndent = std::max(room, left + first);
        else if (hang > room)
            startIndent = std::max(left, room);
        else
            startIndent = std::max(room, left - hang + room);
    }
    availableWidth = std::max<LONG>(0, std::max<LONG>(0, textWidth - right) - startIndent);
}

// Used when the line ends before its latest token: the widths come from the checkpoint, because
// the live ones already include that token. lineEnd is not set here.
void CComposedLine::EndAtBreak(const LineBreakRecord& checkpoint)
{
    endTokenX = checkpoint.tokenEndX;
    endHeight = checkpoint.height;
    finalWidth = checkpoint.usedWidth;
}

void CComposedLine::EndAtCursor(const char* cursor, LONG lineHeight)
{
    lineEnd = cursor;
    finalWidth = usedWidth;
    endTokenX = tokenEndX;
    endHeight = lineHeight;
}

// Zeroes the running measures and flags but keeps the indents, the available width and the segment
// arrays, which Clear would also wipe.
void CComposedLine::ResetMeasures()
{
    penX = tokenEndX = usedWidth = pendingWidth = 0;
    height = endTokenX = finalWidth = 0;
    justified = runSegmentStarted = breakFlag = tokenEnded = 0;
}
