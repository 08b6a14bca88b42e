// What composition leaves in a text frame: fourteen arrays with one entry per composed line, all
// of the same length, entry n being line n of the frame. The unsigned arrays hold the bit
// patterns of signed values.
#pragma once

#include "platform/mfc/Afx.h"
#include "platform/mfc/UIntArray.h"

class CTextLayoutArrays {
public:
    CTextLayoutArrays() = default;
    CTextLayoutArrays(const CTextLayoutArrays&) = delete;
    CTextLayoutArrays& operator=(const CTextLayoutArrays&) = delete;

    int GetLineCount() const { return static_cast<int>(lineCharCount.GetSize()); }
    // Every array to count entries together; new entries are 0, kept entries keep their values.
    void SetLineCount(int count);
    // count zeroed lines before line index in every array (at the end when index is the count).
    void InsertLines(int index, int count);
    // Lines from index on leave every array; nothing when index is at or past the end.
    void RemoveLinesFrom(int index);
    // count lines at index leave every array; the count is cut to the lines that exist.
    void RemoveLines(int index, int count);
    void RemoveAll() { SetLineCount(0); }
    // The one line of a frame without text: its empty height and position, all else 0.
    void ResetToOneLine(UINT emptyHeight, int x, int bottom);
    void CopyFrom(const CTextLayoutArrays& other);
    // Line n is not stretched: its width, and no gaps, stretch or extra width.
    void SetUnjustified(int n, LONG width);

    CUIntArray lineCharCount;          // 0 is possible
    CUIntArray lineEmptyHeight;        // ascent + descent: the height an empty line takes
    CUIntArray justifyWidth;           // width justification spreads
    CArray<int, int> lineX;            // where the line's text starts
    CUIntArray lineAscent;
    CUIntArray lineDescent;
    CUIntArray lineHeight;             // vertical advance: leading plus space before and after
    CUIntArray spaceCount;             // spaces justification stretches
    CUIntArray firstJustifiedToken;
    CUIntArray lastJustifiedToken;
    CUIntArray extraWidth;             // left over for justification
    CUIntArray tabbedLine;             // 1 for a line laid out with tab stops
    CUIntArray noAdvance;              // 1: closing the line leaves the running y where it is
    CArray<int, int> lineBottom;       // the line's baseline y

private:
    template <typename Visit>
    void ForEachArray(Visit visit);
};
