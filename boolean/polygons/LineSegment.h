// One straight edge of a flattened outline, in twips.
#pragma once

#include "platform/mfc/Afx.h"

struct CLineSegment {
    CPoint start;
    CPoint end;
};
