#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QPainterPathStroker>

#include "platform/gdi/CurvePoints.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ScanConversion.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/WideLines.h"

namespace {

const double shapePi = 3.14159265358979323846;

// Boxes up to this width plus height are drawn through GDI's own arc pixels; beyond it, where
// listing every pixel of the ellipse would cost too much, through the visible rows alone.
const int arcPixelLimit = 1 << 18;

// A figure of one-pixel lines in device pixels; closed figures end where they start.
struct ShapeFigure {
    std::vector<QPoint> points;
};

// The rectangles one drawing call collects before painting them in a few calls.
struct Batches {
    std::vector<QRect> fill;
    std::vector<QRect> dashes;
    std::vector<QRect> gaps;
    void Clear()
    {
        fill.clear();
        dashes.clear();
        gaps.clear();
    }
};

Batches& Scratch()
{
    static Batches batches;
    batches.Clear();
    return batches;
}

inline int RoundHalfUp(double v)
{
    double r = std::floor(v + 0.5);
    return int(std::max(-2147483648.0, std::min(2147483647.0, r)));
}

QPoint ToDevice(const GdiDC& dc, int x, int y)
{
    POINT p = GdiToDevice(dc, x, y);
    return QPoint(p.x, p.y);
}

// What drawing on the DC can reach, in device pixels.
QRect VisibleBounds(const GdiDC& dc)
{
    if (!dc.target)
        return QRect();
    QRect r = dc.target->rect();
    QRegion clip;
    if (GdiEffectiveClip(dc, &clip))
        r &= clip.boundingRect();
    return r;
}

// A device box [left, right) x [top, bottom) from two mapped corners, normalised.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
};

// Boxes are kept within a range whose sizes fit an int; far beyond any target, where only the
// shape of absurdly large curves changes.
const int boxLimit = 1 << 29;

Box DeviceBox(const GdiDC& dc, int left, int top, int right, int bottom)
{
    QPoint a = ToDevice(dc, left, top), b = ToDevice(dc, right, bottom);
    auto clamp = [](int v) { return std::max(-boxLimit, std::min(boxLimit, v)); };
    Box box;
    box.left = clamp(std::min(a.x(), b.x()));
    box.right = clamp(std::max(a.x(), b.x()));
    box.top = clamp(std::min(a.y(), b.y()));
    box.bottom = clamp(std::max(a.y(), b.y()));
    return box;
}

QRect BoxRect(const Box& box)
{
    return QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1));
}

// Paints rectangles in one colour under the DC's raster operation.
void FillSolid(GdiDC& dc, const QColor& color, const std::vector<QRect>& rects)
{
    if (!rects.empty())
        GdiFillSolidRects(dc, color.rgb(), rects.data(), int(rects.size()), dc.state.rop2);
}

// The one-pixel runs of figures drawn with a thin pen; the style runs on along each figure.
void ScanFigures(const GdiStrokeStyle& style, const std::vector<ShapeFigure>& figures, const QRect& visible,
                 Batches& out, bool opaqueGaps)
{
    for (const ShapeFigure& figure : figures) {
        GdiLineStyle lineStyle;
        if (!style.dashes.empty()) {
            lineStyle.lengths = style.dashes.data();
            lineStyle.count = int(style.dashes.size());
            for (int d : style.dashes)
                lineStyle.period += d;
        }
        for (size_t i = 1; i < figure.points.size(); ++i)
            GdiScanLine(figure.points[i - 1], figure.points[i], visible, &out.dashes, opaqueGaps ? &out.gaps : nullptr,
                        style.dashes.empty() ? nullptr : &lineStyle);
    }
}

void PaintThin(GdiDC& dc, const GdiStrokeStyle& style, Batches& out)
{
    FillSolid(dc, style.color, out.dashes);
    if (!out.gaps.empty()) {
        COLORREF bk = GdiTargetColor(dc, dc.state.bkColor);
        FillSolid(dc, QColor(GetRValue(bk), GetGValue(bk), GetBValue(bk)), out.gaps);
    }
}

// Fills device rectangles with the pen's colour or brush.
void PaintWideRects(GdiDC& dc, const GdiStrokeStyle& style, const std::vector<QRect>& rects);
QRect FiguresBounds(const std::vector<ShapeFigure>& figures);

// Fills the pen's widened outline of a device path once, with the pen's colour or brush.
// Dashes of a very long path are only made near what can be seen: each stretch of it there is
// stroked on its own, its dashes offset by the length of path before it.
QPainterPath VisibleDashedStretches(const QPainterPath& path, const QRectF& reach, QVector<qreal>* offsets)
{
    QPainterPath pieces;
    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        double along = 0;
        for (int i = 1; i < polygon.size(); ++i) {
            const QPointF a = polygon[i - 1], b = polygon[i];
            const QPointF d = b - a;
            const double length = std::hypot(d.x(), d.y());
            // The part of the segment within reach (Liang-Barsky).
            double t0 = 0, t1 = 1;
            auto clip = [&](double p, double q) {
                if (p == 0)
                    return q >= 0;
                double r = q / p;
                if (p < 0) {
                    if (r > t1)
                        return false;
                    t0 = std::max(t0, r);
                } else {
                    if (r < t0)
                        return false;
                    t1 = std::min(t1, r);
                }
                return true;
            };
            if (clip(-d.x(), a.x() - reach.left()) && clip(d.x(), reach.right() - a.x()) &&
                clip(-d.y(), a.y() - reach.top()) && clip(d.y(), reach.bottom() - a.y()) && t0 < t1) {
                pieces.moveTo(a + d * t0);
                pieces.lineTo(a + d * t1);
                offsets->push_back(along + length * t0);
            }
            along += length;
        }
    }
    return pieces;
}

// The pixels of the pen's widened outline of a device path.
void WidePathRects(const GdiStrokeStyle& style, const QPainterPath& path, const QRect& visible,
                   std::vector<QRect>& rects)
{
    QPainterPathStroker stroker;
    stroker.setWidth(style.width);
    stroker.setCapStyle(style.cap);
    stroker.setJoinStyle(style.join);
    stroker.setMiterLimit(style.miterLimit);
    QPainterPath outline;
    if (style.dashPattern.isEmpty()) {
        outline = stroker.createStroke(path);
    } else {
        stroker.setDashPattern(style.dashPattern);
        double period = 0;
        for (qreal d : style.dashPattern)
            period += d;
        period *= style.width;
        if (path.length() / std::max(period, 1e-3) < 10000) {
            outline = stroker.createStroke(path);
        } else {
            const QRectF reach = QRectF(visible).adjusted(-2.0 * style.width - period, -2.0 * style.width - period,
                                                          2.0 * style.width + period, 2.0 * style.width + period);
            QVector<qreal> offsets;
            const QPainterPath pieces = VisibleDashedStretches(path, reach, &offsets);
            for (int i = 0; i < pieces.elementCount(); i += 2) {
                QPainterPath piece;
                piece.moveTo(pieces.elementAt(i).x, pieces.elementAt(i).y);
                piece.lineTo(pieces.elementAt(i + 1).x, pieces.elementAt(i + 1).y);
                stroker.setDashOffset(std::fmod(offsets[i / 2], period) / style.width);
                outline.addPath(stroker.createStroke(piece));
            }
        }
    }
    std::vector<std::vector<QPointF>> polygons;
    for (const QPolygonF& polygon : outline.toSubpathPolygons())
        polygons.emplace_back(polygon.begin(), polygon.end());
    rects.clear();
    GdiScanPolygons(polygons, true, visible, &rects);
}

// The pixels of a solid wide pen along figures of whole pixels, as GDI outlines it; closed
// figures end on their first point.
void WideLineRects(const GdiStrokeStyle& style, const std::vector<ShapeFigure>& figures, bool closed,
                   const QRect& visible, std::vector<QRect>& rects)
{
    GdiWideLinePen pen;
    pen.width = style.width;
    pen.cap = style.cap == Qt::FlatCap ? GdiWideLinePen::flat
              : style.cap == Qt::SquareCap ? GdiWideLinePen::square
                                           : GdiWideLinePen::round;
    pen.join = style.join == Qt::BevelJoin ? GdiWideLinePen::bevel
               : style.join == Qt::RoundJoin ? GdiWideLinePen::roundJoin
                                             : GdiWideLinePen::miter;
    pen.miterLimit = style.miterLimit;
    // What a pen this wide can reach beyond the figures' points.
    const int margin = style.width * (pen.join == GdiWideLinePen::miter ? int(std::ceil(style.miterLimit)) + 1 : 1) + 2;
    const QRect reach = visible.adjusted(-margin, -margin, margin, margin);
    QRegion pixels;
    for (const ShapeFigure& figure : figures) {
        std::vector<QPoint> points = figure.points;
        if (closed && points.size() > 1 && points.back() == points.front())
            points.pop_back();
        const QRect bounds = FiguresBounds({ShapeFigure{points}});
        if (points.empty() || !bounds.intersects(reach))
            continue;
        pixels += GdiWideLineRegion(pen, points, closed, visible);
    }
    rects.assign(pixels.begin(), pixels.end());
}

void PaintWideRects(GdiDC& dc, const GdiStrokeStyle& style, const std::vector<QRect>& rects)
{
    if (rects.empty())
        return;
    if (style.patterned && dc.state.pen) {
        HBRUSH brush = CreateBrushIndirect(&dc.state.pen->brush);
        if (GdiBrush* b = GdiCast<GdiBrush>(brush, OBJ_BRUSH))
            GdiFillDeviceRects(dc, rects.data(), int(rects.size()), b, dc.state.rop2);
        DeleteObject(brush);
        return;
    }
    FillSolid(dc, style.color, rects);
}

QPainterPath FiguresPath(const std::vector<ShapeFigure>& figures, bool closed)
{
    QPainterPath path;
    for (const ShapeFigure& figure : figures) {
        if (figure.points.empty())
            continue;
        path.moveTo(figure.points.front());
        for (size_t i = 1; i < figure.points.size(); ++i)
            path.lineTo(figure.points[i]);
        if (closed)
            path.closeSubpath();
    }
    return path;
}

QRect FiguresBounds(const std::vector<ShapeFigure>& figures)
{
    int l = INT32_MAX, t = INT32_MAX, r = INT32_MIN, b = INT32_MIN;
    for (const ShapeFigure& f : figures)
        for (const QPoint& p : f.points) {
            l = std::min(l, p.x());
            t = std::min(t, p.y());
            r = std::max(r, p.x());
            b = std::max(b, p.y());
        }
    if (l > r)
        return QRect();
    return QRect(QPoint(l, t), QPoint(r, b));
}

// Widens a device rectangle by what a pen of the width may paint outside it.
QRect Grown(const QRect& r, int penWidth)
{
    if (r.isNull())
        return r;
    const long long m = penWidth / 2 + 2, limit = 1 << 30;
    auto clamp = [limit](long long v) { return int(std::max(-limit, std::min(limit, v))); };
    return QRect(QPoint(clamp((long long)r.left() - m), clamp((long long)r.top() - m)),
                 QPoint(clamp((long long)r.right() + m), clamp((long long)r.bottom() + m)));
}

// The pixels the DC's pen gives figures (closed ones end on their first point): the dashes, and
// the gaps a thin styled pen fills with the background; a wide pen's pixels are all dashes.
void CollectStroke(const GdiDC& dc, const GdiStrokeStyle& style, const std::vector<ShapeFigure>& figures,
                   bool closed, const QRect& visible, Batches& out)
{
    if (style.kind == GdiStrokeStyle::thin)
        ScanFigures(style, figures, visible, out, dc.state.bkMode == OPAQUE);
    else if (style.kind == GdiStrokeStyle::wide && style.dashPattern.isEmpty())
        WideLineRects(style, figures, closed, visible, out.dashes);
    else if (style.kind == GdiStrokeStyle::wide)
        WidePathRects(style, FiguresPath(figures, closed), visible, out.dashes);
}

// Paints what CollectStroke or a shape's own outline gathered.
void PaintStroke(GdiDC& dc, const GdiStrokeStyle& style, Batches& out)
{
    if (style.kind == GdiStrokeStyle::wide)
        PaintWideRects(dc, style, out.dashes);
    else if (style.kind == GdiStrokeStyle::thin)
        PaintThin(dc, style, out);
}

// Strokes figures (closed ones end on their first point) with the DC's pen.
void StrokeFigures(GdiDC& dc, const GdiStrokeStyle& style, const std::vector<ShapeFigure>& figures,
                   bool closed, const QRect& visible)
{
    Batches& out = Scratch();
    CollectStroke(dc, style, figures, closed, visible, out);
    PaintStroke(dc, style, out);
}

// GDI paints a wide pen, and a geometric pen of any width, as one region, and its brush fills
// only what that region leaves of the shape, so that raster operations reading the destination
// meet each pixel once. A cosmetic one-pixel pen is drawn as lines over the whole fill.
bool PenIsRegion(const GdiDC& dc, const GdiStrokeStyle& style)
{
    if (style.kind == GdiStrokeStyle::wide)
        return true;
    const GdiPen* pen = dc.state.pen;
    return style.kind == GdiStrokeStyle::thin && pen && pen->objectType == OBJ_EXTPEN &&
           (pen->style & PS_TYPE_MASK) == PS_GEOMETRIC;
}

// The part of the brush's rectangles that the pen's pixels leave, each pixel once.
void RemovePenPixels(std::vector<QRect>& fill, const Batches& pen)
{
    if (fill.empty() || (pen.dashes.empty() && pen.gaps.empty()))
        return;
    QRegion inside, ink;
    for (const QRect& r : fill)
        inside += r;
    for (const std::vector<QRect>* rects : {&pen.dashes, &pen.gaps})
        for (const QRect& r : *rects)
            ink += r;
    const QRegion left = inside.subtracted(ink);
    fill.assign(left.begin(), left.end());
}

// Fills a shape's interior with the DC's brush, before its pen (gathered in `pen`) is painted.
void FillUnderPen(GdiDC& dc, const GdiStrokeStyle& style, std::vector<QRect>& fill, const Batches& pen)
{
    if (PenIsRegion(dc, style))
        RemovePenPixels(fill, pen);
    if (!fill.empty())
        GdiFillDeviceRects(dc, fill.data(), int(fill.size()), nullptr, dc.state.rop2);
}

// The common start of a drawing call: false when nothing is to be drawn (R2_NOP) or the DC
// cannot be drawn on (`failed` tells which). The painter opened here syncs the target with a
// DIB section's bits before anything is drawn.
bool BeginDrawing(GdiDC& dc, bool* failed)
{
    *failed = false;
    if (dc.state.rop2 == R2_NOP)
        return false;
    if (!GdiPainter(dc)) {
        *failed = true;
        return false;
    }
    return true;
}

// --- Curves -----------------------------------------------------------------------------------

// Adds Bezier curves in device points to the open path.
void AddPathBeziers(GdiDC& dc, const std::vector<QPoint>& device)
{
    for (size_t i = 1; i + 2 < device.size(); i += 3)
        GdiPathBezierTo(dc, device[i], device[i + 1], device[i + 2]);
}

// --- Ellipses and arcs ------------------------------------------------------------------------

// The ellipse through the pixel centres of a device box, continuous, for arcs and paths.
struct EllipseGeometry {
    double cx, cy, a, b;
};

EllipseGeometry BoxEllipse(const Box& box)
{
    return {(box.left + box.right - 1) / 2.0, (box.top + box.bottom - 1) / 2.0, (box.Width() - 1) / 2.0,
            (box.Height() - 1) / 2.0};
}

// The angle on screen (counter-clockwise, y up) of a device point seen from the centre.
double ScreenAngle(const EllipseGeometry& e, double x, double y)
{
    return std::atan2(e.cy - y, x - e.cx);
}

// Where the radial at a screen angle meets the ellipse, rounded to a pixel.
QPoint RadialPoint(const EllipseGeometry& e, double angle)
{
    const double dx = std::cos(angle), dy = -std::sin(angle);
    double t = 0;
    if (e.a > 0 && e.b > 0)
        t = 1.0 / std::sqrt((dx * dx) / (e.a * e.a) + (dy * dy) / (e.b * e.b));
    else
        t = std::max(e.a, e.b);
    return QPoint(RoundHalfUp(e.cx + dx * t), RoundHalfUp(e.cy + dy * t));
}

double Positive(double angle)
{
    angle = std::fmod(angle, 2 * shapePi);
    return angle < 0 ? angle + 2 * shapePi : angle;
}

// The rows of an ellipse or rounded rectangle box that drawing can see, with a row of margin
// so that the boundary of the visible rows is right.
struct Rows {
    std::vector<GdiRowSpan> spans;
    int first = 0;
};

Rows BoxRows(const Box& box, const QRect& visible, int cornerWidth, int cornerHeight, bool roundRect)
{
    Rows rows;
    long long from = std::max<long long>(0, (long long)visible.top() - box.top - 1);
    long long to = std::min<long long>(box.Height(), (long long)visible.bottom() - box.top + 2);
    if (to <= from)
        return rows;
    rows.first = int(from);
    rows.spans = roundRect
                     ? GdiRoundRectRows(box.Width(), box.Height(), cornerWidth, cornerHeight, int(from), int(to - from))
                     : GdiEllipseRows(box.Width(), box.Height(), int(from), int(to - from));
    return rows;
}

// The boundary pixels of rows, one by one, ordered by angle counter-clockwise from the right.
std::vector<QPoint> OrderedBoundary(const std::vector<QRect>& boundary, const EllipseGeometry& e)
{
    std::vector<std::pair<double, QPoint>> pixels;
    for (const QRect& r : boundary)
        for (int x = r.left(); x <= r.right(); ++x)
            pixels.push_back({Positive(ScreenAngle(e, x, r.top())), QPoint(x, r.top())});
    std::sort(pixels.begin(), pixels.end(),
              [](const std::pair<double, QPoint>& a, const std::pair<double, QPoint>& b) { return a.first < b.first; });
    std::vector<QPoint> out;
    out.reserve(pixels.size());
    for (const auto& p : pixels)
        out.push_back(p.second);
    return out;
}

// A styled thin pen along boundary pixels taken in order: each pixel advances the style.
void StyleBoundary(const GdiStrokeStyle& style, const std::vector<QPoint>& pixels, Batches& out, bool opaqueGaps)
{
    GdiLineStyle lineStyle;
    lineStyle.lengths = style.dashes.data();
    lineStyle.count = int(style.dashes.size());
    for (int d : style.dashes)
        lineStyle.period += d;
    for (const QPoint& p : pixels) {
        bool on = lineStyle.On();
        lineStyle.position = (lineStyle.position + 1) % lineStyle.period;
        if (on)
            out.dashes.push_back(QRect(p, QSize(1, 1)));
        else if (opaqueGaps)
            out.gaps.push_back(QRect(p, QSize(1, 1)));
    }
}

enum class ArcKind { arc, chord, pie };

// Ellipses, rounded rectangles, arcs, chords and pies share one drawing: the box's rows give the
// fill and the one-pixel outline; wide pens stroke the curve's path instead.
struct CurvedShape {
    Box box;                       // the device box the pen runs along
    bool roundRect = false;
    int cornerWidth = 0, cornerHeight = 0;
    bool partial = false;          // an arc, chord or pie
    ArcKind arcKind = ArcKind::arc;
    double startAngle = 0, sweep = 0;   // screen angles; sweep > 0 counter-clockwise
};

bool InSweep(const CurvedShape& s, double angle)
{
    if (s.sweep >= 2 * shapePi || s.sweep <= -2 * shapePi)
        return true;
    if (s.sweep > 0)
        return Positive(angle - s.startAngle) < s.sweep;
    return Positive(s.startAngle - angle) < -s.sweep;
}

// The rows of a whole ellipse or rounded rectangle: an ellipse is a rectangle whose corners are
// the whole box.
Rows ShapeRows(const CurvedShape& shape, const Box& box, const QRect& visible)
{
    return shape.roundRect ? BoxRows(box, visible, shape.cornerWidth, shape.cornerHeight, true)
                           : BoxRows(box, visible, box.Width(), box.Height(), true);
}

// The closed ring of pixels GDI's pen runs through round a whole ellipse or rounded rectangle.
ShapeFigure ShapeRing(const CurvedShape& shape, const Box& box)
{
    const QPoint right(box.Width(), 0);
    ShapeFigure ring{shape.roundRect
                         ? GdiRoundRectPoints(box.left, box.top, box.right, box.bottom, shape.cornerWidth, shape.cornerHeight)
                         : GdiArcPoints(box.left, box.top, box.right, box.bottom, right, right, false)};
    return ring;
}

QPainterPath CurvePath(const CurvedShape& s)
{
    const EllipseGeometry e = BoxEllipse(s.box);
    QPainterPath path;
    const QRectF bounds(e.cx - e.a, e.cy - e.b, 2 * e.a, 2 * e.b);
    if (s.roundRect) {
        path.addRoundedRect(bounds, s.cornerWidth / 2.0, s.cornerHeight / 2.0);
        return path;
    }
    if (!s.partial) {
        path.addEllipse(bounds);
        return path;
    }
    // Qt's arc angles are those of the circle before it is stretched into the ellipse.
    auto parametric = [&](double angle) {
        return std::atan2(std::sin(angle) / std::max(e.b, 1e-9), std::cos(angle) / std::max(e.a, 1e-9));
    };
    const double start = parametric(s.startAngle) * 180 / shapePi;
    double end = parametric(s.startAngle + s.sweep) * 180 / shapePi;
    double sweep = end - start;
    if (s.sweep > 0 && sweep <= 0)
        sweep += 360;
    if (s.sweep < 0 && sweep >= 0)
        sweep -= 360;
    if (std::fabs(s.sweep) >= 2 * shapePi)
        sweep = s.sweep > 0 ? 360 : -360;
    if (s.arcKind == ArcKind::pie) {
        path.moveTo(std::floor((s.box.left + s.box.right - 1) / 2.0), std::floor((s.box.top + s.box.bottom - 1) / 2.0));
        path.arcTo(bounds, start, sweep);
        path.closeSubpath();
    } else {
        path.arcMoveTo(bounds, start);
        path.arcTo(bounds, start, sweep);
        if (s.arcKind == ArcKind::chord)
            path.closeSubpath();
    }
    return path;
}

// The one-pixel outline of an ellipse or rounded rectangle as a path through its pixels, which
// wide pens follow as GDI's do. Only the part near `visible` is built; where that cuts the
// outline, the path breaks instead of closing across the gap.
QPainterPath PixelOutline(const CurvedShape& shape, const Box& box, const QRect& visible, int penWidth)
{
    const QRect reach = visible.adjusted(-penWidth - 2, -penWidth - 2, penWidth + 2, penWidth + 2);
    Rows rows = ShapeRows(shape, box, reach);
    std::vector<QRect> boundary;
    GdiSplitRows(rows.spans, box.left, box.top + rows.first, &boundary, nullptr);
    bool cut = false;
    for (QRect& r : boundary) {
        QRect c = r & reach;
        cut = cut || c != r;
        r = c;
    }
    boundary.erase(std::remove_if(boundary.begin(), boundary.end(), [](const QRect& r) { return r.isEmpty(); }),
                   boundary.end());
    const std::vector<QPoint> pixels = OrderedBoundary(boundary, BoxEllipse(box));
    QPainterPath path;
    if (pixels.empty())
        return path;
    auto near = [](const QPoint& a, const QPoint& b) { return std::abs(a.x() - b.x()) <= 2 && std::abs(a.y() - b.y()) <= 2; };
    path.moveTo(pixels.front());
    for (size_t i = 1; i < pixels.size(); ++i) {
        if (near(pixels[i - 1], pixels[i]))
            path.lineTo(pixels[i]);
        else
            path.moveTo(pixels[i]);
    }
    if (!cut && near(pixels.back(), pixels.front()))
        path.closeSubpath();
    return path;
}

// Draws a curved shape: `fill` says whether the brush fills it (arcs are never filled).
// The outline pixels of an arc's sweep within reach, in order from the sweep's start.
std::vector<QPoint> SweptBoundary(const CurvedShape& shape, const Box& box, const EllipseGeometry& e, const QRect& visible,
                                  const QRect& reach)
{
    std::vector<QRect> outline;
    Rows rows = BoxRows(box, visible, 0, 0, false);
    GdiSplitRows(rows.spans, box.left, box.top + rows.first, &outline, nullptr);
    for (QRect& r : outline)
        r &= reach;
    outline.erase(std::remove_if(outline.begin(), outline.end(), [](const QRect& r) { return r.isEmpty(); }),
                  outline.end());
    std::vector<QPoint> arc;
    for (const QPoint& p : OrderedBoundary(outline, e))
        if (InSweep(shape, ScreenAngle(e, p.x(), p.y())))
            arc.push_back(p);
    auto from = [&](const QPoint& p) {
        double angle = ScreenAngle(e, p.x(), p.y());
        return shape.sweep > 0 ? Positive(angle - shape.startAngle) : Positive(shape.startAngle - angle);
    };
    std::stable_sort(arc.begin(), arc.end(), [&](const QPoint& a, const QPoint& b) { return from(a) < from(b); });
    return arc;
}

// The fill of a pie: the ellipse's visible rows cut to the wedge between the two radii. Made
// from the rows rather than from the arc's pixels, so that a pie whose arc leaves the visible
// area keeps its shape, and a clipped pie fills the same pixels as a whole one.
std::vector<QRect> PieFillSpans(const CurvedShape& shape, const Box& box, const EllipseGeometry& e,
                                       const QPoint& apex, const QRect& visible)
{
    // One span per row of the ellipse, indexed by the row's offset from the first.
    Rows rows = BoxRows(box, visible, 0, 0, false);
    const int firstRow = box.top + rows.first;
    std::vector<QRect> ellipseRows(rows.spans.size());
    for (size_t i = 0; i < rows.spans.size(); ++i)
        if (!rows.spans[i].Empty())
            ellipseRows[i] = QRect(box.left + rows.spans[i].left, firstRow + int(i),
                                   rows.spans[i].right - rows.spans[i].left + 1, 1) &
                             visible;
    if (shape.sweep >= 2 * shapePi || shape.sweep <= -2 * shapePi) {
        ellipseRows.erase(std::remove_if(ellipseRows.begin(), ellipseRows.end(), [](const QRect& r) { return r.isEmpty(); }),
                          ellipseRows.end());
        return ellipseRows;
    }

    double reachRadius = 0;
    for (const QPoint& corner : {visible.topLeft(), visible.topRight(), visible.bottomLeft(), visible.bottomRight()})
        reachRadius = std::max(reachRadius, std::hypot(corner.x() - apex.x(), corner.y() - apex.y()));
    const int steps = std::max(1, int(std::ceil(std::fabs(shape.sweep) / (shapePi / 8))));
    const double step = shape.sweep / steps;
    // Chords between the wedge's outer points stay outside the reach circle.
    const double radius = (reachRadius + 2) / std::cos(std::fabs(step) / 2);
    // The two radii run from the apex through the arc's end pixels, as the pen draws them.
    auto beyond = [&](const QPoint& through) {
        const double dx = through.x() - apex.x(), dy = through.y() - apex.y();
        const double length = std::hypot(dx, dy);
        if (length == 0)
            return QPointF(apex);
        // A whole multiple of the step keeps the edge on the same pixels as the short radius.
        const double times = std::ceil(radius / length);
        return QPointF(apex.x() + dx * times, apex.y() + dy * times);
    };
    // The arc's first and last pixels, found among the outline pixels around the radii's ends.
    auto endPixel = [&](double angle, bool first) {
        const QPoint guess = RadialPoint(e, angle);
        const QRect around(guess.x() - 3, guess.y() - 3, 7, 7);
        const std::vector<QPoint> near = SweptBoundary(shape, box, e, around, around);
        return near.empty() ? guess : (first ? near.front() : near.back());
    };
    std::vector<QPointF> wedge{QPointF(apex), beyond(endPixel(shape.startAngle, true))};
    for (int i = 1; i < steps; ++i) {
        const double angle = shape.startAngle + i * step;
        wedge.push_back(QPointF(apex.x() + radius * std::cos(angle), apex.y() - radius * std::sin(angle)));
    }
    wedge.push_back(beyond(endPixel(shape.startAngle + shape.sweep, false)));
    std::vector<QRect> wedgeSpans;
    GdiScanPolygons({wedge}, false, visible, &wedgeSpans);

    std::vector<QRect> spans;
    for (const QRect& w : wedgeSpans)
        for (int y = w.top(); y <= w.bottom(); ++y) {
            const long long row = (long long)y - firstRow;
            if (row < 0 || row >= (long long)ellipseRows.size())
                continue;
            const QRect both = ellipseRows[size_t(row)] & QRect(w.left(), y, w.width(), 1);
            if (!both.isEmpty())
                spans.push_back(both);
        }
    return spans;
}

void DrawCurvedShape(GdiDC& dc, const CurvedShape& shape, bool fill, const QRect& visible)
{
    const GdiStrokeStyle style = GdiDCStrokeStyle(dc);
    Box box = shape.box;
    CurvedShape strokeShape = shape;
    if (style.kind == GdiStrokeStyle::wide && style.insideFrame && !shape.partial) {
        // The pen's outer edge keeps to the box.
        box.left += style.width / 2;
        box.top += style.width / 2;
        box.right -= (style.width + 1) / 2 - 1;
        box.bottom -= (style.width + 1) / 2 - 1;
        if (box.right <= box.left)
            box.right = box.left + 1;
        if (box.bottom <= box.top)
            box.bottom = box.top + 1;
        strokeShape.box = box;
    }
    const bool thin = style.kind == GdiStrokeStyle::thin;
    Batches& out = Scratch();
    static std::vector<QRect> boundary, interior;
    boundary.clear();
    interior.clear();
    const EllipseGeometry e = BoxEllipse(box);

    const bool small = box.Width() < 3 || box.Height() < 3 ||
                       (shape.roundRect && (shape.cornerWidth < 3 || shape.cornerHeight < 3));
    // Up to this size the pen runs through the shape's ring of pixels, as GDI's does; beyond it,
    // along the boundary of the visible rows.
    const bool ringed = !small && box.Width() + (long long)box.Height() <= arcPixelLimit;
    if (small) {
        // Too small for a curve: the pen covers the box, the brush alone one pixel less; a
        // single pixel's ring is a line that ends where it starts, which draws nothing.
        if (thin && (box.Width() > 1 || box.Height() > 1))
            boundary.push_back(BoxRect(box) & visible);
        else if (box.Width() >= 2 && box.Height() >= 2)
            interior.push_back(QRect(box.left, box.top, box.Width() - 1, box.Height() - 1) & visible);
    } else if (!shape.partial) {
        // GDI's brush fills all the rows, under a thin pen's outline too (XOR modes show it).
        Rows rows = ShapeRows(shape, box, visible);
        if (thin && !ringed)
            GdiSplitRows(rows.spans, box.left, box.top + rows.first, &boundary, nullptr);
        for (size_t i = 0; i < rows.spans.size(); ++i)
            if (!rows.spans[i].Empty())
                interior.push_back(QRect(box.left + rows.spans[i].left, box.top + rows.first + int(i),
                                         rows.spans[i].right - rows.spans[i].left + 1, 1));
    }

    if (!shape.partial) {
        if (thin && ringed && style.dashes.empty()) {
            GdiRoundRectRuns(box.left, box.top, box.right, box.bottom, shape.roundRect ? shape.cornerWidth : box.Width(),
                             shape.roundRect ? shape.cornerHeight : box.Height(), visible, &out.dashes);
        } else if (thin && ringed) {
            ShapeFigure ring = ShapeRing(shape, box);
            ring.points.push_back(ring.points.front());
            CollectStroke(dc, style, {ring}, true, visible, out);
        } else if (thin) {
            if (style.dashes.empty() || small) {
                out.dashes.swap(boundary);
            } else {
                for (QRect& r : boundary)
                    r &= visible;
                boundary.erase(std::remove_if(boundary.begin(), boundary.end(), [](const QRect& r) { return r.isEmpty(); }),
                               boundary.end());
                StyleBoundary(style, OrderedBoundary(boundary, e), out, dc.state.bkMode == OPAQUE);
            }
        } else if (style.kind == GdiStrokeStyle::wide && ringed && style.dashPattern.isEmpty()) {
            WideLineRects(style, {ShapeRing(shape, box)}, true, visible, out.dashes);
        } else if (style.kind == GdiStrokeStyle::wide) {
            WidePathRects(style, small ? CurvePath(strokeShape) : PixelOutline(shape, box, visible, style.width),
                          visible, out.dashes);
        }
        // The fills clip what they are given.
        if (fill)
            FillUnderPen(dc, style, interior, out);
        PaintStroke(dc, style, out);
        return;
    }

    // Arcs, chords and pies: the part of the outline within the sweep, closed by the chord or
    // the two radii.
    std::vector<QPoint> arc;
    if (!small) {
        const QRect reach = visible.adjusted(-1, -1, 1, 1);
        arc = SweptBoundary(shape, box, e, visible, reach);
    }
    const QPoint start = RadialPoint(e, shape.startAngle);
    const QPoint end = RadialPoint(e, shape.startAngle + shape.sweep);
    const QPoint centre(int(std::floor((box.left + box.right - 1) / 2.0)), int(std::floor((box.top + box.bottom - 1) / 2.0)));

    std::vector<QRect> spans;
    if (fill && shape.arcKind == ArcKind::pie && !small) {
        spans = PieFillSpans(shape, box, e, centre, visible);
    } else if (fill && shape.arcKind != ArcKind::arc && !arc.empty()) {
        std::vector<QPointF> polygon;
        if (shape.arcKind == ArcKind::pie)
            polygon.push_back(centre);
        for (const QPoint& p : arc)
            polygon.push_back(p);
        GdiScanPolygons({polygon}, false, visible, &spans);
    }
    if (thin) {
        if (small) {
            out.dashes.push_back(BoxRect(box) & visible);
        } else {
            std::vector<QRect> arcPixels;
            for (const QPoint& p : arc)
                if (visible.contains(p))
                    arcPixels.push_back(QRect(p, QSize(1, 1)));
            if (style.dashes.empty())
                out.dashes.swap(arcPixels);
            else
                StyleBoundary(style, arc, out, dc.state.bkMode == OPAQUE);
            // The radii or the chord join the arc's ends, which the arc has drawn already.
            const QPoint first = arc.empty() ? start : arc.front();
            const QPoint last = arc.empty() ? end : arc.back();
            const bool opaqueGaps = dc.state.bkMode == OPAQUE;
            GdiLineStyle lineStyle;
            GdiLineStyle* styled = nullptr;
            if (!style.dashes.empty()) {
                lineStyle.lengths = style.dashes.data();
                lineStyle.count = int(style.dashes.size());
                for (int d : style.dashes)
                    lineStyle.period += d;
                styled = &lineStyle;
            }
            std::vector<QRect>* gaps = opaqueGaps ? &out.gaps : nullptr;
            if (shape.arcKind == ArcKind::pie) {
                GdiScanLine(last, centre, visible, &out.dashes, gaps, styled, false, true);
                GdiScanLine(centre, first, visible, &out.dashes, gaps, styled);
            } else if (shape.arcKind == ArcKind::chord) {
                GdiScanLine(last, first, visible, &out.dashes, gaps, styled, false, true);
            }
        }
    } else if (style.kind == GdiStrokeStyle::wide) {
        WidePathRects(style, CurvePath(strokeShape), visible, out.dashes);
    }
    FillUnderPen(dc, style, spans, out);
    PaintStroke(dc, style, out);
}

// Sets up an arc-like shape from the call's box and radial points; false for an empty box.
bool ArcShape(const GdiDC& dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd,
              ArcKind kind, CurvedShape* shape)
{
    shape->box = DeviceBox(dc, left, top, right, bottom);
    if (shape->box.Empty())
        return false;
    shape->partial = true;
    shape->arcKind = kind;
    const EllipseGeometry e = BoxEllipse(shape->box);
    const QPoint s = ToDevice(dc, xStart, yStart), t = ToDevice(dc, xEnd, yEnd);
    shape->startAngle = ScreenAngle(e, s.x(), s.y());
    double endAngle = ScreenAngle(e, t.x(), t.y());
    double sweep = dc.state.arcDirection == AD_CLOCKWISE ? -Positive(shape->startAngle - endAngle)
                                                        : Positive(endAngle - shape->startAngle);
    if (sweep == 0)
        sweep = dc.state.arcDirection == AD_CLOCKWISE ? -2 * shapePi : 2 * shapePi;
    shape->sweep = sweep;
    return true;
}

// An arc for a path as GDI builds it: the radial points' angles are taken in the box scaled
// to a square (unrounded device coordinates), and the arc is one Bezier per quarter it crosses,
// each ending on a multiple of a right angle, its points rounded within the box's last pixels.
// Returns the pie's centre, which truncates the middle of those pixels.
QPoint PathArc(GdiDC& dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd,
               bool moveFirst)
{
    QPointF c0 = GdiToDeviceF(dc, left, top), c1 = GdiToDeviceF(dc, right, bottom);
    if (c0.x() > c1.x())
        std::swap(c0.rx(), c1.rx());
    if (c0.y() > c1.y())
        std::swap(c0.ry(), c1.ry());
    auto angle = [&](const QPointF& p) {
        const double x = (p.x() - c0.x()) / (c1.x() - c0.x()) * 2 - 1, y = (p.y() - c0.y()) / (c1.y() - c0.y()) * 2 - 1;
        return std::atan2(y, x);
    };
    const bool clockwise = dc.state.arcDirection == AD_CLOCKWISE;
    const double start = angle(GdiToDeviceF(dc, xStart, yStart));
    double end = angle(GdiToDeviceF(dc, xEnd, yEnd));
    if (clockwise && end <= start)
        end += 2 * shapePi;
    if (!clockwise && end >= start)
        end -= 2 * shapePi;
    c1 -= QPointF(1, 1);
    auto scaled = [&](double x, double y) {
        return QPointF(std::floor(c0.x() + (c1.x() - c0.x()) * 0.5 * (x + 1) + 0.5),
                       std::floor(c0.y() + (c1.y() - c0.y()) * 0.5 * (y + 1) + 0.5));
    };
    const double quarter = shapePi / 2;
    double from = start;
    double to = clockwise ? (std::floor(start / quarter) + 1) * quarter : (std::ceil(start / quarter) - 1) * quarter;
    for (bool first = true;; first = false) {
        if (!first) {
            from = to;
            to += clockwise ? quarter : -quarter;
        }
        const bool last = clockwise ? end < to : end > to;
        if (last)
            to = end;
        const double half = (to - from) / 2;
        double xs[4], ys[4];
        if (std::fabs(half) > 1e-8) {
            const double k = 4.0 / 3.0 * (1 - std::cos(half)) / std::sin(half);
            xs[0] = std::cos(from);
            ys[0] = std::sin(from);
            xs[1] = xs[0] - k * ys[0];
            ys[1] = ys[0] + k * xs[0];
            xs[3] = std::cos(to);
            ys[3] = std::sin(to);
            xs[2] = xs[3] + k * ys[3];
            ys[2] = ys[3] - k * xs[3];
        } else {
            for (int i = 0; i < 4; ++i) {
                xs[i] = std::cos(from);
                ys[i] = std::sin(from);
            }
        }
        if (first) {
            if (moveFirst)
                GdiPathMoveTo(dc, scaled(xs[0], ys[0]));
            else
                GdiPathLineTo(dc, scaled(xs[0], ys[0]));
        }
        GdiPathBezierTo(dc, scaled(xs[1], ys[1]), scaled(xs[2], ys[2]), scaled(xs[3], ys[3]));
        if (last)
            break;
    }
    return QPoint(int((c0.x() + c1.x()) / 2), int((c0.y() + c1.y()) / 2));
}

// The closed figure of an ellipse or rounded rectangle for a path, as GDI builds it: from the
// right side's upper end, counter-clockwise on screen (clockwise reverses the points), quarter
// curves whose control points lie a rounded (1 - 4/3 (sqrt 2 - 1)) of the half axes in from the
// box's last pixels, joined by the straight sides of a rounded rectangle.
void AddEllipseFigure(GdiDC& dc, const Box& box, bool clockwise, int cornerWidth, int cornerHeight, bool roundRect)
{
    const double factor = 0.55428475;
    const int l = box.left, t = box.top, r = box.right - 1, b = box.bottom - 1;
    std::vector<QPoint> points;
    std::vector<bool> lines;   // which points end straight sides
    if (roundRect && (cornerWidth == 0 || cornerHeight == 0)) {
        points = {QPoint(r, t), QPoint(l, t), QPoint(l, b), QPoint(r, b)};
        lines.assign(4, true);
    } else {
        const double w = (roundRect ? std::min(cornerWidth, r - l) : r - l) / 2.0;
        const double h = (roundRect ? std::min(cornerHeight, b - t) : b - t) / 2.0;
        const int rw = RoundHalfUp(w), rh = RoundHalfUp(h);
        const int kw = RoundHalfUp(w * (1 - factor)), kh = RoundHalfUp(h * (1 - factor));
        points = {QPoint(r, t + rh), QPoint(r, t + kh), QPoint(r - kw, t), QPoint(r - rw, t)};
        if (roundRect)
            points.push_back(QPoint(l + rw, t));
        else
            points.back() = QPoint(l + rw, t);
        for (const QPoint& p : {QPoint(l + kw, t), QPoint(l, t + kh), QPoint(l, t + rh)})
            points.push_back(p);
        if (roundRect)
            points.push_back(QPoint(l, b - rh));
        for (const QPoint& p : {QPoint(l, b - kh), QPoint(l + kw, b), QPoint(l + rw, b)})
            points.push_back(p);
        if (roundRect)
            points.push_back(QPoint(r - rw, b));
        for (const QPoint& p : {QPoint(r - kw, b), QPoint(r, b - kh), QPoint(r, b - rh)})
            points.push_back(p);
        lines.assign(points.size(), false);
        if (roundRect)
            lines[4] = lines[8] = lines[12] = true;
    }
    // Reversed, the sides still end at the same places in the list.
    if (clockwise)
        std::reverse(points.begin(), points.end());
    GdiPathMoveTo(dc, points[0]);
    for (size_t i = 1; i < points.size();) {
        if (lines[i] || points.size() == 4) {
            GdiPathLineTo(dc, points[i]);
            ++i;
        } else if (i + 2 < points.size()) {
            GdiPathBezierTo(dc, points[i], points[i + 1], points[i + 2]);
            i += 3;
        } else {
            break;
        }
    }
    GdiPathCloseFigure(dc);
}

bool DrawEllipseLike(HDC handle, int left, int top, int right, int bottom, bool roundRect, int width, int height)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return false;
    CurvedShape shape;
    shape.box = DeviceBox(*dc, left, top, right, bottom);
    shape.roundRect = roundRect;
    if (roundRect) {
        shape.cornerWidth = std::min(RoundHalfUp(std::fabs(width * GdiScaleX(*dc))), shape.box.Width());
        shape.cornerHeight = std::min(RoundHalfUp(std::fabs(height * GdiScaleY(*dc))), shape.box.Height());
    }
    if (GdiPathIsOpen(*dc)) {
        if (!shape.box.Empty())
            AddEllipseFigure(*dc, shape.box, dc->state.arcDirection == AD_CLOCKWISE,
                             roundRect && width == 0 ? 0 : shape.cornerWidth,
                             roundRect && height == 0 ? 0 : shape.cornerHeight, roundRect);
        return true;
    }
    if (shape.box.Empty())
        return true;
    bool failed;
    if (!BeginDrawing(*dc, &failed))
        return !failed;
    const QRect visible = VisibleBounds(*dc);
    DrawCurvedShape(*dc, shape, true, visible);
    GdiNotifyChanged(*dc, Grown(BoxRect(shape.box), GdiPenDeviceWidth(*dc)));
    return true;
}

// Draws an arc, chord or pie as GDI does: the pixels of the ellipse between the radial lines
// (ArcTo's current position before them, a pie's centre after them) joined by one-pixel lines,
// the last pixel of an open arc left out; chords and pies are closed, and the brush fills the
// polygon of those points, winding, before the pen draws over it.
void DrawArcPixels(GdiDC& dc, const Box& callBox, QPoint radialStart, QPoint radialEnd, ArcKind kind,
                   const QPoint* from)
{
    const GdiStrokeStyle style = GdiDCStrokeStyle(dc);
    Box box = callBox;
    if (style.kind == GdiStrokeStyle::wide && style.insideFrame) {
        box.left += style.width / 2;
        box.top += style.width / 2;
        box.right -= (style.width - 1) / 2;
        box.bottom -= (style.width - 1) / 2;
    }
    if (box.Empty())
        return;
    const QPoint centre(box.left + box.Width() / 2, box.top + box.Height() / 2);
    ShapeFigure figure;
    if (from)
        figure.points.push_back(*from);
    const std::vector<QPoint> arc = GdiArcPoints(box.left, box.top, box.right, box.bottom, radialStart - centre,
                                                 radialEnd - centre, dc.state.arcDirection == AD_CLOCKWISE);
    figure.points.insert(figure.points.end(), arc.begin(), arc.end());
    if (kind == ArcKind::pie)
        figure.points.push_back(centre);
    if (figure.points.size() < 2)
        return;
    const QRect visible = VisibleBounds(dc);
    const bool closed = kind != ArcKind::arc;
    std::vector<QRect> spans;
    if (closed) {
        GdiScanPolygons({std::vector<QPointF>(figure.points.begin(), figure.points.end())}, true, visible, &spans);
        figure.points.push_back(figure.points.front());
    }
    Batches& out = Scratch();
    CollectStroke(dc, style, {figure}, closed, visible, out);
    FillUnderPen(dc, style, spans, out);
    PaintStroke(dc, style, out);
}

bool DrawArcLike(HDC handle, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd,
                 ArcKind kind, bool arcTo)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return false;
    CurvedShape shape;
    const bool drawable = ArcShape(*dc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, kind, &shape);
    const EllipseGeometry e = BoxEllipse(shape.box);
    if (arcTo && drawable) {
        // The current position moves to the arc's end.
        QPoint endPoint = RadialPoint(e, shape.startAngle + shape.sweep);
        POINT logical = GdiToLogical(*dc, endPoint.x(), endPoint.y());
        QPoint from = ToDevice(*dc, dc->state.currentPosition.x, dc->state.currentPosition.y);
        if (GdiPathIsOpen(*dc)) {
            PathArc(*dc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, false);
            dc->state.currentPosition = logical;
            return true;
        }
        dc->state.currentPosition = logical;
        bool failed;
        if (!BeginDrawing(*dc, &failed))
            return !failed;
        const QRect changed = Grown(BoxRect(shape.box).united(QRect(from, QSize(1, 1))), GdiPenDeviceWidth(*dc));
        if (shape.box.Width() + (long long)shape.box.Height() <= arcPixelLimit) {
            DrawArcPixels(*dc, shape.box, ToDevice(*dc, xStart, yStart), ToDevice(*dc, xEnd, yEnd), kind, &from);
            GdiNotifyChanged(*dc, changed);
            return true;
        }
        const QRect visible = VisibleBounds(*dc);
        const QPoint start = RadialPoint(e, shape.startAngle);
        StrokeFigures(*dc, GdiDCStrokeStyle(*dc), {ShapeFigure{{from, start}}}, false, visible);
        DrawCurvedShape(*dc, shape, false, visible);
        GdiNotifyChanged(*dc, changed);
        return true;
    }
    if (!drawable)
        return true;
    if (GdiPathIsOpen(*dc)) {
        const QPoint centre = PathArc(*dc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, true);
        if (kind == ArcKind::pie)
            GdiPathLineTo(*dc, centre);
        if (kind != ArcKind::arc)
            GdiPathCloseFigure(*dc);
        return true;
    }
    bool failed;
    if (!BeginDrawing(*dc, &failed))
        return !failed;
    if (shape.box.Width() + (long long)shape.box.Height() <= arcPixelLimit)
        DrawArcPixels(*dc, shape.box, ToDevice(*dc, xStart, yStart), ToDevice(*dc, xEnd, yEnd), kind, nullptr);
    else
        DrawCurvedShape(*dc, shape, kind != ArcKind::arc, VisibleBounds(*dc));
    GdiNotifyChanged(*dc, Grown(BoxRect(shape.box), GdiPenDeviceWidth(*dc)));
    return true;
}

// --- Polylines and polygons --------------------------------------------------------------------

// Fewer pieces than this in a run are scanned on their own.
const size_t kRunPieces = 4;

// The cross product of b - a and c - b, exact for any device points.
__int128 PieceCross(const QPoint& a, const QPoint& b, const QPoint& c)
{
    return __int128((long long)b.x() - a.x()) * ((long long)c.y() - b.y()) -
           __int128((long long)b.y() - a.y()) * ((long long)c.x() - b.x());
}

// The corners of a piece of up to four device points, repeated points passed over.
int PieceCorners(const std::vector<QPoint>& points, QPoint* corners)
{
    int n = 0;
    for (const QPoint& p : points)
        if (n == 0 || p != corners[n - 1])
            corners[n++] = p;
    while (n > 1 && corners[n - 1] == corners[0])
        --n;
    return n;
}

// How a polygon of up to four device points turns when it is convex: 1 or -1, all its corners
// one way once repeated points and corners that go straight on are passed over; 0 when it is not
// convex or has no area.
int ConvexPieceTurn(const std::vector<QPoint>& points)
{
    QPoint corners[4];
    if (points.size() > 4)
        return 0;
    const int n = PieceCorners(points, corners);
    if (n < 3)
        return 0;
    int turn = 0;
    for (int i = 0; i < n; ++i) {
        const QPoint& a = corners[i];
        const QPoint& b = corners[(i + 1) % n];
        const QPoint& c = corners[(i + 2) % n];
        const __int128 cross = PieceCross(a, b, c);
        if (cross == 0) {
            // Straight on is no turn; turning back is a spike, which no convex piece has.
            const long long dot = ((long long)b.x() - a.x()) * ((long long)c.x() - b.x()) +
                                  ((long long)b.y() - a.y()) * ((long long)c.y() - b.y());
            if (dot < 0)
                return 0;
            continue;
        }
        const int t = cross > 0 ? 1 : -1;
        if (turn != 0 && t != turn)
            return 0;
        turn = t;
    }
    return turn;
}

// Whether a polygon of up to four device points lies on one line: its edges then cancel in
// pairs at every row it crosses, under either rule, and it fills no pixel. A wide outline
// flattened finer than a pixel comes in many such pieces.
bool PieceHasNoArea(const std::vector<QPoint>& points)
{
    QPoint corners[4];
    if (points.size() > 4)
        return false;
    const int n = PieceCorners(points, corners);
    for (int i = 2; i < n; ++i)
        if (PieceCross(corners[0], corners[1], corners[i]) != 0)
            return false;
    return true;
}

// The fill of polygons drawn in turn, each by the fill mode on its own, as one union. A run of
// quadrilaterals each of which starts on the edge where the one before it ended, as a wide
// outline's pieces come, is also scanned as one polygon by the winding rule: the edges the
// pieces share cancel, so a point's winding number is the sum of the pieces'. Where every piece
// over a point is convex and turns the run's way the sum is the number of those pieces, and the
// rule fills just their union; a piece that turns the other way or crosses itself could cancel
// another out, so it is scanned on its own as well. The run's few long sides cost less than
// many pieces' edges over the same rows; a run with few such pieces would only add its sides to
// theirs, and its convex pieces are scanned on their own instead. With `outlined`, the one-pixel
// lines around each figure join the union too, when the scan can hold them: false when they were
// left out, for the pen to draw.
bool ScanSeriesFill(const std::vector<ShapeFigure>& figures, bool winding, const QRect& visible,
                    std::vector<QRect>* spans, bool outlined)
{
    thread_local std::vector<std::vector<QPointF>> polygons;
    thread_local std::vector<bool> rules;
    thread_local std::vector<QPoint> sideA, sideB;   // the run's ends, first to last, on each side
    thread_local std::vector<const std::vector<QPoint>*> convex;   // the run's pieces that turn its way
    thread_local std::vector<const std::vector<QPoint>*> pieces;   // scanned each on its own
    size_t used = 0;
    rules.clear();
    pieces.clear();
    sideA.clear();
    sideB.clear();
    convex.clear();
    int runTurn = 0;   // the turn of the run's convex pieces; 0 until it has one
    size_t others = 0;   // the run's pieces scanned on their own
    auto nextPolygon = [&](bool rule) -> std::vector<QPointF>& {
        if (polygons.size() <= used)
            polygons.resize(used + 1);
        rules.push_back(rule);
        polygons[used].clear();
        return polygons[used++];
    };
    auto endRun = [&] {
        if (convex.size() >= kRunPieces && convex.size() >= 2 * others) {
            std::vector<QPointF>& run = nextPolygon(true);
            run.push_back(sideA.front());
            run.insert(run.end(), sideB.begin(), sideB.end());
            run.insert(run.end(), sideA.rbegin(), sideA.rend() - 1);
        } else {
            pieces.insert(pieces.end(), convex.begin(), convex.end());
        }
        sideA.clear();
        sideB.clear();
        convex.clear();
        runTurn = 0;
        others = 0;
    };
    for (const ShapeFigure& figure : figures) {
        const std::vector<QPoint>& p = figure.points;
        // Two points fill nothing: their two edges cancel under either rule.
        if (p.size() < 3)
            continue;
        if (p.size() != 4) {
            nextPolygon(winding).assign(p.begin(), p.end());
            continue;
        }
        const bool goesOn = !sideA.empty() && p[0] == sideA.back() && p[1] == sideB.back();
        if (goesOn && p[3] == p[0] && p[2] == p[1])
            continue;
        if (!goesOn) {
            endRun();
            sideA.push_back(p[0]);
            sideB.push_back(p[1]);
        }
        sideA.push_back(p[3]);
        sideB.push_back(p[2]);
        // On the run's sides all the same, where its edges cancel as the piece's own do.
        if (PieceHasNoArea(p))
            continue;
        const int turn = ConvexPieceTurn(p);
        if (runTurn == 0)
            runTurn = turn;
        if (turn != 0 && turn == runTurn) {
            convex.push_back(&p);
        } else {
            pieces.push_back(&p);
            ++others;
        }
    }
    endRun();
    polygons.resize(used);
    // Runs alone are scanned together, faster than into a mask; the pen draws its lines then.
    if (pieces.empty()) {
        GdiScanPolygonUnion(polygons, rules, visible, spans);
        return false;
    }
    if (!outlined) {
        GdiScanPieceUnion(pieces, winding, polygons, rules, visible, spans);
        return false;
    }
    thread_local std::vector<const std::vector<QPoint>*> outlines;
    outlines.clear();
    for (const ShapeFigure& figure : figures)
        outlines.push_back(&figure.points);
    return GdiScanPieceUnion(pieces, winding, polygons, rules, visible, spans, &outlines);
}

// Draws polylines or polygons given in device points; polygons are filled with the DC's brush
// and fill mode, then outlined. `eachOnItsOwn` fills each polygon by the fill mode alone, and
// their union, instead of all of them together.
bool DrawFigures(GdiDC& dc, std::vector<ShapeFigure>& figures, bool polygons, bool eachOnItsOwn = false)
{
    bool failed;
    if (!BeginDrawing(dc, &failed))
        return !failed;
    const QRect visible = VisibleBounds(dc);
    // Kept from call to call, as the scan's own lists are: outlines are drawn as thousands of
    // small polygons.
    thread_local std::vector<QRect> spans;
    thread_local std::vector<std::vector<QPointF>> shapes;
    spans.clear();
    const GdiStrokeStyle style = GdiDCStrokeStyle(dc);
    // Polygons drawn in turn whose order changes no pixel have a pen of the brush's colour, if
    // any: a solid one-pixel pen's lines then go into the fill's union, painted once with it.
    bool penInFill = false;
    if (polygons) {
        shapes.resize(eachOnItsOwn ? 0 : figures.size());
        for (size_t i = 0; i < shapes.size(); ++i)
            shapes[i].assign(figures[i].points.begin(), figures[i].points.end());
        if (eachOnItsOwn)
            penInFill = ScanSeriesFill(figures, dc.state.polyFillMode == WINDING, visible, &spans,
                                       style.kind == GdiStrokeStyle::thin && style.dashes.empty());
        else
            GdiScanPolygons(shapes, dc.state.polyFillMode == WINDING, visible, &spans);
        for (ShapeFigure& f : figures)
            if (!f.points.empty())
                f.points.push_back(f.points.front());
    }
    Batches& out = Scratch();
    if (!penInFill)
        CollectStroke(dc, style, figures, polygons, visible, out);
    FillUnderPen(dc, style, spans, out);
    PaintStroke(dc, style, out);
    GdiNotifyChanged(dc, Grown(FiguresBounds(figures), GdiPenDeviceWidth(dc)));
    return true;
}

ShapeFigure DeviceFigure(const GdiDC& dc, const POINT* points, size_t count)
{
    ShapeFigure f;
    // Room for the closing point a polygon's outline gets.
    f.points.reserve(count + 1);
    for (size_t i = 0; i < count; ++i)
        f.points.push_back(ToDevice(dc, points[i].x, points[i].y));
    return f;
}

void PathPolyline(GdiDC& dc, const ShapeFigure& f, bool close)
{
    GdiPathMoveTo(dc, f.points.front());
    for (size_t i = 1; i < f.points.size(); ++i)
        GdiPathLineTo(dc, f.points[i]);
    if (close)
        GdiPathCloseFigure(dc);
}

// Draws Bezier curves given in logical points: GDI cuts them into lines where they are given,
// before the mapping, and draws those as a polyline.
bool DrawBeziers(GdiDC& dc, const std::vector<QPoint>& logical)
{
    const std::vector<QPoint> line = GdiBezierPolyline(logical);
    std::vector<ShapeFigure> figures(1);
    figures[0].points.reserve(line.size());
    for (const QPoint& p : line)
        figures[0].points.push_back(ToDevice(dc, p.x(), p.y()));
    if (figures[0].points.size() < 2)
        return true;
    return DrawFigures(dc, figures, false);
}

// A brush handle as FillRect takes it: a system colour index plus one stands for its brush.
GdiBrush* FillBrush(HBRUSH brush)
{
    if (GdiBrush* b = GdiCast<GdiBrush>(brush, OBJ_BRUSH))
        return b;
    uintptr_t value = reinterpret_cast<uintptr_t>(brush);
    if (value >= 1 && value <= 31)
        return GdiCast<GdiBrush>(GetSysColorBrush(int(value) - 1), OBJ_BRUSH);
    return nullptr;
}

// A logical rectangle in device pixels as PatBlt covers it: from the first corner toward the
// second, which is left out whichever side it lies on.
QRect PatBltRect(const GdiDC& dc, const RECT& rect)
{
    QPoint a = ToDevice(dc, rect.left, rect.top), b = ToDevice(dc, rect.right, rect.bottom);
    int l = a.x(), r = b.x(), t = a.y(), btm = b.y();
    if (r < l) {
        std::swap(l, r);
        ++l;
        ++r;
    }
    if (btm < t) {
        std::swap(t, btm);
        ++t;
        ++btm;
    }
    return QRect(l, t, r - l, btm - t);
}

}  // namespace

// --- Lines ---------------------------------------------------------------------------------------

// Whether the DC's pen draws lines one pixel wide (or none), as GdiDCStrokeStyle tells them
// apart, without building the style.
static bool DrawsOnePixelLines(const GdiDC& dc)
{
    const GdiPen* pen = dc.state.pen;
    return !pen || pen->width <= 0 || GdiPenDeviceWidth(dc) <= 1;
}

BOOL LineTo(HDC handle, int x, int y)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return FALSE;
    if (GdiPathIsOpen(*dc)) {
        GdiPathLineTo(*dc, ToDevice(*dc, x, y));
        dc->state.currentPosition = {x, y};
        return TRUE;
    }
    const QPoint from = ToDevice(*dc, dc->state.currentPosition.x, dc->state.currentPosition.y);
    const QPoint to = ToDevice(*dc, x, y);
    dc->state.currentPosition = {x, y};
    // A one-pixel line leaves out its end pixel: one that starts there draws nothing. The dashes
    // of a thin outline zoomed out are mostly such lines, thousands of them.
    if (from == to && DrawsOnePixelLines(*dc))
        return TRUE;
    std::vector<ShapeFigure> figures(1);
    figures[0].points = {from, to};
    return DrawFigures(*dc, figures, false);
}

BOOL Polyline(HDC handle, const POINT* points, int count)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || !points || count < 2)
        return FALSE;
    std::vector<ShapeFigure> figures;
    figures.push_back(DeviceFigure(*dc, points, size_t(count)));
    if (GdiPathIsOpen(*dc)) {
        PathPolyline(*dc, figures[0], false);
        return TRUE;
    }
    return DrawFigures(*dc, figures, false);
}

BOOL PolylineTo(HDC handle, const POINT* points, DWORD count)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || !points || count == 0 || count > DWORD(INT32_MAX))
        return FALSE;
    std::vector<ShapeFigure> figures(1);
    figures[0].points.push_back(ToDevice(*dc, dc->state.currentPosition.x, dc->state.currentPosition.y));
    for (DWORD i = 0; i < count; ++i)
        figures[0].points.push_back(ToDevice(*dc, points[i].x, points[i].y));
    dc->state.currentPosition = points[count - 1];
    if (GdiPathIsOpen(*dc)) {
        for (size_t i = 1; i < figures[0].points.size(); ++i)
            GdiPathLineTo(*dc, figures[0].points[i]);
        return TRUE;
    }
    return DrawFigures(*dc, figures, false);
}

BOOL PolyPolyline(HDC handle, const POINT* points, const DWORD* counts, DWORD polylines)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || !points || !counts || polylines == 0 || polylines > DWORD(INT32_MAX))
        return FALSE;
    unsigned long long total = 0;
    for (DWORD i = 0; i < polylines; ++i) {
        if (counts[i] < 2)
            return FALSE;
        total += counts[i];
    }
    if (total > (unsigned long long)INT32_MAX)
        return FALSE;
    std::vector<ShapeFigure> figures;
    const POINT* p = points;
    for (DWORD i = 0; i < polylines; ++i) {
        figures.push_back(DeviceFigure(*dc, p, counts[i]));
        p += counts[i];
    }
    if (GdiPathIsOpen(*dc)) {
        for (const ShapeFigure& f : figures)
            PathPolyline(*dc, f, false);
        return TRUE;
    }
    return DrawFigures(*dc, figures, false);
}

BOOL Polygon(HDC handle, const POINT* points, int count)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || !points || count < 2)
        return FALSE;
    // Moved in, not copied from a list: outlines draw a great many small polygons.
    std::vector<ShapeFigure> figures;
    figures.push_back(DeviceFigure(*dc, points, size_t(count)));
    if (GdiPathIsOpen(*dc)) {
        PathPolyline(*dc, figures[0], true);
        return TRUE;
    }
    return DrawFigures(*dc, figures, true);
}

// Every polygon has two points or more, and all of them together fit an int.
static bool PolygonCountsFit(const INT* counts, int polygons)
{
    long long total = 0;
    for (int i = 0; i < polygons; ++i) {
        if (counts[i] < 2)
            return false;
        total += counts[i];
    }
    return total <= INT32_MAX;
}

BOOL PolyPolygon(HDC handle, const POINT* points, const INT* counts, int polygons)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || !points || !counts || polygons <= 0 || !PolygonCountsFit(counts, polygons))
        return FALSE;
    std::vector<ShapeFigure> figures;
    const POINT* p = points;
    for (int i = 0; i < polygons; ++i) {
        figures.push_back(DeviceFigure(*dc, p, size_t(counts[i])));
        p += counts[i];
    }
    if (GdiPathIsOpen(*dc)) {
        for (const ShapeFigure& f : figures)
            PathPolyline(*dc, f, true);
        return TRUE;
    }
    return DrawFigures(*dc, figures, true);
}

// --- Polygons drawn in turn ----------------------------------------------------------------------

namespace {

// Whether painting the polygons' union once leaves the pixels that drawing them one after another
// leaves: each pixel any of them touches then takes one colour, whoever drew it last.
bool OrderChangesNoPixel(const GdiDC& dc)
{
    if (dc.state.rop2 != R2_COPYPEN || GdiTargetIsMonochrome(dc))
        return false;
    const GdiBrush* brush = dc.state.brush;
    if (!brush || brush->style != BS_SOLID)
        return false;
    const GdiStrokeStyle style = GdiDCStrokeStyle(dc);
    if (style.kind == GdiStrokeStyle::none)
        return true;
    const GdiPen* pen = dc.state.pen;
    const COLORREF fill = GdiResolveColor(dc, brush->color);
    return style.kind == GdiStrokeStyle::thin && style.dashes.empty() && pen && pen->objectType != OBJ_EXTPEN &&
           style.color.rgb() == qRgb(GetRValue(fill), GetGValue(fill), GetBValue(fill));
}

}  // namespace

BOOL PolygonSeries(HDC handle, const POINT* points, const INT* counts, int polygons)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || !points || !counts || polygons < 0)
        return FALSE;
    if (!PolygonCountsFit(counts, polygons))
        return FALSE;
    if (GdiPathIsOpen(*dc) || !OrderChangesNoPixel(*dc)) {
        BOOL drawn = TRUE;
        const POINT* p = points;
        for (int i = 0; i < polygons; p += counts[i++])
            drawn = Polygon(handle, p, counts[i]) && drawn;
        return drawn;
    }
    // A polygon the same in device points as the one before it adds no pixel: zoomed out, a wide
    // outline's pieces are a fraction of a pixel long and many of them come out the same.
    thread_local std::vector<ShapeFigure> figures;
    figures.resize(size_t(polygons));
    size_t used = 0;
    const POINT* p = points;
    for (int i = 0; i < polygons; ++i) {
        std::vector<QPoint>& device = figures[used].points;
        device.clear();
        for (const POINT* end = p + counts[i]; p != end; ++p)
            device.push_back(ToDevice(*dc, p->x, p->y));
        if (used == 0 || device != figures[used - 1].points)
            ++used;
    }
    figures.resize(used);
    return DrawFigures(*dc, figures, true, true);
}

// --- Rectangles ----------------------------------------------------------------------------------

BOOL Rectangle(HDC handle, int left, int top, int right, int bottom)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return FALSE;
    const Box box = DeviceBox(*dc, left, top, right, bottom);
    if (GdiPathIsOpen(*dc)) {
        if (!box.Empty()) {
            // GDI's figure leaves out the right and bottom edges.
            const QPointF tl(box.left, box.top), tr(box.right - 1, box.top), bl(box.left, box.bottom - 1),
                br(box.right - 1, box.bottom - 1);
            QPainterPath path;
            if (dc->state.arcDirection == AD_CLOCKWISE) {
                path.moveTo(br);
                path.lineTo(bl);
                path.lineTo(tl);
                path.lineTo(tr);
            } else {
                path.moveTo(tr);
                path.lineTo(tl);
                path.lineTo(bl);
                path.lineTo(br);
            }
            path.closeSubpath();
            GdiPathAddFigure(*dc, path);
        }
        return TRUE;
    }
    if (box.Empty())
        return TRUE;
    bool failed;
    if (!BeginDrawing(*dc, &failed))
        return !failed;
    const QRect visible = VisibleBounds(*dc);
    const GdiStrokeStyle style = GdiDCStrokeStyle(*dc);

    // The pen runs along the box's outer pixels (the box one pixel in from right and bottom);
    // the brush fills inside the pen, or the box less its right and bottom edge with no pen.
    Box frame = box;
    if (style.kind == GdiStrokeStyle::wide && style.insideFrame) {
        frame.left += style.width / 2;
        frame.top += style.width / 2;
        frame.right -= (style.width + 1) / 2 - 1;
        frame.bottom -= (style.width + 1) / 2 - 1;
        frame.right = std::max(frame.right, frame.left + 1);
        frame.bottom = std::max(frame.bottom, frame.top + 1);
    }
    QRect inside = style.kind == GdiStrokeStyle::none
                       ? QRect(box.left, box.top, box.Width() - 1, box.Height() - 1)
                       : QRect(frame.left + 1, frame.top + 1, frame.Width() - 2, frame.Height() - 2);
    inside &= visible;
    std::vector<QRect> fill;
    if (!inside.isEmpty())
        fill.push_back(inside);

    const int l = frame.left, t = frame.top, r = frame.right - 1, b = frame.bottom - 1;
    Batches& out = Scratch();
    if (style.kind == GdiStrokeStyle::thin && style.dashes.empty()) {
        // Each pixel of the frame once, so that XOR modes undo it exactly.
        auto add = [&](const QRect& rect) {
            QRect c = rect & visible;
            if (!c.isEmpty())
                out.dashes.push_back(c);
        };
        add(QRect(QPoint(l, t), QPoint(r, t)));
        if (b > t) {
            add(QRect(QPoint(l, b), QPoint(r, b)));
            if (b - 1 > t) {
                add(QRect(QPoint(l, t + 1), QPoint(l, b - 1)));
                if (r > l)
                    add(QRect(QPoint(r, t + 1), QPoint(r, b - 1)));
            }
        }
    } else if (style.kind != GdiStrokeStyle::none) {
        std::vector<ShapeFigure> figures(1);
        figures[0].points = {QPoint(l, t), QPoint(r, t), QPoint(r, b), QPoint(l, b), QPoint(l, t)};
        CollectStroke(*dc, style, figures, true, visible, out);
    }
    FillUnderPen(*dc, style, fill, out);
    PaintStroke(*dc, style, out);
    GdiNotifyChanged(*dc, Grown(BoxRect(box), GdiPenDeviceWidth(*dc)));
    return TRUE;
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height)
{
    GdiDC* d = GdiCheckDC(dc);
    if (!d)
        return FALSE;
    // Corners too small to round are those of a plain rectangle.
    const Box box = DeviceBox(*d, left, top, right, bottom);
    int cw = std::min(RoundHalfUp(std::fabs(width * GdiScaleX(*d))), box.Width());
    int ch = std::min(RoundHalfUp(std::fabs(height * GdiScaleY(*d))), box.Height());
    if (cw < 3 || ch < 3)
        return Rectangle(dc, left, top, right, bottom);
    return DrawEllipseLike(dc, left, top, right, bottom, true, width, height) ? TRUE : FALSE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom)
{
    return DrawEllipseLike(dc, left, top, right, bottom, false, 0, 0) ? TRUE : FALSE;
}

BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    return DrawArcLike(dc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, ArcKind::arc, false) ? TRUE : FALSE;
}

BOOL ArcTo(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    return DrawArcLike(dc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, ArcKind::arc, true) ? TRUE : FALSE;
}

BOOL Chord(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    return DrawArcLike(dc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, ArcKind::chord, false) ? TRUE : FALSE;
}

BOOL Pie(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    return DrawArcLike(dc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, ArcKind::pie, false) ? TRUE : FALSE;
}

// --- Beziers -------------------------------------------------------------------------------------

BOOL PolyBezier(HDC handle, const POINT* points, DWORD count)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || !points || count == 0 || (count - 1) % 3 != 0 || count > DWORD(INT32_MAX))
        return FALSE;
    std::vector<QPoint> logical;
    logical.reserve(count);
    for (DWORD i = 0; i < count; ++i)
        logical.push_back(QPoint(points[i].x, points[i].y));
    if (GdiPathIsOpen(*dc)) {
        std::vector<QPoint> device;
        device.reserve(count);
        for (const QPoint& p : logical)
            device.push_back(ToDevice(*dc, p.x(), p.y()));
        GdiPathMoveTo(*dc, device[0]);
        AddPathBeziers(*dc, device);
        return TRUE;
    }
    return DrawBeziers(*dc, logical) ? TRUE : FALSE;
}

BOOL PolyBezierTo(HDC handle, const POINT* points, DWORD count)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || !points || count == 0 || count % 3 != 0 || count > DWORD(INT32_MAX))
        return FALSE;
    std::vector<QPoint> logical;
    logical.reserve(count + 1);
    logical.push_back(QPoint(dc->state.currentPosition.x, dc->state.currentPosition.y));
    for (DWORD i = 0; i < count; ++i)
        logical.push_back(QPoint(points[i].x, points[i].y));
    dc->state.currentPosition = points[count - 1];
    if (GdiPathIsOpen(*dc)) {
        std::vector<QPoint> device;
        device.reserve(count + 1);
        for (const QPoint& p : logical)
            device.push_back(ToDevice(*dc, p.x(), p.y()));
        AddPathBeziers(*dc, device);
        return TRUE;
    }
    return DrawBeziers(*dc, logical) ? TRUE : FALSE;
}

// --- Rectangles filled with a brush ------------------------------------------------------------

int FillRect(HDC handle, const RECT* rect, HBRUSH brush)
{
    GdiDC* dc = GdiCheckDC(handle);
    GdiBrush* b = FillBrush(brush);
    if (!dc || !rect || !b)
        return 0;
    // Brush only, as PatBlt with PATCOPY: the DC's ROP2 plays no part.
    QRect r = PatBltRect(*dc, *rect) & VisibleBounds(*dc);
    if (r.isEmpty())
        return 1;
    if (!GdiFillDeviceRects(*dc, &r, 1, b, R2_COPYPEN))
        return 0;
    GdiNotifyChanged(*dc, r);
    return 1;
}

int FrameRect(HDC handle, const RECT* rect, HBRUSH brush)
{
    GdiDC* dc = GdiCheckDC(handle);
    GdiBrush* b = FillBrush(brush);
    if (!dc || !rect || !b)
        return 0;
    const Box box = DeviceBox(*dc, rect->left, rect->top, rect->right, rect->bottom);
    if (box.Empty())
        return 1;
    // One logical unit wide, whatever that is in pixels, each pixel once.
    const int tx = std::max(1, std::abs(ToDevice(*dc, 1, 0).x() - ToDevice(*dc, 0, 0).x()));
    const int ty = std::max(1, std::abs(ToDevice(*dc, 0, 1).y() - ToDevice(*dc, 0, 0).y()));
    const QRect visible = VisibleBounds(*dc);
    std::vector<QRect> rects;
    auto add = [&](int l, int t, int r, int btm) {
        QRect q = QRect(l, t, r - l, btm - t) & visible;
        if (!q.isEmpty())
            rects.push_back(q);
    };
    const int innerTop = std::min(box.top + ty, box.bottom), innerBottom = std::max(box.bottom - ty, innerTop);
    add(box.left, box.top, box.right, innerTop);
    add(box.left, innerBottom, box.right, box.bottom);
    const int innerLeft = std::min(box.left + tx, box.right), innerRight = std::max(box.right - tx, innerLeft);
    add(box.left, innerTop, innerLeft, innerBottom);
    add(innerRight, innerTop, box.right, innerBottom);
    if (!GdiFillDeviceRects(*dc, rects.data(), int(rects.size()), b, R2_COPYPEN))
        return 0;
    GdiNotifyChanged(*dc, BoxRect(box));
    return 1;
}

BOOL InvertRect(HDC handle, const RECT* rect)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || !rect)
        return FALSE;
    QRect r = PatBltRect(*dc, *rect) & VisibleBounds(*dc);
    if (r.isEmpty())
        return TRUE;
    if (!GdiFillSolidRects(*dc, 0, &r, 1, R2_NOT))
        return FALSE;
    GdiNotifyChanged(*dc, r);
    return TRUE;
}

BOOL DrawFocusRect(HDC handle, const RECT* rect)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || !rect)
        return FALSE;
    const Box box = DeviceBox(*dc, rect->left, rect->top, rect->right, rect->bottom);
    if (box.Empty())
        return TRUE;
    // Every other pixel of the frame inverted, counted from its top right pixel: the top and
    // bottom rows and the side columns between them, each on its own, so that where they meet
    // (boxes one pixel high or wide) they invert twice, as GDI's do. Drawing it again takes it away.
    const QRect visible = VisibleBounds(*dc);
    const int l = box.left, t = box.top, r = box.right - 1, b = box.bottom - 1;
    std::vector<QRect> dots;
    auto dot = [&](int x, int y) {
        if (((r - x) + (y - t)) % 2 == 0 && visible.contains(x, y))
            dots.push_back(QRect(x, y, 1, 1));
    };
    const int xFrom = std::max(l, visible.left()), xTo = std::min(r, visible.right());
    for (int x = xFrom; x <= xTo; ++x) {
        dot(x, t);
        dot(x, b);
    }
    // The sides run between the rows; a box one pixel high has them on its only row.
    const int sideTop = b > t ? t + 1 : t, sideBottom = b > t ? b - 1 : t;
    for (int y = std::max(sideTop, visible.top()); y <= std::min(sideBottom, visible.bottom()); ++y) {
        dot(l, y);
        dot(r, y);
    }
    if (dots.empty())
        return TRUE;
    if (!GdiFillSolidRects(*dc, 0, dots.data(), int(dots.size()), R2_NOT))
        return FALSE;
    GdiNotifyChanged(*dc, BoxRect(box));
    return TRUE;
}

// --- Paths stroked by Paths.cpp ------------------------------------------------------------------

bool GdiStrokeDevicePath(GdiDC& dc, const QPainterPath& devicePath)
{
    const GdiStrokeStyle style = GdiDCStrokeStyle(dc);
    if (style.kind == GdiStrokeStyle::none || devicePath.isEmpty())
        return true;
    bool failed;
    if (!BeginDrawing(dc, &failed))
        return !failed;
    const QRect visible = VisibleBounds(dc);
    if (style.kind == GdiStrokeStyle::wide) {
        std::vector<QRect> rects;
        WidePathRects(style, devicePath, visible, rects);
        PaintWideRects(dc, style, rects);
    } else {
        std::vector<ShapeFigure> figures;
        QPointF last;
        for (int i = 0; i < devicePath.elementCount(); ++i) {
            const QPainterPath::Element& e = devicePath.elementAt(i);
            const QPoint p(RoundHalfUp(e.x), RoundHalfUp(e.y));
            if (e.type == QPainterPath::MoveToElement) {
                figures.emplace_back();
                figures.back().points.push_back(p);
            } else if (e.type == QPainterPath::LineToElement) {
                if (figures.empty())
                    figures.emplace_back();
                figures.back().points.push_back(p);
            } else if (e.type == QPainterPath::CurveToElement && i + 2 < devicePath.elementCount()) {
                if (figures.empty())
                    figures.emplace_back();
                const QPainterPath::Element& c2 = devicePath.elementAt(i + 1);
                const QPainterPath::Element& end = devicePath.elementAt(i + 2);
                const QPoint controls[4] = {QPoint(RoundHalfUp(last.x()), RoundHalfUp(last.y())), p,
                                            QPoint(RoundHalfUp(c2.x), RoundHalfUp(c2.y)),
                                            QPoint(RoundHalfUp(end.x), RoundHalfUp(end.y))};
                GdiBezierPoints(controls, &figures.back().points);
                last = QPointF(end.x, end.y);
                i += 2;
                continue;
            }
            last = QPointF(e.x, e.y);
        }
        StrokeFigures(dc, style, figures, false, visible);
    }
    GdiNotifyChanged(dc, Grown(devicePath.boundingRect().toAlignedRect(), style.width));
    return true;
}
