// Paths: figures collected in device pixels while a path is open, then filled, stroked, turned
// into regions or clip regions, flattened, widened or read back in logical units.
#include <algorithm>
#include <cmath>

#include <QPainterPathStroker>

#include "platform/gdi/CurvePoints.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"

namespace {

QPointF Rounded(const QPointF& p)
{
    return QPointF(std::floor(p.x() + 0.5), std::floor(p.y() + 0.5));
}

// A device pixel of the path as integers, kept where region arithmetic is safe.
POINT ToPoint(const QPointF& p)
{
    const double limit = 0x3FFFFFFF;
    return {LONG(std::clamp(p.x(), -limit, limit)), LONG(std::clamp(p.y(), -limit, limit))};
}

void Add(GdiPath& path, const QPointF& point, BYTE type)
{
    path.points.push_back(Rounded(point));
    path.types.push_back(type);
}

bool FigureOpen(const GdiPath& path)
{
    return !path.hasMove && !path.types.empty() && !(path.types.back() & PT_CLOSEFIGURE);
}

// Drawing with no figure open starts one at the pending MoveTo or at the current position.
void StartFigure(GdiDC& dc)
{
    GdiPath& path = dc.state.path;
    if (FigureOpen(path))
        return;
    QPointF start = path.hasMove
                        ? path.move
                        : GdiToDeviceF(dc, dc.state.currentPosition.x, dc.state.currentPosition.y);
    path.hasMove = false;
    Add(path, start, PT_MOVETO);
}

// One figure of a path with its curves flattened, in whole device pixels.
struct Figure {
    std::vector<QPointF> points;
    bool closed = false;
};

std::vector<Figure> FlattenedFigures(const GdiPath& path)
{
    std::vector<Figure> figures;
    const size_t n = path.points.size();
    for (size_t i = 0; i < n; ++i) {
        const BYTE type = path.types[i] & ~PT_CLOSEFIGURE;
        if (type == PT_MOVETO || figures.empty() || figures.back().closed)
            figures.emplace_back();
        Figure& figure = figures.back();
        if (type == PT_BEZIERTO && i + 2 < n && !figure.points.empty()) {
            // GDI's own pieces, repeated points and all, so that the flattened path has its points.
            const QPointF* from[4] = {&figure.points.back(), &path.points[i], &path.points[i + 1], &path.points[i + 2]};
            QPoint controls[4];
            for (int k = 0; k < 4; ++k) {
                const POINT c = ToPoint(*from[k]);
                controls[k] = QPoint(c.x, c.y);
            }
            std::vector<QPoint> curve;
            GdiBezierPoints(controls, &curve);
            figure.points.insert(figure.points.end(), curve.begin(), curve.end());
            i += 2;
        } else {
            figure.points.push_back(path.points[i]);
        }
        if (path.types[i] & PT_CLOSEFIGURE)
            figure.closed = true;
    }
    return figures;
}

// Replaces the path's figures; every figure but possibly the last was closed or ended by a MoveTo.
void SetFigures(GdiPath& path, const std::vector<Figure>& figures)
{
    path.points.clear();
    path.types.clear();
    for (const Figure& figure : figures) {
        if (figure.points.empty())
            continue;
        for (size_t i = 0; i < figure.points.size(); ++i)
            Add(path, figure.points[i], i == 0 ? PT_MOVETO : PT_LINETO);
        if (figure.closed)
            path.types.back() |= PT_CLOSEFIGURE;
    }
}

// The pixels FillPath covers: every figure closed, filled with the DC's fill mode.
bool PathPixels(const GdiDC& dc, QRegion* region, const QRect* limit)
{
    std::vector<POINT> points;
    std::vector<INT> counts;
    for (const Figure& figure : FlattenedFigures(dc.state.path)) {
        for (const QPointF& p : figure.points)
            points.push_back(ToPoint(p));
        counts.push_back(INT(figure.points.size()));
    }
    if (counts.empty()) {
        *region = QRegion();
        return true;
    }
    return GdiPolygonRegion(points.data(), counts.data(), int(counts.size()), dc.state.polyFillMode, region, limit);
}

void DiscardPath(GdiDC& dc)
{
    dc.state.path = GdiPath();
}

// The DC behind a handle when its path is ended, as the calls that use a path require.
GdiDC* DCWithEndedPath(HDC handle)
{
    GdiDC* dc = GdiCheckDC(handle);
    return dc && dc->state.path.state == GdiPath::closed ? dc : nullptr;
}

bool FillPathPixels(GdiDC& dc)
{
    const QRect visible = GdiVisibleRegion(dc).boundingRect();
    QRegion pixels;
    if (!PathPixels(dc, &pixels, &visible))
        return false;
    return GdiFillDeviceRegion(dc, pixels);
}

// The figures as polylines, closed ones closed.
QPainterPath FlattenedOutline(const GdiPath& path)
{
    QPainterPath outline;
    for (const Figure& figure : FlattenedFigures(path)) {
        outline.moveTo(figure.points.front());
        for (size_t i = 1; i < figure.points.size(); ++i)
            outline.lineTo(figure.points[i]);
        if (figure.closed)
            outline.closeSubpath();
    }
    return outline;
}

bool StrokePathFigures(GdiDC& dc)
{
    const QPainterPath outline = FlattenedOutline(dc.state.path);
    return outline.isEmpty() || GdiStrokeDevicePath(dc, outline);
}

}  // namespace

// --- Building a path (called by the drawing calls while a path is open) --------------------

bool GdiPathIsOpen(const GdiDC& dc)
{
    return dc.state.path.state == GdiPath::open;
}

void GdiPathMoveTo(GdiDC& dc, const QPointF& devicePoint)
{
    if (!GdiPathIsOpen(dc))
        return;
    dc.state.path.hasMove = true;
    dc.state.path.move = devicePoint;
}

void GdiPathLineTo(GdiDC& dc, const QPointF& devicePoint)
{
    if (!GdiPathIsOpen(dc))
        return;
    StartFigure(dc);
    Add(dc.state.path, devicePoint, PT_LINETO);
}

void GdiPathBezierTo(GdiDC& dc, const QPointF& c1, const QPointF& c2, const QPointF& end)
{
    if (!GdiPathIsOpen(dc))
        return;
    StartFigure(dc);
    Add(dc.state.path, c1, PT_BEZIERTO);
    Add(dc.state.path, c2, PT_BEZIERTO);
    Add(dc.state.path, end, PT_BEZIERTO);
}

void GdiPathCloseFigure(GdiDC& dc)
{
    GdiPath& path = dc.state.path;
    if (GdiPathIsOpen(dc) && !path.types.empty())
        path.types.back() |= PT_CLOSEFIGURE;
}

void GdiPathAddFigure(GdiDC& dc, const QPainterPath& devicePath)
{
    if (!GdiPathIsOpen(dc))
        return;
    GdiPath& path = dc.state.path;
    path.hasMove = false;
    size_t figureStart = path.points.size();
    auto closeFigure = [&]() {
        const size_t count = path.points.size() - figureStart;
        if (count == 0)
            return;
        if (count == 1) {   // a lone point is no figure
            path.points.pop_back();
            path.types.pop_back();
            return;
        }
        // The line QPainterPath draws back to the start is implied by closing the figure.
        if (count > 2 && path.types.back() == PT_LINETO && path.points.back() == path.points[figureStart]) {
            path.points.pop_back();
            path.types.pop_back();
        }
        path.types.back() |= PT_CLOSEFIGURE;
    };
    for (int i = 0; i < devicePath.elementCount(); ++i) {
        const QPainterPath::Element& e = devicePath.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            closeFigure();
            figureStart = path.points.size();
            Add(path, e, PT_MOVETO);
            break;
        case QPainterPath::LineToElement:
            Add(path, e, PT_LINETO);
            break;
        case QPainterPath::CurveToElement:
            if (i + 2 < devicePath.elementCount()) {
                Add(path, e, PT_BEZIERTO);
                Add(path, devicePath.elementAt(i + 1), PT_BEZIERTO);
                Add(path, devicePath.elementAt(i + 2), PT_BEZIERTO);
                i += 2;
            }
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    closeFigure();
}

// --- The path calls -------------------------------------------------------------------------

BOOL BeginPath(HDC handle)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return FALSE;
    DiscardPath(*dc);
    dc->state.path.state = GdiPath::open;
    return TRUE;
}

BOOL EndPath(HDC handle)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || !GdiPathIsOpen(*dc))
        return FALSE;
    dc->state.path.state = GdiPath::closed;
    dc->state.path.hasMove = false;
    return TRUE;
}

BOOL AbortPath(HDC handle)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return FALSE;
    DiscardPath(*dc);
    return TRUE;
}

BOOL CloseFigure(HDC handle)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || !GdiPathIsOpen(*dc))
        return FALSE;
    GdiPathCloseFigure(*dc);
    return TRUE;
}

BOOL FillPath(HDC handle)
{
    GdiDC* dc = DCWithEndedPath(handle);
    if (!dc)
        return FALSE;
    bool done = FillPathPixels(*dc);
    DiscardPath(*dc);
    return done;
}

BOOL StrokePath(HDC handle)
{
    GdiDC* dc = DCWithEndedPath(handle);
    if (!dc)
        return FALSE;
    bool done = StrokePathFigures(*dc);
    DiscardPath(*dc);
    return done;
}

BOOL StrokeAndFillPath(HDC handle)
{
    GdiDC* dc = DCWithEndedPath(handle);
    if (!dc)
        return FALSE;
    // The figures are closed for filling only; the outline is stroked as they were drawn.
    bool done = FillPathPixels(*dc);
    done = StrokePathFigures(*dc) && done;
    DiscardPath(*dc);
    return done;
}

BOOL SelectClipPath(HDC handle, int mode)
{
    GdiDC* dc = DCWithEndedPath(handle);
    if (!dc || mode < RGN_AND || mode > RGN_COPY)
        return FALSE;
    QRegion pixels;
    if (!PathPixels(*dc, &pixels, nullptr))
        return FALSE;
    DiscardPath(*dc);
    return GdiCombineClip(*dc, &pixels, mode) != ERROR;
}

HRGN PathToRegion(HDC handle)
{
    GdiDC* dc = DCWithEndedPath(handle);
    if (!dc)
        return nullptr;
    QRegion pixels;
    bool built = PathPixels(*dc, &pixels, nullptr);
    DiscardPath(*dc);
    if (!built)
        return nullptr;
    GdiRegion* region = new GdiRegion;
    region->region = pixels;
    return region;
}

int GetPath(HDC handle, LPPOINT points, LPBYTE types, int size)
{
    GdiDC* dc = DCWithEndedPath(handle);
    if (!dc)
        return -1;
    const GdiPath& path = dc->state.path;
    const int count = int(path.points.size());
    if (size == 0)
        return count;
    if (size < count || !points || !types)
        return -1;
    for (int i = 0; i < count; ++i) {
        const POINT device = ToPoint(path.points[i]);
        points[i] = GdiToLogical(*dc, device.x, device.y);
        types[i] = path.types[i];
    }
    return count;
}

BOOL IsPathOpen(HDC handle)
{
    GdiDC* dc = GdiCheckDC(handle);
    return dc && GdiPathIsOpen(*dc);
}

BOOL FlattenPath(HDC handle)
{
    GdiDC* dc = DCWithEndedPath(handle);
    if (!dc)
        return FALSE;
    SetFigures(dc->state.path, FlattenedFigures(dc->state.path));
    return TRUE;
}

BOOL WidenPath(HDC handle)
{
    GdiDC* dc = DCWithEndedPath(handle);
    if (!dc)
        return FALSE;
    // The pen as the drawing calls see it: one-pixel pens widen to a pixel with round ends.
    const GdiStrokeStyle pen = GdiDCStrokeStyle(*dc);
    if (pen.kind == GdiStrokeStyle::none)
        return FALSE;
    const QPainterPath outline = FlattenedOutline(dc->state.path);
    QPainterPathStroker stroker;
    stroker.setWidth(pen.width);
    stroker.setCapStyle(pen.kind == GdiStrokeStyle::wide ? pen.cap : Qt::RoundCap);
    stroker.setJoinStyle(pen.kind == GdiStrokeStyle::wide ? pen.join : Qt::RoundJoin);
    // GDI's miter limit is the miter's length over the pen's width; Qt measures from the joint.
    stroker.setMiterLimit(pen.miterLimit / 2);
    if (pen.kind == GdiStrokeStyle::wide && !pen.dashPattern.isEmpty())
        stroker.setDashPattern(pen.dashPattern);
    const QPainterPath widened = stroker.createStroke(outline).simplified();

    std::vector<Figure> figures;
    for (const QPolygonF& polygon : widened.toSubpathPolygons()) {
        Figure figure;
        figure.closed = true;
        for (const QPointF& p : polygon) {
            QPointF r = Rounded(p);
            if (figure.points.empty() || r != figure.points.back())
                figure.points.push_back(r);
        }
        if (figure.points.size() > 1 && figure.points.back() == figure.points.front())
            figure.points.pop_back();
        if (figure.points.size() >= 2)
            figures.push_back(std::move(figure));
    }
    SetFigures(dc->state.path, figures);
    return TRUE;
}
