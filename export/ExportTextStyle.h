// The text attributes a running vector export wrote last; the text writers fill it at the start
// of a line and compare each further run with it.
#pragma once

#include <string>

#include "core/ParagraphLayoutValues.h"
#include "platform/win/WinTypes.h"

struct ExportTextStyle {
    LONG reserved0 = 0;
    std::string face;            // the run's face name, or the font name an Illustrator Tf wrote
    LONG size = 0;               // negative LOGFONT height, twips
    DWORD effects = 0;
    LONG baselineShift = 0;
    LONG horizontalScale = 100;  // percent
    LONG verticalScale = 100;    // percent
    LONG spacing = 0;            // tracking, twips
    LONG kerning = 0;            // the run's pair-kerning byte
    LONG reserved1 = 0;
    LONG reserved2 = 100;
    LONG leftIndent = 0;
    LONG rightIndent = 0;
    LONG firstLineIndent = 0;    // relative to the left indent
    WORD alignment = 0;
    LONG reserved3 = 0;
    LONG leading = 0;
    LONG spaceBefore = 0;
    LONG reserved4 = 0;
    LONG reserved5 = 1;
    LONG further[2] = {0, 0};    // kept by the text writers
    LONG zeroes[2] = {0, 0};
    LONG further2 = 0;           // kept by the text writers
    COLORREF colour = 0;
    WORD tabCount = 0;
    WORD tabKinds[ParagraphLayoutValues::kMaxTabs] = {};
    LONG tabStops[ParagraphLayoutValues::kMaxTabs] = {};
};
