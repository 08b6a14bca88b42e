// The outline generators of the 24 kinds: each lays its points out in the shape's own frame
// (origin at the centre, u along the top edge, v up) from the corners and the adjustment point.
// The typed form closes in the middle of the first edge with every vertex a corner.
#include "shapes/DrawAutoShape.h"

#include <algorithm>
#include <cmath>

#include "shapes/AutoShapeFrame.h"
#include "core/Truncation.h"

namespace {

DoublePoint OutlinePoint(double u, double v)
{
    return DoublePoint{u, v};
}

DoublePoint Mid(const DoublePoint& p, const DoublePoint& q)
{
    return DoublePoint{(p.x + q.x) / 2, (p.y + q.y) / 2};
}

// Where the chord p-q crosses the chord r-s.
DoublePoint IntersectChords(const DoublePoint& p, const DoublePoint& q, const DoublePoint& r, const DoublePoint& s)
{
    const double m1 = (q.y - p.y) / (q.x - p.x);
    const double m2 = (s.y - r.y) / (s.x - r.x);
    const double u = (r.y + (p.x * m1 - r.x * m2) - p.y) / (m1 - m2);
    return DoublePoint{u, (u - r.x) * m2 + r.y};
}

// The three quarters after the first, each the first mirrored, and the last point closing
// the list: used by the ellipse, the rounded rectangle and the plaque.
void MirrorQuarters(DoublePoint* p, int q, int n)
{
    for (int i = 0; i < q; ++i) {
        p[q + i] = OutlinePoint(-p[q - 1 - i].x, p[q - 1 - i].y);
        p[2 * q + i] = OutlinePoint(-p[i].x, -p[i].y);
        p[3 * q + i] = OutlinePoint(p[q - 1 - i].x, -p[q - 1 - i].y);
    }
    p[n - 1] = p[0];
}

}  // namespace

void CDrawAutoShape::CloseTypedOutline(DoublePoint* points, int* types, int n)
{
    if (!types || n < 3)
        return;
    points[n - 2] = points[0];
    points[0] = Mid(points[0], points[1]);
    points[n - 1] = points[0];
    for (int i = 1; i <= n - 2; ++i)
        types[i] = 1;
}

void CDrawAutoShape::ReversePoints(DoublePoint* points, int m)
{
    std::reverse(points, points + m);
}

void CDrawAutoShape::BuildOutlinePoints(DoublePoint* points, int n) const
{
    GenerateOutline(points, nullptr, n);
}

void CDrawAutoShape::BuildTypedOutlinePoints(DoublePoint* points, int* types, int n) const
{
    GenerateOutline(points, types, n);
}

void CDrawAutoShape::GenerateOutline(DoublePoint* out, int* types, int n) const
{
    if (!IsValidKind(m_kind) || n < GetOutlinePointCount())
        return;
    DoublePoint c[4];
    DoublePoint a;
    ToFrameOffsets(c, &a);
    const DoublePoint &c0 = c[0], &c1 = c[1], &c2 = c[2], &c3 = c[3];
    // The polygon kinds write their plain points, then close the typed form.
    auto polygon = [&](std::initializer_list<DoublePoint> list) {
        std::copy(list.begin(), list.end(), out);
        CloseTypedOutline(out, types, n);
    };
    switch (m_kind) {
    case kRectangle: polygon({c0, c1, c2, c3}); break;
    case kParallelogram: polygon({a, c1, OutlinePoint(-a.x, -a.y), c3}); break;
    case kTrapezoid: polygon({a, OutlinePoint(-a.x, a.y), c2, c3}); break;
    case kDiamond: polygon({Mid(c0, c1), Mid(c1, c2), Mid(c2, c3), Mid(c3, c0)}); break;
    case kOctagon: {
        const double r = a.x - c0.x;
        polygon({OutlinePoint(c0.x + r, c1.y), OutlinePoint(c1.x - r, c1.y), OutlinePoint(c1.x, c1.y - r), OutlinePoint(c1.x, c2.y + r), OutlinePoint(c2.x - r, c2.y),
                 OutlinePoint(c3.x + r, c3.y), OutlinePoint(c3.x, c3.y + r), OutlinePoint(c0.x, c0.y - r)});
        break;
    }
    case kCross: {
        const double r = a.x - c0.x;
        const double x0 = c0.x + r, x1 = c1.x - r, y1 = c1.y - r;
        polygon({OutlinePoint(x0, c1.y), OutlinePoint(x1, c1.y), OutlinePoint(x1, y1), OutlinePoint(c1.x, y1), OutlinePoint(c1.x, -y1), OutlinePoint(x1, -y1), OutlinePoint(x1, -c1.y),
                 OutlinePoint(x0, -c1.y), OutlinePoint(x0, -y1), OutlinePoint(-c1.x, -y1), OutlinePoint(-c1.x, y1), OutlinePoint(x0, y1)});
        break;
    }
    case kCard:
        polygon({OutlinePoint(c0.x + (c1.x - c0.x) / 5, c0.y), c1, c2, c3, OutlinePoint(c0.x, c0.y - (c0.y - c3.y) / 5)});
        break;
    case kInput: polygon({OutlinePoint(c0.x, c0.y - (c0.y - c3.y) / 5), c1, c2, c3}); break;
    case kPentagon: polygon({a, OutlinePoint(c1.x, 0), OutlinePoint(a.x, -a.y), c3, c0}); break;
    case kHexagon: polygon({a, OutlinePoint(-a.x, a.y), OutlinePoint(c1.x, 0), OutlinePoint(-a.x, c2.y), OutlinePoint(a.x, c2.y), OutlinePoint(c0.x, 0)}); break;
    case kIsoscelesTriangle: polygon({a, c2, c3}); break;
    case kRightTriangle: polygon({c0, c2, c3}); break;
    case kRightArrow:
        polygon({OutlinePoint(a.x, c0.y), OutlinePoint(c1.x, 0), OutlinePoint(a.x, c2.y), OutlinePoint(a.x, -a.y), OutlinePoint(c0.x, -a.y), OutlinePoint(c0.x, a.y), OutlinePoint(a.x, a.y)});
        break;
    case kLeftArrow:
        polygon({OutlinePoint(a.x, c0.y), OutlinePoint(a.x, a.y), OutlinePoint(c1.x, a.y), OutlinePoint(c1.x, -a.y), OutlinePoint(a.x, -a.y), OutlinePoint(a.x, -c0.y), OutlinePoint(c0.x, 0)});
        break;
    case kUpArrow:
        polygon({OutlinePoint(0, c0.y), OutlinePoint(c1.x, a.y), OutlinePoint(-a.x, a.y), OutlinePoint(-a.x, c2.y), OutlinePoint(a.x, c2.y), OutlinePoint(a.x, a.y), OutlinePoint(-c1.x, a.y)});
        break;
    case kDownArrow:
        polygon({OutlinePoint(a.x, c0.y), OutlinePoint(-a.x, c0.y), OutlinePoint(-a.x, a.y), OutlinePoint(c1.x, a.y), OutlinePoint(0, c3.y), OutlinePoint(-c1.x, a.y), OutlinePoint(a.x, a.y)});
        break;
    case kStar: {
        const double lift = c1.y * 2 * 0.119;
        const double foot = c3.x + c1.x * 2 * 0.189;
        const DoublePoint o[5] = {OutlinePoint(0, c0.y), OutlinePoint(c0.x, lift), OutlinePoint(foot, c3.y), OutlinePoint(-foot, c3.y), OutlinePoint(c1.x, lift)};
        const DoublePoint list[10] = {o[0], IntersectChords(o[0], o[2], o[1], o[4]),
                                      o[1], IntersectChords(o[0], o[2], o[1], o[3]),
                                      o[2], IntersectChords(o[2], o[4], o[1], o[3]),
                                      o[3], IntersectChords(o[2], o[4], o[0], o[3]),
                                      o[4], IntersectChords(o[1], o[4], o[0], o[3])};
        std::copy(list, list + 10, out);
        ReversePoints(out, 10);
        CloseTypedOutline(out, types, n);
        break;
    }
    case kStar16:
    case kStar32: {
        const int spikes = m_kind == kStar16 ? 16 : 32;
        const double step = 360.0 / spikes;
        const double k = c1.x > 0 ? (c1.x - (a.x - c0.x)) / c1.x : 1.0;
        for (int i = 0; i < spikes; ++i) {
            const double outer = i * step * CTelvaObj::kPi / 180;
            const double inner = (i * step + step / 2) * CTelvaObj::kPi / 180;
            out[2 * i] = OutlinePoint(std::cos(outer) * c1.x, std::sin(outer) * c1.y);
            out[2 * i + 1] = OutlinePoint(std::cos(inner) * k * c1.x, std::sin(inner) * k * c1.y);
        }
        ReversePoints(out, 2 * spikes);
        CloseTypedOutline(out, types, n);
        break;
    }
    case kEllipse: {
        const int q = n / 4;
        const double step = CTelvaObj::kPi / (2 * (q - 1));
        for (int i = 0; i < q; ++i)
            out[i] = OutlinePoint(std::cos(i * step) * c1.x, std::sin(i * step) * c1.y);
        MirrorQuarters(out, q, n);
        break;
    }
    case kRoundedRectangle: {
        const int q = (n - 1) / 4;
        const double step = CTelvaObj::kPi / 64;
        const double r = a.x - c0.x;
        for (int i = 0; i < q; ++i)
            out[i] = OutlinePoint(std::cos(i * step) * r + c1.x - r, std::sin(i * step) * r + c1.y - r);
        MirrorQuarters(out, q, n);
        break;
    }
    case kPlaque: {
        const int q = (n - 1) / 4;
        const double step = CTelvaObj::kPi / 64;
        const double r = std::fabs(a.x - c0.x);
        for (int i = 0; i < q; ++i) {
            const double phi = 3 * 1.5707963 - i * step;
            out[i] = OutlinePoint(std::cos(phi) * r + c1.x, std::sin(phi) * r + c1.y);
        }
        MirrorQuarters(out, q, n);
        CloseTypedOutline(out, types, n);
        break;
    }
    case kCube: {
        double d = std::fabs(c0.y - a.y);
        if (c1.x - c0.x < d)
            d = 0;
        const DoublePoint inner = OutlinePoint(c1.x - d, c1.y - d);
        const DoublePoint outline[6] = {OutlinePoint(c0.x + d, c0.y), c1, OutlinePoint(c1.x, c2.y + d), OutlinePoint(c1.x - d, c2.y), c3,
                                        OutlinePoint(c0.x, c0.y - d)};
        std::copy(outline, outline + 6, out);
        // The silhouette closes in the middle of its first edge; the inner corner comes last.
        if (types)
            CloseTypedOutline(out, types, n - 1);
        out[n - 1] = inner;
        break;
    }
    case kBalloon: {
        const int q = (n - 2) / 4;
        const double step = CTelvaObj::kPi / 64;
        const double ru = c1.x / 4, rv = c1.y / 4;
        const double bottom = c1.y * 2 / 7 + c3.y;
        for (int i = 0; i < q; ++i) {
            out[i] = OutlinePoint(std::cos(i * step) * ru + c1.x - ru, std::sin(i * step) * rv + c1.y - rv);
            out[2 * q + i] = OutlinePoint(std::cos(i * step + 3.1415926) * ru - (c1.x - ru),
                               std::sin(i * step + 3.1415926) * rv + c1.y * 2 / 7 - (c1.y - rv));
        }
        for (int i = 0; i < q; ++i)
            out[q + i] = OutlinePoint(-out[q - 1 - i].x, out[q - 1 - i].y);
        out[3 * q] = a;
        out[3 * q + 1] = OutlinePoint(c3.x + ru + c1.x / 6, bottom);
        for (int i = 0; i < q && 3 * q + 2 + i < n; ++i)
            out[3 * q + 2 + i] = OutlinePoint(-out[3 * q - 1 - i].x, out[3 * q - 1 - i].y);
        out[n - 1] = out[0];
        ReversePoints(out, n - 2);
        CloseTypedOutline(out, types, n);
        break;
    }
    default: break;
    }
}

void CDrawAutoShape::FrameToDocPoints(const CPoint& centre, const DoublePoint* local, POINT* out, int n) const
{
    const AutoShapeFrame frame(m_corners, centre);
    for (int i = 0; i < n; ++i)
        out[i] = frame.ToDoc(local[i]);
}

std::vector<CPoint> CDrawAutoShape::GetDocOutline(std::vector<int>* pTypes) const
{
    const int n = pTypes ? GetTypedPointCount() : GetOutlinePointCount();
    std::vector<DoublePoint> local(static_cast<size_t>(n));
    std::vector<CPoint> points(static_cast<size_t>(n));
    if (n == 0)
        return points;
    if (pTypes) {
        pTypes->assign(static_cast<size_t>(n), 0);
        BuildTypedOutlinePoints(local.data(), pTypes->data(), n);
    } else {
        BuildOutlinePoints(local.data(), n);
    }
    FrameToDocPoints(GetDrawingCentre(), local.data(), points.data(), n);
    return points;
}

BOOL CDrawAutoShape::AppendDistinctPoints(std::vector<DoublePoint>& out, const DoublePoint* points, int n)
{
    if (n <= 0)
        return FALSE;
    BOOL skipped = FALSE;
    out.push_back(points[0]);
    for (int i = 1; i < n; ++i) {
        if (std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y) > 1)
            out.push_back(points[i]);
        else
            skipped = TRUE;
    }
    return skipped;
}
