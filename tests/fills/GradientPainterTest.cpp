// Rules every gradient painter keeps: the dispatch, nothing painted for unusable fills, equal
// colours as a plain fill, FillRect for axis bands and polygons otherwise, and the DC's pen and
// brush given back.
#include "tests/fills/GradientPainterTestSupport.h"

#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/Pen.h"

namespace gradient_painter_tests {

using namespace gradient_test;

namespace {

// Paints gradients on small white canvases and judges the painter by the pixels and the DC state
// it leaves. Most tests go through Canvas::Paint, which calls FillGradient; the first also calls
// each painter directly and compares the two results. Every case starts on a fresh canvas, so a
// mark can only come from the paint under test. Stop blocks live on the stack beside the fill that
// points to them and must outlast the paint call.
const CRect kBounds(20, 20, 120, 120);
// Blue runs only from 90 down to 10 between these two colours, so no blend of them is white and
// painted pixels stand out from the canvas.
constexpr COLORREF kFrom = RGB(30, 60, 90);
constexpr COLORREF kTo = RGB(220, 180, 10);

using Painter = void (CGradientPainter::*)(CDC*, CRect, const FillRecord*) const;

}  // namespace

// Paints the same fill through the dispatch and through the expected member function, then
// compares whole images. A kind sent to the wrong painter shows up as differing pixels.
TEST(GradientPainterDispatch, EachKindAndLayoutReachesItsPainter)
{
    struct Case {
        LONG kind;
        LONG layout;
        Painter painter;
    };
    const Case cases[] = {
        {FillRecord::kLinear, 0, &CGradientPainter::FillLinearGradient},
        {FillRecord::kCenterLinear, 0, &CGradientPainter::FillCenterLinearGradient},
        {FillRecord::kRadial, 0, &CGradientPainter::FillRadialGradient},
        {FillRecord::kConical, 0, &CGradientPainter::FillConicalGradient},
        {FillRecord::kSquare, 0, &CGradientPainter::FillSquareGradient},
        {FillRecord::kMultiColor, 0, &CGradientPainter::FillMultiLinearGradient},
        {FillRecord::kMultiColor, 1, &CGradientPainter::FillMultiRadialGradient},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " layout " << c.layout);
        // The layout travels in the block, not in the fill, and it alone separates the two
        // multi-colour rows of the table.
        GradientStopBlock block = Stops(c.layout, {{10, kFrom}, {70, kTo}, {90, kFrom}});
        FillRecord fill = Gradient(c.kind, kFrom, kTo, 12, 30, 20, 10);
        fill.stopBlock = &block;
        Canvas dispatched(140, 140), direct(140, 140);
        dispatched.Paint(Variant::Screen, kBounds, fill);
        (CGradientPainter(Variant::Screen).*c.painter)(direct.dc(), kBounds, &fill);
        // Two blank canvases would also compare equal, so the direct paint must first prove that
        // it drew something.
        EXPECT_FALSE(direct.IsUntouched());
        EXPECT_EQ(direct.Pixels(), dispatched.Pixels());
    }
}

// Covers the inputs that must leave the canvas white: step counts of 0 and -1 for the kinds in the
// range, kinds outside it, and a null fill.
TEST(GradientPainterDispatch, StepsBelowOneAndUnknownKindsPaintNothing)
{
    for (LONG kind = FillRecord::kLinear; kind <= FillRecord::kMultiColor; ++kind) {
        for (int steps : {0, -1}) {
            for (Variant variant : {Variant::Screen, Variant::Compositing}) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " steps " << steps);
                GradientStopBlock block = Stops(0, {{0, kFrom}, {100, kTo}});
                FillRecord fill = Gradient(kind, kFrom, kTo, steps, 30);
                fill.stopBlock = &block;
                Canvas canvas(140, 140);
                canvas.Paint(variant, kBounds, fill);
                EXPECT_TRUE(canvas.IsUntouched());
            }
        }
    }
    for (LONG kind : {6, -1, 100}) {
        SCOPED_TRACE(kind);
        Canvas canvas(140, 140);
        // Ten steps and two different colours make the fill usable otherwise, so only the kind can
        // stop the painting.
        canvas.Paint(Variant::Screen, kBounds, Gradient(kind, kFrom, kTo, 10));
        EXPECT_TRUE(canvas.IsUntouched());
    }
    Canvas canvas(140, 140);
    // Called directly because Canvas::Paint takes the fill by reference and cannot pass null.
    CGradientPainter(Variant::Screen).FillGradient(canvas.dc(), kBounds, nullptr);
    EXPECT_TRUE(canvas.IsUntouched()) << "no fill";
}

TEST(GradientPainterDispatch, EqualColoursGiveAPlainFill)
{
    const COLORREF colour = RGB(40, 120, 200);
    struct Offsets {
        int x, y;
    };
    // The range ends at kSquare because these fills carry no stop block.
    for (LONG kind = FillRecord::kLinear; kind <= FillRecord::kSquare; ++kind) {
        // For linear fills 0 and 90 are drawn with FillRect but 45 and -90 with polygons, so both
        // ways of drawing have to cover the area without gaps.
        for (int angle : {0, 45, 90, -90, 200}) {
            for (Offsets offsets : {Offsets{0, 0}, Offsets{30, -40}}) {
                // The corners of the 100 x 100 bounds lie about 70.7 pixels from their centre, so
                // the circle already fills the 140 pixel canvas and has no room to shift.
                if (kind == FillRecord::kConical && offsets.x != 0)
                    continue;   // its circle would leave the bitmap: see the conical tests
                for (Variant variant : {Variant::Screen, Variant::Compositing}) {
                    SCOPED_TRACE(testing::Message() << "kind " << kind << " angle " << angle << " offsets "
                                                    << offsets.x << "," << offsets.y
                                                    << (variant == Variant::Screen ? " screen" : " compositing"));
                    Canvas canvas(140, 140);
                    canvas.Paint(variant, kBounds, Gradient(kind, colour, colour, 8, angle, offsets.x, offsets.y));
                    // The compositing set keeps closer to the rectangle, a pixel short in places;
                    // conical slices cover only the circle that the rectangle's corners lie on.
                    CRect area = kBounds;
                    // Conical is tested first so that it gets the larger inset in both variants:
                    // 22 a side leaves 42 to 98 on each axis, where 2 a side leaves 22 to 118.
                    if (kind == FillRecord::kConical)
                        area.DeflateRect(22, 22);
                    else if (variant == Variant::Compositing)
                        area.DeflateRect(2, 2);
                    EXPECT_EQ(0, canvas.CountNot(area, colour));
                }
            }
        }
    }
}

TEST(GradientPainterDispatch, AxisBandsUseFillRectAndEveryOtherAnglePolygons)
{
    // FillRect ignores the DC's drawing mode; polygons, ellipses and pies under R2_NOP leave
    // no mark.
    struct Case {
        LONG kind;
        int angle;
        int peakOffset;
        // True when the paint must leave marks although the drawing mode is R2_NOP, that is, when
        // it used FillRect.
        bool filledRects;
    };
    // The angle counts as stored, not reduced to one turn: linear 270 gives rectangles while -90
    // gives polygons. Kinds differ too, as 360 keeps rectangles for linear and multi-colour but
    // not for square.
    const Case cases[] = {
        {FillRecord::kLinear, 0, 0, true},         {FillRecord::kLinear, 90, 0, true},
        {FillRecord::kLinear, 180, 0, true},       {FillRecord::kLinear, 270, 0, true},
        {FillRecord::kLinear, 360, 0, true},       {FillRecord::kLinear, -90, 0, false},
        {FillRecord::kLinear, -360, 0, false},     {FillRecord::kLinear, 45, 0, false},
        {FillRecord::kCenterLinear, 0, 30, true},  {FillRecord::kCenterLinear, 270, 0, true},
        {FillRecord::kCenterLinear, 45, 30, false}, {FillRecord::kSquare, 0, 0, true},
        {FillRecord::kSquare, 360, 0, false},      {FillRecord::kSquare, -360, 0, false},
        {FillRecord::kSquare, 1, 0, false},        {FillRecord::kRadial, 0, 0, false},
        {FillRecord::kConical, 0, 0, false},       {FillRecord::kMultiColor, 0, 0, true},
        {FillRecord::kMultiColor, 360, 0, true},   {FillRecord::kMultiColor, 90, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " angle " << c.angle);
        GradientStopBlock block = Stops(0, {{0, kFrom}, {100, kTo}});
        FillRecord fill = Gradient(c.kind, kFrom, kTo, 10, c.angle, 0, c.peakOffset);
        fill.stopBlock = &block;
        Canvas canvas(140, 140);
        // Set after the canvas has been whitened and before the paint, so it affects the painter's
        // drawing alone.
        canvas.dc()->SetROP2(R2_NOP);
        canvas.Paint(Variant::Screen, kBounds, fill);
        EXPECT_EQ(c.filledRects, !canvas.IsUntouched());
    }
}

TEST(GradientPainterDispatch, ThePenAndBrushOfTheDCAreGivenBack)
{
    for (LONG kind = FillRecord::kLinear; kind <= FillRecord::kMultiColor; ++kind) {
        for (LONG layout : {0, 1}) {
            for (int angle : {0, 30}) {
                for (Variant variant : {Variant::Screen, Variant::Compositing}) {
                    SCOPED_TRACE(testing::Message() << "kind " << kind << " layout " << layout << " angle " << angle);
                    Canvas canvas(140, 140);
                    // An unusual pen and brush are selected first; with the DC's defaults, a
                    // painter that left stock objects behind could pass unnoticed.
                    CPen pen(PS_SOLID, 3, RGB(1, 2, 3));
                    CBrush brush(RGB(4, 5, 6));
                    CPen* pOldPen = canvas.dc()->SelectObject(&pen);
                    CBrush* pOldBrush = canvas.dc()->SelectObject(&brush);
                    GradientStopBlock block = Stops(layout, {{20, kFrom}, {100, kTo}});
                    FillRecord fill = Gradient(kind, kFrom, kTo, 6, angle, 10, 40);
                    fill.stopBlock = &block;
                    canvas.Paint(variant, kBounds, fill);
                    // Compares the GDI handles, since the selected object matters here and not the
                    // wrapper that reports it.
                    EXPECT_EQ(pen.m_hObject, canvas.dc()->GetCurrentPen()->m_hObject);
                    EXPECT_EQ(brush.m_hObject, canvas.dc()->GetCurrentBrush()->m_hObject);
                    // The pen and brush are destroyed before the canvas, being declared after it,
                    // so they must leave the DC first: GDI objects should not be deleted while
                    // selected.
                    canvas.dc()->SelectObject(pOldPen);
                    canvas.dc()->SelectObject(pOldBrush);
                }
            }
        }
    }
}

}  // namespace gradient_painter_tests
