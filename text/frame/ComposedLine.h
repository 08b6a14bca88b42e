// One line while it is composed, drawn or exported: where it stands, how wide it is so far, the
// runs and tokens it is made of and, in a tabbed line, its tab segments. Every pass makes one on
// the heap, empties it between lines and deletes it at its end.
#pragma once

#include "platform/mfc/Afx.h"
#include "platform/mfc/UIntArray.h"

class CTextLayoutContext;
struct LineBreakRecord;
struct ParaFormat;
struct TabbedBreakRecord;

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

    // ---- Steps the line engines of frames and text blocks share ----------------------------
    // The room a list mark takes before the first line of its paragraph.
    static constexpr LONG kBulletRoom = 120;
    static constexpr LONG kNumberRoom = 288;
    // The line's indent and the width it may fill, from the paragraph's indents (and a list
    // mark's room on its first line) in a text area of the width; never below 0.
    void SetIndents(const ParaFormat* pPara, LONG textWidth, BOOL bFirstLine, BOOL bListMark);
    // The line ends back at the break checkpoint, or at the cursor with the height its
    // metrics give: its break width, break height and width to the last word.
    void EndAtBreak(const LineBreakRecord& checkpoint);
    void EndAtCursor(const char* cursor, LONG height);
    // A new line's widths, word and flags back to 0 (not where it stands or how it ends).
    void ResetMeasures();
    // The run entries and pieces back to one empty entry of the run.
    void StartRunEntries(LONG runIndex);
    // The line goes on in a new, empty entry of the run.
    void AddRunEntry(LONG runIndex);
    // A new piece of the kind, one character long, in the current run entry.
    void StartPiece(LONG kind);
    // The tab segments back to segment 0, a left segment at the indent.
    void StartTabSegments(LONG indent);
    // A new, empty tab segment after the current one, which it becomes.
    void AddTabSegment();
    // The run entries and pieces, and the tab segments, back to what the break checkpoint saw.
    void CutBackTo(const LineBreakRecord& checkpoint);
    void CutTabSegmentsBackTo(const TabbedBreakRecord& checkpoint);
    // A blank from the line's first character through the cursor.
    BOOL HasBlankThrough(const char* cursor) const;
    // An entry of one of the per-segment or per-run arrays; 0 for an index it does not have,
    // which setting leaves alone.
    static LONG EntryOf(const CUIntArray& values, INT_PTR index);
    static void SetEntry(CUIntArray& values, INT_PTR index, LONG value);
    // Positions along a line stay far inside LONG whatever widths a damaged frame's fonts,
    // spacing or tabs report: such a line is nonsense to draw, but laying it out must not
    // overflow. ClampToLine brings any position within that reach; AlongLine moves x on by width.
    static LONG ClampToLine(long long x);
    static LONG AlongLine(LONG x, long long width);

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
