// What the objects placed in a four-corner frame (auto-shapes, pictures) share about their own
// handles: whether the view hides them, the pasteboard test of new corners, the sizing cursors
// that turn with the frame, and the drawing of the cyan squares or, for the rotate tool, the
// corner circles and the centre mark.
#pragma once

#include <functional>

#include "core/DoublePoint.h"
#include "platform/mfc/Afx.h"

class CDC;
class CObjectView;

class CFrameHandles {
public:
    static BOOL AreHidden(CObjectView* pView);
    // TRUE without a view to ask.
    static BOOL AreCornersInPasteboard(CObjectView* pView, const CPoint corners[4]);
    // The standard sizing cursor of frame handle 1 to 8 when the frame's top edge has that angle
    // (radians, y up): the set steps every eighth of a half turn.
    static LPCSTR GetSizingCursor(double angle, int nHandle);
    // A corner drag that keeps the frame's proportions, in frame axes about the fixed corner:
    // the dragged corner D (of a w0 x h0 frame) scaled so that the pointer p sets the size along
    // the axis on whose side of the diagonal it lies.
    static DoublePoint ProportionalCorner(int nHandle, DoublePoint p, DoublePoint D, double w0, double h0);
    // The handles, in client pixels: squares reaching nSquareHalf pixels from their point, or
    // with bRotate circles with the last one the centre mark; `more` draws further marks in the
    // same client pixels, pen and cyan brush. The DC is put back as it was.
    static void Draw(CDC* pDC, const CPoint* pHandles, int count, BOOL bRotate,
                     const std::function<void(CDC*)>& more = {}, int nSquareHalf = 4);
};
