#include "platform/gdi/ScanConversion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

typedef long long Int64;
typedef __int128 Int128;

// The ceiling of a / b for b > 0.
inline Int64 CeilDiv(Int64 a, Int64 b)
{
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// Appends the pixels first..last (inclusive, any order) of one row or column, clipped.
void AddRun(std::vector<QRect>* out, bool horizontal, Int64 first, Int64 last, Int64 fixed, const QRect& visible)
{
    if (!out)
        return;
    Int64 lo = std::min(first, last), hi = std::max(first, last);
    if (horizontal) {
        if (fixed < visible.top() || fixed > visible.bottom())
            return;
        lo = std::max<Int64>(lo, visible.left());
        hi = std::min<Int64>(hi, visible.right());
        if (lo <= hi)
            out->push_back(QRect(int(lo), int(fixed), int(hi - lo + 1), 1));
    } else {
        if (fixed < visible.left() || fixed > visible.right())
            return;
        lo = std::max<Int64>(lo, visible.top());
        hi = std::min<Int64>(hi, visible.bottom());
        if (lo <= hi)
            out->push_back(QRect(int(fixed), int(lo), 1, int(hi - lo + 1)));
    }
}

}  // namespace

bool GdiLineStyle::On() const
{
    if (!lengths || count <= 0 || period <= 0)
        return true;
    int p = position % period;
    for (int i = 0; i < count; ++i) {
        if (p < lengths[i])
            return i % 2 == 0;
        p -= lengths[i];
    }
    return true;
}

namespace {

// Walks the pixels of GdiScanLine's line, handing each run along the major axis to
// `run(on, xMajor, first, last, minor)`; the style advances over the whole line.
template <typename RunSink>
void WalkScanLine(QPoint from, QPoint to, const QRect& visible, GdiLineStyle* style, bool includeLast,
                  bool skipFirst, RunSink&& run)
{
    const Int64 dx = Int64(to.x()) - from.x();
    const Int64 dy = Int64(to.y()) - from.y();
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const Int64 steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    const Int64 pixels = includeLast ? steps + 1 : steps;
    const bool styled = style && style->lengths && style->count > 0 && style->period > 0;
    if (pixels <= 0)
        return;
    const Int64 majorStart = xMajor ? from.x() : from.y();
    const Int64 minorStart = xMajor ? from.y() : from.x();
    const Int64 minorDelta = xMajor ? dy : dx;
    const int step = (xMajor ? dx : dy) >= 0 ? 1 : -1;

    // Only the steps whose major coordinate is visible are walked.
    const Int64 visibleLow = xMajor ? visible.left() : visible.top();
    const Int64 visibleHigh = xMajor ? visible.right() : visible.bottom();
    Int64 kFirst = step > 0 ? visibleLow - majorStart : majorStart - visibleHigh;
    Int64 kLast = step > 0 ? visibleHigh - majorStart : majorStart - visibleLow;
    kFirst = std::max<Int64>(kFirst, skipFirst ? 1 : 0);
    kLast = std::min<Int64>(kLast, pixels - 1);

    if (kFirst <= kLast && !visible.isEmpty()) {
        // Minor offset at step k: k * minorDelta / steps rounded, halves down, kept as
        // ceil(num / den) with num = 2k*minorDelta - steps and den = 2*steps.
        const Int64 den = 2 * std::max<Int64>(steps, 1);
        Int128 num = Int128(2) * kFirst * minorDelta - steps;
        Int64 j = steps == 0 ? 0 : Int64(num >= 0 ? (num + den - 1) / den : -((-num) / den));
        Int64 rem = Int64(num - Int128(j) * den);   // in (-den, 0]

        // The style's segment at the first walked pixel.
        int segment = 0, left = 0;
        if (styled) {
            Int64 p = (Int64(style->position) + kFirst) % style->period;
            while (p >= style->lengths[segment]) {
                p -= style->lengths[segment];
                segment = (segment + 1) % style->count;
            }
            left = int(style->lengths[segment] - p);
        }

        bool open = false, runOn = true;
        Int64 runStart = 0, runEnd = 0, runMinor = 0;
        for (Int64 k = kFirst; k <= kLast; ++k) {
            const Int64 major = majorStart + step * k;
            const Int64 minor = minorStart + j;
            bool on = true;
            if (styled) {
                while (left == 0) {
                    segment = (segment + 1) % style->count;
                    left = style->lengths[segment];
                }
                on = segment % 2 == 0;
                --left;
            }
            if (open && (minor != runMinor || on != runOn)) {
                run(runOn, xMajor, runStart, runEnd, runMinor);
                open = false;
            }
            if (!open) {
                open = true;
                runStart = major;
                runMinor = minor;
                runOn = on;
            }
            runEnd = major;
            rem += 2 * minorDelta;
            if (minorDelta >= 0) {
                if (rem > 0) {
                    ++j;
                    rem -= den;
                }
            } else if (rem <= -den) {
                --j;
                rem += den;
            }
        }
        if (open)
            run(runOn, xMajor, runStart, runEnd, runMinor);
    }
    if (styled)
        style->position = int((Int64(style->position) + steps) % style->period);
}

}  // namespace

void GdiScanLine(QPoint from, QPoint to, const QRect& visible, std::vector<QRect>* dashes, std::vector<QRect>* gaps,
                 GdiLineStyle* style, bool includeLast, bool skipFirst)
{
    WalkScanLine(from, to, visible, style, includeLast, skipFirst,
                 [&](bool on, bool xMajor, Int64 first, Int64 last, Int64 minor) {
                     AddRun(on ? dashes : gaps, xMajor, first, last, minor, visible);
                 });
}

// --- Polygons ----------------------------------------------------------------------------------

namespace {

// Coordinates are scanned in 1/256 pixel, within a box small enough for exact 64-bit products.
const double scanCoordinateLimit = double(1 << 21);
const Int64 fixedOne = 256;

std::vector<QPointF> ClipToBox(const std::vector<QPointF>& polygon)
{
    // Sutherland-Hodgman against the square; points inside keep their winding numbers.
    std::vector<QPointF> points = polygon;
    for (int side = 0; side < 4 && !points.empty(); ++side) {
        auto inside = [side](const QPointF& p) {
            switch (side) {
            case 0: return p.x() >= -scanCoordinateLimit;
            case 1: return p.x() <= scanCoordinateLimit;
            case 2: return p.y() >= -scanCoordinateLimit;
            default: return p.y() <= scanCoordinateLimit;
            }
        };
        auto cross = [side](const QPointF& a, const QPointF& b) {
            double t;
            switch (side) {
            case 0: t = (-scanCoordinateLimit - a.x()) / (b.x() - a.x()); break;
            case 1: t = (scanCoordinateLimit - a.x()) / (b.x() - a.x()); break;
            case 2: t = (-scanCoordinateLimit - a.y()) / (b.y() - a.y()); break;
            default: t = (scanCoordinateLimit - a.y()) / (b.y() - a.y()); break;
            }
            return a + (b - a) * t;
        };
        std::vector<QPointF> out;
        for (size_t i = 0; i < points.size(); ++i) {
            const QPointF& a = points[i];
            const QPointF& b = points[(i + 1) % points.size()];
            bool ia = inside(a), ib = inside(b);
            if (ia)
                out.push_back(a);
            if (ia != ib)
                out.push_back(cross(a, b));
        }
        points.swap(out);
    }
    return points;
}

// An edge of the polygon (or the set of polygons) whose rule it obeys: its owner.
struct ScanEdge {
    Int64 x0, y0, x1, y1;   // fixed point, y0 < y1
    int direction;
    int owner;
    bool winding;   // the owner's rule: winding, or alternate
    Int64 firstRow, lastRow;
};

// Where an edge crosses the row being scanned: the first pixel at or right of the crossing.
struct Crossing {
    Int64 x;
    int direction;
    int owner;
    bool winding;
};

// A box in fixed point, inclusive.
struct FixedBox {
    Int64 left, top, right, bottom;
};

// The visible pixels' sample points with a pixel to spare on every side: an edge that misses it
// cannot change the rule's answer at any of them.
FixedBox GuardBox(const QRect& visible)
{
    return {(Int64(visible.left()) - 1) * fixedOne, (Int64(visible.top()) - 1) * fixedOne,
            (Int64(visible.right()) + 2) * fixedOne, (Int64(visible.bottom()) + 1) * fixedOne};
}

// Whether the segment meets the box: their bounds overlap and the box's corners do not all lie
// strictly on one side of the segment's line. Exact: the coordinates stay within 2^30.
bool SegmentMeetsBox(Int64 x0, Int64 y0, Int64 x1, Int64 y1, const FixedBox& box)
{
    if (std::max(x0, x1) < box.left || std::min(x0, x1) > box.right || std::max(y0, y1) < box.top ||
        std::min(y0, y1) > box.bottom)
        return false;
    const Int64 dx = x1 - x0, dy = y1 - y0;
    auto side = [&](Int64 x, Int64 y) {
        const Int64 c = dx * (y - y0) - dy * (x - x0);
        return c > 0 ? 1 : (c < 0 ? -1 : 0);
    };
    const int s = side(box.left, box.top);
    return s == 0 || side(box.right, box.top) != s || side(box.left, box.bottom) != s ||
           side(box.right, box.bottom) != s;
}

// The rule's answer at one sample point, from the edges first..last that cross its row.
bool SampleFilled(const ScanEdge* first, const ScanEdge* last, bool winding, Int64 x, Int64 y)
{
    int count = 0;
    const Int64 sampleY = y * fixedOne;
    for (const ScanEdge* e = first; e != last; ++e) {
        if (e->firstRow > y || e->lastRow < y)
            continue;
        const Int64 dyEdge = e->y1 - e->y0;
        const Int64 num = e->x0 * dyEdge + (sampleY - e->y0) * (e->x1 - e->x0);
        if (CeilDiv(num, dyEdge * fixedOne) <= x)
            count = winding ? count + e->direction : (count ^ 1);
    }
    return count != 0;
}

// The working lists of a scan, kept from one call to the next: a page's outlines are
// thousands of small polygons, and allocating these anew for each cost more than scanning it.
struct ScanBuffers {
    std::vector<ScanEdge> edges;
    std::vector<const ScanEdge*> active;
    std::vector<Crossing> crossings;
    std::vector<int> counts;   // each owner's winding number or parity along the row
    std::vector<std::pair<int, int>> rowSpans, previousSpans;
    std::vector<QPointF> clipped;
};

ScanBuffers& EmptyScanBuffers()
{
    thread_local ScanBuffers buffers;
    buffers.edges.clear();
    buffers.active.clear();
    buffers.crossings.clear();
    buffers.rowSpans.clear();
    buffers.previousSpans.clear();
    return buffers;
}

// Adds the polygon's edges that cross visible rows, for `owner`; true when one of its edges,
// horizontal ones too, comes near the visible pixels.
bool AddPolygonEdges(const std::vector<QPointF>& original, int owner, bool winding, const QRect& visible,
                     const FixedBox& guard, ScanBuffers& buffers)
{
    if (original.size() < 2)
        return false;
    bool large = false;
    for (const QPointF& p : original)
        large = large || !(std::fabs(p.x()) <= scanCoordinateLimit && std::fabs(p.y()) <= scanCoordinateLimit);
    if (large)
        buffers.clipped = ClipToBox(original);
    const std::vector<QPointF>& polygon = large ? buffers.clipped : original;
    bool reaches = false;
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % n];
        ScanEdge e;
        e.x0 = std::llround(a.x() * fixedOne);
        e.y0 = std::llround(a.y() * fixedOne);
        e.x1 = std::llround(b.x() * fixedOne);
        e.y1 = std::llround(b.y() * fixedOne);
        reaches = reaches || SegmentMeetsBox(e.x0, e.y0, e.x1, e.y1, guard);
        if (e.y0 == e.y1)
            continue;
        e.direction = 1;
        e.owner = owner;
        e.winding = winding;
        if (e.y0 > e.y1) {
            std::swap(e.x0, e.x1);
            std::swap(e.y0, e.y1);
            e.direction = -1;
        }
        e.firstRow = std::max<Int64>(CeilDiv(e.y0, fixedOne), visible.top());
        e.lastRow = std::min<Int64>(CeilDiv(e.y1, fixedOne) - 1, visible.bottom());
        if (e.firstRow <= e.lastRow)
            buffers.edges.push_back(e);
    }
    return reaches;
}

// An owner none of whose edges come near the visible pixels fills all of them or none, and its
// edges (from `first` on) need no scan: they are dropped. True when it fills them all.
bool SettleDistantOwner(ScanBuffers& buffers, size_t first, bool winding, const QRect& visible)
{
    std::vector<ScanEdge>& edges = buffers.edges;
    const bool filled = first < edges.size() &&
                        SampleFilled(edges.data() + first, edges.data() + edges.size(), winding, visible.left(),
                                     visible.top());
    edges.resize(first);
    return filled;
}

// The crossings of row y by the edges that cross it, left to right: the edges that start on it
// join the active ones and those that end above it leave.
void FindCrossings(ScanBuffers& buffers, size_t& next, Int64 y)
{
    std::vector<const ScanEdge*>& active = buffers.active;
    const std::vector<ScanEdge>& edges = buffers.edges;
    while (next < edges.size() && edges[next].firstRow <= y)
        active.push_back(&edges[next++]);
    active.erase(std::remove_if(active.begin(), active.end(), [y](const ScanEdge* e) { return e->lastRow < y; }),
                 active.end());
    std::vector<Crossing>& crossings = buffers.crossings;
    crossings.clear();
    const Int64 sampleY = y * fixedOne;
    for (const ScanEdge* e : active) {
        const Int64 dyEdge = e->y1 - e->y0;
        const Int64 num = e->x0 * dyEdge + (sampleY - e->y0) * (e->x1 - e->x0);
        crossings.push_back({CeilDiv(num, dyEdge * fixedOne), e->direction, e->owner, e->winding});
    }
    // Crossings at one x leave no pixel between them: their order there changes no span.
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
}

// The rows of the edges' owners filled together: a pixel is filled where any owner's rule fills
// it, each owner counting only its own edges.
void ScanRows(ScanBuffers& buffers, int owners, const QRect& visible, std::vector<QRect>* spans)
{
    std::vector<ScanEdge>& edges = buffers.edges;
    std::sort(edges.begin(), edges.end(), [](const ScanEdge& a, const ScanEdge& b) { return a.firstRow < b.firstRow; });
    const std::vector<const ScanEdge*>& active = buffers.active;
    const std::vector<Crossing>& crossings = buffers.crossings;
    std::vector<int>& counts = buffers.counts;
    counts.assign(size_t(owners), 0);
    std::vector<std::pair<int, int>>& rowSpans = buffers.rowSpans;
    std::vector<std::pair<int, int>>& previousSpans = buffers.previousSpans;
    size_t previousFirst = spans->size();   // where the previous row's rectangles start
    size_t next = 0;
    Int64 y = edges.front().firstRow;
    const Int64 lastRow = visible.bottom();
    Int64 previousRow = y - 2;
    while (y <= lastRow && (next < edges.size() || !active.empty())) {
        if (active.empty() && next < edges.size() && edges[next].firstRow > y)
            y = edges[next].firstRow;
        FindCrossings(buffers, next, y);
        rowSpans.clear();
        int inside = 0;   // owners whose rule fills the stretch after the crossing
        for (size_t i = 0; i + 1 < crossings.size(); ++i) {
            int& count = counts[size_t(crossings[i].owner)];
            const bool was = count != 0;
            count = crossings[i].winding ? count + crossings[i].direction : (count ^ 1);
            inside += int(count != 0) - int(was);
            if (inside == 0)
                continue;
            Int64 a = std::max<Int64>(crossings[i].x, visible.left());
            Int64 b = std::min<Int64>(crossings[i + 1].x, Int64(visible.right()) + 1);
            if (a >= b)
                continue;
            if (!rowSpans.empty() && rowSpans.back().second >= a)
                rowSpans.back().second = std::max(rowSpans.back().second, int(b));
            else
                rowSpans.push_back({int(a), int(b)});
        }
        for (const Crossing& c : crossings)
            counts[size_t(c.owner)] = 0;
        // Rows like the one above extend its rectangles instead of adding their own.
        if (previousRow == y - 1 && rowSpans == previousSpans && !rowSpans.empty()) {
            for (size_t i = previousFirst; i < spans->size(); ++i)
                (*spans)[i].setBottom((*spans)[i].bottom() + 1);
        } else {
            previousFirst = spans->size();
            for (const auto& s : rowSpans)
                spans->push_back(QRect(s.first, int(y), s.second - s.first, 1));
            previousSpans = rowSpans;
        }
        previousRow = y;
        ++y;
    }
}

}  // namespace

void GdiScanPolygons(const std::vector<std::vector<QPointF>>& polygons, bool winding, const QRect& visible,
                     std::vector<QRect>* spans)
{
    if (!spans || visible.isEmpty())
        return;
    ScanBuffers& buffers = EmptyScanBuffers();
    // Pieces of wide outlines often cover the whole visible area with every edge outside it;
    // then the area is all filled or all empty, and scanning its rows would only say so again.
    const FixedBox guard = GuardBox(visible);
    bool edgesReachVisible = false;
    for (const std::vector<QPointF>& polygon : polygons)
        edgesReachVisible = AddPolygonEdges(polygon, 0, winding, visible, guard, buffers) || edgesReachVisible;
    if (buffers.edges.empty())
        return;
    if (!edgesReachVisible) {
        if (SettleDistantOwner(buffers, 0, winding, visible))
            spans->push_back(visible);
        return;
    }
    ScanRows(buffers, 1, visible, spans);
}

void GdiScanPolygonUnion(const std::vector<std::vector<QPointF>>& polygons, const std::vector<bool>& winding,
                         const QRect& visible, std::vector<QRect>* spans)
{
    if (!spans || visible.isEmpty())
        return;
    ScanBuffers& buffers = EmptyScanBuffers();
    const FixedBox guard = GuardBox(visible);
    int owners = 0;
    for (size_t i = 0; i < polygons.size(); ++i) {
        const size_t first = buffers.edges.size();
        const bool rule = i < winding.size() && winding[i];
        if (AddPolygonEdges(polygons[i], owners, rule, visible, guard, buffers)) {
            ++owners;
        } else if (SettleDistantOwner(buffers, first, rule, visible)) {
            // One polygon fills all that can be seen: the others add nothing to it.
            spans->push_back(visible);
            return;
        }
    }
    if (!buffers.edges.empty())
        ScanRows(buffers, owners, visible, spans);
}

// --- Unions of small pieces ----------------------------------------------------------------------

namespace {

// Pieces whose points lie beyond this go through the general scan, which clips them first.
const int pieceCoordinateLimit = 1 << 21;
// Masks larger than this many pixels are not made: the general scan does without one.
const long long pieceMaskLimit = 1LL << 26;

// The pixels the union can reach, one bit each, row after row.
struct PieceMask {
    QRect box;
    int words = 0;   // 64-bit words per row
    std::vector<uint64_t> bits;

    void Reset(const QRect& area)
    {
        box = area;
        words = (area.width() + 63) / 64;
        bits.assign(size_t(words) * size_t(area.height()), 0);
    }
    // Pixels a..b-1 of row y, all within the box.
    void Mark(int y, int a, int b)
    {
        uint64_t* row = bits.data() + size_t(y - box.top()) * size_t(words);
        int from = a - box.left(), to = b - box.left();
        while (from < to) {
            const int word = from / 64, bit = from % 64;
            const int count = std::min(64 - bit, to - from);
            const uint64_t ones = count == 64 ? ~uint64_t(0) : ((uint64_t(1) << count) - 1) << bit;
            row[word] |= ones;
            from += count;
        }
    }
    void MarkPixel(int y, int x)
    {
        const int bit = x - box.left();
        bits[size_t(y - box.top()) * size_t(words) + size_t(bit / 64)] |= uint64_t(1) << (bit % 64);
    }
    void MarkClipped(const QRect& r)
    {
        const QRect c = r & box;
        for (int y = c.top(); y <= c.bottom(); ++y)
            Mark(y, c.left(), c.right() + 1);
    }
    // The runs of set bits of row y, as [left, right) pairs in device x.
    void RowRuns(int y, std::vector<std::pair<int, int>>& runs) const
    {
        runs.clear();
        const uint64_t* row = bits.data() + size_t(y - box.top()) * size_t(words);
        const int width = box.width();
        for (int x = NextBit(row, 0, true); x < width;) {
            const int end = std::min(NextBit(row, x, false), width);
            runs.push_back({box.left() + x, box.left() + end});
            x = NextBit(row, end, true);
        }
    }
    // The first bit from `from` on that is set (or clear); past the row when none is. The bits
    // beyond the box's width are never set.
    int NextBit(const uint64_t* row, int from, bool set) const
    {
        int w = from / 64;
        if (w >= words)
            return words * 64;
        uint64_t word = (set ? row[w] : ~row[w]) & (~uint64_t(0) << (from % 64));
        while (word == 0) {
            if (++w >= words)
                return words * 64;
            word = set ? row[w] : ~row[w];
        }
        return w * 64 + __builtin_ctzll(word);
    }
};

struct PieceCrossing {
    Int64 x;
    int direction;
};

// One piece's spans, by the rule GdiScanPolygons follows, marked into the mask: rows are sampled
// at their integer y, an edge counts from its upper end, a span runs from the ceiling of one
// crossing up to the ceiling of the next.
// One edge of a piece walked down its rows: the crossing of the row it is at, kept as the
// ceiling `x` of (numerator / dy) with the numerator's distance below x * dy in `rest`, stepped
// from row to row without a division.
struct PieceEdgeWalk {
    int firstRow, lastRow;
    int direction;
    Int64 x, rest, dy;
    Int64 stepX, stepRest;   // the edge's dx per row as stepX * dy + stepRest, 0 <= stepRest < dy

    void Step()
    {
        x += stepX;
        rest -= stepRest;
        if (rest < 0) {
            rest += dy;
            ++x;
        }
    }
};

// One piece's spans, by the rule GdiScanPolygons follows, marked into the mask: rows are sampled
// at their integer y, an edge counts from its upper end, a span runs from the ceiling of one
// crossing up to the ceiling of the next.
void MarkPiece(const std::vector<QPoint>& piece, bool winding, PieceMask& mask)
{
    const size_t n = piece.size();
    PieceEdgeWalk edges[4];
    int edgeCount = 0;
    int firstRow = INT32_MAX, lastRow = INT32_MIN;
    for (size_t i = 0; i < n; ++i) {
        QPoint a = piece[i], b = piece[(i + 1) % n];
        if (a.y() == b.y())
            continue;
        int direction = 1;
        if (a.y() > b.y()) {
            std::swap(a, b);
            direction = -1;
        }
        PieceEdgeWalk e;
        e.firstRow = std::max(a.y(), mask.box.top());
        e.lastRow = std::min(b.y() - 1, mask.box.bottom());
        if (e.firstRow > e.lastRow)
            continue;
        e.direction = direction;
        e.dy = Int64(b.y()) - a.y();
        const Int64 dx = Int64(b.x()) - a.x();
        const Int64 num = Int64(a.x()) * e.dy + (Int64(e.firstRow) - a.y()) * dx;
        e.x = CeilDiv(num, e.dy);
        e.rest = e.x * e.dy - num;
        e.stepX = dx >= 0 ? dx / e.dy : -CeilDiv(-dx, e.dy);
        e.stepRest = dx - e.stepX * e.dy;
        edges[edgeCount++] = e;
        firstRow = std::min(firstRow, e.firstRow);
        lastRow = std::max(lastRow, e.lastRow);
    }
    PieceCrossing crossings[4];
    for (int y = firstRow; y <= lastRow; ++y) {
        int count = 0;
        for (int i = 0; i < edgeCount; ++i) {
            PieceEdgeWalk& e = edges[i];
            if (y < e.firstRow || y > e.lastRow)
                continue;
            PieceCrossing c = {e.x, e.direction};
            e.Step();
            int k = count++;
            while (k > 0 && crossings[k - 1].x > c.x) {
                crossings[k] = crossings[k - 1];
                --k;
            }
            crossings[k] = c;
        }
        int inside = 0;
        for (int i = 0; i + 1 < count; ++i) {
            inside = winding ? inside + crossings[i].direction : (inside ^ 1);
            if (inside == 0)
                continue;
            const Int64 a = std::max<Int64>(crossings[i].x, mask.box.left());
            const Int64 b = std::min<Int64>(crossings[i + 1].x, Int64(mask.box.right()) + 1);
            if (a < b)
                mask.Mark(y, int(a), int(b));
        }
    }
}

// A closed outline's one-pixel lines marked into the mask, each line's last pixel left out, as
// GdiScanLine gives them; the mask's box holds every point of the outline.
void MarkOutline(const std::vector<QPoint>& outline, PieceMask& mask)
{
    const QRect& box = mask.box;
    const size_t n = outline.size();
    for (size_t i = 1; i <= n; ++i)
        WalkScanLine(outline[i - 1], outline[i % n], box, nullptr, false, false,
                     [&](bool, bool xMajor, Int64 first, Int64 last, Int64 minor) {
                         // The walk keeps to the box along the major axis only.
                         const int lo = int(std::min(first, last)), hi = int(std::max(first, last));
                         if (xMajor) {
                             if (minor >= box.top() && minor <= box.bottom())
                                 mask.Mark(int(minor), lo, hi + 1);
                             return;
                         }
                         if (minor < box.left() || minor > box.right())
                             return;
                         for (int y = lo; y <= hi; ++y)
                             mask.MarkPixel(y, int(minor));
                     });
}

bool PieceIsNear(const std::vector<QPoint>& piece)
{
    for (const QPoint& p : piece)
        if (std::abs(p.x()) > pieceCoordinateLimit || std::abs(p.y()) > pieceCoordinateLimit)
            return false;
    return piece.size() <= 4;
}

// The rows of the mask as rectangles, a row like the one above extending its rectangles.
void EmitMask(const PieceMask& mask, std::vector<QRect>* spans)
{
    thread_local std::vector<std::pair<int, int>> runs, previous;
    previous.clear();
    size_t previousFirst = spans->size();
    for (int y = mask.box.top(); y <= mask.box.bottom(); ++y) {
        mask.RowRuns(y, runs);
        if (!runs.empty() && runs == previous) {
            for (size_t i = previousFirst; i < spans->size(); ++i)
                (*spans)[i].setBottom((*spans)[i].bottom() + 1);
            continue;
        }
        previousFirst = spans->size();
        for (const auto& r : runs)
            spans->push_back(QRect(r.first, y, r.second - r.first, 1));
        previous.swap(runs);
    }
}

}  // namespace

bool GdiScanPieceUnion(const std::vector<const std::vector<QPoint>*>& pieces, bool winding,
                       const std::vector<std::vector<QPointF>>& polygons, const std::vector<bool>& rules,
                       const QRect& visible, std::vector<QRect>* spans,
                       const std::vector<const std::vector<QPoint>*>* outlines)
{
    if (!spans || visible.isEmpty())
        return true;
    QRect reach;
    bool allNear = true;
    for (const std::vector<QPoint>* piece : pieces) {
        allNear = allNear && PieceIsNear(*piece);
        for (const QPoint& p : *piece)
            reach |= QRect(p, QSize(1, 1));
    }
    if (outlines)
        for (const std::vector<QPoint>* outline : *outlines)
            for (const QPoint& p : *outline) {
                allNear = allNear && std::abs(p.x()) <= pieceCoordinateLimit && std::abs(p.y()) <= pieceCoordinateLimit;
                reach |= QRect(p, QSize(1, 1));
            }
    for (const std::vector<QPointF>& polygon : polygons)
        for (const QPointF& p : polygon) {
            allNear = allNear && std::fabs(p.x()) <= pieceCoordinateLimit && std::fabs(p.y()) <= pieceCoordinateLimit;
            reach |= QRect(QPoint(int(std::floor(p.x())), int(std::floor(p.y()))), QSize(2, 2));
        }
    reach &= visible;
    if (!allNear || (long long)reach.width() * reach.height() > pieceMaskLimit) {
        // Far or huge: all of them in the general scan, which clips.
        thread_local std::vector<std::vector<QPointF>> all;
        thread_local std::vector<bool> allRules;
        all.assign(polygons.begin(), polygons.end());
        allRules.assign(rules.begin(), rules.end());
        allRules.resize(polygons.size(), winding);
        for (const std::vector<QPoint>* piece : pieces) {
            all.emplace_back(piece->begin(), piece->end());
            allRules.push_back(winding);
        }
        GdiScanPolygonUnion(all, allRules, visible, spans);
        return outlines == nullptr;
    }
    if (reach.isEmpty())
        return true;
    thread_local PieceMask mask;
    thread_local std::vector<QRect> own;
    thread_local std::vector<std::vector<QPointF>> one(1);
    mask.Reset(reach);
    for (const std::vector<QPoint>* piece : pieces)
        if (piece->size() >= 3)
            MarkPiece(*piece, winding, mask);
    for (size_t i = 0; i < polygons.size(); ++i) {
        own.clear();
        one[0] = polygons[i];
        GdiScanPolygons(one, i < rules.size() ? bool(rules[i]) : winding, reach, &own);
        for (const QRect& r : own)
            mask.MarkClipped(r);
    }
    if (outlines)
        for (const std::vector<QPoint>* outline : *outlines)
            MarkOutline(*outline, mask);
    EmitMask(mask, spans);
    return true;
}

// --- Ellipses ------------------------------------------------------------------------------------

namespace {

// Walks a quadrant of the ellipse through the box's pixel centres in doubled coordinates
// (offsets from the centre, so that even sizes fall on odd values): first along the side from
// the widest row while the curve is steep, then along the top from the middle column while it is
// flat, as GDI does. Each row keeps its widest point.
void WalkQuadrant(Int64 a, Int64 b, std::vector<Int64>* halfWidth)
{
    const Int128 aa = Int128(a) * a, bb = Int128(b) * b;
    auto f = [&](Int64 x, Int64 y) { return bb * x * x + aa * y * y - aa * bb; };
    auto plot = [&](Int64 x, Int64 y) {
        size_t row = size_t(y / 2);
        if (row < halfWidth->size() && (*halfWidth)[row] < x)
            (*halfWidth)[row] = x;
    };
    const Int64 xMin = a & 1, yMin = b & 1;
    Int64 x = a, y = yMin;
    do {
        plot(x, y);
        y += 2;
        if (f(x, y) + f(x - 2, y) >= 0)
            x -= 2;
        if (y > b)
            break;
    } while (bb * x >= aa * y && x >= xMin);
    x = xMin;
    y = b;
    while (bb * x <= aa * y && y >= yMin) {
        plot(x, y);
        x += 2;
        if (f(x, y) + f(x, y - 2) > 0)
            y -= 2;
        if (x > a)
            break;
    }
}

// Boxes this large are only ever seen in part: their rows come from the curve itself, rounded
// to the pixel grid, instead of a walk along the whole quadrant.
const int walkLimit = 65536;

Int64 CurveHalfWidth(Int64 a, Int64 b, Int64 offset)
{
    double y = double(offset) / double(b);
    double x = double(a) * std::sqrt(std::max(0.0, 1.0 - y * y));
    Int64 v = Int64(std::floor((x - double(a & 1)) / 2.0 + 0.5)) * 2 + (a & 1);
    return std::min<Int64>(std::max<Int64>(v, a & 1), a);
}

GdiRowSpan SpanFromHalfWidth(Int64 a, Int64 halfWidth)
{
    GdiRowSpan span;
    if (halfWidth >= 0) {
        span.left = int((a - halfWidth) / 2);
        span.right = int((a + halfWidth) / 2);
    }
    return span;
}

}  // namespace

std::vector<GdiRowSpan> GdiEllipseRows(int width, int height, int firstRow, int rowCount)
{
    std::vector<GdiRowSpan> rows(size_t(std::max(rowCount, 0)));
    if (width < 3 || height < 3)
        return rows;
    const Int64 a = width - 1, b = height - 1;
    static std::vector<Int64> halfWidth;   // kept for its capacity
    const bool walk = width <= walkLimit && height <= walkLimit;
    if (walk) {
        halfWidth.assign(size_t(b / 2 + 1), -1);
        WalkQuadrant(a, b, &halfWidth);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const Int64 row = Int64(firstRow) + Int64(i);
        if (row < 0 || row >= height)
            continue;
        // Row `row` lies (b - 2 row) doubled units above the centre.
        const Int64 offset = std::llabs(b - 2 * row);
        rows[i] = SpanFromHalfWidth(a, walk ? halfWidth[size_t(offset / 2)] : CurveHalfWidth(a, b, offset));
    }
    return rows;
}

namespace {

// The rows of corners too large to walk, from the curve itself: the corner ellipse's top and
// bottom rows above and below the straight sides.
std::vector<GdiRowSpan> CurveRoundRectRows(int width, int height, int cornerWidth, int cornerHeight, int firstRow,
                                           int rowCount)
{
    std::vector<GdiRowSpan> rows(size_t(std::max(rowCount, 0)));
    if (width <= 0 || height <= 0 || rows.empty())
        return rows;
    // The rows above and below the straight sides are the corner ellipse's top and bottom rows;
    // only those the range needs are made.
    const Int64 half = cornerHeight / 2;
    const Int64 first = std::max<Int64>(firstRow, 0);
    const Int64 last = std::min<Int64>(Int64(firstRow) + rowCount, height) - 1;
    if (first > last)
        return rows;
    const Int64 topFirst = first, topLast = std::min(last, half - 1);
    const Int64 bottomFirst = std::max(first, Int64(height) - half), bottomLast = last;
    std::vector<GdiRowSpan> top, bottom;
    if (topFirst <= topLast)
        top = GdiEllipseRows(cornerWidth, cornerHeight, int(topFirst), int(topLast - topFirst + 1));
    const Int64 shift = Int64(cornerHeight) - height;   // box row to corner row, bottom part
    if (bottomFirst <= bottomLast)
        bottom = GdiEllipseRows(cornerWidth, cornerHeight, int(bottomFirst + shift), int(bottomLast - bottomFirst + 1));
    for (Int64 row = first; row <= last; ++row) {
        const GdiRowSpan* c = nullptr;
        if (row <= topLast && row >= topFirst)
            c = &top[size_t(row - topFirst)];
        else if (row >= bottomFirst)
            c = &bottom[size_t(row - bottomFirst)];
        if (c && c->Empty())
            continue;
        const int inset = c ? c->left : 0;
        GdiRowSpan& r = rows[size_t(row - firstRow)];
        r.left = inset;
        r.right = width - 1 - inset;
    }
    return rows;
}

// How far in from each side GDI's rounded and elliptic regions start, row by row of a corner
// ellipse of cornerWidth x cornerHeight pixels (each at least 2): from the middle row downward the
// inset grows as the curve is walked (Zingl's algorithm, as GDI walks it), and the rows above the
// middle mirror those below. A row the walk never reaches, at the tips of narrow corners, is left
// empty (-1).
void CornerInsets(Int64 cornerWidth, Int64 cornerHeight, std::vector<Int64>* insets)
{
    insets->assign(size_t(cornerHeight), -1);
    const Int64 a = cornerWidth - 1, b = cornerHeight - 1;
    const Int64 aStep = 8 * a * a, bStep = 8 * b * b;
    Int64 dx = 4 * b * b * (1 - a), dy = 4 * a * a * (1 + b % 2);
    Int64 err = dx + dy + a * a * (b % 2);
    Int64 x = 0, y = cornerHeight / 2;
    (*insets)[size_t(y)] = 0;
    while (x <= cornerWidth / 2) {
        const Int64 twice = 2 * err;
        if (twice >= dx) {
            ++x;
            dx += bStep;
            err += dx;
        }
        if (twice <= dy) {
            ++y;
            dy += aStep;
            err += dy;
            if (y < cornerHeight)
                (*insets)[size_t(y)] = x;
        }
    }
    for (Int64 i = 0; i < cornerHeight / 2; ++i)
        (*insets)[size_t(i)] = (*insets)[size_t(b - i)];
}

}  // namespace

std::vector<GdiRowSpan> GdiRoundRectRows(int width, int height, int cornerWidth, int cornerHeight, int firstRow,
                                         int rowCount)
{
    std::vector<GdiRowSpan> rows(size_t(std::max(rowCount, 0)));
    if (width <= 0 || height <= 0 || rows.empty())
        return rows;
    const Int64 cw = std::min<Int64>(std::llabs(cornerWidth), width);
    const Int64 ch = std::min<Int64>(std::llabs(cornerHeight), height);
    if (cw > walkLimit || ch > walkLimit)
        return CurveRoundRectRows(width, height, int(cw), int(ch), firstRow, rowCount);
    static std::vector<Int64> insets;   // kept for its capacity
    if (cw >= 2 && ch >= 2)
        CornerInsets(cw, ch, &insets);
    // Box rows up to the middle one take the corner's upper rows; the middle row of the corner
    // runs on down the straight sides; the rows below take the corner's lower rows.
    const Int64 middle = ch / 2, lower = Int64(height) - ch;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Int64 row = Int64(firstRow) + Int64(i);
        if (row < 0 || row >= height)
            continue;
        Int64 inset = 0;
        if (cw >= 2 && ch >= 2) {
            if (row < middle)
                inset = insets[size_t(row)];
            else if (row > lower + middle)
                inset = insets[size_t(row - lower)];
        }
        if (inset < 0 || inset > width - 1 - inset)
            continue;
        rows[i].left = int(inset);
        rows[i].right = int(width - 1 - inset);
    }
    return rows;
}

void GdiSplitRows(const std::vector<GdiRowSpan>& rows, int left, int top, std::vector<QRect>* boundary,
                  std::vector<QRect>* interior)
{
    const GdiRowSpan none;
    for (size_t i = 0; i < rows.size(); ++i) {
        const GdiRowSpan& r = rows[i];
        if (r.Empty())
            continue;
        const GdiRowSpan& above = i > 0 ? rows[i - 1] : none;
        const GdiRowSpan& below = i + 1 < rows.size() ? rows[i + 1] : none;
        int innerLeft = r.left + 1, innerRight = r.right - 1;
        if (above.Empty() || below.Empty()) {
            innerLeft = 1;
            innerRight = 0;
        } else {
            innerLeft = std::max({innerLeft, above.left, below.left});
            innerRight = std::min({innerRight, above.right, below.right});
        }
        const int y = top + int(i);
        if (innerLeft > innerRight) {
            if (boundary)
                boundary->push_back(QRect(left + r.left, y, r.right - r.left + 1, 1));
            continue;
        }
        if (boundary) {
            if (innerLeft > r.left)
                boundary->push_back(QRect(left + r.left, y, innerLeft - r.left, 1));
            if (innerRight < r.right)
                boundary->push_back(QRect(left + innerRight + 1, y, r.right - innerRight, 1));
        }
        if (interior)
            interior->push_back(QRect(left + innerLeft, y, innerRight - innerLeft + 1, 1));
    }
}
