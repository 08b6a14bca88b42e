#include "platform/gdi/GlyphContours.h"

namespace {

GlyphPoint Mid(const GlyphPoint& a, const GlyphPoint& b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

void AddToRecord(std::vector<GlyphRecord>& records, WORD type, const GlyphPoint& p, bool newRecord)
{
    if (newRecord || records.empty() || records.back().type != type)
        records.push_back({type, {}});
    records.back().points.push_back(p);
}

}  // namespace

// The font's contours in GDI's order: a contour starts at its first point on the curve; lines
// gather into one record until a curve begins, and every spline record ends on the curve. The
// closing line back to the start is implied, a closing curve is written out.
std::vector<GlyphContour> GlyphContours(const FontGlyphOutline& outline)
{
    std::vector<GlyphContour> result;
    result.reserve(outline.contours.size());
    for (const auto& source : outline.contours) {
        if (source.size() < 2)
            continue;
        // Cubic segments (PostScript outlines) become two quadratic ones, GDI's way: the cubic's
        // control points serve as the quadratic ones, meeting halfway between them.
        std::vector<FontGlyphOutline::Point> points;
        const size_t n = source.size();
        points.reserve(n);
        size_t first = 0;
        while (first < n && source[first].tag != FontGlyphOutline::on)
            ++first;
        for (size_t k = 0; k < n; ++k) {
            FontGlyphOutline::Point p = source[(first + k) % n];
            if (p.tag == FontGlyphOutline::cubic)
                p.tag = FontGlyphOutline::conic;
            points.push_back(p);
        }
        GlyphContour contour;
        size_t begin = 1;
        if (points[0].tag == FontGlyphOutline::on) {
            contour.start = {points[0].x, points[0].y};
        } else {
            // No point on the curve: start between the last and the first control points.
            contour.start = Mid({points.back().x, points.back().y}, {points[0].x, points[0].y});
            begin = 0;
        }
        std::vector<FontGlyphOutline::Point> walk(points.begin() + long(begin), points.end());
        walk.push_back({contour.start.x, contour.start.y, FontGlyphOutline::on});
        bool inCurve = false;
        for (size_t k = 0; k < walk.size(); ++k) {
            const auto& p = walk[k];
            GlyphPoint q = {p.x, p.y};
            const bool closing = k + 1 == walk.size();
            if (p.tag != FontGlyphOutline::on) {
                AddToRecord(contour.records, TT_PRIM_QSPLINE, q, !inCurve);
                inCurve = true;
            } else if (inCurve) {
                contour.records.back().points.push_back(q);
                inCurve = false;
            } else if (!closing) {
                AddToRecord(contour.records, TT_PRIM_LINE, q, false);
            }
        }
        if (!contour.records.empty())
            result.push_back(std::move(contour));
    }
    return result;
}

void GlyphContoursToBezier(std::vector<GlyphContour>& contours)
{
    for (auto& contour : contours) {
        GlyphPoint current = contour.start;
        for (auto& record : contour.records) {
            if (record.type == TT_PRIM_LINE) {
                current = record.points.back();
                continue;
            }
            std::vector<GlyphPoint> cubic;
            const auto& q = record.points;
            for (size_t i = 0; i + 1 < q.size(); ++i) {
                GlyphPoint control = q[i];
                GlyphPoint end = i + 2 < q.size() ? Mid(q[i], q[i + 1]) : q[i + 1];
                cubic.push_back({current.x + 2.0 / 3.0 * (control.x - current.x), current.y + 2.0 / 3.0 * (control.y - current.y)});
                cubic.push_back({end.x + 2.0 / 3.0 * (control.x - end.x), end.y + 2.0 / 3.0 * (control.y - end.y)});
                cubic.push_back(end);
                current = end;
            }
            record.type = TT_PRIM_CSPLINE;
            record.points = cubic;
        }
    }
}

