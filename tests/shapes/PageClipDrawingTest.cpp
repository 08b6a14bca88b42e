// A page drawn through a clip (a part of the view updated after a scroll or an edit) must give
// the pixels the whole page gives there: objects whose outline reaches into the clip from
// outside their bounds are drawn too, at every zoom.
#include <gtest/gtest.h>

#include <vector>

#include "model/GroupObj.h"
#include "model/Page.h"
#include "shapes/DrawRectCurve.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/model/TestObjectView.h"

namespace page_clip_drawing_tests {

namespace {

using fill_test::Surface;

constexpr int kSize = 200;

CTelvaObj* Outlined(CDrawPenBrush* object, LONG width, DWORD style, LONG dash)
{
    object->m_fill.kind = FillRecord::kSolid;
    object->m_fill.colour = RGB(200, 40, 40);
    object->SetPen({style, width, RGB(20, 40, 200), dash, 10});
    object->RecalcBounds();
    return object;
}

CTelvaObj* Rectangle(const CRect& place, LONG width, DWORD style, LONG dash)
{
    auto* rect = new CDrawRectCurve(place);
    rect->SetCornersFromBounds();
    return Outlined(rect, width, style, dash);
}

CTelvaObj* Grouped(CTelvaObj* member)
{
    CObList members;
    members.AddTail(member);
    auto* group = new CGroupObj(CRect(0, 0, 0, 0), &members);
    group->RecalcBounds();
    return group;
}

// The page at a zoom of num / den document twips to pixels, drawn with the clip box of `area`
// (pixels) as the page's clip; the pixels inside the area.
std::vector<COLORREF> DrawThrough(CPage& page, int num, int den, const CRect& area)
{
    Surface surface(kSize, kSize);
    CDC* dc = surface.dc();
    CTestObjectView view;
    dc->IntersectClipRect(area);
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetWindowExt(den, den);
    dc->SetViewportExt(num, num);
    CRect clip;
    dc->GetClipBox(&clip);
    page.Draw(dc, &view, clip);
    std::vector<COLORREF> pixels;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            pixels.push_back(surface.Pixel(x, y));
    return pixels;
}

}  // namespace

TEST(PageClipDrawingTest, OutlinesReachingIntoTheClipFromBeyondTheirBoundsAreDrawn)
{
    struct Case {
        const char* name;
        LONG width;
        DWORD style;
        LONG dash;
    } cases[] = {
        {"wide mitered outline", 240, OutlineRecord::kGeometric | 0x2000, 0},
        {"wide round outline", 160, OutlineRecord::kGeometric, 0},
        {"thin pen outline", 30, OutlineRecord::kGeometric, 0},
        {"dashed wide outline", 200, OutlineRecord::kGeometric | OutlineRecord::kDashUser, 1},
    };
    struct Zoom {
        int num, den;
    } zooms[] = {{1, 10}, {1, 4}, {1, 2}, {1, 1}};
    for (const Case& c : cases)
        for (const Zoom& z : zooms)
            for (const bool grouped : {false, true}) {
                SCOPED_TRACE(testing::Message() << c.name << ", zoom " << z.num << "/" << z.den
                                                << (grouped ? ", grouped" : ""));
                CPage page;
                // A square whose right side lies just left of the clip: only its outline's outer
                // half, and the miter's tips, reach into it. In a group its pen reaches as far.
                const LONG side = 1200 * z.den / 10;
                CTelvaObj* square =
                    Rectangle(CRect(side / 4, side / 4, side / 4 + side, side / 4 + side), c.width, c.style, c.dash);
                page.Add(grouped ? Grouped(square) : square);
                const int edge = int((side / 4 + side) * z.num / z.den);
                const CRect area(edge + 2, 0, edge + 40, kSize);
                const std::vector<COLORREF> whole = DrawThrough(page, z.num, z.den, CRect(0, 0, kSize, kSize));
                const std::vector<COLORREF> clipped = DrawThrough(page, z.num, z.den, area);
                std::vector<COLORREF> expected;
                for (int y = area.top; y < area.bottom; ++y)
                    for (int x = area.left; x < area.right; ++x)
                        expected.push_back(whole[size_t(y) * kSize + size_t(x)]);
                int inked = 0;
                for (COLORREF p : expected)
                    inked += p != fill_test::kBackground;
                if (c.width * z.num / z.den >= 8) {
                    EXPECT_GT(inked, 0) << "the outline must reach into the area for the case to tell";
                }
                EXPECT_EQ(clipped, expected);
            }
}

}  // namespace page_clip_drawing_tests
