// One line while it is composed, drawn or exported: where it stands, how wide it is so far, the
// runs and tokens it is made of and, in a tabbed line, its tab segments. Every pass makes one on
// the heap, empties it between lines and deletes it at its end.
#pragma once

#include "platform/mfc/Afx.h"
#include "platform/mfc/UIntArray.h"

class CComposedLine {
public:
    // Token classes of the composer.
    static constexpr LONG kWordToken = 10;
    static constexpr LONG kTabToken = 11;
    static constexpr LONG kSpaceToken = 12;
    static constexpr LONG kParagraphEndToken = 13;

    CComposedLine() = default;
    CComposedLine(const CComposedLine&) = delete;
    CComposedLine& operator=(const CComposedLine&) = delete;

    // Between lines: every number back to 0, the text pointers to null and every per-segment
    // and per-token array emptied.
    void Clear();
    // Only the run segments and tokens, as a stored line is replayed.
    void ClearRunSegments();
    void ClearTabSegments();
    // The x a tabbed line's first segment starts at (its indent): 0 before it has one.
    LONG FirstSegmentStartX() const
    {
        return tabSegmentStartX.GetSize() > 0 ? static_cast<LONG>(tabSegmentStartX[0]) : 0;
    }

    LONG height = 0;                 // largest ascent + descent, once the line is finished
    LONG penX = 0;                   // from the line's start indent, in an untabbed line
    LONG availableWidth = 0;
    LONG spaceBefore = 0;            // only on the first line of a paragraph
    LONG spaceAfter = 0;             // only on the line that ends its paragraph
    LONG startIndent = 0;            // from the text area's left edge
    LONG justified = 0;
    LONG pendingWidth = 0;           // the word being built, with the kerning of its last pair
    LONG pendingExtentHeight = 0;
    LONG endTokenX = 0;              // at the line's end, or at the break point it is cut back to
    LONG endHeight = 0;
    const char* lineStart = nullptr; // into the story's text
    const char* lineEnd = nullptr;   // the next cursor position after the line
    const char* wordStart = nullptr; // the drawing passes' text cursor
    LONG runSegmentStarted = 0;
    LONG tokenEnded = 0;
    LONG alignedX = 0;
    LONG lineY = 0;                  // flow-region frames while composing; the baseline when drawing
    LONG runningY = 0;               // plain frames while composing
    LONG tokenEndX = 0;              // trailing spaces, tabs and the paragraph mark included
    LONG usedWidth = 0;              // without them; what is compared with availableWidth
    LONG breakFlag = 0;
    LONG finalWidth = 0;
    LONG runSegment = 0;
    CUIntArray runSegmentChars;
    CUIntArray runSegmentRuns;       // index of the story's run
    CUIntArray runSegmentTokens;
    LONG tokenCount = 0;
    LONG tokenClass = 0;
    CUIntArray tokenClasses;
    CUIntArray tokenLengths;
    LONG tabSegment = 0;
    LONG tabOrigin = 0;              // tokenEndX when the current tab was met
    CUIntArray tabSegmentChars;
    CUIntArray tabSegmentTokens;
    CUIntArray tabStopPositions;
    CUIntArray tabStopKinds;
    CUIntArray tabSegmentStartX;     // from the line's left edge
    CUIntArray tabSegmentAdvance;    // with trailing spaces and the paragraph mark
    CUIntArray tabSegmentTextWidth;  // without them
    LONG segmentX = 0;
    LONG firstRunStart = 0;          // story position where the run of the line's first character begins
};
