// The numbers of the extrude effect's parameter block, which both its forms keep; the forms add
// the text in their own character type, so that they convert by plain assignment of these.
#pragma once

#include "core/Vector3D.h"
#include "platform/win/WinTypes.h"

struct ExtrudeParameterValues {
    LONG extrusionType = 0;      // 0 parallel, 1 small back, 2 small front
    LONG depth = 0;              // twips
    CVector3D lightDirection;    // unit vector along the depth, right and up
    LONG turn = 0;               // degrees
    LONG tilt = 0;               // degrees
    COLORREF sideColour = 0;
    DWORD outlinePart[4] = {};   // kept and stored unchanged; nothing reads them
    DWORD fillPart[4] = {};
    WORD fillTail[4] = {};       // stored after the text
};
