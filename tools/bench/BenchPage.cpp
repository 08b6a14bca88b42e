/*
 * Builds a repeatable page of random shapes and hands it out in two forms that depict the same
 * drawing. The constructor draws every shape from one fixed-seed generator and shuffles them, and
 * the resulting vector order is the stacking order from then on. AddTo turns the shapes into
 * document objects, while InClientOf maps them through a view to pixels for PaintReference.
 * Neither path alters the stored shapes, so one page can serve both sides of a comparison.
 */
#include "tools/bench/BenchPage.h"

#include <QPainter>
#include <QPen>

#include <random>
#include <utility>

#include "commands/TelvaView.h"
#include "core/FillRecord.h"
#include "core/OutlineRecord.h"
#include "model/TelvaDoc.h"
#include "shapes/DrawEllipseCurve.h"
#include "shapes/DrawRectCurve.h"

namespace {

constexpr std::mt19937::result_type kBenchPageSeed = 49;

// The engine's output is the same everywhere; the standard distributions' are not, so the
// page is drawn from the raw numbers.
LONG BenchPageBetween(std::mt19937& random, LONG low, LONG high)
{
    // Both ends are included: 360 to 2,880 gives a span of 2,521 values, and a remainder of 2,520
    // yields 2,880. high must not be below low, since high = low - 1 would make the divisor zero.
    return low + static_cast<LONG>(random() % static_cast<std::mt19937::result_type>(high - low + 1));
}

COLORREF BenchPageColour(std::mt19937& random)
{
    const auto bits = random();
    return RGB(bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF);
}

QColor BenchPageQColor(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

}  // namespace

BenchPage::BenchPage(int count, const CPoint& pageCorner) : m_corner(pageCorner)
{
    std::mt19937 random(kBenchPageSeed);
    m_shapes.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Shape shape{};
        // Every width comes as rectangles and ellipses alike.
        shape.outlineWidth = kOutlineWidth[i % kOutlineWidths];
        // The kind flips after each full round of widths: shapes 0 to 4 are rectangles, 5 to 9
        // ellipses. A count that is a multiple of ten therefore gives each pairing an equal share.
        shape.ellipse = (i / kOutlineWidths) % 2 != 0;
        // The order of these draws is part of the page: adding, dropping or moving one changes
        // every later shape. Size comes before position because the position's range depends on
        // it; a width of 2,880 leaves 0 to 9,360 for left.
        const LONG width = BenchPageBetween(random, kMinSide, kMaxSide);
        const LONG height = BenchPageBetween(random, kMinSide, kMaxSide);
        const LONG left = BenchPageBetween(random, 0, kLetterWidth - width);
        const LONG top = BenchPageBetween(random, 0, kLetterHeight - height);
        shape.place = CRect(pageCorner.x + left, pageCorner.y + top, pageCorner.x + left + width,
                            pageCorner.y + top + height);
        shape.fill = BenchPageColour(random);
        shape.outline = BenchPageColour(random);
        m_shapes.push_back(shape);
    }
    // A Fisher-Yates shuffle written out, because the way std::shuffle uses the generator differs
    // between libraries. It breaks up the regular cycle of widths and kinds.
    for (size_t i = m_shapes.size(); i > 1; --i)
        std::swap(m_shapes[i - 1], m_shapes[random() % i]);
}

CRect BenchPage::PageFrame() const
{
    return CRect(m_corner, CSize(kLetterWidth, kLetterHeight));
}

CTelvaObj* BenchPage::MakeObject(const Shape& shape)
{
    CDrawPenBrush* object = nullptr;
    if (shape.ellipse) {
        auto* ellipse = new CDrawEllipseCurve(shape.place);
        ellipse->SetCornersFromBounds();
        object = ellipse;
    } else {
        auto* rect = new CDrawRectCurve(shape.place);
        rect->SetCornersFromBounds();
        object = rect;
    }
    object->m_fill.kind = FillRecord::kSolid;
    object->m_fill.colour = shape.fill;
    OutlineRecord outline;
    outline.style = OutlineRecord::kGeometric;
    outline.width = shape.outlineWidth;
    outline.colour = shape.outline;
    // The pen is set before RecalcBounds, so the bounds are worked out with the final outline
    // width in place.
    object->SetPen(outline);
    object->RecalcBounds();
    return object;
}

void BenchPage::AddTo(CTelvaDoc& doc) const
{
    for (const Shape& shape : m_shapes)
        doc.Add(MakeObject(shape));
}

std::vector<BenchPage::PixelShape> BenchPage::ToPixels(const std::function<QRectF(const CRect&)>& toPixels,
                                                       const std::function<qreal(LONG)>& toPixelWidth) const
{
    std::vector<PixelShape> pixels;
    pixels.reserve(m_shapes.size());
    for (const Shape& shape : m_shapes)
        pixels.push_back(PixelShape{shape.ellipse, toPixels(shape.place), BenchPageQColor(shape.fill),
                                    BenchPageQColor(shape.outline), toPixelWidth(shape.outlineWidth)});
    return pixels;
}

void BenchPage::PaintReference(QPainter& painter, const std::vector<PixelShape>& shapes)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen;
    // A geometric pen of style 0: solid, round ends and joins.
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // Later shapes cover earlier ones, so the vector must stay in stacking order.
    for (const PixelShape& shape : shapes) {
        pen.setColor(shape.outline);
        pen.setWidthF(shape.outlineWidth);
        painter.setPen(pen);
        painter.setBrush(shape.fill);
        if (shape.ellipse)
            painter.drawEllipse(shape.rect);
        else
            painter.drawRect(shape.rect);
    }
}

std::vector<BenchPage::PixelShape> BenchPage::InClientOf(CTelvaView& view) const
{
    return ToPixels(
        [&view](const CRect& place) {
            CRect bounds = place;
            view.DocToClientRect(bounds);
            // QRectF takes a width and a height, which would be negative if the mapping swapped
            // two edges.
            bounds.NormalizeRect();
            return QRectF(bounds.left, bounds.top, bounds.Width(), bounds.Height());
        },
        [&view](LONG width) {
            CSize size(width, width);
            view.DocToClientSize(size);
            // A thin outline may map to 0 pixels at a low zoom; it is then drawn one pixel wide.
            return static_cast<qreal>(size.cx > 0 ? size.cx : 1);
        });
}
