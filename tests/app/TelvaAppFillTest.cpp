// The application's fill entries: which renderer each entry chooses, and empty bounds.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/TelvaApp.h"
#include "commands/TelvaView.h"
#include "core/FillRecord.h"
#include "model/FillPointList.h"
#include "model/SharedDib.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"

namespace telva_app_fill_tests {

namespace {

// Any pixel that differs from this colour was painted by the fill under test.
constexpr COLORREF kBackground = RGB(10, 20, 30);

enum class Entry { Polygon, PolygonDC, PolyPolygon, PolyPolygonDC };
enum class Renderer { Screen, Compositing };

// A memory DC with a background no fill uses; the reference DC's printing state is set apart.
class FillEntries : public ::testing::Test {
protected:
    FillEntries()
    {
        target.CreateCompatibleDC(nullptr);
        // Wide enough for the square both in place (0 to 20) and moved (20 to 40).
        bitmap.CreateBitmap(60, 40, 1, 32, nullptr);
        old = target.SelectObject(&bitmap);
        // Bitmaps made compatible with the reference DC take the format of the bitmap it holds.
        reference.CreateCompatibleDC(nullptr);
        referenceBitmap.CreateBitmap(1, 1, 1, 32, nullptr);
        oldReference = reference.SelectObject(&referenceBitmap);
    }
    // Puts the first bitmaps back, because GDI does not delete a bitmap while a DC holds it. The
    // bitmap members are declared after the DCs and so are destroyed before them.
    ~FillEntries() override
    {
        target.SelectObject(old);
        reference.SelectObject(oldReference);
    }

    static FillRecord Kind(LONG kind)
    {
        FillRecord fill;
        fill.kind = kind;
        // The meaning of subKind depends on the kind: a hatch style for hatches, a gradient shape
        // otherwise.
        fill.subKind = kind == FillRecord::kHatch ? HS_CROSS : FillRecord::kLinear;
        fill.colour = RGB(0, 0, 255);
        fill.secondColour = RGB(255, 0, 0);
        fill.gradientSteps = 8;
        return fill;
    }

    // The square (0, 0)-(20, 20) moved 20 pixels right: only the screen renderer adds the
    // offset, so the renderer shows in where the fill lands.
    int Draw(Entry entry, const FillRecord& fill, CRect bounds = CRect(0, 0, 40, 40))
    {
        // Repainted for each call, so that Chosen sees only the latest fill.
        target.FillSolidRect(0, 0, 60, 40, kBackground);
        POINT points[] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
        FillPointList list{4, points};
        // One polygon of four points, so the poly-polygon entries draw the same square as the
        // polygon ones.
        INT counts[] = {4};
        switch (entry) {
        case Entry::Polygon:
            return app.DrawFillPolygon(pView, &target, &list, &fill, 2, 20, 0, bounds, pPicture);
        case Entry::PolygonDC:
            return app.DrawFillPolygonDC(pView, &target, &reference, &list, &fill, 2, 20, 0, bounds, pPicture);
        case Entry::PolyPolygon:
            return app.DrawFillPolyPolygon(pView, &target, &list, counts, 1, &fill, 2, 20, 0, bounds, pPicture);
        case Entry::PolyPolygonDC:
            return app.DrawFillPolyPolygonDC(pView, &target, &reference, &list, counts, 1, &fill, 2, 20, 0, bounds,
                                             pPicture);
        }
        // Not reached for the four entries; -1 differs from the 1 and 0 that the tests expect for
        // drawn and not drawn.
        return -1;
    }
    // Call it after Draw. Pixel (30, 10) lies only in the moved square and (10, 10) only in the
    // unmoved one.
    Renderer Chosen() const
    {
        const bool moved = target.GetPixel(30, 10) != kBackground;
        const bool inPlace = target.GetPixel(10, 10) != kBackground;
        // Exactly one of the two must be painted; both or neither means the fill did not land as
        // either renderer would place it.
        EXPECT_NE(moved, inPlace);
        return moved ? Renderer::Screen : Renderer::Compositing;
    }

    CTelvaApp app;
    CDC target;
    CDC reference;
    CBitmap bitmap;
    CBitmap referenceBitmap;
    CBitmap* old = nullptr;
    CBitmap* oldReference = nullptr;
    // Null for both this and pPicture unless a test sets them; Draw passes them on to each entry.
    CTelvaView* pView = nullptr;
    CSharedDib* pPicture = nullptr;
};

}  // namespace

TEST_F(FillEntries, PrintersTakeTheCompositingRendererExceptForOnePolygonsSmoothFills)
{
    struct Case {
        Entry entry;
        BOOL printing;   // the DC, or the reference DC of the DC entries
        LONG kind;
        Renderer expected;
    };
    // The exception belongs to the Polygon entry alone: a gradient stays with the screen renderer
    // while printing there, but goes to compositing through PolygonDC or the poly-polygon entries.
    // A hatch through Polygon follows the printing flag.
    const Case cases[] = {
        {Entry::Polygon, FALSE, FillRecord::kGradient, Renderer::Screen},
        {Entry::Polygon, TRUE, FillRecord::kGradient, Renderer::Screen},
        {Entry::Polygon, TRUE, FillRecord::kHatch, Renderer::Compositing},
        {Entry::Polygon, FALSE, FillRecord::kHatch, Renderer::Screen},
        {Entry::PolyPolygon, FALSE, FillRecord::kGradient, Renderer::Screen},
        {Entry::PolyPolygon, TRUE, FillRecord::kGradient, Renderer::Compositing},
        {Entry::PolygonDC, FALSE, FillRecord::kGradient, Renderer::Screen},
        {Entry::PolygonDC, TRUE, FillRecord::kGradient, Renderer::Compositing},
        {Entry::PolyPolygonDC, FALSE, FillRecord::kGradient, Renderer::Screen},
        {Entry::PolyPolygonDC, TRUE, FillRecord::kGradient, Renderer::Compositing},
    };
    for (const Case& c : cases) {
        const bool dcEntry = c.entry == Entry::PolygonDC || c.entry == Entry::PolyPolygonDC;
        // Both flags are set in each round, the one not under test to FALSE. That clears what the
        // previous case left and shows which DC the entry asks.
        target.m_bPrinting = dcEntry ? FALSE : c.printing;
        reference.m_bPrinting = dcEntry ? c.printing : FALSE;
        EXPECT_EQ(Draw(c.entry, Kind(c.kind)), 1);
        EXPECT_EQ(Chosen(), c.expected) << static_cast<int>(c.entry) << " printing " << c.printing << " kind "
                                        << c.kind;
    }
}

TEST_F(FillEntries, PicturesAreAlwaysComposited)
{
    // On a DC that is not printing, this fill goes to the screen renderer, as the test above
    // shows, so compositing here must come from the view or the picture.
    const FillRecord gradient = Kind(FillRecord::kGradient);
    // A view rendering into a picture.
    CTelvaView view;
    view.SetExportingPicture(TRUE);
    pView = &view;
    for (Entry entry : {Entry::Polygon, Entry::PolygonDC, Entry::PolyPolygon, Entry::PolyPolygonDC}) {
        EXPECT_EQ(Draw(entry, gradient), 1);
        EXPECT_EQ(Chosen(), Renderer::Compositing) << static_cast<int>(entry);
    }
    // A prepared fill picture, shown in place of the fill.
    pView = nullptr;
    // Green appears in neither colour of the gradient, so a green pixel can come only from the
    // prepared picture.
    const FillRecord green{FillRecord::kSolid, RGB(0, 200, 0)};
    CSharedDib prepared(CRect(0, 0, 40, 40), &green);
    pPicture = &prepared;
    for (Entry entry : {Entry::Polygon, Entry::PolygonDC, Entry::PolyPolygon, Entry::PolyPolygonDC}) {
        EXPECT_EQ(Draw(entry, gradient), 1);
        EXPECT_EQ(target.GetPixel(10, 10), RGB(0, 200, 0)) << static_cast<int>(entry);
        // The picture is 40 wide and would cover this pixel too; it stays background because the
        // picture shows only inside the unmoved square.
        EXPECT_EQ(target.GetPixel(30, 10), kBackground) << static_cast<int>(entry);
    }
}

TEST_F(FillEntries, PolyPolygonsWithoutWidthOrHeightDrawNothing)
{
    const FillRecord gradient = Kind(FillRecord::kGradient);
    // The first rectangle has no height and the second no width. The polygon itself is still the
    // full square, so the bounds alone decide that nothing is drawn.
    for (const CRect& bounds : {CRect(0, 5, 40, 5), CRect(7, 0, 7, 40)}) {
        // For a gradient the printing flag switches between the two renderers, so both are
        // covered.
        for (BOOL printing : {FALSE, TRUE}) {
            target.m_bPrinting = printing;
            reference.m_bPrinting = printing;
            EXPECT_EQ(Draw(Entry::PolyPolygon, gradient, bounds), 0);
            EXPECT_EQ(Draw(Entry::PolyPolygonDC, gradient, bounds), 0);
            EXPECT_EQ(target.GetPixel(10, 10), kBackground);
            EXPECT_EQ(target.GetPixel(30, 10), kBackground);
        }
    }
}

}  // namespace telva_app_fill_tests
