// The segment-list outline: construction, the segment list and the node numbering.
#include "curves/ShapeCurve.h"

#include "core/EnvelopeRecord.h"
#include "model/TelvaObj.h"

IMPLEMENT_SERIAL(CShapeCurve, CObject, 1)

CShapeCurve::CShapeCurve() : outlineColor(RGB(255, 0, 0)) {}

CShapeCurve::CShapeCurve(const CBezierSegment* records, int count) : outlineColor(RGB(0, 0, 255))
{
    segments = new CPtrArray;
    for (int i = 0; i < count; ++i)
        segments->Add(new CBezierSegment(records[i]));
}

CShapeCurve::CShapeCurve(const CPtrArray& source) : outlineColor(RGB(0, 0, 255))
{
    segments = new CPtrArray;
    for (INT_PTR i = 0; i < source.GetSize(); ++i)
        segments->Add(new CBezierSegment(*static_cast<const CBezierSegment*>(source[i])));
}

CShapeCurve::~CShapeCurve()
{
    FreeSegments(segments);
    delete[] transformCache;
}

void CShapeCurve::FreeSegments(CPtrArray* list)
{
    if (!list)
        return;
    for (INT_PTR i = 0; i < list->GetSize(); ++i)
        delete static_cast<CBezierSegment*>((*list)[i]);
    delete list;
}

void CShapeCurve::ClearSegments()
{
    if (!segments)
        return;
    for (INT_PTR i = 0; i < segments->GetSize(); ++i)
        delete static_cast<CBezierSegment*>((*segments)[i]);
    segments->SetSize(0);
}

int CShapeCurve::SetSegments(const CEnvelopeRecord& record)
{
    FreeSegments(segments);
    segments = new CPtrArray;
    const int count = record.segments ? record.segmentCount : 0;
    for (int i = 0; i < count; ++i)
        segments->Add(new CBezierSegment(record.segments[i]));
    return count;
}

void CShapeCurve::RemoveSegment(int index)
{
    if (index < 0 || index >= GetSegmentCount())
        return;
    delete GetSegment(index);
    segments->RemoveAt(index);
}

int CShapeCurve::NodeToSegment(int node) const
{
    return node == 1 ? GetSegmentCount() - 1 : node - 2;
}

int CShapeCurve::PrevNodeIndex(int index) const
{
    return index <= 0 ? GetSegmentCount() - 1 : index - 1;
}

int CShapeCurve::NextNodeIndex(int index) const
{
    return index >= GetSegmentCount() - 1 ? 0 : index + 1;
}

int CShapeCurve::PrevNodeNumber(int node) const
{
    return node <= 1 ? GetSegmentCount() : node - 1;
}

int CShapeCurve::NextNodeNumber(int node) const
{
    return node >= GetSegmentCount() ? 1 : node + 1;
}

BOOL CShapeCurve::IsCurveSegment(const CBezierSegment& segment)
{
    return segment.IsCurve();
}

BOOL CShapeCurve::IsLineSegment(const CBezierSegment& segment)
{
    return segment.kind == SEG_LINE_CUSP || segment.kind == SEG_LINE_SMOOTH;
}

int CShapeCurve::GetNodeType(const CBezierSegment& segment)
{
    return CTelvaObj::GetNodeType(segment);
}

CPoint CShapeCurve::GetNodePoint(int node) const
{
    // A node number outside the outline, or an outline with no segments, has no point.
    const int index = NodeToSegment(node);
    if (index < 0 || index >= GetSegmentCount())
        return CPoint(0, 0);
    return CPoint(GetSegment(index)->end);
}

void CShapeCurve::GetSelectedNodes(CUIntArray& nodes) const
{
    if (currentNode > 0)
        nodes.Add(static_cast<UINT>(currentNode));
}

void CShapeCurve::SetCurrentNode(int, int node, int)
{
    if (node > 0)
        currentNode = node;
}
