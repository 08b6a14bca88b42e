// The working record of one text layout or drawing pass; it owns its font's kerning pairs.
#pragma once

#include "platform/mfc/Afx.h"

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
    // The current character run and paragraph records; the story owns them.
    const CharFormat* run = nullptr;
    const ParaFormat* paragraph = nullptr;
    LONG kerningPairCount = 0;
    KerningPairEntry* kerningPairs = nullptr;   // owned when the count is positive
};
