// The settings a table keeps for its grid and its shades: six 32-bit values, copied and stored
// byte for byte (the document file and the table's format undo step hold it as it is).
#pragma once

#include "platform/mfc/Afx.h"

struct CTableSettings {
    // A new table draws a hairline grid in black, with its cells shaded and no gutters.
    static constexpr LONG kHairline = 1;
    // The program's default gutter, which new tables and their cells start from.
    static constexpr SIZE kDefaultGutter = {0, 0};

    LONG m_nGridWidth = kHairline;   // twips; no grid when 0 or less
    COLORREF m_crGrid = 0;           // black
    SIZE m_sizeGutter = kDefaultGutter;      // shared out between the cells' text insets
    LONG m_bShowGrid = 1;
    LONG m_bFill = 1;
};

static_assert(sizeof(CTableSettings) == 24, "the settings are stored as 24 raw bytes");
