/*
 * Checks a straight line shape with optional arrowheads: storage, bounds, drawing, hit testing,
 * transforms, copies and conversion to a curve. MakeLine builds the line that most tests start
 * from, setting its fields directly and then calculating the bounds. Drawing tests paint on a
 * small surface at one twip a pixel, so document coordinates can be read back as pixel positions.
 * DrawnPixelsInside then compares the ink with the calculated bounds, which ties drawing and
 * RecalcBounds together: a change to the reach of one needs the same change in the other.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/BezierSegment.h"
#include "core/OutlineRecord.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "shapes/DrawLine.h"
#include "curves/LineArrow.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/model/ModelTestSupport.h"

namespace draw_line_tests {

namespace {

// Pixels are compared with this exact colour to tell the line from the background.
constexpr COLORREF kInk = RGB(200, 0, 0);

// Builds a solid line from a to b without a document. Arrow style 0 means no arrowhead, and width
// 0 is a hairline.
std::unique_ptr<CDrawLine> MakeLine(POINT a, POINT b, LONG width, int beginArrow = 0, int endArrow = 0)
{
    auto line = std::make_unique<CDrawLine>(CRect(a, a));
    line->m_points[0] = a;
    line->m_points[1] = b;
    line->m_outline = OutlineRecord();
    line->m_outline.style = OutlineRecord::kGeometric;   // solid, round ends
    line->m_outline.width = width;
    line->m_outline.colour = kInk;
    line->m_beginArrow = beginArrow;
    line->m_endArrow = endArrow;
    // Must come last, because the bounds depend on the end points, the width and the arrow styles
    // set above.
    line->RecalcBounds();
    return line;
}

Bytes Store(CTelvaDoc& doc, const std::function<void(CArchive&)>& write) { return StoreForDocument(doc, write); }

// Whether every drawn pixel of the surface (1 twip a pixel) lies in the rectangle, its right
// and bottom edges included: a hairline outline inks the pixel of its last coordinate.
bool DrawnPixelsInside(const fill_test::Surface& surface, int size, const CRect& rect)
{
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (surface.Pixel(x, y) != fill_test::kBackground &&
                (x < rect.left || x > rect.right || y < rect.top || y > rect.bottom))
                return false;
    // A blank surface passes too, so tests that expect ink also check a pixel for kInk.
    return true;
}

}  // namespace

// ---- Storage ----------------------------------------------------------------------------------

TEST(DrawLine, RecordFollowsThePenBrushPartInEveryVersion)
{
    for (WORD version : {CTelvaDoc::kVersion150, CTelvaDoc::kVersion151, CTelvaDoc::kVersion200}) {
        CTelvaDoc doc;
        doc.m_nFormatVersion = version;
        // The values exercise the coordinate format: -300 needs a sign and 70000 does not fit in
        // 16 bits.
        auto line = MakeLine({100, 200}, {-300, 70000}, 30, 2, 0);
        // The qualified call bypasses the override and writes just the base part of the same
        // object, which gives the expected start of the full record.
        const Bytes base = Store(doc, [&](CArchive& ar) { line->CDrawPenBrush::Serialize(ar); });
        const Bytes all = Store(doc, [&](CArchive& ar) { line->Serialize(ar); });
        // Two 16-bit arrow styles come first, begin then end, followed by x and y of both points
        // as 32-bit values, low byte first. 70000 is 0x11170 and so appears as 70 11 01 00.
        const Bytes tail = MakeBytes("02 00 00 00  64 00 00 00 C8 00 00 00  D4 FE FF FF 70 11 01 00");
        EXPECT_EQ(all, Concat({base, tail})) << version;

        CDrawLine back;
        LoadForDocument(doc, all, [&](CArchive& ar) { back.Serialize(ar); });
        EXPECT_EQ(back.m_beginArrow, 2);
        EXPECT_EQ(back.m_endArrow, 0);
        EXPECT_EQ(back.m_points[0], CPoint(100, 200));
        EXPECT_EQ(back.m_points[1], CPoint(-300, 70000));
        EXPECT_EQ(back.m_outline.width, 30);
        // The bounds come from the object part as stored, not recomputed.
        EXPECT_EQ(back.m_rcBounds, line->m_rcBounds);
        // Cleared before the line goes out of scope, so its destructor sees a null document
        // pointer.
        back.m_pDocument = nullptr;
    }
}

TEST(DrawLine, StoredObjectsComeBackAsLines)
{
    CTelvaDoc doc;
    auto line = MakeLine({0, 0}, {500, 500}, 20, 0, 3);
    // Written through the pointer, the object is preceded by its class, and reading can then
    // create the right type without being told. Serialize alone, as used above, stores the fields
    // only.
    const Bytes bytes = Store(doc, [&](CArchive& ar) { ar << static_cast<CObject*>(line.get()); });
    CObject* pRead = nullptr;
    LoadForDocument(doc, bytes, [&](CArchive& ar) { ar >> pRead; });
    ASSERT_NE(pRead, nullptr);
    ASSERT_TRUE(pRead->IsKindOf(RUNTIME_CLASS(CDrawLine)));
    EXPECT_EQ(static_cast<CDrawLine*>(pRead)->m_endArrow, 3);
    static_cast<CDrawLine*>(pRead)->m_pDocument = nullptr;
    // The archive created the object, and no document has taken it over, so the test deletes it.
    delete pRead;
}

TEST(DrawLine, DamagedRecordsAreArchiveErrorsAndStrangeStylesLoad)
{
    CTelvaDoc doc;
    auto line = MakeLine({0, 0}, {500, 0}, 20);
    const Bytes all = Store(doc, [&](CArchive& ar) { line->Serialize(ar); });
    // The line's own part is 20 bytes long, so each of these cuts falls inside it, from one byte
    // lacking to one byte left.
    for (size_t cut : {size_t(1), size_t(4), size_t(10), size_t(19)}) {
        const Bytes shortened(all.begin(), all.end() - static_cast<long>(cut));
        CDrawLine back;
        EXPECT_EQ(LoadErrorCause(doc, shortened, [&](CArchive& ar) { back.Serialize(ar); }),
                  CArchiveException::endOfFile)
            << cut;
        back.m_pDocument = nullptr;
    }
    // A style beyond the table loads as stored and draws no arrowhead.
    Bytes strange = all;
    // The arrow styles are the first two words of the 20 bytes at the end.
    const size_t arrows = all.size() - 20;
    // The low byte alone makes the begin style 9; the two bytes below make the end style 0xFFFF,
    // which loads as 65535 and not as -1.
    strange[arrows] = 9;
    strange[arrows + 2] = 0xFF;
    strange[arrows + 3] = 0xFF;
    CDrawLine back;
    LoadForDocument(doc, strange, [&](CArchive& ar) { back.Serialize(ar); });
    back.m_pDocument = nullptr;
    EXPECT_EQ(back.m_beginArrow, 9);
    EXPECT_EQ(back.m_endArrow, 65535);
    back.RecalcBounds();
    // Just the pen's width of 20 above and below is added; an arrowhead would also have widened
    // the rectangle past 0 or 500.
    EXPECT_EQ(back.m_rcBounds, CRect(0, -20, 500, 20));
    fill_test::Surface surface(40, 40);
    // Moves the line onto the surface, as it lies on the top edge at y 0. The drawing that follows
    // has no expectation of its own: it must simply cope with the unknown styles.
    back.Offset(10, 20);
    back.Draw(surface.dc(), nullptr);
}

// ---- Bounds -----------------------------------------------------------------------------------

TEST(DrawLine, BoundsHoldTheStrokeAndTheArrowheads)
{
    // A horizontal line of width 20: 20 above and below.
    EXPECT_EQ(MakeLine({0, 100}, {1000, 100}, 20)->m_rcBounds, CRect(0, 80, 1000, 120));
    // A steep line is widened sideways only when it is narrower than the pen.
    EXPECT_EQ(MakeLine({50, 0}, {60, 1000}, 20)->m_rcBounds, CRect(30, 0, 80, 1000));
    // The begin arrowhead of style 2 reaches 75 before the start and 32 to each side.
    EXPECT_EQ(MakeLine({0, 0}, {1000, 0}, 20, 2, 0)->m_rcBounds, CRect(-75, -32, 1000, 32));
    // With a hairline the arrowhead still counts though the line's own rectangle is empty.
    EXPECT_EQ(MakeLine({0, 0}, {1000, 0}, 0, 0, 2)->m_rcBounds.left, 0);
    // The head reaches 75 past the end at 1000, the same as for a pen of width 20, so a hairline
    // gets a head of that minimum size.
    EXPECT_EQ(MakeLine({0, 0}, {1000, 0}, 0, 0, 2)->m_rcBounds.right, 1075);
    // Without direction no arrowhead is added.
    EXPECT_EQ(MakeLine({10, 10}, {10, 10}, 0, 2, 2)->m_rcBounds, CRect(10, 10, 10, 10));
}

// Uses widths around the point where the body changes to a filled shape. The bounds must then
// include the round ends and not just the band beside the line.
TEST(DrawLine, ThickLinesAreBoundedByWhatTheyDraw)
{
    // Round ends stand out beyond the end points from the width where the body is filled.
    for (LONG width : {40, 41, 60}) {
        // The line sits in the middle of a larger surface, so ink outside its bounds would show up
        // and not be clipped away.
        fill_test::Surface surface(300, 300);
        auto line = MakeLine({100, 150}, {200, 150}, width);
        line->Draw(surface.dc(), nullptr);
        EXPECT_TRUE(DrawnPixelsInside(surface, 300, line->m_rcBounds)) << width;
        EXPECT_EQ(surface.Pixel(150, 150), kInk) << width;
    }
}

TEST(DrawLine, PenAndArrowChangesRecalculateTheBounds)
{
    // Starts without arrows, so the right edge is 1000 until SetArrows recalculates it to 1075.
    auto line = MakeLine({0, 0}, {1000, 0}, 20);
    line->SetArrows(0, 2);
    EXPECT_EQ(line->m_rcBounds.right, 1075);
    // The pen is changed in a copy and handed to SetPen, because writing to the field directly
    // would leave the bounds as they were.
    OutlineRecord wider = line->m_outline;
    wider.width = 100;
    line->SetPen(wider);
    // The head grows with the pen: at width 20 it is 100 long and 32 to each side, at width 100 it
    // is 500 long and 162 to each side. That is more than the 100 the pen itself adds.
    EXPECT_EQ(line->m_rcBounds.top, -162);   // style 2 at length 500: half width 500 * tan(18)
    // The -1 values would remain, and fail the checks, if GetArrows did not write both styles.
    int begin = -1;
    int end = -1;
    EXPECT_TRUE(line->GetArrows(&begin, &end));
    EXPECT_EQ(begin, 0);
    EXPECT_EQ(end, 2);
}

// ---- Drawing ----------------------------------------------------------------------------------

TEST(DrawLine, DrawsItsBodyAndArrowheadsInTheOutlineColour)
{
    fill_test::Surface surface(200, 100);
    auto line = MakeLine({40, 50}, {160, 50}, 4, 2, 5);
    line->Draw(surface.dc(), nullptr);
    EXPECT_EQ(surface.Pixel(100, 50), kInk);
    // Begin style 2 at width 20 (the minimum): tip 75 before the start, back 25 behind it.
    EXPECT_EQ(surface.Pixel(60, 70), kInk);      // inside the triangle's wide back
    // The tip is at x -35, so at x 60 the triangle is 95 long and 95 * tan(18), about 31, to each
    // side. A pixel 20 below the line is inside and one 34 below is outside.
    EXPECT_EQ(surface.Pixel(60, 84), fill_test::kBackground);
    // End style 5, a diamond 50 wide at half its length.
    EXPECT_EQ(surface.Pixel(185, 50), kInk);
    // x 185 is the middle of the diamond, where it reaches 50 to each side, so 40 below the line
    // is still inside.
    EXPECT_EQ(surface.Pixel(185, 90), kInk);
    EXPECT_EQ(surface.Pixel(150, 80), fill_test::kBackground);   // behind the diamond's back edge
}

TEST(DrawLine, LinesWithoutOutlineDrawNothing)
{
    fill_test::Surface surface(100, 100);
    auto line = MakeLine({10, 50}, {90, 50}, 10, 2, 2);
    // The width and both arrow styles stay set, so it is the style alone that must suppress the
    // body and the arrowheads.
    line->m_outline.style = OutlineRecord::kGeometric | OutlineRecord::kDashNone;
    line->Draw(surface.dc(), nullptr);
    // An empty rectangle at the origin allows ink at pixel (0, 0) at most.
    EXPECT_TRUE(DrawnPixelsInside(surface, 100, CRect(0, 0, 0, 0)));
}

TEST(DrawLine, DashedLinesLeaveGaps)
{
    fill_test::Surface surface(400, 40);
    auto line = MakeLine({10, 20}, {390, 20}, 4);
    line->m_outline.style = OutlineRecord::kGeometric | 1;   // dashed
    line->m_outline.dashPattern = 3;
    line->Draw(surface.dc(), nullptr);
    int inked = 0;
    // Counts along the middle of the line over 380 pixels. A solid line would ink all of them, so
    // fewer than 370 means there are gaps, and more than 100 means there are dashes.
    for (int x = 10; x < 390; ++x)
        inked += surface.Pixel(x, 20) == kInk;
    EXPECT_GT(inked, 100);
    EXPECT_LT(inked, 370);
}

// ---- Hit testing ------------------------------------------------------------------------------

TEST(DrawLine, HitBandIsFourPixelsOrThePenWide)
{
    // Without a view a pixel is a twip.
    struct Case {
        // The hit point lies above the middle of the line by this many twips, or below it when
        // negative.
        LONG width;
        int above;
        bool hits;
    };
    // A thin pen still gets a band of about 4 to each side, as for width 2 with a distance of 3. A
    // wider pen gets its own width to each side: with 10, a distance of 9 hits and 11 does not.
    const Case cases[] = {{0, 0, true}, {0, 3, true}, {0, 5, false}, {2, 3, true},
                          {10, 9, true}, {10, 11, false}, {0, -3, true}, {0, -5, false}};
    for (const Case& c : cases) {
        auto line = MakeLine({100, 100}, {300, 100}, c.width);
        EXPECT_EQ(line->HitTest(200, 100 - c.above, nullptr, FALSE, nullptr), c.hits ? 1 : 0)
            << c.width << " " << c.above;
    }
    // Past the ends nothing hits; a steep line has its band sideways.
    auto flat = MakeLine({100, 100}, {300, 100}, 0);
    EXPECT_EQ(flat->HitTest(310, 100, nullptr, FALSE, nullptr), 0);
    // At y 200 this line passes x 105, so 108 is 3 away and hits, while 112 is 7 away and misses.
    auto steep = MakeLine({100, 100}, {110, 300}, 0);
    EXPECT_EQ(steep->HitTest(108, 200, nullptr, FALSE, nullptr), 1);
    EXPECT_EQ(steep->HitTest(112, 200, nullptr, FALSE, nullptr), 0);
}

TEST(DrawLine, HandlesAreTheEndPoints)
{
    auto line = MakeLine({100, 100}, {300, 200}, 0);
    CPoint handle;
    // With TRUE the handles are tested and not the line: the result is 1 or 2 for the end that was
    // hit, whose exact position goes to the last argument, and 0 for neither.
    EXPECT_EQ(line->HitTest(102, 97, nullptr, TRUE, &handle), 1);
    EXPECT_EQ(handle, CPoint(100, 100));
    EXPECT_EQ(line->HitTest(296, 203, nullptr, TRUE, &handle), 2);
    EXPECT_EQ(handle, CPoint(300, 200));
    // The square around a handle is half open: 4 to the left of 300 still hits, 4 to the right
    // does not.
    EXPECT_EQ(line->HitTest(304, 200, nullptr, TRUE, &handle), 0);   // the right edge is outside
    EXPECT_EQ(line->HitTest(200, 150, nullptr, TRUE, &handle), 0);
    EXPECT_EQ(line->GetHandle(1), CPoint(100, 100));
    // An index beyond the two handles gives the second end point.
    EXPECT_EQ(line->GetHandle(7), CPoint(300, 200));

    // Moving a handle moves that end alone and recalculates the bounds.
    line->MoveHandleTo(1, 0, 100, nullptr);
    EXPECT_EQ(line->m_points[0], CPoint(0, 100));
    EXPECT_EQ(line->m_rcBounds, CRect(0, 100, 300, 200));
}

TEST(DrawLine, RubberBandsTouchTheBandOnly)
{
    auto line = MakeLine({0, 0}, {1000, 1000}, 0);
    // The rubber band is tested against the line itself, not against its bounding rectangle, which
    // for this diagonal covers far more.
    EXPECT_TRUE(line->Intersects(CRect(400, 400, 600, 600), nullptr, 0));
    EXPECT_TRUE(line->Intersects(CRect(600, 400, 400, 600), nullptr, 0));   // stored right to left
    EXPECT_FALSE(line->Intersects(CRect(700, 0, 1000, 200), nullptr, 0));  // inside the bounds, off the line
    // Gives FALSE even for a rectangle that covers the entire line.
    EXPECT_FALSE(line->HitTestShape(CRect(0, 0, 1000, 1000), nullptr, 0));
}

// ---- Dragging ---------------------------------------------------------------------------------

TEST(DrawLine, ShiftSnapsTheDraggedEnd)
{
    // The fixed end is the reference, so both columns hold offsets from it; a negative y points
    // up.
    struct Case {
        CPoint point;      // relative to the fixed end, document y down
        CPoint expected;
    };
    // A flat offset keeps its x and loses y, a steep one keeps its y and loses x. In between, both
    // become about their mean: 100 and 90 give 95, while 60 and 40 give 49 after rounding. A zero
    // offset stays zero.
    const Case cases[] = {
        {{100, -30}, {100, 0}},   {{100, -90}, {95, -95}},  {{60, -40}, {49, -49}},
        {{20, -100}, {0, -100}},  {{-100, -30}, {-100, 0}}, {{-90, -100}, {-95, -95}},
        {{-100, 30}, {-100, 0}},  {{-90, 100}, {-95, 95}},  {{30, 100}, {0, 100}},
        {{90, 100}, {95, 95}},    {{100, 20}, {100, 0}},    {{0, 0}, {0, 0}},
    };
    const CPoint fixed(1000, 2000);
    for (const Case& c : cases)
        EXPECT_EQ(CDrawLine::ConstrainEndpoint(fixed, fixed + c.point), fixed + c.expected)
            << c.point.x << "," << c.point.y;
}

// ---- Transforms -------------------------------------------------------------------------------

TEST(DrawLine, TransformsMoveBothEndPoints)
{
    auto line = MakeLine({100, 0}, {300, 0}, 0);
    // The first two arguments are the cosine and the sine of the angle. As y points down in the
    // document, (100, 0) turns to (0, -100).
    line->Rotate(0.0, 1.0, 0, 0);   // a quarter turn counter-clockwise, y up
    EXPECT_EQ(line->m_points[0], CPoint(0, -100));
    EXPECT_EQ(line->m_points[1], CPoint(0, -300));
    EXPECT_EQ(line->m_rcBounds, CRect(-0, -300, 0, -100));

    line = MakeLine({0, -100}, {0, 0}, 0);
    // A horizontal skew shifts x by the height above the centre times the factor: (0, -100) lies
    // 100 above and moves 100 to the right, and the end at the centre stays.
    line->Skew(0, 0, 1.0, TRUE);
    EXPECT_EQ(line->m_points[0], CPoint(100, -100));
    EXPECT_EQ(line->m_points[1], CPoint(0, 0));
    // A vertical skew raises the point by its x distance times the factor: 100 * 0.5 takes y from
    // -100 to -150.
    line->Skew(0, 0, 0.5, FALSE);
    EXPECT_EQ(line->m_points[0], CPoint(100, -150));

    line = MakeLine({100, 100}, {300, 200}, 0);
    line->Mirror(0, 0, TRUE);
    EXPECT_EQ(line->m_points[0], CPoint(-100, 100));
    // With FALSE the mirror axis is horizontal, here at y 1000, so y becomes 2000 - y: 200 gives
    // 1800. The x of -300 comes from the mirroring before it.
    line->Mirror(0, 1000, FALSE);
    EXPECT_EQ(line->m_points[1], CPoint(-300, 1800));

    line = MakeLine({100, 100}, {300, 200}, 0);
    line->Offset(5, -5);
    EXPECT_EQ(line->m_points[0], CPoint(105, 95));
    EXPECT_EQ(line->m_rcBounds, CRect(105, 95, 305, 195));
    // The target has the same size as the line's bounds, 200 by 100, so the line is shifted
    // without being scaled.
    line->MoveTo(CRect(0, 0, 200, 100), nullptr);
    EXPECT_EQ(line->m_points[0], CPoint(0, 0));
    EXPECT_EQ(line->m_points[1], CPoint(200, 100));
}

TEST(DrawLine, FlippingTwiceTurnsAHalfTurn)
{
    auto line = MakeLine({100, 100}, {300, 150}, 0);
    const CPoint centre(200, 125);
    // One flip is a quarter turn about the centre: the offset (-100, -25) becomes (-25, 100),
    // which gives (175, 225).
    line->Flip(centre.x, centre.y, 1);
    EXPECT_EQ(line->m_points[0], CPoint(175, 225));
    line->Flip(centre.x, centre.y, 1);
    EXPECT_EQ(line->m_points[0], CPoint(300, 150));
    EXPECT_EQ(line->m_points[1], CPoint(100, 100));
    EXPECT_EQ(line->m_rcBounds, CRect(100, 100, 300, 150));
}

TEST(DrawLine, InteractiveTransformsStartFromTheSavedPoints)
{
    auto line = MakeLine({100, 0}, {200, 0}, 0);
    // Without a SaveCoords beforehand there is nothing to start from, and the call must leave the
    // line alone.
    line->RotateSaved(0.0, 1.0, 0, 0);   // nothing saved: nothing moves
    EXPECT_EQ(line->m_points[0], CPoint(100, 0));
    line->SaveCoords(0, 0);
    line->RotateSaved(0.0, 1.0, 0, 0);
    // A drag repeats the call with the total angle so far. Building on the current points would
    // give (-100, 0) here.
    line->RotateSaved(0.0, 1.0, 0, 0);   // from the saved points again, not a half turn
    EXPECT_EQ(line->m_points[0], CPoint(0, -100));
    // The skew moves the rotated point (0, -100) to the right by its height of 100. The saved
    // (100, 0) has no height and would have stayed.
    line->SkewSaved(0, 0, 1.0, TRUE);
    EXPECT_EQ(line->m_points[0], CPoint(100, -100));
    line->FreeSavedCoords(nullptr);
    EXPECT_EQ(line->m_pSavedPoints, nullptr);
}

TEST(DrawLine, ScalingNeverDividesByAZeroExtent)
{
    // A vertical line has no width: its x stays where it is instead of moving by MulDiv's -1.
    auto line = MakeLine({100, 0}, {100, 1000}, 0);
    // The arguments are the fixed point, the growth in x and y, and the old rectangle. The height
    // grows by 500 from 1000, so y 1000 becomes 1500; the growth of 50 in x has no width to be
    // spread over and is dropped.
    line->MapToRect(CPoint(100, 0), CPoint(50, 500), CRect(100, 0, 100, 1000));
    EXPECT_EQ(line->m_points[0], CPoint(100, 0));
    EXPECT_EQ(line->m_points[1], CPoint(100, 1500));
    // The same rule with single coordinates: a growth of -500 on a height of 1500 brings the end
    // back to 1000.
    line->ScaleToRect(100, 0, 40, -500, 100, 0, 100, 1500);
    EXPECT_EQ(line->m_points[1], CPoint(100, 1000));
    // A sloped line scales both ways.
    line = MakeLine({0, 0}, {100, 200}, 0);
    // Growing by the full width and height doubles the distance from the fixed point in both
    // directions.
    line->MapToRect(CPoint(0, 0), CPoint(100, 200), CRect(0, 0, 100, 200));
    EXPECT_EQ(line->m_points[1], CPoint(200, 400));
}

// ---- Copies and curves ------------------------------------------------------------------------

TEST(DrawLine, ClonesKeepEverythingAndOwnTheirFill)
{
    auto line = MakeLine({100, 100}, {300, 200}, 25, 4, 1);
    line->m_bLocked = 1;
    line->m_nWrapMode = 2;
    // A gradient is used because such a fill has more to copy than a colour.
    line->m_fill = fill_test::LinearGradient(RGB(255, 0, 0), RGB(0, 0, 255));
    const COLORREF fillColour = line->m_fill.colour;
    line->SaveCoords(0, 0);
    std::unique_ptr<CDrawLine> copy(static_cast<CDrawLine*>(line->Clone()));
    EXPECT_EQ(copy->m_bLocked, 1);
    EXPECT_EQ(copy->m_nWrapMode, 2);
    EXPECT_EQ(copy->m_beginArrow, 4);
    EXPECT_EQ(copy->m_endArrow, 1);
    EXPECT_EQ(copy->m_points[1], CPoint(300, 200));
    EXPECT_EQ(copy->m_outline.width, 25);
    EXPECT_EQ(copy->m_rcBounds, line->m_rcBounds);
    // Saved points belong to an operation in progress on the original and are not taken along.
    EXPECT_EQ(copy->m_pSavedPoints, nullptr);
    EXPECT_EQ(copy->m_fill.kind, FillRecord::kGradient);
    // The original goes first, so the copy's fill is read when nothing of the original is left to
    // lean on.
    line.reset();
    EXPECT_EQ(copy->m_fill.colour, fillColour);

    CTelvaDoc doc;
    // Here the clone is made for a document and the test does not delete it.
    CTelvaObj* pAdded = copy->CloneInto(&doc);
    ASSERT_TRUE(pAdded->IsKindOf(RUNTIME_CLASS(CDrawLine)));
    EXPECT_EQ(static_cast<CDrawLine*>(pAdded)->m_bLocked, 1);
}

TEST(DrawLine, AnswersAsALine)
{
    CDrawLine line(CRect(0, 0, 0, 0));
    EXPECT_TRUE(line.IsLine());
    EXPECT_TRUE(line.CanConvertToCurve());
    EXPECT_TRUE(line.CanCombine());
    EXPECT_TRUE(line.HasNoEffects());
    EXPECT_EQ(line.GetMinimumSize(), 1);
    EXPECT_EQ(line.GetHandleCount(), 2);
    // A line made from a rectangle starts with its ends in place and without arrows.
    EXPECT_EQ(line.m_points[0], CPoint(0, 0));
    EXPECT_EQ(line.m_beginArrow, 0);
}

TEST(DrawLine, EveryArrowStyleFillsItsPolygon)
{
    // Starts at 1 because style 0 has no arrowhead.
    for (int style = 1; style < CLineArrow::kStyleCount; ++style) {
        fill_test::Surface surface(300, 120);
        auto line = MakeLine({40, 60}, {160, 60}, 4, 0, style);
        line->Draw(surface.dc(), nullptr);
        POINT head[4];
        // Calculates the end head from the same points and pen that Draw uses, so the pixel to
        // check follows the geometry of each style.
        ASSERT_TRUE(CLineArrow().CalcArrowHeadFromPoints(head, line->m_points, 0, style, line->m_outline, 1));
        // The middle of the triangle tip, first wing, back centre lies inside every style's head.
        const int x = (head[0].x + head[1].x + head[2].x) / 3;
        const int y = (head[0].y + head[1].y + head[2].y) / 3;
        EXPECT_EQ(surface.Pixel(x, y), kInk) << style;
        EXPECT_EQ(surface.Pixel(head[0].x + 3, 60), fill_test::kBackground) << style;   // past the tip
        // Thin bodies keep their GDI pen's round ends, half the width beyond the end points.
        CRect reach = line->m_rcBounds;
        // The pen is 4 wide, so its round ends reach 2 beyond the end points.
        reach.InflateRect(2, 2);
        EXPECT_TRUE(DrawnPixelsInside(surface, 120, reach)) << style;
    }
}

TEST(DrawLine, ThickEndsFollowTheCapStyle)
{
    struct Case {
        DWORD cap;
        bool beyondEnd;
    };
    const Case cases[] = {{PS_ENDCAP_ROUND, true}, {PS_ENDCAP_SQUARE, true}, {PS_ENDCAP_FLAT, false}};
    for (const Case& c : cases) {
        fill_test::Surface surface(300, 200);
        auto line = MakeLine({100, 100}, {200, 100}, 60);
        line->m_outline.style = OutlineRecord::kGeometric | c.cap;
        // MakeLine calculated the bounds for round ends, so they have to be calculated again for
        // the new cap.
        line->RecalcBounds();
        line->Draw(surface.dc(), nullptr);
        EXPECT_EQ(surface.Pixel(150, 125), kInk) << c.cap;
        // The pixels at 215 and 85 lie 15 beyond the ends, within the half width of 30 that round
        // and square caps add, while a flat cap stops at the end point.
        EXPECT_EQ(surface.Pixel(215, 100) == kInk, c.beyondEnd) << c.cap;
        EXPECT_EQ(surface.Pixel(85, 100) == kInk, c.beyondEnd) << c.cap;
        EXPECT_TRUE(DrawnPixelsInside(surface, 200, line->m_rcBounds)) << c.cap;
    }
}

TEST(DrawLine, ConvertsToAnOpenStraightSubpathWithItsArrows)
{
    auto line = MakeLine({100, 200}, {700, -50}, 20, 3, 6);
    CCurveCore curve(line->m_rcBounds);
    curve.AddSubpath(1);   // a subpath already at 0 is replaced
    line->ConvertToCurve(&curve);
    ASSERT_EQ(curve.GetSubpathCount(), 1);
    const CCurveSubpath* pSubpath = curve.GetSubpath(0);
    ASSERT_EQ(pSubpath->GetSegmentCount(), 1);
    EXPECT_EQ(pSubpath->closed, 0);
    EXPECT_EQ(pSubpath->selectedNodes.GetSize(), 0);
    const CBezierSegment& segment = *pSubpath->GetSegment(0);
    // A straight segment has its control points on its end points: the first on the start, the
    // second on the end.
    EXPECT_EQ(segment.kind, SEG_LINE_CUSP);
    EXPECT_EQ(CPoint(segment.start), CPoint(100, 200));
    EXPECT_EQ(CPoint(segment.control1), CPoint(100, 200));
    EXPECT_EQ(CPoint(segment.control2), CPoint(700, -50));
    EXPECT_EQ(CPoint(segment.end), CPoint(700, -50));
    // The arrows belong to the curve as a whole and not to the subpath, which is why GetPaths
    // below cannot carry them.
    EXPECT_EQ(curve.beginArrow, 3);
    EXPECT_EQ(curve.endArrow, 6);

    // The paths of the line: the same subpath, appended, without arrows to carry.
    CObArray paths;
    line->GetPaths(paths);
    // The second call shows that paths are added to the array and that earlier entries stay.
    line->GetPaths(paths);
    ASSERT_EQ(paths.GetSize(), 2);
    EXPECT_EQ(static_cast<CCurveSubpath*>(paths[1])->GetSegmentCount(), 1);
    // The array holds plain pointers and does not delete them, so whoever asked for the paths must
    // free them.
    CTelvaObj::DeletePathList(paths);

    // Anything that is not a curve is left alone.
    CDrawLine other(CRect(0, 0, 0, 0));
    // The target is checked for its type first: the other line keeps arrow style 0 although this
    // one has 3.
    line->ConvertToCurve(&other);
    EXPECT_EQ(other.m_beginArrow, 0);
}

}  // namespace draw_line_tests
