// Deep copies, freeing and reversal of subpaths. Segment records are moved by pointer when a
// subpath is rearranged and copied whole (34 bytes) when a subpath is duplicated.
#include "core/BezierSegment.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"

namespace {

CCurveSubpath* SubpathAt(const CObArray& array, INT_PTR index)
{
    return static_cast<CCurveSubpath*>(array[index]);
}

void CopySegments(CCurveSubpath* pDest, const CCurveSubpath* pSource)
{
    for (int i = 0; i < pSource->GetSegmentCount(); ++i)
        pDest->AddSegmentCopy(*pSource->GetSegment(i));
}

void SwapPoints(POINT& a, POINT& b)
{
    const POINT t = a;
    a = b;
    b = t;
}

void ReverseDirection(CBezierSegment& segment)
{
    SwapPoints(segment.start, segment.end);
    SwapPoints(segment.control1, segment.control2);
}

bool IsKnownKind(WORD kind)
{
    return kind == SEG_LINE_CUSP || kind == SEG_LINE_SMOOTH || kind == SEG_CURVE_CUSP || kind == SEG_CURVE_SMOOTH ||
           kind == SEG_CURVE_SYMMETRICAL;
}

// The kind a segment takes when the node at its new end was ended before by a segment of kind
// `next`: between two straight segments a node is a cusp, a symmetrical node beside a line
// becomes smooth, otherwise the node keeps its type.
WORD KindBefore(WORD kind, WORD next)
{
    const bool line = kind == SEG_LINE_CUSP || kind == SEG_LINE_SMOOTH;
    if (line)
        return next == SEG_CURVE_SMOOTH || next == SEG_CURVE_SYMMETRICAL ? SEG_LINE_SMOOTH : SEG_LINE_CUSP;
    if (next == SEG_LINE_SMOOTH || next == SEG_CURVE_SMOOTH)
        return SEG_CURVE_SMOOTH;
    if (next == SEG_CURVE_SYMMETRICAL)
        return SEG_CURVE_SYMMETRICAL;
    return SEG_CURVE_CUSP;
}

// Kinds of a list already reversed, in the new order; the last segment ends at the old first
// node, which had no stored type.
void RecomputeKinds(CPtrArray& segments)
{
    const INT_PTR n = segments.GetSize();
    for (INT_PTR i = 0; i < n; ++i) {
        CBezierSegment& segment = *static_cast<CBezierSegment*>(segments[i]);
        if (!IsKnownKind(segment.kind))
            continue;
        if (i + 1 < n) {
            const WORD next = static_cast<CBezierSegment*>(segments[i + 1])->kind;
            if (IsKnownKind(next))
                segment.kind = KindBefore(segment.kind, next);
            continue;
        }
        segment.kind = segment.IsCurve() ? SEG_CURVE_CUSP : SEG_LINE_CUSP;
    }
}

}  // namespace

void CCurveCore::CopySubpath(CCurveSubpath* pDest, const CCurveSubpath* pSource)
{
    if (!pDest || !pSource)
        return;
    pDest->closed = pSource->closed;
    pDest->DeleteSegments();
    CopySegments(pDest, pSource);
    pDest->FreeSavedCoords();
    for (INT_PTR i = 0; i < pSource->selectedNodes.GetSize(); ++i)
        pDest->selectedNodes.Add(pSource->selectedNodes[i]);
}

void CCurveCore::CopySubpaths(CObArray* pDest, const CObArray* pSource)
{
    if (!pDest || !pSource)
        return;
    pDest->SetSize(pSource->GetSize());
    for (INT_PTR i = 0; i < pSource->GetSize(); ++i) {
        CCurveSubpath* pCopy = new CCurveSubpath;
        const CCurveSubpath* pFrom = SubpathAt(*pSource, i);
        pCopy->closed = pFrom->closed;
        CopySegments(pCopy, pFrom);
        pDest->SetAt(i, pCopy);
    }
}

void CCurveCore::RestoreSubpaths(CObArray* pDest, const CObArray* pSource)
{
    if (!pDest || !pSource)
        return;
    const INT_PTR count = pDest->GetSize() < pSource->GetSize() ? pDest->GetSize() : pSource->GetSize();
    for (INT_PTR i = 0; i < count; ++i) {
        CCurveSubpath* pTo = SubpathAt(*pDest, i);
        const CCurveSubpath* pFrom = SubpathAt(*pSource, i);
        pTo->closed = pFrom->closed;
        const int segments = pTo->GetSegmentCount() < pFrom->GetSegmentCount() ? pTo->GetSegmentCount()
                                                                               : pFrom->GetSegmentCount();
        for (int s = 0; s < segments; ++s)
            *pTo->GetSegment(s) = *pFrom->GetSegment(s);
        pTo->FreeSavedCoords();
        pTo->selectedNodes.RemoveAll();
    }
}

void CCurveCore::FreeSubpaths(CObArray* pArray)
{
    if (!pArray)
        return;
    for (INT_PTR i = 0; i < pArray->GetSize(); ++i)
        delete SubpathAt(*pArray, i);
    pArray->RemoveAll();
}

void CCurveCore::FreeSubpathArray(CObArray* pArray)
{
    if (!pArray)
        return;
    FreeSubpaths(pArray);
    delete pArray;
}

void CCurveCore::ReverseSubpath(CCurveSubpath* pSubpath)
{
    if (!pSubpath)
        return;
    CPtrArray reversed;
    for (INT_PTR i = pSubpath->segments.GetSize() - 1; i >= 0; --i) {
        CBezierSegment* segment = pSubpath->GetSegment(i);
        ReverseDirection(*segment);
        reversed.Add(segment);
    }
    RecomputeKinds(reversed);
    pSubpath->segments.RemoveAll();
    for (INT_PTR i = 0; i < reversed.GetSize(); ++i)
        pSubpath->segments.Add(reversed[i]);
}

void CCurveCore::ReverseSegments(CPtrArray& segments)
{
    for (INT_PTR i = 0; i < segments.GetSize(); ++i)
        ReverseDirection(*static_cast<CBezierSegment*>(segments[i]));
    RecomputeKinds(segments);
}
