/*
 * Keeps fourteen parallel arrays at one common length, so that a line index valid in one is valid
 * in all. Resizing, inserting and removing pass through a single visitor that does the same thing
 * to each array, and the line count is read from lineCharCount alone. An array resized outside
 * that path would shift its entries against the others.
 */
#include "text/frame/TextLayoutArrays.h"

// The visitor is generic because the element types differ. CopyFrom keeps its own list, so a new
// array has to be entered in both places.
template <typename Visit>
void CTextLayoutArrays::ForEachArray(Visit visit)
{
    visit(lineCharCount);
    visit(lineEmptyHeight);
    visit(justifyWidth);
    visit(lineX);
    visit(lineAscent);
    visit(lineDescent);
    visit(lineHeight);
    visit(spaceCount);
    visit(firstJustifiedToken);
    visit(lastJustifiedToken);
    visit(extraWidth);
    visit(tabbedLine);
    visit(noAdvance);
    visit(lineBottom);
}

void CTextLayoutArrays::SetLineCount(int count)
{
    // RemoveLinesFrom passes its index on unchecked, so a negative one ends here as 0 and empties
    // the arrays.
    const INT_PTR size = count < 0 ? 0 : count;
    ForEachArray([size](auto& array) { array.SetSize(size); });
}

void CTextLayoutArrays::InsertLines(int index, int count)
{
    if (count <= 0)
        return;
    const int lines = GetLineCount();
    // With 3 lines, index 7 appends at 3 and index -2 inserts at 0.
    const INT_PTR at = index < 0 ? 0 : (index > lines ? lines : index);
    ForEachArray([at, count](auto& array) { array.InsertAt(at, 0, count); });
}

void CTextLayoutArrays::RemoveLinesFrom(int index)
{
    if (index < GetLineCount())
        SetLineCount(index);
}

void CTextLayoutArrays::RemoveLines(int index, int count)
{
    const int lines = GetLineCount();
    if (index < 0 || index >= lines || count <= 0)
        return;
    // Comparing with lines - index avoids an overflowing index + count: of 5 lines, index 3 and
    // count 10 remove 2.
    const INT_PTR removed = count < lines - index ? count : lines - index;
    ForEachArray([index, removed](auto& array) { array.RemoveAt(index, removed); });
}

void CTextLayoutArrays::ResetToOneLine(UINT emptyHeight, int x, int bottom)
{
    RemoveAll();
    SetLineCount(1);
    lineEmptyHeight[0] = emptyHeight;
    lineX[0] = x;
    lineBottom[0] = bottom;
}

void CTextLayoutArrays::CopyFrom(const CTextLayoutArrays& other)
{
    lineCharCount.Copy(other.lineCharCount);
    lineEmptyHeight.Copy(other.lineEmptyHeight);
    justifyWidth.Copy(other.justifyWidth);
    lineX.Copy(other.lineX);
    lineAscent.Copy(other.lineAscent);
    lineDescent.Copy(other.lineDescent);
    lineHeight.Copy(other.lineHeight);
    spaceCount.Copy(other.spaceCount);
    firstJustifiedToken.Copy(other.firstJustifiedToken);
    lastJustifiedToken.Copy(other.lastJustifiedToken);
    extraWidth.Copy(other.extraWidth);
    tabbedLine.Copy(other.tabbedLine);
    noAdvance.Copy(other.noAdvance);
    lineBottom.Copy(other.lineBottom);
}

void CTextLayoutArrays::SetUnjustified(int n, LONG width)
{
    justifyWidth[n] = static_cast<UINT>(width);
    spaceCount[n] = 0;
    firstJustifiedToken[n] = 0;
    lastJustifiedToken[n] = 0;
    extraWidth[n] = 0;
}
