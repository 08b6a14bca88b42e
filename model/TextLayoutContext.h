// The working record of one text layout or drawing pass; it owns its font's kerning pairs.
// A pass makes it on the heap, the line routines read and write it line after line, and
// CTelvaObj::DeleteTextContext frees it. Copying it copies every field as it stands (the
// backtracking of the line engine relies on that); the font pointers are then shared, the
// kerning pairs are not (CTelvaObj::CloneTextContext copies them).
#pragma once

#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/Afx.h"

class CFont;
struct CharFormat;
struct ParaFormat;

struct KerningPairEntry {
    WORD first;
    WORD second;
    LONG amount;
};

class CTextLayoutContext {
public:
    // Members other than the kerning table are set by the text classes that fill the record.
    CPoint position;
    CRect lineRect;

    // ---- Where the pass stands in the story ------------------------------------------------
    LONG frameIndex = 0;                 // the frame's place in its story's frame list
    // The current character run and paragraph records; the story owns them. The drop capital's
    // run takes its size from the measured drop capital, so the run is not const.
    CharFormat* run = nullptr;
    LONG runIndex = 0;
    LONG selectedRun = -1;               // the run whose font the DC holds
    LONG charPos = 0;                    // story index of the character under the cursor
    LONG runStart = 0;                   // story index where the current run begins
    LONG lineLastChar = 0;               // story index of the line's last character
    LONG textLength = 0;
    // A zero-terminated copy of the story's text and the cursor into it.
    const char* textStart = nullptr;
    const char* textEnd = nullptr;
    const char* cursor = nullptr;

    // ---- The DC's state before the pass, and the selected font -----------------------------
    CFont* oldFont = nullptr;            // selected back at the end of the pass
    COLORREF oldTextColour = 0;
    COLORREF previousTextColour = 0;     // the DC's, before the line's font selection
    TEXTMETRIC metrics = {};             // of the selected font
    CFont* font = nullptr;               // owned, made on the heap
    CFont* previousFont = nullptr;       // the DC's font before the pass's first selection
    char spaceText[2] = {' ', '\0'};
    LONG spaceWidth = 0;

    // ---- The line's vertical metrics -------------------------------------------------------
    LONG maxAscent = 0;
    LONG maxDescent = 0;
    LONG lineLeading = 0;
    // Taken when a run ends on a paragraph end.
    LONG paraEndAscent = 0;
    LONG paraEndDescent = 0;
    // Taken when a run begins right after a finished token, so that a break there keeps the
    // metrics of the text before it.
    LONG boundaryAscent = 0;
    LONG boundaryDescent = 0;
    LONG boundaryLeading = 0;
    LONG boundaryValid = 0;

    // ---- Paragraph and line bookkeeping ----------------------------------------------------
    LONG firstCharPending = 0;           // the cursor already stands on the line's first character
    const ParaFormat* paragraph = nullptr;
    LONG paragraphIndex = 0;
    LONG paragraphCounter = 0;           // paragraphs of the record already passed
    LONG lineIndex = 0;
    LONG hasListMark = 0;
    LONG listNumber = 0;
    LONG isParagraphStart = 0;
    LONG isBandParagraphStart = 0;       // the same for frames with a flow region
    LONG isTabbedLine = 0;
    LONG paraSpaceBefore = 0;
    LONG paraSpaceAfter = 0;

    // ---- Drop capital ----------------------------------------------------------------------
    LONG dropCapActive = 0;
    LONG dropCapLines = 0;
    LONG dropCapLinesDone = 0;
    LONG dropCapWidth = 0;
    LONG dropCapHeight = 0;
    CRect dropCapRect;
    LONG dropCapSize = 0;

    // ---- Kerning pairs of the selected font ------------------------------------------------
    LONG kerningPairCount = 0;
    KerningPairEntry* kerningPairs = nullptr;   // owned when the count is positive

    // ---- Frames with a flow region ---------------------------------------------------------
    LONG pendingEmptyLines = 0;
    LONG flowLeading = 0;
    LONG flowLeadingChanged = 0;
    LONG lineFontHeight = 0;
    LONG measureRetries = 0;             // of the measuring pass

    // ---- Text blocks -----------------------------------------------------------------------
    LONG firstLineY = 0;                 // baseline of the block's first line once it is aligned
};
