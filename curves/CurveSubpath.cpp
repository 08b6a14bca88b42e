/*
 * Manages the memory a subpath owns: segments enter as heap copies through AddSegmentCopy, and the
 * destructor releases them along with the saved coordinates.
 */
#include "curves/CurveSubpath.h"

#include "core/BezierSegment.h"

CCurveSubpath::~CCurveSubpath()
{
    DeleteSegments();
    FreeSavedCoords();
}

CBezierSegment* CCurveSubpath::AddSegmentCopy(const CBezierSegment& segment)
{
    CBezierSegment* copy = new CBezierSegment(segment);
    segments.Add(copy);
    return copy;
}

void CCurveSubpath::DeleteSegments()
{
    for (INT_PTR i = segments.GetSize() - 1; i >= 0; --i)
        delete GetSegment(i);
    segments.RemoveAll();
}

void CCurveSubpath::FreeSavedCoords()
{
    delete[] savedCoords;
    // Cleared so that a second call deletes a null pointer, which does nothing.
    savedCoords = nullptr;
}
