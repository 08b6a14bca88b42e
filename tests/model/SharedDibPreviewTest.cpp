// The shared bitmap's two dialog previews and its upright drawing in a view or on a printer,
// judged by the pixels they leave.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>

#include <string>

#include "model/SharedDib.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/win/GlobalMemory.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/model/TestObjectView.h"

namespace shared_dib_preview_tests {

using namespace fill_test;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A true-colour picture, red in its left half and blue in its right.
HGLOBAL Halves(int width, int height)
{
    HGLOBAL hDib = CSharedDib::CreateDIB(width, height, nullptr, 24);
    void* pDib = GlobalLock(hDib);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            BYTE* p = CSharedDib::GetPixelAddress(pDib, x, y);
            const bool left = x < width / 2;
            p[0] = left ? 0 : 255;
            p[2] = left ? 255 : 0;
        }
    }
    GlobalUnlock(hDib);
    return hDib;
}

COLORREF Face() { return GetSysColor(COLOR_BTNFACE); }

// What a painted preview must show: the picture's rectangle split red and blue at its middle
// and the face colour in the rest of the inner box; the margin of 2 stays untouched unless the
// scaled picture reaches over it.
void ExpectPreview(const Surface& surface, const CRect& box, const CRect& picture)
{
    CRect inner = box;
    inner.InflateRect(-2, -2);
    const int split = picture.left + picture.Width() / 2;
    CRect within;
    const bool overMargin = !within.IntersectRect(&picture, &inner) || within != picture;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const CPoint p(x, y);
            if (!inner.PtInRect(p) && overMargin)
                continue;
            COLORREF expected = kBackground;
            if (inner.PtInRect(p))
                expected = picture.PtInRect(p) ? (x < split ? kRed : kBlue) : Face();
            ASSERT_EQ(surface.Pixel(x, y), expected) << "pixel " << x << "," << y;
        }
    }
}

struct PreviewCase {
    CSize picture;
    CRect box;
    CRect placed;   // where the picture lands, worked out by hand
    const char* what;
};

// Maps a twip to a tenth of a pixel less an offset, so that a destination left in document
// units shows up far from where its client pixels are.
class MappedView : public CTestObjectView {
public:
    void DocToClientRect(CRect& rect) override
    {
        rect = CRect(Map(rect.TopLeft()), Map(rect.BottomRight()));
    }
    void DocToClientPoints(POINT* points, int count) override
    {
        for (int i = 0; i < count; ++i)
            points[i] = Map(points[i]);
    }
    static CPoint Map(POINT p) { return CPoint(p.x / 10 - 100, p.y / 10 - 50); }
};

}  // namespace

TEST(SharedDibPreview, BothPreviewsPlaceThePictureByTheirRuleAndFillTheRestWithTheFace)
{
    using Place = CSharedDib::PreviewPlacement (*)(CSize, const CRect&);
    using Paint = int (CSharedDib::*)(CDC*, const CRect&);
    struct Painter {
        Place place;
        Paint paint;
        std::vector<PreviewCase> cases;
    };
    const Painter painters[] = {
        {CSharedDib::PlacePreview,
         &CSharedDib::PaintPreview,
         {
             {{100, 50}, {0, 0, 204, 104}, {2, 2, 202, 102}, "preview: as wide as the box at its height"},
             {{50, 100}, {0, 0, 204, 104}, {77, 2, 127, 102}, "preview: tall, face on both sides"},
             {{10, 25}, {10, 10, 114, 64}, {52, 12, 72, 62}, "preview: a box away from the origin"},
             {{100, 10}, {0, 0, 44, 24}, {-78, 2, 122, 22}, "preview: wider than the box, reaches beyond"},
         }},
        {CSharedDib::PlacePreviewFitted,
         &CSharedDib::PaintPreviewFitted,
         {
             {{400, 100}, {0, 0, 204, 204}, {-298, 2, 502, 202}, "fitted: relatively wider, the box's height"},
             {{50, 50}, {0, 0, 204, 204}, {77, 77, 127, 127}, "fitted: narrower and lower, unscaled"},
             {{200, 100}, {0, 0, 204, 204}, {-98, 2, 302, 202}, "fitted: as wide as the box, scaled"},
             {{100, 100}, {0, 0, 104, 104}, {2, 2, 102, 102}, "fitted: equal ratios, the box's width"},
             {{50, 400}, {0, 0, 204, 104}, {2, -748, 202, 852}, "fitted: relatively higher, the box's width"},
             {{4000, 1}, {0, 0, 24, 24}, {-39988, 2, 40012, 22}, "fitted: a huge picture"},
         }},
    };
    for (const Painter& painter : painters) {
        for (const PreviewCase& c : painter.cases) {
            SCOPED_TRACE(c.what);
            CSharedDib picture(Halves(c.picture.cx, c.picture.cy));
            Surface surface(240, 240);
            EXPECT_EQ(painter.place(c.picture, c.box).picture, c.placed);
            EXPECT_EQ((picture.*painter.paint)(surface.dc(), c.box), 1);
            ExpectPreview(surface, c.box, c.placed);
        }
    }
}

TEST(SharedDibPreview, ABoxWithNothingInsideItsMarginAndAMissingPictureDrawNothing)
{
    for (const CRect& box : {CRect(5, 5, 9, 9), CRect(5, 5, 9, 40), CRect(20, 20, 10, 10)}) {
        CSharedDib picture(Halves(8, 8));
        Surface surface(50, 50);
        EXPECT_EQ(picture.PaintPreview(surface.dc(), box), 1);
        EXPECT_EQ(picture.PaintPreviewFitted(surface.dc(), box), 1);
        EXPECT_TRUE(surface.Differing(CRect(0, 0, 50, 50), kBackground).empty());
    }
    CSharedDib none;
    Surface surface(50, 50);
    EXPECT_EQ(none.PaintPreview(surface.dc(), CRect(0, 0, 40, 40)), 0);
    EXPECT_EQ(none.PaintPreviewFitted(surface.dc(), CRect(0, 0, 40, 40)), 0);
    EXPECT_EQ(none.PaintInView(surface.dc(), CRect(0, 0, 400, 400), CSharedDib::kPaintStretchBlt, nullptr, nullptr), 0);
    EXPECT_TRUE(surface.Differing(CRect(0, 0, 50, 50), kBackground).empty());
}

TEST(SharedDibPreview, PaintInViewDrawsInClientPixelsOnTheScreenAndInTheDcsUnitsOtherwise)
{
    struct Case {
        int mode;
        CRect dest;    // in document units
        bool printing;
        bool offscreen;
        CRect drawn;   // where the 8 x 4 picture lands on the surface
        int result;
        const char* what;
    };
    // (1100, 600, 1300, 700) in document units maps to client pixels (10, 10, 30, 20).
    const CRect dest(1100, 600, 1300, 700);
    const Case cases[] = {
        {CSharedDib::kPaintStretchBlt, dest, false, false, {10, 10, 30, 20}, 0, "screen, stretched"},
        {CSharedDib::kPaintBitBlt, {1100, 600, 1180, 640}, false, false, {10, 10, 18, 14}, 0, "screen, unscaled from the corner"},
        {CSharedDib::kPaintBitBlt, dest, true, false, {1100, 600, 1300, 700}, 1, "printer: stretched in its units"},
        {CSharedDib::kPaintStretchBlt, dest, false, true, {1100, 600, 1300, 700}, 1, "off-screen rendering"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSharedDib picture(Halves(8, 4));
        MappedView view;
        view.SetRenderingOffscreen(c.offscreen ? TRUE : FALSE);
        Surface surface(1320, 720);
        if (c.printing)
            surface.SetPrinting();
        // On the screen the DC's own origins are put aside while the picture is copied.
        surface.dc()->SetWindowOrg(c.printing || c.offscreen ? 0 : 7, c.printing || c.offscreen ? 0 : 3);
        EXPECT_EQ(picture.PaintInView(surface.dc(), c.dest, c.mode, nullptr, &view), c.result);
        const int split = c.drawn.left + c.drawn.Width() / 2;
        CRect around = c.drawn;
        around.InflateRect(2, 2);
        for (int y = around.top; y < around.bottom; ++y)
            for (int x = around.left; x < around.right; ++x) {
                const COLORREF expected =
                    c.drawn.PtInRect(CPoint(x, y)) ? (x < split ? kRed : kBlue) : kBackground;
                ASSERT_EQ(surface.Pixel(x, y), expected) << "pixel " << x << "," << y;
            }
        if (!c.printing && !c.offscreen) {
            // The DC's state is back as it was.
            EXPECT_EQ(surface.dc()->GetWindowOrg(), CPoint(7, 3));
        }
    }
}

TEST(SharedDibPreview, PaintInViewTakesThePictureCornersToClientPixelsOnTheScreen)
{
    CSharedDib picture(Halves(8, 4));
    const CPoint corners[4] = {{1100, 600}, {1300, 600}, {1300, 700}, {1100, 700}};
    for (int i = 0; i < 4; ++i)
        picture.m_corners[i] = corners[i];
    MappedView view;
    Surface surface(40, 40);
    picture.PaintInView(surface.dc(), CRect(1100, 600, 1300, 700), CSharedDib::kPaintStretchBlt, nullptr, &view);
    EXPECT_EQ(picture.m_corners[0], CPoint(10, 10));
    EXPECT_EQ(picture.m_corners[2], CPoint(30, 20));
}

TEST(SharedDibPreview, PaintInViewDrawsATransparentPictureThroughTheDcsOwnMappingAndSaysSo)
{
    // A GIF whose third colour is transparent: red left, blue right.
    const BYTE triplets[] = {255, 0, 0, 0, 0, 255, 255, 255, 255};
    HGLOBAL hDib = CSharedDib::CreateDIB(8, 4, triplets, 8);
    BYTE* pDib = static_cast<BYTE*>(GlobalLock(hDib));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            *CSharedDib::GetPixelAddress(pDib, x, y) = x < 4 ? 0 : 1;
    GlobalUnlock(hDib);
    QTemporaryDir folder;
    const QByteArray path = folder.filePath("clear.gif").toLocal8Bit();
    ASSERT_EQ(CSharedDib::SaveFile(CString(path.constData()), hDib, TRUE, 2), CSharedDib::kSaved);
    GlobalFree(hDib);
    CSharedDib picture(path.constData());
    ASSERT_TRUE(picture.IsTransparent());
    MappedView view;
    Surface surface(40, 40);
    EXPECT_EQ(picture.PaintInView(surface.dc(), CRect(1100, 600, 1300, 700), CSharedDib::kPaintBitBlt, nullptr, &view),
              1);
    // Stretched into the client rectangle whatever the mode asked.
    EXPECT_EQ(surface.Pixel(10, 10), kRed);
    EXPECT_EQ(surface.Pixel(29, 19), kBlue);
    EXPECT_EQ(surface.Pixel(30, 15), kBackground);
}

}  // namespace shared_dib_preview_tests
