// The state of an untabbed line just before a token, taken before every token so that a line
// that overflows can be cut back to it. Thirteen 32-bit fields.
#pragma once

#include "platform/mfc/Afx.h"

class CComposedLine;
class CTextLayoutContext;

struct LineBreakRecord {
    // The state before the next token: the line's end so far (the cursor) goes into the line.
    // A break right after the last character of a run keeps the metrics the line had before
    // the new run raised them.
    void Take(const CTextLayoutContext& run, CComposedLine& line);

    LONG runSegment = 0;
    LONG tokenCount = 0;
    LONG segmentTokens = 0;     // tokens of the current run segment
    LONG runIndex = 0;
    LONG segmentChars = 0;      // characters of the current run segment
    LONG runStart = 0;
    LONG ascent = 0;
    LONG descent = 0;
    LONG height = 0;            // ascent + descent, set as the line is finished
    LONG leading = 0;
    LONG tokenEndX = 0;         // x after the last token
    LONG usedWidth = 0;
    LONG charPos = 0;
};

static_assert(sizeof(LineBreakRecord) == 13 * sizeof(LONG), "a break record is thirteen 32-bit fields");
