// What the dictionary proposes for an unknown word: the suggestion list in the order the search
// found the entries (never two that differ only in case) and the Change-To text, the word the
// speller offers as the replacement.
#pragma once

#include "platform/mfc/Afx.h"

struct CSpellingSuggestions {
    CStringArray entries;
    CString changeTo;
};
