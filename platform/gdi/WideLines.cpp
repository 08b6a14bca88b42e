#include "platform/gdi/WideLines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/ScanConversion.h"

namespace {

// Halves away from zero, as GDI rounds the pen's outline.
int RoundAway(double v)
{
    return int(v > 0 ? v + 0.5 : v - 0.5);
}

// The pixels of many overlapping pieces, gathered as row runs and joined once at the end: far
// cheaper than uniting a region piece by piece, and the same pixels.
class RowRuns {
public:
    void Add(const QRect& r)
    {
        if (r.isEmpty())
            return;
        for (int y = r.top(); y <= r.bottom(); ++y)
            m_runs.push_back({y, r.left(), r.right() + 1});
    }

    // The runs as a region: each row's runs joined, and rows with the same runs one band. The
    // runs lie within the visible rows, so they are put in row order by counting, and only each
    // row's few runs are sorted by their left ends: a full sort of them all cost more than
    // finding them.
    QRegion ToRegion()
    {
        const std::vector<Run>& ordered = InRowOrder();
        std::vector<Run>& joined = m_joined;
        joined.clear();
        for (const Run& r : ordered) {
            if (!joined.empty() && joined.back().y == r.y && r.left <= joined.back().right)
                joined.back().right = std::max(joined.back().right, r.right);
            else
                joined.push_back(r);
        }
        std::vector<QRect> bands;
        size_t bandStart = 0, previousRow = 0, previousCount = 0;
        for (size_t i = 0; i < joined.size();) {
            size_t end = i;
            while (end < joined.size() && joined[end].y == joined[i].y)
                ++end;
            const size_t count = end - i;
            bool same = i > 0 && joined[i].y == joined[previousRow].y + 1 && count == previousCount;
            for (size_t k = 0; same && k < count; ++k)
                same = joined[i + k].left == joined[previousRow + k].left &&
                       joined[i + k].right == joined[previousRow + k].right;
            if (same) {
                for (size_t k = 0; k < count; ++k)
                    bands[bandStart + k].setBottom(joined[i].y);
            } else {
                bandStart = bands.size();
                for (size_t k = i; k < end; ++k)
                    bands.emplace_back(QPoint(joined[k].left, joined[k].y), QPoint(joined[k].right - 1, joined[k].y));
            }
            previousRow = i;
            previousCount = count;
            i = end;
        }
        QRegion region;
        if (!bands.empty())
            region.setRects(bands.data(), int(bands.size()));
        return region;
    }

private:
    struct Run {
        int y, left, right;   // right is past the last pixel
    };

    const std::vector<Run>& InRowOrder()
    {
        if (m_runs.empty())
            return m_runs;
        int top = m_runs.front().y, bottom = top;
        for (const Run& r : m_runs) {
            top = std::min(top, r.y);
            bottom = std::max(bottom, r.y);
        }
        const size_t rows = size_t((long long)bottom - top + 1);
        if (rows > 4 * m_runs.size() + 1024) {
            // Rows far apart: counting would walk mostly empty rows.
            std::sort(m_runs.begin(), m_runs.end(),
                      [](const Run& a, const Run& b) { return std::tie(a.y, a.left) < std::tie(b.y, b.left); });
            return m_runs;
        }
        m_rowStart.assign(rows + 1, 0);
        for (const Run& r : m_runs)
            ++m_rowStart[size_t(r.y - top) + 1];
        for (size_t i = 1; i <= rows; ++i)
            m_rowStart[i] += m_rowStart[i - 1];
        m_sorted.resize(m_runs.size());
        m_rowFill.assign(m_rowStart.begin(), m_rowStart.end() - 1);
        for (const Run& r : m_runs)
            m_sorted[m_rowFill[size_t(r.y - top)]++] = r;
        for (size_t i = 0; i < rows; ++i) {
            auto first = m_sorted.begin() + long(m_rowStart[i]), last = m_sorted.begin() + long(m_rowStart[i + 1]);
            if (last - first > 1)
                std::sort(first, last, [](const Run& a, const Run& b) { return a.left < b.left; });
        }
        return m_sorted;
    }

    std::vector<Run> m_runs;
    std::vector<Run> m_sorted, m_joined;
    std::vector<size_t> m_rowStart, m_rowFill;
};

// The edge a segment shows at one of its ends, from one side of the pen to the other.
struct Face {
    QPoint start, end;
    int dx = 0, dy = 0;
};

class WideLineBuilder {
public:
    WideLineBuilder(const GdiWideLinePen& pen, const QRect& visible) : m_pen(pen), m_visible(visible)
    {
        if (pen.cap == GdiWideLinePen::round || pen.join == GdiWideLinePen::roundJoin) {
            const int w = pen.width;
            m_sliceDisc = w > kWholeDiscRows && w <= kDiscRowLimit;
            if (m_sliceDisc)
                return;
            HRGN round = CreateEllipticRgn(-(w / 2), -(w / 2), (w + 1) / 2 + 1, (w + 1) / 2 + 1);
            if (GdiRegion* r = GdiCast<GdiRegion>(round, OBJ_REGION))
                m_round.assign(r->region.begin(), r->region.end());
            DeleteObject(round);
        }
    }

    QRegion Build(const std::vector<QPoint>& pts, bool closed)
    {
        const int num = int(pts.size());
        const int count = closed ? num : num - 1;
        auto at = [&](int i) { return pts[size_t(i % num)]; };
        const QPoint first = pts.front(), last = closed ? pts.front() : pts.back();
        if (!closed) {
            AddCap(first);
            AddCap(last);
        }
        Face face1, face2, previous, firstFace;
        if (count == 1) {
            Segment(first, last, at(1) - at(0), true, true, &face1, &face2);
            return m_total.ToRegion();
        }
        Segment(first, at(1), at(1) - at(0), !closed, false, &firstFace, &previous);
        for (int i = 1; i < count - 1; ++i) {
            if (Segment(at(i), at(i + 1), at(i + 1) - at(i), false, false, &face1, &face2)) {
                AddJoin(at(i), previous, face1);
                previous = face2;
            }
        }
        Segment(at(count - 1), last, at(count) - at(count - 1), false, !closed, &face1, &face2);
        AddJoin(at(count - 1), previous, face1);
        if (closed)
            AddJoin(last, face2, firstFace);
        return m_total.ToRegion();
    }

private:
    // Every segment and join of an outline comes here: the lists are kept for the next one.
    void AddPolygon(const QPoint* points, size_t count)
    {
        m_polygon.resize(1);
        m_polygon.front().assign(points, points + count);
        m_spans.clear();
        GdiScanPolygons(m_polygon, false, m_visible, &m_spans);
        for (const QRect& r : m_spans)
            m_total.Add(r);
    }

    // Only the disc's rows that reach the visible rows are visited: a pen millions of pixels
    // wide has millions of rows, and every cap and join would walk them all.
    void AddRound(const QPoint& at)
    {
        if (m_sliceDisc) {
            AddRoundSlice(at);
            return;
        }
        const int firstRow = m_visible.top() - at.y(), lastRow = m_visible.bottom() - at.y();
        auto r = std::lower_bound(m_round.begin(), m_round.end(), firstRow,
                                  [](const QRect& rect, int row) { return rect.bottom() < row; });
        for (; r != m_round.end() && r->top() <= lastRow; ++r)
            m_total.Add(r->translated(at) & m_visible);
    }

    // The disc's rows inside the visible rows, made for this one position: the disc of GDI's
    // ellipse in a w x w box whose top-left corner is w / 2 up and left of the point.
    void AddRoundSlice(const QPoint& at)
    {
        const int w = m_pen.width;
        const long long origin = -(w / 2);
        const long long first = std::max<long long>(0, (long long)m_visible.top() - at.y() - origin);
        const long long last = std::min<long long>(w - 1, (long long)m_visible.bottom() - at.y() - origin);
        if (first > last)
            return;
        const std::vector<GdiRowSpan> rows = GdiEllipseRows(w, w, int(first), int(last - first + 1));
        const int left = at.x() + int(origin), top = at.y() + int(origin);
        for (size_t i = 0; i < rows.size(); ++i) {
            const GdiRowSpan& span = rows[i];
            if (!span.Empty())
                m_total.Add(QRect(QPoint(left + span.left, top + int(first) + int(i)),
                                  QPoint(left + w - span.left - 1, top + int(first) + int(i))) & m_visible);
        }
    }

    void AddCap(const QPoint& at)
    {
        if (m_pen.cap == GdiWideLinePen::round)
            AddRound(at);
    }

    // The miter's polygon, or none when the segments are parallel or the miter too long.
    bool Miter(const QPoint& at, Face a, Face b, std::vector<QPoint>* polygon) const
    {
        long long det = (long long)a.dx * b.dy - (long long)a.dy * b.dx;
        if (det == 0)
            return false;
        if (det < 0) {
            std::swap(a, b);
            det = -det;
        }
        const QPoint p1 = a.start, p2 = b.end;
        const double u = double((long long)p2.x() * b.dy - (long long)p2.y() * b.dx) / double(det);
        const double v = double((long long)p1.x() * a.dy - (long long)p1.y() * a.dx) / double(det);
        const double x = u * a.dx - v * b.dx, y = u * a.dy - v * b.dy;
        const double w = m_pen.width;
        if (((x - at.x()) * (x - at.x()) + (y - at.y()) * (y - at.y())) * 4 > m_pen.miterLimit * m_pen.miterLimit * w * w)
            return false;
        *polygon = {b.start, a.start, QPoint(RoundAway(x), RoundAway(y)), b.end, a.end};
        return true;
    }

    void AddJoin(const QPoint& at, const Face& a, const Face& b)
    {
        if (m_pen.join == GdiWideLinePen::roundJoin) {
            AddRound(at);
            return;
        }
        std::vector<QPoint> polygon;
        if (m_pen.join != GdiWideLinePen::miter || !Miter(at, a, b, &polygon))
            polygon = {a.start, b.end, a.end, b.start};
        AddPolygon(polygon.data(), polygon.size());
    }

    // One segment from p1 to p2 running along (dx, dy); false for a segment of no length.
    bool Segment(const QPoint& p1, const QPoint& p2, const QPoint& d, bool cap1, bool cap2, Face* face1, Face* face2)
    {
        const int dx = d.x(), dy = d.y(), w = m_pen.width;
        const bool square1 = cap1 && m_pen.cap == GdiWideLinePen::square;
        const bool square2 = cap2 && m_pen.cap == GdiWideLinePen::square;
        if (dx == 0 && dy == 0)
            return false;
        if (dy == 0) {
            int left = std::min(p1.x(), p2.x()), right = std::max(p1.x(), p2.x());
            const int top = p1.y() - w / 2, bottom = top + w;
            if ((square1 && dx > 0) || (square2 && dx < 0))
                left -= w / 2;
            if ((square2 && dx > 0) || (square1 && dx < 0))
                right += w / 2;
            m_total.Add(QRect(left, top, right - left, bottom - top) & m_visible);
            if (dx > 0) {
                face1->start = QPoint(left, bottom);
                face1->end = QPoint(left, top);
                face2->start = QPoint(right - 1, top);
                face2->end = QPoint(right - 1, bottom);
            } else {
                face1->start = QPoint(right, top);
                face1->end = QPoint(right, bottom);
                face2->start = QPoint(left + 1, bottom);
                face2->end = QPoint(left + 1, top);
            }
        } else if (dx == 0) {
            int top = std::min(p1.y(), p2.y()), bottom = std::max(p1.y(), p2.y());
            const int left = p1.x() - w / 2, right = left + w;
            if ((square1 && dy > 0) || (square2 && dy < 0))
                top -= w / 2;
            if ((square2 && dy > 0) || (square1 && dy < 0))
                bottom += w / 2;
            m_total.Add(QRect(left, top, right - left, bottom - top) & m_visible);
            if (dy > 0) {
                face1->start = QPoint(left, top);
                face1->end = QPoint(right, top);
                face2->start = QPoint(right, bottom - 1);
                face2->end = QPoint(left, bottom - 1);
            } else {
                face1->start = QPoint(right, bottom);
                face1->end = QPoint(left, bottom);
                face2->start = QPoint(left, top + 1);
                face2->end = QPoint(right, top + 1);
            }
        } else {
            const double length = std::hypot(double(dx), double(dy));
            const double widthX = double(w) * std::abs(dy) / length, widthY = double(w) * std::abs(dx) / length;
            QPoint narrow(RoundAway(widthX / 2), RoundAway(widthY / 2));
            QPoint wide(RoundAway((widthX + 1) / 2), RoundAway((widthY + 1) / 2));
            if (dx < 0) {
                wide.ry() = -wide.y();
                narrow.ry() = -narrow.y();
            }
            if (dy < 0) {
                std::swap(narrow, wide);
                wide.rx() = -wide.x();
                narrow.rx() = -narrow.x();
            }
            QPoint corners[4] = {QPoint(p1.x() - narrow.x(), p1.y() + narrow.y()),
                                 QPoint(p1.x() + wide.x(), p1.y() - wide.y()),
                                 QPoint(p2.x() + wide.x(), p2.y() - wide.y()),
                                 QPoint(p2.x() - narrow.x(), p2.y() + narrow.y())};
            if (square1) {
                for (int i : {0, 1})
                    corners[i] -= QPoint(narrow.y(), narrow.x());
            }
            if (square2) {
                for (int i : {2, 3})
                    corners[i] += QPoint(wide.y(), wide.x());
            }
            AddPolygon(corners, 4);
            face1->start = corners[0];
            face1->end = corners[1];
            face2->start = corners[2];
            face2->end = corners[3];
        }
        face1->dx = face2->dx = dx;
        face1->dy = face2->dy = dy;
        return true;
    }

    GdiWideLinePen m_pen;
    QRect m_visible;
    // Discs taller than this are made per position, for the visible rows only; the limit is the
    // tallest ellipse a region can hold, above which round parts are left out.
    static constexpr int kWholeDiscRows = 4096;
    static constexpr int kDiscRowLimit = 1 << 21;
    bool m_sliceDisc = false;
    std::vector<QRect> m_round;
    RowRuns m_total;
    std::vector<std::vector<QPointF>> m_polygon;
    std::vector<QRect> m_spans;
};

}  // namespace

QRegion GdiWideLineRegion(const GdiWideLinePen& pen, std::vector<QPoint> points, bool closed, const QRect& visible)
{
    // Segments of no length at either end are passed over.
    size_t begin = 0;
    while (points.size() - begin > 2 && points[begin] == points[begin + 1])
        ++begin;
    points.erase(points.begin(), points.begin() + long(begin));
    while (points.size() > 2 && points[points.size() - 1] == points[points.size() - 2])
        points.pop_back();
    if (points.size() < 2)
        return QRegion();
    return WideLineBuilder(pen, visible).Build(points, closed);
}
