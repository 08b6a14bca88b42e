/*
 * Checks a rectangle object whose kind selects a plain, rounded or elliptical shape: its archive
 * record, drawing, rubber-band tests, mirroring and cloning. Most tests build the object with
 * MakeRect and then either send it through an in-memory archive or draw it on a fresh surface and
 * read single pixels. The shape takes its outline from whatever pen the DC holds, so the tests
 * that look at the outline go through DrawWithPen. Values that name no kind are tried as well and
 * must neither draw nor hit.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/DrawUtils.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/Pen.h"
#include "shapes/DrawRect.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/model/ModelTestSupport.h"

namespace draw_rect_tests {

namespace {

constexpr COLORREF kFill = RGB(0, 0, 220);
constexpr COLORREF kPenColour = RGB(0, 150, 0);

// The roundness is the width and height of the corner ellipse, so the default of 40 by 40 gives a
// corner radius of 20 units.
std::unique_ptr<CDrawRect> MakeRect(const CRect& bounds, LONG kind, CPoint roundness = CPoint(40, 40))
{
    auto rect = std::make_unique<CDrawRect>(bounds);
    rect->m_rectKind = kind;
    rect->m_roundness = roundness;
    rect->m_fill = fill_test::Solid(kFill);
    return rect;
}

// Draws with a one-pixel pen of the test's colour selected, as the view's paint leaves it.
void DrawWithPen(CDrawRect& rect, fill_test::Surface& surface)
{
    CPen pen(PS_SOLID, 1, kPenColour);
    CPen* pOld = surface.dc()->SelectObject(&pen);
    rect.Draw(surface.dc(), nullptr);
    // The old pen goes back before the local pen is destroyed, because a GDI object must not be
    // deleted while a DC still has it selected.
    surface.dc()->SelectObject(pOld);
}

}  // namespace

TEST(DrawRect, RecordIsKindAndRoundnessInEveryVersion)
{
    for (WORD version : {CTelvaDoc::kVersion150, CTelvaDoc::kVersion151, CTelvaDoc::kVersion200}) {
        CTelvaDoc doc;
        doc.m_nFormatVersion = version;
        auto rect = MakeRect(CRect(10, 20, 3000, 4000), CDrawRect::kRoundRect, CPoint(320, -2));
        // The base class part is stored by itself first, so the expected record spells out just
        // the bytes this class adds after it.
        const Bytes base = StoreForDocument(doc, [&](CArchive& ar) { rect->CDrawPenBrush::Serialize(ar); });
        const Bytes all = StoreForDocument(doc, [&](CArchive& ar) { rect->Serialize(ar); });
        // The kind takes two bytes, 01 00, although the field is a LONG. The roundness follows as
        // two little-endian LONGs: 40 01 00 00 is 320 and FE FF FF FF is -2.
        EXPECT_EQ(all, Concat({base, MakeBytes("01 00  40 01 00 00 FE FF FF FF")})) << version;

        CDrawRect back;
        LoadForDocument(doc, all, [&](CArchive& ar) { back.Serialize(ar); });
        back.m_pDocument = nullptr;
        EXPECT_EQ(back.m_rectKind, CDrawRect::kRoundRect);
        EXPECT_EQ(back.m_roundness, CPoint(320, -2));
        EXPECT_EQ(back.m_rcBounds, CRect(10, 20, 3000, 4000));
        EXPECT_EQ(back.m_fill.colour, kFill);
    }
}

TEST(DrawRect, ShortRecordsAreArchiveErrorsAndObjectsComeBackByName)
{
    CTelvaDoc doc;
    auto rect = MakeRect(CRect(0, 0, 100, 100), CDrawRect::kEllipse);
    const Bytes all = StoreForDocument(doc, [&](CArchive& ar) { rect->Serialize(ar); });
    // The record ends with the four bytes of the roundness's y. Dropping three leaves one of them,
    // so the load fails on its very last read.
    const Bytes shortened(all.begin(), all.end() - 3);
    CDrawRect back;
    EXPECT_EQ(LoadErrorCause(doc, shortened, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException::endOfFile);
    back.m_pDocument = nullptr;

    // Storing through a CObject pointer writes the runtime class along with the data. That lets
    // the read below create the object itself, and the test then has to delete it.
    const Bytes object = StoreForDocument(doc, [&](CArchive& ar) { ar << static_cast<CObject*>(rect.get()); });
    CObject* pRead = nullptr;
    LoadForDocument(doc, object, [&](CArchive& ar) { ar >> pRead; });
    ASSERT_NE(pRead, nullptr);
    ASSERT_TRUE(pRead->IsKindOf(RUNTIME_CLASS(CDrawRect)));
    EXPECT_EQ(static_cast<CDrawRect*>(pRead)->m_rectKind, CDrawRect::kEllipse);
    static_cast<CDrawRect*>(pRead)->m_pDocument = nullptr;
    delete pRead;
}

TEST(DrawRect, DrawsEachKindIntoItsBounds)
{
    struct Case {
        LONG kind;
        COLORREF corner;   // just inside the top-left corner
        COLORREF centre;
    };
    // With bounds of 10 to 110 the rounded corner is centred on (30, 30) with radius 20. Pixel
    // (13, 13) is about 24 away and stays background. For the ellipse, centred on (60, 60) with
    // radius 50, it is about 66 away. Kind 7 matches no shape, so nothing is drawn.
    const Case cases[] = {
        {CDrawRect::kRectangle, kFill, kFill},
        {CDrawRect::kRoundRect, fill_test::kBackground, kFill},
        {CDrawRect::kEllipse, fill_test::kBackground, kFill},
        {7, fill_test::kBackground, fill_test::kBackground},
    };
    for (const Case& c : cases) {
        fill_test::Surface surface(120, 120);
        auto rect = MakeRect(CRect(10, 10, 110, 110), c.kind);
        DrawWithPen(*rect, surface);
        EXPECT_EQ(surface.Pixel(13, 13), c.corner) << c.kind;
        EXPECT_EQ(surface.Pixel(60, 60), c.centre) << c.kind;
        // The outline is the pen the DC held.
        EXPECT_EQ(surface.Pixel(60, 10), c.kind == 7 ? fill_test::kBackground : kPenColour) << c.kind;
    }
    // A round rectangle with a small corner ellipse keeps more of its corner.
    fill_test::Surface surface(120, 120);
    auto small = MakeRect(CRect(10, 10, 110, 110), CDrawRect::kRoundRect, CPoint(8, 8));
    DrawWithPen(*small, surface);
    // An 8 by 8 corner ellipse has its centre at (14, 14), so this pixel is filled. With the 40 by
    // 40 ellipse it would lie outside the arc.
    EXPECT_EQ(surface.Pixel(14, 14), kFill);
}

TEST(DrawRect, BoundsStoredRightToLeftStillDraw)
{
    fill_test::Surface surface(120, 120);
    auto rect = MakeRect(CRect(110, 110, 10, 10), CDrawRect::kRectangle);
    DrawWithPen(*rect, surface);
    EXPECT_EQ(surface.Pixel(60, 60), kFill);
}

TEST(DrawRect, DrawingGivesTheDCItsBrushAndColoursBack)
{
    const FillRecord fills[] = {fill_test::Solid(kFill), fill_test::Hatch(RGB(255, 255, 0), RGB(255, 0, 0)),
                                fill_test::LinearGradient(RGB(255, 0, 0), RGB(0, 0, 255))};
    for (const FillRecord& fill : fills) {
        fill_test::Surface surface(120, 120);
        CDC* pDC = surface.dc();
        // The brush and both colours differ from those in the fills, so anything Draw leaves
        // behind in the DC shows up below.
        CBrush mine(RGB(1, 2, 3));
        CBrush* pBefore = pDC->SelectObject(&mine);
        pDC->SetTextColor(RGB(4, 5, 6));
        pDC->SetBkColor(RGB(7, 8, 9));
        auto rect = MakeRect(CRect(10, 10, 110, 110), CDrawRect::kRectangle);
        CDrawUtils::CopyFill(rect->m_fill, fill);
        rect->Draw(pDC, nullptr);
        // MFC maps the selected handle back to its permanent CBrush object, so comparing pointers
        // is enough.
        EXPECT_EQ(pDC->GetCurrentBrush(), &mine) << fill.kind;
        EXPECT_EQ(pDC->GetTextColor(), RGB(4, 5, 6)) << fill.kind;
        EXPECT_EQ(pDC->GetBkColor(), RGB(7, 8, 9)) << fill.kind;
        pDC->SelectObject(pBefore);
    }
}

TEST(DrawRect, HatchesTakeTheirColoursFromTheFill)
{
    fill_test::Surface surface(120, 120);
    auto rect = MakeRect(CRect(0, 0, 120, 120), CDrawRect::kRectangle);
    rect->m_fill = fill_test::Hatch(RGB(255, 255, 0), RGB(255, 0, 0));
    rect->Draw(surface.dc(), nullptr);
    int background = 0;
    int lines = 0;
    // Where the hatch lines fall is left open: one pixel of each colour among the 80 in this row
    // satisfies the test.
    for (int x = 20; x < 100; ++x) {
        background += surface.Pixel(x, 60) == RGB(255, 255, 0);
        lines += surface.Pixel(x, 60) == RGB(255, 0, 0);
    }
    EXPECT_GT(background, 0);
    EXPECT_GT(lines, 0);
}

TEST(DrawRect, RubberBandsTestTheShapeOfEachKind)
{
    // This box overlaps the bounds just from 10 to 15. Its nearest point to the rounded corner's
    // centre is (15, 15), about 21 away against a radius of 20, so it touches the plain rectangle
    // and misses the other two shapes.
    const CRect nearCorner(0, 0, 15, 15);
    const CRect inside(40, 40, 60, 60);
    struct Case {
        LONG kind;
        BOOL corner;
    };
    const Case cases[] = {{CDrawRect::kRectangle, TRUE}, {CDrawRect::kRoundRect, FALSE}, {CDrawRect::kEllipse, FALSE}};
    for (const Case& c : cases) {
        auto rect = MakeRect(CRect(110, 110, 10, 10), c.kind);   // stored right to left
        // The same corner box with its sides swapped must give the same answer, so the band may be
        // dragged in any direction.
        EXPECT_EQ(rect->Intersects(CRect(15, 15, 0, 0), nullptr, 0), c.corner) << c.kind;
        EXPECT_EQ(rect->Intersects(nearCorner, nullptr, 0), c.corner) << c.kind;
        EXPECT_TRUE(rect->Intersects(inside, nullptr, 0)) << c.kind;
        EXPECT_FALSE(rect->Intersects(CRect(200, 200, 300, 300), nullptr, 0)) << c.kind;
    }
    // A kind with no shape is never hit, even by a box well inside the bounds.
    EXPECT_FALSE(MakeRect(CRect(10, 10, 110, 110), 3)->Intersects(inside, nullptr, 0));
}

TEST(DrawRect, MirrorAndClone)
{
    auto rect = MakeRect(CRect(10, 20, 110, 220), CDrawRect::kRoundRect, CPoint(90, 60));
    // Mirroring about x = 60 maps x to 120 - x, so 10 and 110 change places. The bounds come out
    // unchanged because they are put back in left-to-right order.
    rect->Mirror(60, 0, TRUE);
    EXPECT_EQ(rect->m_rcBounds, CRect(10, 20, 110, 220));
    // About y = 0, the top 20 becomes -20 and the bottom 220 becomes -220, and the smaller value
    // is stored as the top.
    rect->Mirror(0, 0, FALSE);
    EXPECT_EQ(rect->m_rcBounds, CRect(10, -220, 110, -20));

    rect->m_bLocked = 1;
    rect->m_nWrapMode = 3;
    std::unique_ptr<CDrawRect> copy(static_cast<CDrawRect*>(rect->Clone()));
    EXPECT_EQ(copy->m_roundness, CPoint(90, 60));   // not the default
    EXPECT_EQ(copy->m_rectKind, CDrawRect::kRoundRect);
    EXPECT_EQ(copy->m_bLocked, 1);
    EXPECT_EQ(copy->m_nWrapMode, 3);
    EXPECT_EQ(copy->m_rcBounds, rect->m_rcBounds);
    EXPECT_EQ(copy->m_fill.colour, kFill);
    EXPECT_EQ(CDrawRect(CRect(0, 0, 1, 1)).m_roundness, CPoint(320, 320));
    EXPECT_FALSE(copy->CanConvertToCurve());
}

}  // namespace draw_rect_tests
