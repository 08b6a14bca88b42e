// What one in-place edit of an artistic text keeps: the caret, the selection, the style run a
// typed character joins and the spelling check's working fields.
#pragma once

#include "platform/mfc/Afx.h"

struct CharFormat;

class CArtTextEditState {
public:
    LONG m_nCaretColumn = 0;        // within the caret's line; 0 before its first character
    LONG m_nCaretLine = 0;
    LONG m_nFirstSelected = 0;      // glyph index of the anchor-side end, inclusive
    LONG m_nLastSelected = 0;       // glyph index of the moving end, inclusive
    LONG m_nAnchor = 0;             // character position where the selection started
    LONG m_nEnd = 0;                // character position where it ends; empty when equal
    CharFormat* m_pCurrentStyle = nullptr;   // not owned: one of the text's style runs
    // The spelling check's scan position, current word, second word and suggestions.
    LONG m_nSpellPos = 0;
    CString m_strSpellWord;
    CString m_strSpellSecond;
    CStringArray m_spellWords;

    BOOL HasSelection() const { return m_nAnchor != m_nEnd; }
};
