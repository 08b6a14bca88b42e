/*
 * Works out plane geometry for drawing objects and looks after the heap records that carry it.
 * Integer points are turned into offsets in a rotated frame and back, and cubic or straight
 * segments are evaluated, split, measured and searched by parameter. Those segments sit in path
 * records, which own them, and can be written to a file as Illustrator path operators. Polygon
 * records and text layout contexts hold raw arrays, so they must be released through the delete
 * helpers here. Apart from the file position, no state is kept between calls.
 */
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "core/BezierSegment.h"
#include "core/DrawUtils.h"
#include "core/PrintfFormatter.h"
#include "model/BezierPathRecord.h"
#include "model/PolygonRecord.h"
#include "model/TelvaObj.h"
#include "model/TextLayoutContext.h"

// ---- Frame axes, distances and angles ------------------------------------------------------

DoublePoint CTelvaObj::ToRotatedOffset(int x, int y, double c, double s, int ax, int ay)
{
    const double dx = x - ax;
    const double dy = y - ay;
    // The second term is negated so that y grows upwards in the rotated frame while page y grows
    // downwards. With c=0 and s=1, the point (10,0) about the origin becomes (0,-10).
    return DoublePoint{dx * c - dy * s, -(dx * s + dy * c)};
}

void CTelvaObj::ToRotatedOffsets(DoublePoint* out, const POINT* points, int count, double c, double s, int ax,
                                 int ay)
{
    for (int i = 0; i < count; ++i)
        out[i] = ToRotatedOffset(points[i].x, points[i].y, c, s, ax, ay);
}

// Inverse of ToRotatedOffset, provided c and s are the cosine and sine of one angle, so that c*c +
// s*s is 1. The casts cut towards zero, so a round trip may lose a unit on either axis.
CPoint CTelvaObj::FromRotatedOffset(double x, double y, double c, double s, int ax, int ay)
{
    return CPoint(ax + static_cast<int>(c * x - s * y), ay - static_cast<int>(s * x + c * y));
}

void CTelvaObj::FromRotatedOffsets(POINT* out, const DoublePoint* offsets, int count, double c, double s,
                                   int ax, int ay)
{
    for (int i = 0; i < count; ++i)
        out[i] = FromRotatedOffset(offsets[i].x, offsets[i].y, c, s, ax, ay);
}

double CTelvaObj::PointDistance(int x1, int y1, int x2, int y2)
{
    return PointDistanceD(x1, y1, x2, y2);
}

double CTelvaObj::PointDistanceD(double x1, double y1, double x2, double y2)
{
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

double CTelvaObj::GetLineAngle(int x1, int y1, int x2, int y2)
{
    return GetLineAngleFlip(x1, y1, x2, y2, FALSE);
}

// Angle of the direction from point 2 to point 1, in radians. atan covers just the right
// half-plane, so a negative dx adds kPi: (0,0) to (10,10) gives dx=-10, dy=-10, atan(1) = pi/4,
// hence 5*pi/4. Results can be negative, down towards -pi/2, and are not normalised to 0..2*pi.
double CTelvaObj::GetLineAngleFlip(int x1, int y1, int x2, int y2, BOOL bFlip)
{
    const double dx = static_cast<double>(x1) - x2;
    double dy = static_cast<double>(y1) - y2;
    if (bFlip)
        dy = -dy;
    if (dx != 0) {
        const double angle = std::atan(dy / dx);
        return dx < 0 ? angle + kPi : angle;
    }
    // A vertical direction is handled apart to avoid dividing by zero. Two coincident points also
    // land here and yield kThreeHalfPi.
    return dy > 0 ? kHalfPi : kThreeHalfPi;
}

// Positive angles turn counterclockwise on a page whose y grows downwards: (10,0) about the origin
// by a quarter turn gives (0,-10). Coordinates are cut towards zero, so repeated rotation of the
// same point drifts; rotate from saved coordinates instead.
CPoint CTelvaObj::RotatePoint(int x, int y, double angle, int cx, int cy)
{
    const double dx = x - cx;
    const double dy = y - cy;
    return CPoint(cx + static_cast<int>(dx * std::cos(angle) + dy * std::sin(angle)),
                  cy - static_cast<int>(dx * std::sin(angle) - dy * std::cos(angle)));
}

int CTelvaObj::RoundHalfDown(double value)
{
    return CDrawUtils::Round(value);
}

// ---- Segments -------------------------------------------------------------------------------

BOOL CTelvaObj::IsCurveSegment(const CBezierSegment& segment)
{
    return segment.IsCurve() ? TRUE : FALSE;
}

// Classifies by how the segment joins, cusp or smooth, and ignores whether it is a line or a
// curve. Any other kind gets 16.
int CTelvaObj::GetNodeType(const CBezierSegment& segment)
{
    switch (segment.kind) {
    case SEG_LINE_CUSP:
    case SEG_CURVE_CUSP:
        return 2;
    case SEG_LINE_SMOOTH:
    case SEG_CURVE_SMOOTH:
        return 4;
    default:
        return 16;
    }
}

CPoint CTelvaObj::GetSegmentPoint(const CBezierSegment& segment, double t)
{
    const double b = 1 - t;
    if (!segment.IsCurve()) {
        return CPoint(RoundHalfDown(b * segment.start.x + t * segment.end.x),
                      RoundHalfDown(b * segment.start.y + t * segment.end.y));
    }
    // Cubic Bernstein weights. They add up to 1, so t=0 gives the start exactly and t=1 the end.
    const double w0 = b * b * b;
    const double w1 = 3 * b * b * t;
    const double w2 = 3 * b * t * t;
    const double w3 = t * t * t;
    return CPoint(
        RoundHalfDown(w0 * segment.start.x + w1 * segment.control1.x + w2 * segment.control2.x + w3 * segment.end.x),
        RoundHalfDown(w0 * segment.start.y + w1 * segment.control1.y + w2 * segment.control2.y + w3 * segment.end.y));
}

// De Casteljau subdivision at t. For x values 0, 0, 100, 100 and t=0.5 the first half is 0, 0, 25,
// 50 and the second 50, 75, 100, 100. The kind of out is left for the caller to set, and out must
// not be the same object as segment, because the controls are read after out has been partly
// written.
void CTelvaObj::SplitSegment(CBezierSegment& out, const CBezierSegment& segment, double t, BOOL bFirstHalf)
{
    const double b = 1 - t;
    auto blend2 = [](const POINT& p, const POINT& q, double u, double v) {
        return POINT{static_cast<LONG>(u * p.x + v * q.x), static_cast<LONG>(u * p.y + v * q.y)};
    };
    auto blend3 = [](const POINT& p, const POINT& q, const POINT& r, double u, double v, double w) {
        return POINT{static_cast<LONG>(u * p.x + v * q.x + w * r.x), static_cast<LONG>(u * p.y + v * q.y + w * r.y)};
    };
    // Both halves take this same rounded point, so they meet without a gap. The control points are
    // truncated instead.
    const POINT middle = GetSegmentPoint(segment, t);
    if (bFirstHalf) {
        out.start = segment.start;
        out.control1 = blend2(segment.start, segment.control1, b, t);
        out.control2 = blend3(segment.start, segment.control1, segment.control2, b * b, 2 * b * t, t * t);
        out.end = middle;
    } else {
        out.start = middle;
        out.control1 = blend3(segment.control1, segment.control2, segment.end, b * b, 2 * b * t, t * t);
        out.control2 = blend2(segment.control2, segment.end, b, t);
        out.end = segment.end;
    }
}

void CTelvaObj::FindSegmentParam(int x, int y, const CBezierSegment& segment, double& t)
{
    if (segment.kind == SEG_LINE_CUSP || segment.kind == SEG_LINE_SMOOTH) {
        // A vertical line has no x extent to measure along, so y is used. The ratio is not
        // clamped: a point beyond an end gives a t below 0 or above 1.
        if (segment.end.x == segment.start.x)
            t = static_cast<double>(y - segment.start.y) / (segment.end.y - segment.start.y);
        else
            t = static_cast<double>(x - segment.start.x) / (segment.end.x - segment.start.x);
        return;
    }
    // The curve is sampled at 0.01 steps from 0.01 to 1. Distances are cut to whole units, so ties
    // are common, and the strict comparison keeps the smallest t among them.
    int best = 100000;
    t = 0.0;
    for (int i = 1; i <= 100; ++i) {
        const double u = i * (1.0 / 100);
        const CPoint p = GetSegmentPoint(segment, u);
        const int distance = static_cast<int>(PointDistance(p.x, p.y, x, y));
        if (distance < best) {
            best = distance;
            t = u;
        }
    }
}

// Uses the length of the control polygon, which is at least that of the curve, and allows one step
// per 72 units. A length of 500 gives 6 steps; anything under 72 is raised to 1 so that callers
// can divide by the result.
int CTelvaObj::GetSegmentStepCount(const CBezierSegment& segment)
{
    const double length = PointDistance(segment.start.x, segment.start.y, segment.control1.x, segment.control1.y) +
                          PointDistance(segment.control1.x, segment.control1.y, segment.control2.x, segment.control2.y) +
                          PointDistance(segment.control2.x, segment.control2.y, segment.end.x, segment.end.y);
    const int steps = static_cast<int>(length / 72);
    return steps >= 1 ? steps : 1;
}

// A curve stays inside the hull of its four points, so a small box around them proves the curve is
// small too. Both sides must be strictly below size.
BOOL CTelvaObj::IsSegmentSmall(const CBezierSegment& segment, int size)
{
    const POINT points[4] = {segment.start, segment.control1, segment.control2, segment.end};
    const CRect box = GetPointsBounds(points, 4);
    return box.Width() < size && box.Height() < size;
}

// ---- Bounds and records ---------------------------------------------------------------------

CRect CTelvaObj::GetPointsBounds(const POINT* points, int count)
{
    // Seeding from the first point means count must be at least 1. Right and bottom are the
    // extreme coordinates themselves, so a single point gives a box of zero width and height.
    CRect box(points[0].x, points[0].y, points[0].x, points[0].y);
    for (int i = 1; i < count; ++i) {
        box.left = std::min(box.left, points[i].x);
        box.right = std::max(box.right, points[i].x);
        box.top = std::min(box.top, points[i].y);
        box.bottom = std::max(box.bottom, points[i].y);
    }
    box.NormalizeRect();
    return box;
}

CRect CTelvaObj::GetPolygonRecordBounds(const PolygonRecord& polygon)
{
    return GetPointsBounds(polygon.points, polygon.pointCount);
}

// The stored bounds do not follow the points by themselves; call this after changing them.
void CTelvaObj::UpdatePolygonBounds(PolygonRecord& polygon)
{
    polygon.bounds = GetPolygonRecordBounds(polygon);
}

// Each record owns its four arrays. Entries must be non-null and appear once, since every one is
// dereferenced and deleted. Emptying the array afterwards leaves no dangling pointers behind.
void CTelvaObj::DeletePolygons(CPtrArray& polygons)
{
    for (INT_PTR i = 0; i < polygons.GetSize(); ++i) {
        PolygonRecord* polygon = static_cast<PolygonRecord*>(polygons[i]);
        delete[] polygon->points;
        delete[] polygon->firstBuffer;
        delete[] polygon->thirdBuffer;
        delete[] polygon->secondBuffer;
        delete polygon;
    }
    polygons.RemoveAll();
}

void CTelvaObj::DeletePathList(CObArray& paths)
{
    // Deletion goes through the virtual destructor of CObject, so a path record also frees its
    // segments.
    for (INT_PTR i = 0; i < paths.GetSize(); ++i)
        delete paths[i];
    paths.RemoveAll();
}

void CTelvaObj::DeletePath(BezierPathRecord* path)
{
    delete path;
}

BezierPathRecord::~BezierPathRecord()
{
    DeleteSegments();
    delete extra;
}

// Removing the entries drops just the pointers, so the segments are deleted first. The record
// stays usable and can be refilled.
void BezierPathRecord::DeleteSegments()
{
    for (INT_PTR i = segments.GetSize() - 1; i >= 0; --i)
        delete GetSegment(i);
    segments.RemoveAll();
}

void CTelvaObj::StartAtLongestEdge(POINT* outPoints, BYTE* outFlags, int /*capacity*/, const POINT* points,
                                   const BYTE* flags, int count)
{
    // Expects a closed outline of at least two points whose last point repeats the first. The
    // outputs must be separate arrays with room for count + 1 entries. Of equally long edges the
    // first wins.
    int longest = 1;
    double longestLength = -1;
    for (int i = 1; i < count; ++i) {
        const double length = PointDistance(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
        if (length > longestLength) {
            longestLength = length;
            longest = i;
        }
    }
    int n = 0;
    // The outline now begins in the middle of that edge. For (0,0), (10,0), (10,30), (0,30), (0,0)
    // the second edge is longest, and the output runs (10,15), (10,30), (0,30), (0,0), (10,0),
    // (10,15).
    outPoints[n] = POINT{(points[longest - 1].x + points[longest].x) / 2, (points[longest - 1].y + points[longest].y) / 2};
    outFlags[n++] = 0;
    for (int i = longest; i < count; ++i) {
        outPoints[n] = points[i];
        outFlags[n++] = flags[i];
    }
    // Flags the input's last point, here (0,0), where the walk wraps round. The loop below starts
    // at 1 because points[0] is that same point.
    outFlags[n - 1] = 1;
    for (int i = 1; i < longest; ++i) {
        outPoints[n] = points[i];
        outFlags[n++] = flags[i];
    }
    outPoints[n] = outPoints[0];
    outFlags[n] = 0;
}

// Measures along the edges from corner 0 to corners 1 and 3, so the size holds for a rotated
// frame, where a bounding box would be too large.
CSize CTelvaObj::GetFrameSize(const POINT corners[4])
{
    return CSize(static_cast<int>(PointDistance(corners[0].x, corners[0].y, corners[1].x, corners[1].y)),
                 static_cast<int>(PointDistance(corners[0].x, corners[0].y, corners[3].x, corners[3].y)));
}

int CTelvaObj::CountWords(const CString& text)
{
    const int length = text.GetLength();
    if (length == 0)
        return 0;
    // The cast matters: isalpha is undefined for negative values, which characters above 127 have
    // where char is signed.
    auto isLetter = [&](int i) { return std::isalpha(static_cast<unsigned char>(text[i])) != 0; };
    bool inWord = isLetter(0);
    int words = 0;
    for (int i = 1; i < length; ++i) {
        const bool letter = isLetter(i);
        if (inWord && !letter) {
            ++words;
            inWord = false;
        } else if (!inWord && letter) {
            inWord = true;
        }
    }
    return words;
}

// Points beyond capacity are dropped silently; compare the result with count to detect it.
int CTelvaObj::CopyPointsCapped(POINT* out, const POINT* points, int count, int capacity)
{
    int copied = 0;
    for (int i = 0; i < count && i < capacity; ++i)
        out[copied++] = points[i];
    return copied;
}

int CTelvaObj::GatherPathPoints(const CObArray& paths)
{
    constexpr int kBufferPoints = 1000;
    POINT buffer[kBufferPoints];
    int n = 0;
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
        const BezierPathRecord* path = static_cast<const BezierPathRecord*>(paths[i]);
        // The limit applies to the total over all paths, so later paths cannot write past the
        // buffer.
        for (INT_PTR j = 0; j < path->segments.GetSize() && n < kBufferPoints; ++j)
            buffer[n++] = path->GetSegment(j)->end;
    }
    return n;
}

// ---- Illustrator path output ------------------------------------------------------------------

namespace {

void WriteLine(CFile* pFile, const std::string& text)
{
    pFile->Write(text.data(), static_cast<UINT>(text.size()));
}

// Writes one segment's operator line; upper-case operators for corner nodes, when asked.
void WriteSegmentAI(CFile* pFile, const CBezierSegment& seg, int pageHeight, int left, int shift, int top,
                    bool cornerOperators)
{
    const POINT points[3] = {seg.control1, seg.control2, seg.end};
    DoublePoint p[3];
    // Afterwards p[0] and p[1] are the controls and p[2] the end point, in page coordinates.
    CDrawUtils::TwipsToPointsArray(p, points, 3, pageHeight, left, shift, top);
    std::string line;
    if (seg.kind == SEG_LINE_CUSP || seg.kind == SEG_LINE_SMOOTH) {
        const char* op = (cornerOperators && seg.kind == SEG_LINE_CUSP) ? "L" : "l";
        CPrintfFormatter::Append(line, "%-.4f %-.4f %s\n", p[2].x, p[2].y, op);
    } else if (seg.IsCurve()) {
        const bool upper = cornerOperators && seg.kind == SEG_CURVE_CUSP;
        // The v form lets the current point stand for the first control, and the y form lets the
        // end stand for the second. The test uses the integer coordinates, before conversion, so
        // equality is exact. If both controls coincide with their ends, v is chosen.
        if (seg.control1.x == seg.start.x && seg.control1.y == seg.start.y)
            CPrintfFormatter::Append(line, "%-.4f %-.4f %-.4f %-.4f %s\n", p[1].x, p[1].y, p[2].x, p[2].y,
                                     upper ? "V" : "v");
        else if (seg.control2.x == seg.end.x && seg.control2.y == seg.end.y)
            CPrintfFormatter::Append(line, "%-.4f %-.4f %-.4f %-.4f %s\n", p[0].x, p[0].y, p[1].x, p[1].y,
                                     upper ? "Y" : "y");
        else
            CPrintfFormatter::Append(line, "%-.4f %-.4f %-.4f %-.4f %-.4f %-.4f %s\n", p[0].x, p[0].y,
                                     p[1].x, p[1].y, p[2].x, p[2].y, upper ? "C" : "c");
    } else {
        return;
    }
    WriteLine(pFile, line);
}

// Just the first segment's start is written, so each later segment must begin where the previous
// one ended. No paint operator is emitted; an empty list writes nothing at all.
void WritePathAI(CFile* pFile, int pageHeight, int left, int shift, int top, const CPtrArray& segments,
                 bool cornerOperators)
{
    if (segments.GetSize() == 0)
        return;
    const CBezierSegment& first = *static_cast<const CBezierSegment*>(segments[0]);
    DoublePoint start;
    CDrawUtils::TwipsToPagePoint(start, first.start.x, first.start.y, pageHeight, left, shift, top);
    std::string line;
    CPrintfFormatter::Append(line, "%-.4f %-.4f m\n", start.x, start.y);
    WriteLine(pFile, line);
    for (INT_PTR i = 0; i < segments.GetSize(); ++i)
        WriteSegmentAI(pFile, *static_cast<const CBezierSegment*>(segments[i]), pageHeight, left, shift, top,
                       cornerOperators);
}

}  // namespace

void CTelvaObj::WriteAIPath(CFile* pFile, int pageHeight, int left, int shift, int top, const CPtrArray& segments,
                            CDrawUtils& /*utils*/)
{
    WritePathAI(pFile, pageHeight, left, shift, top, segments, true);
}

// Differs from CTelvaObj::WriteAIPath in using lower-case operators even at cusp nodes.
void WriteBezierPathAI(CFile* pFile, int pageHeight, int left, int shift, int top, const CPtrArray& segments,
                       CDrawUtils& /*utils*/)
{
    WritePathAI(pFile, pageHeight, left, shift, top, segments, false);
}

// ---- Text layout contexts ------------------------------------------------------------------------

CTextLayoutContext* CTelvaObj::CloneTextContext(const CTextLayoutContext* context)
{
    CTextLayoutContext* copy = new CTextLayoutContext(*context);
    if (context->kerningPairCount > 0 && context->kerningPairs) {
        // The copy needs its own kerning table, as DeleteTextContext frees the table of each
        // context it is given.
        copy->kerningPairs = new KerningPairEntry[context->kerningPairCount];
        std::memcpy(copy->kerningPairs, context->kerningPairs,
                    sizeof(KerningPairEntry) * static_cast<size_t>(context->kerningPairCount));
    }
    return copy;
}

void CTelvaObj::DeleteTextContext(CTextLayoutContext* context)
{
    // Uses the same count test as the clone, so a context with a count of zero must not own a
    // table.
    if (context->kerningPairCount > 0) {
        delete[] context->kerningPairs;
        context->kerningPairs = nullptr;
    }
    delete context;
}
