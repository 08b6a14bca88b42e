// One intersection between a source and a target outline after both were cut there.
#pragma once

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
};
