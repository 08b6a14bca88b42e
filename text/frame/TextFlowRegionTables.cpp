// The line and band tables of a flow region: the composition trims them before it lays out
// lines again from a given line on. Every removal is held to the entries a table has, since the
// line layout keeps its own two tables shorter than the region's.
#include "text/frame/TextFlowRegion.h"

#include <algorithm>

#include "text/frame/TextFlowData.h"

namespace {

// Out-of-range requests do nothing, and a count that runs past the end is cut down: with 5
// entries, index 3 and count 4, only entries 3 and 4 go. This lets callers pass the same range to
// tables of different lengths.
template <class Array>
void RemoveFlowEntries(Array& table, int index, int count)
{
    const INT_PTR size = table.GetSize();
    if (index < 0 || count <= 0 || index >= size)
        return;
    table.RemoveAt(index, std::min<INT_PTR>(count, size - index));
}

// A count of zero or less leaves the table as it stands, rather than emptying it. With a positive
// count SetSize also lengthens a shorter table.
template <class Array>
void SizeFlowTable(Array& table, int count)
{
    if (count > 0)
        table.SetSize(count);
}

}  // namespace

// The index counts pieces, not bands, so a band split around an object has one width for each
// piece. An index outside either table gives 0, the same as the empty piece StorePieces records
// when no stretch is wide enough.
int CTextFlowRegion::GetBandWidth(int line) const
{
    if (flowData == nullptr || line < 0 || line >= flowData->lineLeft.GetSize() ||
        line >= flowData->lineRight.GetSize())
        return 0;
    return flowData->lineRight[line] - flowData->lineLeft[line];
}

void CTextFlowRegion::RemoveLineBand(int line, int band, int count)
{
    if (flowData == nullptr)
        return;
    CTextFlowData& data = *flowData;
    RemoveFlowEntries(data.lineLeft, line, count);
    RemoveFlowEntries(data.lineRight, line, count);
    RemoveFlowEntries(data.lineTextLeft, line, count);
    RemoveFlowEntries(data.lineTextRight, line, count);
    RemoveFlowEntries(data.lineBand, line, count);
    RemoveFlowEntries(data.bandPieces, band, 1);
    RemoveFlowEntries(data.bandLeft, band, 1);
    RemoveFlowEntries(data.bandRight, band, 1);
    RemoveFlowEntries(data.bandTop, band, 1);
}

void CTextFlowRegion::RemoveLines(int line, int lineCount, int band, int bandCount)
{
    if (flowData == nullptr)
        return;
    CTextFlowData& data = *flowData;
    // The line and band ranges are independent, so a count of zero leaves that group of tables
    // untouched.
    if (lineCount > 0) {
        RemoveFlowEntries(data.lineLeft, line, lineCount);
        RemoveFlowEntries(data.lineRight, line, lineCount);
        RemoveFlowEntries(data.lineBand, line, lineCount);
        RemoveFlowEntries(data.lineTextLeft, line, lineCount);
        RemoveFlowEntries(data.lineTextRight, line, lineCount);
    }
    if (bandCount > 0) {
        RemoveFlowEntries(data.bandPieces, band, bandCount);
        RemoveFlowEntries(data.bandLeft, band, bandCount);
        RemoveFlowEntries(data.bandRight, band, bandCount);
        RemoveFlowEntries(data.bandTop, band, bandCount);
    }
}

// Both counts say how many entries to keep from the start, not how many to remove as in
// RemoveLines.
void CTextFlowRegion::TruncateLines(int lineCount, int bandCount)
{
    if (flowData == nullptr)
        return;
    CTextFlowData& data = *flowData;
    SizeFlowTable(data.lineLeft, lineCount);
    SizeFlowTable(data.lineRight, lineCount);
    SizeFlowTable(data.lineTextLeft, lineCount);
    SizeFlowTable(data.lineTextRight, lineCount);
    SizeFlowTable(data.lineBand, lineCount);
    SizeFlowTable(data.bandPieces, bandCount);
    SizeFlowTable(data.bandLeft, bandCount);
    SizeFlowTable(data.bandRight, bandCount);
    SizeFlowTable(data.bandTop, bandCount);
}
