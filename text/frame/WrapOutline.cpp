/*
 * Copies the segments an object supplies for a wrap mode into a closed path and grows a bounding
 * rectangle around their points.
 */
#include "text/frame/WrapOutline.h"

#include <algorithm>

#include "core/BezierSegment.h"
#include "model/BezierPathRecord.h"
#include "model/TelvaObj.h"

BOOL CWrapOutline::Build(CTelvaObj* pObj, int nWrapMode, const CRect& rect)
{
    BezierPathRecord record;
    wrapMode = nWrapMode;
    // On failure the path and bounds of an earlier Build remain, while wrapMode already holds the
    // new mode.
    if (!pObj->GetBezierPath(&record, nWrapMode, rect.left, rect.top, rect.right, rect.bottom))
        return FALSE;
    path.DeleteSegments();
    BOOL first = TRUE;
    bounds.SetRectEmpty();
    for (INT_PTR i = 0; i < record.segments.GetSize(); ++i) {
        const CBezierSegment& segment = *record.GetSegment(i);
        path.AddSegmentCopy(segment);
        // A Bezier curve stays within the hull of its four points, so these bounds contain it but
        // can be larger than the curve.
        for (const POINT& p : {segment.start, segment.control1, segment.control2, segment.end}) {
            // The first point seeds the rectangle; growing from the empty one would always pull in
            // (0, 0).
            if (first) {
                bounds.SetRect(p.x, p.y, p.x, p.y);
                first = FALSE;
                continue;
            }
            bounds.left = std::min<LONG>(bounds.left, p.x);
            bounds.top = std::min<LONG>(bounds.top, p.y);
            bounds.right = std::max<LONG>(bounds.right, p.x);
            bounds.bottom = std::max<LONG>(bounds.bottom, p.y);
        }
    }
    // Wrap outlines are closed whatever the object's own path is.
    path.closed = 1;
    return path.GetSegmentCount() > 0;
}
