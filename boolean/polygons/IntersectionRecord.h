// One intersection between a source and a target outline after both were cut there.
#pragma once

#include "core/DoublePoint.h"
#include "platform/mfc/Afx.h"

struct CIntersectionRecord {
    // While the piece ending here is the outline's last and its index is not yet known.
    static constexpr int kLastPieceUnknown = -2;

    int sourcePath = 0;
    int sourcePiece = 0;
    int targetPath = 0;
    int targetPiece = -1;
    int visited = 0;
    CPoint point;
    // The directions in which the four half-edges leave the crossing (source in, source out,
    // target in, target out), taken from the uncut segments where the cut ones would be too
    // coarse to tell them apart; unused while hasDirections is 0.
    DoublePoint directions[4] = {};
    int hasDirections = 0;
};
