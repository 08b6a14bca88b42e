/*
 * Checks the point list and the per-polygon counts before edges are built from them; the sum is
 * 64-bit, so large counts cannot wrap.
 */
#include "fills/FillPolygons.h"

BOOL FillPolygons::AreCountsValid() const
{
    if (!points || points->count < 0 || (points->count > 0 && !points->points))
        return FALSE;
    if (!counts)
        return TRUE;
    if (polygonCount < 0)
        return FALSE;
    long long total = 0;
    for (int i = 0; i < polygonCount; ++i) {
        if (counts[i] < 0)
            return FALSE;
        total += counts[i];
    }
    return total <= points->count;
}
