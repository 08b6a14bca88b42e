// A page of 10,000 mixed basic shapes (filled, outlined, some dashed, some with arrowheads)
// painted through the view at page-width zoom: milliseconds per full repaint, and per click
// hit-tested against all of them. The same shapes drawn with a plain QPainter give the
// reference the ratio is taken against.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <vector>

#include "commands/TelvaView.h"
#include "core/OutlineRecord.h"
#include "model/TelvaDoc.h"
#include "shapes/DrawEllipseCurve.h"
#include "shapes/DrawLine.h"
#include "shapes/DrawRect.h"
#include "shapes/DrawRectCurve.h"
#include "shapes/PolyPolygon.h"
#include "tools/bench/BenchDocumentWindow.h"

namespace {

constexpr int kColumns = 100;
constexpr int kRows = 100;
constexpr int kRepaints = 20;
constexpr int kClicks = 2000;
constexpr int kKinds = 6;

double Milliseconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

COLORREF Colour(int i) { return RGB((i * 53) % 256, (i * 97) % 256, (i * 151) % 256); }

// What the reference painter draws for one shape, in client pixels.
struct ReferenceShape {
    int kind;            // as MakeShape numbers them
    QRect rect;
    QLine line;
    QColor fill;
    QColor pen;
    int penWidth;
    bool dashed;
    bool filled;
    bool arrow;
};

OutlineRecord Outline(int i, LONG width)
{
    OutlineRecord outline;
    outline.style = OutlineRecord::kGeometric | ((i % 7 == 0) ? 1u : 0u);   // some dashed
    outline.dashPattern = 3;
    outline.width = width;
    outline.colour = Colour(i + 1);
    return outline;
}

// Kinds: 0 line, 1 stored rectangle, 2 rectangle of the rectangle tool (every other one
// rounded), 3 ellipse, 4 polygon (a triangle), 5 stored round rectangle.
CTelvaObj* MakeShape(int i, const CRect& cell)
{
    CRect place = cell;
    place.DeflateRect(cell.Width() / 8, cell.Height() / 8);
    CDrawPenBrush* shape = nullptr;
    // QUILLOMARK_BENCH_KIND=n fills the page with one kind, to see what each one costs.
    static const int onlyKind = qEnvironmentVariableIsSet("QUILLOMARK_BENCH_KIND")
                                    ? qEnvironmentVariableIntValue("QUILLOMARK_BENCH_KIND")
                                    : -1;
    const int kind = onlyKind >= 0 ? onlyKind % kKinds : i % kKinds;
    switch (kind) {
    case 0: {
        auto* line = new CDrawLine(place);
        line->m_points[0] = place.TopLeft();
        line->m_points[1] = place.BottomRight();
        line->SetPen(Outline(i, (i % 3) * 20));
        line->SetArrows(i % 10 == 0 ? 2 : 0, i % 6 == 0 ? 5 : 0);
        return line;
    }
    case 1:
    case 5: {
        auto* rect = new CDrawRect(place);
        rect->m_rectKind = kind == 1 ? CDrawRect::kRectangle : CDrawRect::kRoundRect;
        rect->m_roundness = CPoint(place.Width() / 3, place.Height() / 3);
        shape = rect;
        break;
    }
    case 2: {
        auto* rect = new CDrawRectCurve(place);
        rect->m_roundness = (i / kKinds) % 2 ? 0.3 : 0.0;
        shape = rect;
        break;
    }
    case 3: {
        auto* ellipse = new CDrawEllipseCurve(place);
        ellipse->SetCornersFromBounds();
        shape = ellipse;
        break;
    }
    default: {
        auto* polygon = new CPolyPolygon(place);
        const POINT triangle[3] = {{place.left, place.bottom}, {place.right, place.bottom},
                                   {place.CenterPoint().x, place.top}};
        const INT counts[1] = {3};
        polygon->SetPolygons(triangle, 3, counts, 1);
        shape = polygon;
        break;
    }
    }
    shape->m_outline = Outline(i, (i % 2) * 30);
    shape->m_fill.kind = (i % 5 == 0) ? FillRecord::kNone : FillRecord::kSolid;
    shape->m_fill.colour = Colour(i);
    shape->RecalcBounds();
    return shape;
}

ReferenceShape DescribeShape(int i, CTelvaObj* pObj, CTelvaView& view)
{
    ReferenceShape shape{};
    shape.kind = qEnvironmentVariableIsSet("QUILLOMARK_BENCH_KIND")
                     ? qEnvironmentVariableIntValue("QUILLOMARK_BENCH_KIND") % kKinds
                     : i % kKinds;
    CRect bounds = pObj->m_rcBounds;
    view.DocToClientRect(bounds);
    bounds.NormalizeRect();
    shape.rect = QRect(bounds.left, bounds.top, bounds.Width(), bounds.Height());
    const CDrawPenBrush* pShape = static_cast<CDrawPenBrush*>(pObj);
    const COLORREF pen = pShape->m_outline.colour;
    const COLORREF fill = pShape->m_fill.colour;
    shape.pen = QColor(GetRValue(pen), GetGValue(pen), GetBValue(pen));
    shape.fill = QColor(GetRValue(fill), GetGValue(fill), GetBValue(fill));
    CSize width(pShape->m_outline.width, pShape->m_outline.width);
    view.DocToClientSize(width);
    shape.penWidth = width.cx;
    shape.dashed = pShape->m_outline.GetDashKind() != 0;
    shape.filled = pShape->m_fill.kind == FillRecord::kSolid;
    if (shape.kind == 0) {
        const CDrawLine* pLine = static_cast<const CDrawLine*>(pObj);
        CPoint a = pLine->m_points[0];
        CPoint b = pLine->m_points[1];
        view.DocToClient(a);
        view.DocToClient(b);
        shape.line = QLine(a.x, a.y, b.x, b.y);
        shape.arrow = pLine->m_beginArrow != 0 || pLine->m_endArrow != 0;
    }
    return shape;
}

void PaintReference(QImage& image, const std::vector<ReferenceShape>& shapes)
{
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    for (const ReferenceShape& s : shapes) {
        QPen pen(s.pen, s.penWidth, s.dashed ? Qt::DashLine : Qt::SolidLine);
        painter.setPen(pen);
        painter.setBrush(s.filled ? QBrush(s.fill) : Qt::NoBrush);
        switch (s.kind) {
        case 0:
            painter.drawLine(s.line);
            if (s.arrow) {
                const QPoint tip = s.line.p1();
                const QPoint polygon[4] = {tip, tip + QPoint(6, 2), tip + QPoint(4, 4), tip + QPoint(2, 6)};
                painter.setBrush(s.pen);
                painter.drawPolygon(polygon, 4);
            }
            break;
        case 1:
        case 2: painter.drawRect(s.rect); break;
        case 3: painter.drawEllipse(s.rect); break;
        case 4: {
            const QPoint triangle[3] = {s.rect.bottomLeft(), s.rect.bottomRight(),
                                        QPoint(s.rect.center().x(), s.rect.top())};
            painter.drawPolygon(triangle, 3);
            break;
        }
        default: painter.drawRoundedRect(s.rect, 3, 3); break;
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    BenchDocumentWindow bench(CTelvaView::kZoomPageWidth);
    CTelvaDoc& doc = bench.doc;
    CTelvaView& view = bench.view;
    // The page's top-left corner at the window's.
    const CRect frame = bench.ShowPageCorner();

    const int cellWidth = frame.Width() / kColumns;
    const int cellHeight = frame.Height() / kRows;
    std::vector<ReferenceShape> reference;
    reference.reserve(kColumns * kRows);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int i = row * kColumns + column;
            const CRect cell(frame.left + column * cellWidth, frame.top + row * cellHeight,
                             frame.left + (column + 1) * cellWidth, frame.top + (row + 1) * cellHeight);
            CTelvaObj* pObj = MakeShape(i, cell);
            doc.Add(pObj);
            reference.push_back(DescribeShape(i, pObj, view));
        }
    }

    view.Invalidate(FALSE);
    view.UpdateWindow();
    auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < kRepaints; ++n) {
        view.Invalidate(FALSE);
        view.UpdateWindow();
    }
    const double repaint = Milliseconds(start) / kRepaints;
    // With a file name the painted window is kept as a picture, to see what was timed.
    if (argc > 1)
        view.GetWidget()->grab().toImage().save(argv[1], "PNG");

    QImage image(1600, 1200, QImage::Format_RGB32);
    PaintReference(image, reference);
    start = std::chrono::steady_clock::now();
    for (int n = 0; n < kRepaints; ++n)
        PaintReference(image, reference);
    const double referenceRepaint = Milliseconds(start) / kRepaints;

    // Clicks spread over the page, most of them between shapes: the search runs through
    // every object from the top before it finds one or none.
    int found = 0;
    start = std::chrono::steady_clock::now();
    for (int n = 0; n < kClicks; ++n) {
        const CPoint point(frame.left + (n * 7919) % frame.Width(), frame.top + (n * 104729) % frame.Height());
        found += doc.ObjectAt(point, &view) != nullptr;
    }
    const double click = Milliseconds(start) / kClicks;

    std::printf("shapes %d at page width\n", kColumns * kRows);
    std::printf("repaint %.2f ms (target < 50 ms)\n", repaint);
    std::printf("reference QPainter repaint %.2f ms, ratio %.2f\n", referenceRepaint,
                referenceRepaint > 0 ? repaint / referenceRepaint : 0.0);
    std::printf("hit test %.4f ms per click (target < 1 ms), %d of %d clicks hit a shape\n", click, found, kClicks);
    return 0;
}
