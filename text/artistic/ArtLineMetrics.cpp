/*
 * Keeps five parallel per-line lists at one common length, so a line index valid in one fits them
 * all.
 */
#include "text/artistic/ArtLineMetrics.h"

void CArtLineMetrics::RemoveAll()
{
    SetLineCount(0);
}

void CArtLineMetrics::SetLineCount(int nLines)
{
    for (CUIntArray* list : {&m_charCounts, &m_heights, &m_widths, &m_ascents, &m_descents}) {
        const INT_PTR old = list->GetSize();
        list->SetSize(nLines);
        for (INT_PTR i = old; i < nLines; ++i)
            (*list)[i] = 0;
    }
}
