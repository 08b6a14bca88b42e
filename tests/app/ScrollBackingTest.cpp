// The view keeps what it painted across scrolls: a scroll moves the pixels that stay and paints
// only the strip that came into sight, and the result is what a repaint of the whole view
// shows there. An edit invalidates what its object paints, its wide pen included.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "app/TelvaApp.h"
#include "commands/TelvaView.h"
#include "core/FillRecord.h"
#include "core/OutlineRecord.h"
#include "model/GroupObj.h"
#include "model/TelvaDoc.h"
#include "shapes/DrawEllipseCurve.h"
#include "shapes/DrawRect.h"
#include "shapes/DrawRectCurve.h"
#include "tests/model/ViewTestSupport.h"

namespace scroll_backing_tests {

namespace {

// A small generator of its own, so the page is the same everywhere.
class Numbers {
public:
    LONG Between(LONG low, LONG high)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return low + static_cast<LONG>((m_state >> 33) % static_cast<uint64_t>(high - low + 1));
    }

private:
    uint64_t m_state = 7;
};

class ScrollBacking : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.Resize(500, 400);
        telva.m_pMainWnd = window.main;
        doc.OnNewDocument();
        view.SetZoom(CTelvaView::kZoom100);
        origin = doc.GetCurrentPageFrame().TopLeft();
        FillPage();
        CPoint corner = origin;
        view.ScrollToDocPosition(CPoint(0, 0));
        view.DocToClient(corner);
        view.ScrollToDocPosition(corner);
        Repaint();
    }
    void TearDown() override { telva.m_pMainWnd = nullptr; }

    // Filled shapes whose pens reach well beyond their bounds, and groups of them: what a strip
    // paints of a shape cut by its edge must match the rest of it.
    void FillPage()
    {
        Numbers numbers;
        for (int i = 0; i < 160; ++i) {
            const LONG w = numbers.Between(200, 1800), h = numbers.Between(200, 1800);
            const LONG x = numbers.Between(0, 9000), y = numbers.Between(0, 12000);
            CTelvaObj* shape = MakeShape(CRect(x, y, x + w, y + h), numbers, i % 2 != 0);
            if (i % 10 == 9) {
                CObList members;
                members.AddTail(shape);
                members.AddTail(MakeShape(CRect(x + w, y + h, x + 2 * w, y + 2 * h), numbers, true));
                auto* group = new CGroupObj(CRect(0, 0, 0, 0), &members);
                group->RecalcBounds();
                doc.Add(group);
            } else {
                doc.Add(shape);
            }
        }
    }
    CTelvaObj* MakeShape(CRect place, Numbers& numbers, bool ellipse)
    {
        place.OffsetRect(origin);
        CDrawPenBrush* shape = nullptr;
        if (ellipse) {
            auto* e = new CDrawEllipseCurve(place);
            e->SetCornersFromBounds();
            shape = e;
        } else {
            auto* r = new CDrawRectCurve(place);
            r->SetCornersFromBounds();
            shape = r;
        }
        shape->m_fill.kind = FillRecord::kSolid;
        shape->m_fill.colour = RGB(numbers.Between(0, 255), numbers.Between(0, 255), numbers.Between(0, 255));
        OutlineRecord outline;
        outline.style = OutlineRecord::kGeometric;
        outline.width = numbers.Between(20, 600);
        outline.colour = RGB(numbers.Between(0, 255), 0, numbers.Between(0, 255));
        shape->SetPen(outline);
        shape->RecalcBounds();
        return shape;
    }

    QImage Shown() { return view.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QImage Repaint()
    {
        view.Invalidate(FALSE);
        view.UpdateWindow();
        return Shown();
    }
    CRect Client()
    {
        CRect client;
        view.GetClientRect(&client);
        return client;
    }

    ViewWindow window;
    CTelvaApp telva;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
    CPoint origin;
};

TEST_F(ScrollBacking, AScrollPaintsOnlyTheNewStripAndShowsWhatAFullRepaintShows)
{
    struct Step {
        CSize by;
        CRect strip;   // in a 500 x 400 client area, less the bars
    };
    const CRect client = Client();
    const std::vector<Step> steps = {
        {CSize(0, 37), CRect(0, client.bottom - 37, client.right, client.bottom)},
        {CSize(0, 120), CRect(0, client.bottom - 120, client.right, client.bottom)},
        {CSize(53, 0), CRect(client.right - 53, 0, client.right, client.bottom)},
        {CSize(0, -61), CRect(0, 0, client.right, 61)},
        {CSize(-29, 0), CRect(0, 0, 29, client.bottom)},
        {CSize(17, 23), CRect(0, 0, client.right, client.bottom)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "by " << step.by.cx << ", " << step.by.cy);
        ASSERT_TRUE(window.UpdateRect().IsRectEmpty());
        ASSERT_TRUE(view.OnScrollBy(step.by, TRUE));
        // Both ways at once leaves two strips; their bounds are the whole area.
        EXPECT_EQ(window.UpdateRect(), step.strip);
        view.UpdateWindow();
        const QImage scrolled = Shown();
        EXPECT_TRUE(scrolled == Repaint());
    }
}

TEST_F(ScrollBacking, AnEditInvalidatesItsObjectsWidePen)
{
    // A wide pen reaches 300 twips, 20 pixels at 100 %, outside the bounds of a stored
    // rectangle, which are its corners.
    auto* rect = new CDrawRect(CRect(origin.x + 3000, origin.y + 3000, origin.x + 4000, origin.y + 4000));
    rect->m_outline.style = OutlineRecord::kGeometric;
    rect->m_outline.width = 600;
    rect->RecalcBounds();
    doc.Add(rect);
    view.ValidateRect(nullptr);
    view.InvalidateObject(rect);
    CRect drawn(origin.x + 2700, origin.y + 2700, origin.x + 4300, origin.y + 4300);
    view.DocToClientRect(drawn);
    CRect invalid = window.UpdateRect();
    CRect covered;
    covered.UnionRect(&invalid, &drawn);
    EXPECT_EQ(covered, invalid);
}

}  // namespace

}  // namespace scroll_backing_tests
