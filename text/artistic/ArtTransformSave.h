// What an artistic text keeps while the user drags a rotation or a skew: its bounds' corners
// and its frame relative to the centre (y up), so that every move starts from the same
// coordinates and no error builds up.
#pragma once

#include "core/DoublePoint.h"
#include "platform/mfc/Afx.h"

struct CArtTransformSave {
    static constexpr int kCorners = 4;
    static constexpr int kFramePoints = 6;

    DoublePoint corners[kCorners];        // top-left, top-right, bottom-right, bottom-left
    CPoint cornerPoints[kCorners];        // the same in document coordinates, as last computed
    DoublePoint framePoints[kFramePoints];
};
