// The working record of the intersection search: one crossing of a source segment and a
// target piece, with the parameter along each.
#pragma once

#include "platform/mfc/Afx.h"

struct CIntersectionCandidate {
    int sourcePath = 0;
    // The index the searched source piece will have in the cut source outline.
    int sourcePiece = 0;
    double t = 0.0;
    int targetPath = 0;
    int targetPiece = 0;
    double u = 0.0;
    CPoint point;
};
