// One closed outline that a frame's text flows around or within: the outline of a wrapping
// object, or the frame's own, with its bounding rectangle and the wrap mode it was built for.
// The frame's flow region owns the records it is given.
#pragma once

#include "curves/CurveSubpath.h"
#include "platform/mfc/Afx.h"

class CTelvaObj;

class CWrapOutline : public CObject {
public:
    CWrapOutline() = default;
    CWrapOutline(const CWrapOutline&) = delete;
    CWrapOutline& operator=(const CWrapOutline&) = delete;

    // The object's closed outline for the wrap mode within the rectangle, and its bounds from
    // every segment point; FALSE when the object gives no outline.
    BOOL Build(CTelvaObj* pObj, int nWrapMode, const CRect& rect);

    CCurveSubpath path;
    CRect bounds;
    LONG wrapMode = 0;
};
