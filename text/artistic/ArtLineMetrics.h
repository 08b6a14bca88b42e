// The measures of each line of an artistic text while it is edited, one entry per line.
#pragma once

#include "platform/mfc/Afx.h"

class CArtLineMetrics {
public:
    int GetLineCount() const { return static_cast<int>(m_charCounts.GetSize()); }
    // Empties all five lists.
    void RemoveAll();
    // Makes all five lists nLines long, new entries 0.
    void SetLineCount(int nLines);

    CUIntArray m_charCounts;   // characters in the line, its carriage return included
    CUIntArray m_heights;      // line height
    CUIntArray m_widths;       // sum of the cell widths; 0 for a text of one carriage return
    CUIntArray m_ascents;      // largest height above the baseline
    CUIntArray m_descents;     // largest depth below the baseline
};
