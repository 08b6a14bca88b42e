// The segment-list outline's record in the document file: a segment count and the segments.
#include "curves/ShapeCurve.h"
#include "curves/StoredSegment.h"

namespace {

constexpr INT_PTR kMaxShapeStoredCount = 0xFFFF;

[[noreturn]] void ThrowShapeCurveDamaged(CArchive& ar)
{
    AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
}

}  // namespace

void CShapeCurve::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        const INT_PTR count = GetSegmentCount();
        // The count is kept in 16 bits: a longer outline is refused rather than cut short.
        if (count > kMaxShapeStoredCount)
            ThrowShapeCurveDamaged(ar);
        ar << static_cast<WORD>(count);
        for (int i = 0; i < count; ++i)
            GetSegment(i)->Write(ar);
        return;
    }

    // The new list is the shape's as it fills, so a damaged record leaves nothing unowned.
    FreeSegments(segments);
    segments = new CPtrArray;
    WORD count = 0;
    ar >> count;
    ar.CheckAvailable(static_cast<ULONGLONG>(CBezierSegment::kByteSize) * count);
    for (WORD i = 0; i < count; ++i) {
        CBezierSegment segment;
        segment.Read(ar);
        if (!IsStoredSegment(segment))
            ThrowShapeCurveDamaged(ar);
        segments->Add(new CBezierSegment(segment));
    }
    // A node past the end of what was read would name a segment that does not exist.
    if (currentNode > count)
        currentNode = 1;
}
