// What the boolean engine and the polygon clipper both do with their lists of intersection
// records and their pieces: reading a record, comparing two, wrapping an index, ending a run.
#pragma once

#include "boolean/polygons/IntersectionRecord.h"
#include "core/BezierSegment.h"
#include "platform/mfc/Afx.h"

namespace intersection_lists {

inline CIntersectionRecord* RecordAt(const CPtrArray& list, INT_PTR i)
{
    return static_cast<CIntersectionRecord*>(list[i]);
}

inline BOOL SameFields(const CIntersectionRecord& a, const CIntersectionRecord& b)
{
    return a.sourcePath == b.sourcePath && a.sourcePiece == b.sourcePiece && a.targetPath == b.targetPath &&
           a.targetPiece == b.targetPiece && a.visited == b.visited;
}

inline int Wrap(int index, int count)
{
    return ((index % count) + count) % count;
}

// The piece that ends a run ends at a cusp node.
inline void MarkCusp(CBezierSegment& segment)
{
    segment.kind = segment.IsCurve() ? SEG_CURVE_CUSP : SEG_LINE_CUSP;
}

}  // namespace intersection_lists
