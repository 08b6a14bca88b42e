// The numbers every file form of a paragraph keeps, from the alignment to the drop capital; the
// forms add their bullet in its own form, so that they convert into each other by plain
// assignment of these.
#pragma once

#include "platform/win/WinTypes.h"

struct ParagraphLayoutValues {
    static constexpr int kMaxTabs = 32;

    WORD alignment = 0;          // 1 left, 2 centred, 4 right, 8 justified, 16 justify all lines
    LONG leftIndent = 0;
    LONG rightIndent = 0;
    LONG firstLineIndent = 0;    // relative to the left indent
    LONG spaceBefore = 0;
    LONG spaceAfter = 0;
    LONG lineSpacing = 0;        // percent of single spacing
    SHORT tabCount = 0;          // 0 to 32; an image with another count is damaged
    WORD listKind = 0;           // 0 none, 1 bulleted, 2 numbered
    LONG tabStops[kMaxTabs] = {};
    WORD tabKinds[kMaxTabs] = {};
    WORD dropCapLines = 0;
};
