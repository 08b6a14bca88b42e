// What the dictionary proposes for an unknown word: the suggestion list, likeliest first (never
// two entries that differ only in case), and the Change-To text, the word the speller offers as
// the replacement.
#pragma once

#include "platform/mfc/Afx.h"

struct CSpellingSuggestions {
    CStringArray entries;
    CString changeTo;
};
