// Re-traces closed Bezier outlines that cross themselves into outlines that only touch where
// they crossed, keeping their curves, so that the boolean engine meets only outlines whose
// inside it can tell: a figure-eight becomes its two lobes, joined at the crossing and turning
// the same way, and a loop that the alternate fill leaves empty is joined in turning the other
// way, so that it stays a hole of the one outline.
#pragma once

#include "platform/mfc/Afx.h"

class CCurveSubpath;

class CCurveSelfCrossingSplitter {
public:
    // Replaces, in place and in order, every outline (CCurveSubpath*) of the list that crosses
    // itself by the outlines re-traced from it, deleting it; the others stay as they are.
    static void Split(CObArray& paths);
    // Appends to `out` the outlines (new CCurveSubpath*, the caller's) re-traced from the
    // path and returns TRUE; FALSE, appending nothing, when the path does not cross itself or
    // its crossings lie too close together to re-trace it safely.
    static BOOL SplitPath(const CCurveSubpath& path, CObArray& out);
};
