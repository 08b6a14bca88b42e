// Regions: sets of device pixels kept as banded rectangles (QRegion), built with GDI's pixel
// rules for polygons, ellipses and rounded rectangles, and drawn on DCs.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/ScanConversion.h"

namespace {

// Coordinates are kept where QRegion's width and height arithmetic cannot overflow.
const int coordinateLimit = 0x3FFFFFFF;
// Regions whose rows must be computed one by one (polygons, ellipses) stop being built beyond
// this many rows instead of exhausting memory.
const int64_t rowLimit = 1 << 21;

int ClampCoordinate(int64_t value)
{
    return int(std::clamp<int64_t>(value, -coordinateLimit, coordinateLimit));
}

// The pixels of a rectangle given by GDI's corners (either order), right and bottom outside.
QRect RectFromCorners(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    int l = ClampCoordinate(std::min(left, right)), r = ClampCoordinate(std::max(left, right));
    int t = ClampCoordinate(std::min(top, bottom)), b = ClampCoordinate(std::max(top, bottom));
    if (l == r || t == b)
        return QRect();
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

GdiRegion* NewRegion(const QRegion& pixels)
{
    GdiRegion* region = new GdiRegion;
    region->region = pixels;
    return region;
}

// A pixel span [left, right) of one row.
struct Span {
    int left;
    int right;
    bool operator==(const Span& other) const { return left == other.left && right == other.right; }
};

// Collects rows of spans from the top down and hands QRegion its optimal banded form: spans of
// a row sorted and joined, equal neighbouring rows coalesced into one band.
class BandBuilder {
public:
    // Rows must come in increasing order; the spans in any order, overlapping or not.
    void AddRows(int top, int bottom, std::vector<Span> spans)
    {
        if (top >= bottom)
            return;
        std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
        std::vector<Span> joined;
        for (const Span& span : spans) {
            if (span.left >= span.right)
                continue;
            if (!joined.empty() && span.left <= joined.back().right)
                joined.back().right = std::max(joined.back().right, span.right);
            else
                joined.push_back(span);
        }
        if (joined.empty())
            return;
        if (m_open && m_bottom == top && joined == m_spans) {
            m_bottom = bottom;
            return;
        }
        Flush();
        m_open = true;
        m_top = top;
        m_bottom = bottom;
        m_spans = std::move(joined);
    }

    QRegion Finish()
    {
        Flush();
        QRegion region;
        if (!m_rects.empty())
            region.setRects(m_rects.data(), int(m_rects.size()));
        return region;
    }

private:
    void Flush()
    {
        if (!m_open)
            return;
        for (const Span& span : m_spans)
            m_rects.push_back(QRect(span.left, m_top, span.right - span.left, m_bottom - m_top));
        m_open = false;
    }

    bool m_open = false;
    int m_top = 0;
    int m_bottom = 0;
    std::vector<Span> m_spans;
    std::vector<QRect> m_rects;
};

// The region in GDI's optimal form: QRegion may leave equal neighbouring bands apart.
QRegion Canonical(const QRegion& region)
{
    if (region.rectCount() <= 1)
        return region;
    BandBuilder bands;
    std::vector<Span> spans;
    int top = 0, bottom = 0;
    for (const QRect& r : region) {
        if (!spans.empty() && r.top() != top) {
            bands.AddRows(top, bottom, spans);
            spans.clear();
        }
        top = r.top();
        bottom = r.bottom() + 1;
        spans.push_back({r.left(), r.right() + 1});
    }
    bands.AddRows(top, bottom, spans);
    return bands.Finish();
}

// ceil(numerator / denominator) for a positive denominator.
int64_t CeilDiv(__int128 numerator, int64_t denominator)
{
    return int64_t(numerator >= 0 ? (numerator + denominator - 1) / denominator : -((-numerator) / denominator));
}

struct Edge {
    int64_t x0, y0, x1, y1;   // y0 < y1
    int direction;            // +1 downwards in the caller's order, -1 upwards
};

// The edges of the polygons that are not horizontal, each from its upper end.
std::vector<Edge> PolygonEdges(const POINT* points, const INT* counts, int polygons)
{
    std::vector<Edge> edges;
    size_t total = 0;
    for (int p = 0; p < polygons; ++p)
        total += static_cast<size_t>(std::max(counts[p], 0));
    edges.reserve(total);
    const POINT* polygon = points;
    for (int p = 0; p < polygons; ++p) {
        const int count = counts[p];
        for (int i = 0; i < count && count >= 2; ++i) {
            const POINT& a = polygon[i];
            const POINT& b = polygon[(i + 1) % count];
            if (a.y == b.y)
                continue;
            if (a.y < b.y)
                edges.push_back({a.x, a.y, b.x, b.y, 1});
            else
                edges.push_back({b.x, b.y, a.x, a.y, -1});
        }
        polygon += std::max(count, 0);
    }
    return edges;
}

// The rows from the highest to the lowest point of the polygons that have edges; 0 without any.
int64_t PointRowSpan(const POINT* points, const INT* counts, int polygons)
{
    int64_t top = INT64_MAX, bottom = INT64_MIN;
    const POINT* polygon = points;
    for (int p = 0; p < polygons; ++p) {
        const int count = counts[p];
        for (int i = 0; i < count && count >= 2; ++i) {
            top = std::min<int64_t>(top, polygon[i].y);
            bottom = std::max<int64_t>(bottom, polygon[i].y);
        }
        polygon += std::max(count, 0);
    }
    return bottom >= top ? bottom - top : 0;
}

int64_t RowsCovered(std::vector<std::pair<int64_t, int64_t>>& slanted);

// How many rows from top to bottom a slanted edge crosses, each row counted once.
int64_t SlantedRows(const std::vector<Edge>& edges, int64_t top, int64_t bottom)
{
    std::vector<std::pair<int64_t, int64_t>> slanted;
    for (const Edge& edge : edges)
        if (edge.x0 != edge.x1 && std::max(edge.y0, top) < std::min(edge.y1, bottom))
            slanted.push_back({std::max(edge.y0, top), std::min(edge.y1, bottom)});
    return RowsCovered(slanted);
}

// The same count from the polygons' points: slanted edges one after another (horizontal ones
// between them keep their row) cover every row from the lowest to the highest point of the run,
// so a flattened curve of thousands of edges is one span to sort.
int64_t SlantedRunRows(const POINT* points, const INT* counts, int polygons, int64_t top, int64_t bottom)
{
    std::vector<std::pair<int64_t, int64_t>> runs;
    auto addRun = [&](int64_t low, int64_t high) {
        if (std::max(low, top) < std::min(high, bottom))
            runs.push_back({std::max(low, top), std::min(high, bottom)});
    };
    const POINT* polygon = points;
    for (int p = 0; p < polygons; ++p) {
        const int count = counts[p];
        bool bOpen = false;
        int64_t low = 0, high = 0;
        for (int i = 0; i < count && count >= 2; ++i) {
            const POINT& a = polygon[i];
            const POINT& b = polygon[(i + 1) % count];
            if (a.y == b.y)
                continue;
            if (a.x == b.x) {
                if (bOpen)
                    addRun(low, high);
                bOpen = false;
                continue;
            }
            const int64_t y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
            low = bOpen ? std::min(low, y0) : y0;
            high = bOpen ? std::max(high, y1) : y1;
            bOpen = true;
        }
        if (bOpen)
            addRun(low, high);
        polygon += std::max(count, 0);
    }
    return RowsCovered(runs);
}

// How many rows the spans cover together, each row counted once.
int64_t RowsCovered(std::vector<std::pair<int64_t, int64_t>>& slanted)
{
    std::sort(slanted.begin(), slanted.end());
    int64_t rows = 0, reached = INT64_MIN;
    for (const auto& span : slanted) {
        rows += std::max<int64_t>(0, span.second - std::max(span.first, reached));
        reached = std::max(reached, span.second);
    }
    return rows;
}

// The pixels of a rectangle of pixels with corners rounded by an ellipse of cornerW x cornerH
// pixels (clamped to the box), as CreateRoundRectRgn gives them: GDI's region rows of the corner
// ellipse above and below the straight sides. False when the corners are too tall to build.
bool RoundedBox(const QRect& box, int cornerW, int cornerH, QRegion* region)
{
    *region = QRegion();
    if (box.isEmpty())
        return true;
    const int w = box.width(), h = box.height();
    cornerW = std::min(std::abs(cornerW), w);
    cornerH = std::min(std::abs(cornerH), h);
    // Corners under two pixels round nothing off.
    if (cornerW < 2 || cornerH < 2) {
        *region = QRegion(box);
        return true;
    }
    if (cornerH > rowLimit)
        return false;
    const int left = box.left(), top = box.top();
    // The corner's upper rows, the straight sides (the corner's middle row), its lower rows.
    const int upper = cornerH / 2, lowerFirst = h - cornerH + cornerH / 2 + 1;
    BandBuilder bands;
    auto addRows = [&](int first, int count) {
        const std::vector<GdiRowSpan> rows = GdiRoundRectRows(w, h, cornerW, cornerH, first, count);
        for (int i = 0; i < count; ++i)
            if (!rows[size_t(i)].Empty())
                bands.AddRows(top + first + i, top + first + i + 1,
                              {{left + rows[size_t(i)].left, left + rows[size_t(i)].right + 1}});
    };
    addRows(0, upper);
    bands.AddRows(top + upper, top + lowerFirst, {{left, left + w}});
    addRows(lowerFirst, h - lowerFirst);
    *region = bands.Finish();
    return true;
}

// The pixel box of CreateEllipticRgn and CreateRoundRectRgn: they leave out the rectangle's
// last column and row.
QRect ShapeBox(int left, int top, int right, int bottom)
{
    QRect box = RectFromCorners(left, top, right, bottom);
    return box.isEmpty() ? box : box.adjusted(0, 0, -1, -1);
}

bool FillDeviceRegion(GdiDC& dc, const QRegion& region, GdiBrush* brush, int rop2)
{
    if (region.isEmpty())
        return true;
    const std::vector<QRect> rects(region.begin(), region.end());
    if (!GdiFillDeviceRects(dc, rects.data(), int(rects.size()), brush, rop2))
        return false;
    GdiNotifyChanged(dc, region.boundingRect());
    return true;
}

GdiRegion* Region(HRGN handle)
{
    return GdiCast<GdiRegion>(handle, OBJ_REGION);
}

}  // namespace

// --- Internal helpers ---------------------------------------------------------------------

int GdiRegionKind(const QRegion& region)
{
    if (region.isEmpty())
        return NULLREGION;
    return Canonical(region).rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool GdiPolygonRegion(const POINT* points, const INT* counts, int polygons, int fillMode, QRegion* region,
                      const QRect* limit)
{
    *region = QRegion();
    std::vector<Edge> edges = PolygonEdges(points, counts, polygons);
    if (edges.empty())
        return true;
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    int64_t top = edges.front().y0, bottom = INT64_MIN;
    for (const Edge& edge : edges)
        bottom = std::max(bottom, edge.y1);
    int64_t minX = -coordinateLimit, maxX = coordinateLimit;
    top = std::max<int64_t>(top, -coordinateLimit);
    bottom = std::min<int64_t>(bottom, coordinateLimit);
    if (limit) {
        if (limit->isEmpty())
            return true;
        top = std::max<int64_t>(top, limit->top());
        bottom = std::min<int64_t>(bottom, int64_t(limit->bottom()) + 1);
        minX = std::max<int64_t>(minX, limit->left());
        maxX = std::min<int64_t>(maxX, int64_t(limit->right()) + 1);
    }

    // Slanted edges need every row they cross scanned: refuse what would take too long.
    if (SlantedRows(edges, top, bottom) > rowLimit)
        return false;

    BandBuilder bands;
    std::vector<const Edge*> active;
    std::vector<std::pair<int64_t, int>> crossings;
    std::vector<Span> spans;
    size_t next = 0;
    for (int64_t y = top; y < bottom;) {
        while (next < edges.size() && edges[next].y0 <= y) {
            if (edges[next].y1 > y)
                active.push_back(&edges[next]);
            ++next;
        }
        active.erase(std::remove_if(active.begin(), active.end(), [y](const Edge* e) { return e->y1 <= y; }),
                     active.end());
        // Until the next edge starts or ends, vertical edges give every row the same spans.
        int64_t bandEnd = next < edges.size() ? edges[next].y0 : bottom;
        bool vertical = true;
        crossings.clear();
        for (const Edge* e : active) {
            bandEnd = std::min(bandEnd, e->y1);
            if (e->x0 != e->x1)
                vertical = false;
            int64_t x = e->x0 + CeilDiv(__int128(y - e->y0) * (e->x1 - e->x0), e->y1 - e->y0);
            crossings.push_back({x, e->direction});
        }
        bandEnd = std::min(bandEnd, bottom);
        if (!vertical || bandEnd <= y)
            bandEnd = y + 1;
        std::sort(crossings.begin(), crossings.end());
        spans.clear();
        auto addSpan = [&](int64_t left, int64_t right) {
            left = std::max(left, minX);
            right = std::min(right, maxX);
            if (left < right)
                spans.push_back({int(left), int(right)});
        };
        if (fillMode == WINDING) {
            int winding = 0;
            int64_t start = 0;
            for (const auto& crossing : crossings) {
                int before = winding;
                winding += crossing.second;
                if (before == 0 && winding != 0)
                    start = crossing.first;
                else if (before != 0 && winding == 0)
                    addSpan(start, crossing.first);
            }
        } else {
            for (size_t i = 0; i + 1 < crossings.size(); i += 2)
                addSpan(crossings[i].first, crossings[i + 1].first);
        }
        bands.AddRows(int(y), int(bandEnd), spans);
        y = bandEnd;
    }
    *region = bands.Finish();
    return true;
}

QRegion GdiRegionToDevice(const GdiDC& dc, const QRegion& logical)
{
    if (logical.isEmpty())
        return logical;
    const GdiDCState& s = dc.state;
    if (s.mapMode == MM_TEXT || (s.windowExt.cx == s.viewportExt.cx && s.windowExt.cy == s.viewportExt.cy)) {
        POINT origin = GdiToDevice(dc, 0, 0);
        return logical.translated(origin.x, origin.y);
    }
    // Mapping keeps the bands apart but may join or empty them: rebuild the bands.
    std::vector<QRect> mapped;
    for (const QRect& r : logical) {
        POINT a = GdiToDevice(dc, r.left(), r.top());
        POINT b = GdiToDevice(dc, r.right() + 1, r.bottom() + 1);
        QRect d = RectFromCorners(a.x, a.y, b.x, b.y);
        if (!d.isEmpty())
            mapped.push_back(d);
    }
    // Rectangles of one band share their rows before and after mapping.
    std::sort(mapped.begin(), mapped.end(), [](const QRect& a, const QRect& b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    BandBuilder bands;
    for (size_t i = 0; i < mapped.size();) {
        std::vector<Span> spans;
        size_t j = i;
        for (; j < mapped.size() && mapped[j].top() == mapped[i].top(); ++j)
            spans.push_back({mapped[j].left(), mapped[j].right() + 1});
        bands.AddRows(mapped[i].top(), mapped[i].bottom() + 1, spans);
        i = j;
    }
    return bands.Finish();
}

bool GdiFillDeviceRegion(GdiDC& dc, const QRegion& region, GdiBrush* brush)
{
    return FillDeviceRegion(dc, region, brush, dc.state.rop2);
}

// --- Creating regions -----------------------------------------------------------------------

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    return NewRegion(QRegion(RectFromCorners(left, top, right, bottom)));
}

HRGN CreateRectRgnIndirect(const RECT* rect)
{
    if (!rect)
        return nullptr;
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height)
{
    QRegion pixels;
    if (!RoundedBox(ShapeBox(left, top, right, bottom), width, height, &pixels))
        return nullptr;
    return NewRegion(pixels);
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom)
{
    const QRect box = ShapeBox(left, top, right, bottom);
    QRegion pixels;
    if (!RoundedBox(box, box.width(), box.height(), &pixels))
        return nullptr;
    return NewRegion(pixels);
}

HRGN CreateEllipticRgnIndirect(const RECT* rect)
{
    if (!rect)
        return nullptr;
    return CreateEllipticRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    return CreatePolyPolygonRgn(points, &count, 1, fillMode);
}

BOOL PolygonRgnFits(const POINT* points, int count)
{
    return PolyPolygonRgnFits(points, &count, 1);
}

BOOL PolyPolygonRgnFits(const POINT* points, const INT* counts, int polygons)
{
    if (!counts || polygons <= 0)
        return FALSE;
    int64_t total = 0;
    for (int i = 0; i < polygons; ++i) {
        if (counts[i] < 0)
            return FALSE;
        total += counts[i];
    }
    if (total > 0 && !points)
        return FALSE;
    // No more rows can be slanted than the points span: most outlines are answered from that.
    if (PointRowSpan(points, counts, polygons) <= rowLimit)
        return TRUE;
    const std::vector<Edge> edges = PolygonEdges(points, counts, polygons);
    if (edges.empty())
        return TRUE;
    int64_t top = INT64_MAX, bottom = INT64_MIN;
    for (const Edge& edge : edges) {
        top = std::min(top, edge.y0);
        bottom = std::max(bottom, edge.y1);
    }
    top = std::max<int64_t>(top, -coordinateLimit);
    bottom = std::min<int64_t>(bottom, coordinateLimit);
    return SlantedRunRows(points, counts, polygons, top, bottom) <= rowLimit;
}

HRGN CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygons, int fillMode)
{
    if (!counts || polygons <= 0)
        return nullptr;
    int64_t total = 0;
    for (int i = 0; i < polygons; ++i) {
        if (counts[i] < 0)
            return nullptr;
        total += counts[i];
    }
    if (total > 0 && !points)
        return nullptr;
    QRegion pixels;
    if (!GdiPolygonRegion(points, counts, polygons, fillMode, &pixels))
        return nullptr;
    return NewRegion(pixels);
}

// --- Combining and querying -----------------------------------------------------------------

int CombineRgn(HRGN dest, HRGN source1, HRGN source2, int mode)
{
    GdiRegion* d = Region(dest);
    GdiRegion* a = Region(source1);
    if (!d || !a)
        return ERROR;
    if (mode == RGN_COPY) {
        d->region = a->region;
        return GdiRegionKind(d->region);
    }
    GdiRegion* b = Region(source2);
    if (!b)
        return ERROR;
    switch (mode) {
    case RGN_AND:
        d->region = a->region.intersected(b->region);
        break;
    case RGN_OR:
        d->region = a->region.united(b->region);
        break;
    case RGN_XOR:
        d->region = a->region.xored(b->region);
        break;
    case RGN_DIFF:
        d->region = a->region.subtracted(b->region);
        break;
    default:
        return ERROR;
    }
    return GdiRegionKind(d->region);
}

int OffsetRgn(HRGN handle, int dx, int dy)
{
    GdiRegion* region = Region(handle);
    if (!region)
        return ERROR;
    if (region->region.isEmpty())
        return NULLREGION;
    QRect box = region->region.boundingRect();
    int64_t left = int64_t(box.left()) + dx, right = int64_t(box.right()) + dx;
    int64_t top = int64_t(box.top()) + dy, bottom = int64_t(box.bottom()) + dy;
    if (left < -coordinateLimit || right >= coordinateLimit || top < -coordinateLimit || bottom >= coordinateLimit)
        return ERROR;
    region->region.translate(dx, dy);
    return GdiRegionKind(region->region);
}

BOOL PtInRegion(HRGN handle, int x, int y)
{
    GdiRegion* region = Region(handle);
    return region && region->region.contains(QPoint(x, y));
}

BOOL PolygonRgnContains(const POINT* points, int count, int fillMode, int x, int y)
{
    return PolyPolygonRgnContains(points, &count, 1, fillMode, x, y);
}

BOOL PolyPolygonRgnContains(const POINT* points, const INT* counts, int polygons, int fillMode, int x, int y)
{
    if (!points || !counts || polygons <= 0)
        return FALSE;
    for (int i = 0; i < polygons; ++i)
        if (counts[i] < 0)
            return FALSE;
    const QRect pixel(x, y, 1, 1);
    QRegion row;
    if (!GdiPolygonRegion(points, counts, polygons, fillMode, &row, &pixel))
        return FALSE;
    return row.contains(QPoint(x, y));
}

BOOL RectInRegion(HRGN handle, const RECT* rect)
{
    GdiRegion* region = Region(handle);
    if (!region || !rect)
        return FALSE;
    QRect r = RectFromCorners(rect->left, rect->top, rect->right, rect->bottom);
    return !r.isEmpty() && region->region.intersects(r);
}

int GetRgnBox(HRGN handle, LPRECT rect)
{
    GdiRegion* region = Region(handle);
    if (!region || !rect)
        return ERROR;
    if (region->region.isEmpty()) {
        *rect = {0, 0, 0, 0};
        return NULLREGION;
    }
    QRect box = region->region.boundingRect();
    *rect = {box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    return GdiRegionKind(region->region);
}

BOOL EqualRgn(HRGN a, HRGN b)
{
    GdiRegion* ra = Region(a);
    GdiRegion* rb = Region(b);
    if (!ra || !rb)
        return ERROR;
    return ra->region.xored(rb->region).isEmpty();
}

BOOL SetRectRgn(HRGN handle, int left, int top, int right, int bottom)
{
    GdiRegion* region = Region(handle);
    if (!region)
        return FALSE;
    region->region = QRegion(RectFromCorners(left, top, right, bottom));
    return TRUE;
}

DWORD GetRegionData(HRGN handle, DWORD size, LPRGNDATA data)
{
    GdiRegion* region = Region(handle);
    if (!region)
        return 0;
    const QRegion pixels = Canonical(region->region);
    const DWORD count = pixels.isEmpty() ? 0 : DWORD(pixels.rectCount());
    const DWORD needed = DWORD(sizeof(RGNDATAHEADER) + count * sizeof(RECT));
    if (!data)
        return needed;
    if (size < needed)
        return 0;
    data->rdh.dwSize = sizeof(RGNDATAHEADER);
    data->rdh.iType = RDH_RECTANGLES;
    data->rdh.nCount = count;
    data->rdh.nRgnSize = DWORD(count * sizeof(RECT));
    data->rdh.rcBound = {0, 0, 0, 0};
    if (count) {
        QRect box = pixels.boundingRect();
        data->rdh.rcBound = {box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    }
    // QRegion keeps GDI's order: bands top to bottom, rectangles left to right in each.
    char* out = data->Buffer;
    for (const QRect& r : pixels) {
        RECT rect = {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
        std::memcpy(out, &rect, sizeof rect);
        out += sizeof rect;
    }
    return needed;
}

// --- Drawing regions ------------------------------------------------------------------------

BOOL FillRgn(HDC handle, HRGN region, HBRUSH brush)
{
    GdiDC* dc = GdiCheckDC(handle);
    GdiRegion* r = Region(region);
    GdiBrush* b = GdiCast<GdiBrush>(brush, OBJ_BRUSH);
    if (!dc || !r || !b)
        return FALSE;
    return GdiFillDeviceRegion(*dc, GdiRegionToDevice(*dc, r->region), b);
}

BOOL PaintRgn(HDC handle, HRGN region)
{
    GdiDC* dc = GdiCheckDC(handle);
    GdiRegion* r = Region(region);
    if (!dc || !r)
        return FALSE;
    return GdiFillDeviceRegion(*dc, GdiRegionToDevice(*dc, r->region), nullptr);
}

BOOL FrameRgn(HDC handle, HRGN region, HBRUSH brush, int width, int height)
{
    GdiDC* dc = GdiCheckDC(handle);
    GdiRegion* r = Region(region);
    GdiBrush* b = GdiCast<GdiBrush>(brush, OBJ_BRUSH);
    if (!dc || !r || !b)
        return FALSE;
    QRegion pixels = GdiRegionToDevice(*dc, r->region);
    const int w = std::min<long>(std::lround(std::abs(width) * GdiScaleX(*dc)), coordinateLimit);
    const int h = std::min<long>(std::lround(std::abs(height) * GdiScaleY(*dc)), coordinateLimit);
    if (pixels.isEmpty() || (w == 0 && h == 0))
        return TRUE;
    // GDI's frame: the pixels that leave the region when it is shifted by the frame's width
    // either way horizontally or by its height vertically.
    QRegion inner = pixels.intersected(pixels.translated(w, 0))
                        .intersected(pixels.translated(-w, 0))
                        .intersected(pixels.translated(0, h))
                        .intersected(pixels.translated(0, -h));
    return GdiFillDeviceRegion(*dc, pixels.subtracted(inner), b);
}

BOOL InvertRgn(HDC handle, HRGN region)
{
    GdiDC* dc = GdiCheckDC(handle);
    GdiRegion* r = Region(region);
    if (!dc || !r)
        return FALSE;
    // Inverting ignores the DC's ROP2 and brush.
    GdiBrush* any = static_cast<GdiBrush*>(GetStockObject(BLACK_BRUSH));
    return FillDeviceRegion(*dc, GdiRegionToDevice(*dc, r->region), any, R2_NOT);
}
