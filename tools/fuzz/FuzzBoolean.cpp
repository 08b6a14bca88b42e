// The boolean engine on any outlines a document may hold: the bytes decoded into a few objects
// of closed straight and cubic outlines (coordinates often small, repeated or near one another),
// combined in every mode of Arrange's boolean commands, and their flattened points given to the
// polygon splitter, union and clipper. The decoder bounds the sizes, so a slow input is the
// engine's fault.
#include "tools/fuzz/FuzzTargets.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "boolean/BooleanOperation.h"
#include "boolean/ObjectBooleanOperation.h"
#include "boolean/PolygonClipper.h"
#include "boolean/polygons/PolygonUnion.h"
#include "boolean/polygons/SelfIntersectionSplitter.h"
#include "core/BezierSegment.h"
#include "core/StoredCoordinates.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "model/PolygonRecord.h"
#include "model/TelvaObj.h"

namespace {

constexpr int kMaxObjects = 4;
constexpr int kMaxOutlinesPerObject = 3;
constexpr int kMaxSegments = 160;
constexpr int kMaxSegmentsPerOutline = 48;

// Reads the bytes front to back; past the end every read gives zero.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    int16_t Short() { return static_cast<int16_t>(Byte() | (Byte() << 8)); }
    int32_t Long()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(Byte()) << (8 * i);
        return static_cast<int32_t>(v);
    }
    bool AtEnd() const { return m_pos >= m_size; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// Decodes points so that the engine's hard cases are common: a point is a full 32-bit pair, a
// small pair, a step of a few units from the last point, or one of the points already given.
// Every point lies in the range a stored curve may hold (a file's reader refuses the others).
class PointDecoder {
public:
    explicit PointDecoder(ByteReader& in) : m_in(in) {}

    POINT Next()
    {
        POINT p = m_last;
        switch (m_in.Byte() & 3) {
        case 0:
            p.x = Stored(m_in.Long());
            p.y = Stored(m_in.Long());
            break;
        case 1:
            p.x = m_in.Short();
            p.y = m_in.Short();
            break;
        case 2:
            p.x = Step(m_last.x, static_cast<int8_t>(m_in.Byte()));
            p.y = Step(m_last.y, static_cast<int8_t>(m_in.Byte()));
            break;
        default:
            if (!m_seen.empty())
                p = m_seen[m_in.Byte() % m_seen.size()];
            break;
        }
        m_last = p;
        m_seen.push_back(p);
        return p;
    }

private:
    static LONG Stored(long long v) { return static_cast<LONG>(std::clamp<long long>(v, -kMaxStoredCoordinate, kMaxStoredCoordinate)); }
    static LONG Step(LONG from, int delta) { return Stored(static_cast<long long>(from) + delta); }

    ByteReader& m_in;
    POINT m_last = {0, 0};
    std::vector<POINT> m_seen;
};

CBezierSegment Segment(WORD kind, POINT a, POINT c1, POINT c2, POINT b)
{
    CBezierSegment s;
    s.kind = kind;
    s.start = a;
    s.control1 = c1;
    s.control2 = c2;
    s.end = b;
    return s;
}

// One closed outline: its nodes in order, each segment straight or cubic by a bit of its flags.
CCurveSubpath* DecodeOutline(ByteReader& in, PointDecoder& points, int segments)
{
    auto* pPath = new CCurveSubpath;
    pPath->closed = 1;
    const POINT first = points.Next();
    POINT start = first;
    for (int i = 0; i < segments; ++i) {
        const uint8_t flags = in.Byte();
        const bool curve = flags & 1;
        const POINT c1 = curve ? points.Next() : start;
        const POINT c2 = curve ? points.Next() : start;
        const POINT end = i + 1 == segments ? first : points.Next();
        pPath->AddSegmentCopy(curve ? Segment(SEG_CURVE_CUSP, start, c1, c2, end)
                                    : Segment(SEG_LINE_CUSP, start, start, end, end));
        start = end;
    }
    return pPath;
}

// The objects, each an owned CObArray* of CCurveSubpath outlines.
struct Objects {
    ~Objects()
    {
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            CCurveCore::FreeSubpathArray(static_cast<CObArray*>(list[i]));
    }
    CObArray& Object(INT_PTR i) const { return *static_cast<CObArray*>(list[i]); }
    CPtrArray list;
};

void Decode(ByteReader& in, Objects& objects)
{
    PointDecoder points(in);
    const int count = 2 + in.Byte() % (kMaxObjects - 1);
    int budget = kMaxSegments;
    for (int o = 0; o < count && budget > 0; ++o) {
        auto* pPaths = new CObArray;
        objects.list.Add(pPaths);
        const int outlines = 1 + in.Byte() % kMaxOutlinesPerObject;
        for (int k = 0; k < outlines && budget > 0 && !in.AtEnd(); ++k) {
            const int segments = std::min(budget, 1 + in.Byte() % kMaxSegmentsPerOutline);
            budget -= segments;
            pPaths->Add(DecodeOutline(in, points, segments));
        }
    }
}

void RunObjectOperations(const Objects& objects)
{
    if (objects.list.GetSize() < 2)
        return;
    CPtrArray sources;
    for (INT_PTR i = 0; i + 1 < objects.list.GetSize(); ++i)
        sources.Add(objects.list[i]);
    const CObArray& target = objects.Object(objects.list.GetSize() - 1);
    for (int mode : {CBooleanOperation::kIntersect, CBooleanOperation::kWeld, CBooleanOperation::kTrim,
                     CBooleanOperation::kCrop}) {
        CDrawBezier result(CRect(0, 0, 0, 0));
        CObjectBooleanOperation::Execute(mode, sources, target, &result);
    }
}

PolygonRecord* FlatRecord(const CCurveSubpath& path)
{
    CArray<CPoint, CPoint> points;
    CPolygonClipper::FillFlatPoints(path, points);
    auto* record = new PolygonRecord;
    record->pointCount = static_cast<LONG>(points.GetSize());
    record->points = new POINT[points.GetSize() + 1];
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        record->points[i] = points[i];
    CPolygonUnion::ComputeBounds(*record);
    CPolygonUnion::BuildSpans(*record);
    CPolygonUnion::ComputeSpanBounds(*record);
    return record;
}

// Frees the records of the array when it goes.
struct Records {
    ~Records() { CTelvaObj::DeletePolygons(array); }
    CPtrArray array;
};

void RunPolygonOperations(const Objects& objects)
{
    Records flat;
    for (INT_PTR o = 0; o < objects.list.GetSize(); ++o)
        for (INT_PTR k = 0; k < objects.Object(o).GetSize(); ++k)
            flat.array.Add(FlatRecord(*static_cast<const CCurveSubpath*>(objects.Object(o)[k])));
    {
        Records split;
        CPolygonUnion::CopyPolygonList(split.array, flat.array);
        CSelfIntersectionSplitter().Split(split.array);
        Records traced;
        CSelfIntersectionSplitter().SplitInto(traced.array, flat.array, 1);
    }
    {
        Records merged;
        CPolygonUnion().MergeOverlapping(merged.array, flat.array);
    }
    if (flat.array.GetSize() >= 2) {
        const PolygonRecord& a = *static_cast<const PolygonRecord*>(flat.array[0]);
        const PolygonRecord& b = *static_cast<const PolygonRecord*>(flat.array[flat.array.GetSize() - 1]);
        for (int mode : {CPolygonUnion::kIntersection, CPolygonUnion::kUnion, CPolygonUnion::kDifference}) {
            Records out;
            CPolygonUnion().CombinePair(out.array, a, b, mode);
        }
    }
}

void RunClipper(const Objects& objects)
{
    if (objects.list.GetSize() < 2)
        return;
    CPtrArray a, b;
    const CObArray& first = objects.Object(0);
    const CObArray& last = objects.Object(objects.list.GetSize() - 1);
    for (INT_PTR i = 0; i < first.GetSize(); ++i)
        a.Add(first[i]);
    for (INT_PTR i = 0; i < last.GetSize(); ++i)
        b.Add(last[i]);
    for (int mode : {CPolygonClipper::kIntersect, CPolygonClipper::kUnion, CPolygonClipper::kOutside}) {
        CPtrArray contours;
        CPolygonClipper().Clip(a, b, mode, contours);
        for (INT_PTR i = 0; i < contours.GetSize(); ++i)
            delete static_cast<CCurveSubpath*>(contours[i]);
    }
}

}  // namespace

int FuzzBoolean(const uint8_t* data, size_t size)
{
    ByteReader in(data, size);
    Objects objects;
    Decode(in, objects);
    RunObjectOperations(objects);
    RunPolygonOperations(objects);
    RunClipper(objects);
    return 0;
}
