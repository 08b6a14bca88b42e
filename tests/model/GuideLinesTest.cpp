/*
 * Covers the guide lines' stored form and their handling with the mouse. A drag acts on the
 * current guide, which a hit test selects and adding a guide also sets, so the tests do one of
 * these before calling Drag(). Positions are given relative to the visible rectangle, because a
 * guide released on or beyond its edge is deleted. The document's modified flag tells whether the
 * drag counted as a change.
 */
#include <gtest/gtest.h>

#include "commands/TelvaView.h"
#include "model/GuideLines.h"
#include "model/Page.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/model/ViewTestSupport.h"

namespace guide_lines_tests {

namespace {

// One page in a view that shows the pasteboard's top-left corner.
class GuideDrag : public ::testing::Test {
protected:
    // The page must exist before its guides are asked for, and the window needs its size before
    // the visible area is read and converted to document units.
    void SetUp() override
    {
        doc.m_pages.Add(new CPage);
        window.Resize(120, 100);
        view.GetClientRect(&visible);
        view.ClientToDocRect(visible);
        guides = doc.GetCurrentGuideLines();
    }
    void Drag(int x, int y)
    {
        // The capture stands for a pressed button. Ending the drag has to release it, which the
        // dragging test checks.
        view.SetCapture();
        guides->OnDragStep(&view, x, y);
        // The same point again covers a mouse message that brings no movement.
        guides->OnDragStep(&view, x, y);
        guides->OnDragEnd(&view);
    }
    // Must stay the first member: the references below are bound to its document and view as the
    // fixture is constructed.
    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
    CRect visible;
    CGuideLines* guides = nullptr;
};

}  // namespace

TEST(GuideLines, StoredAsCountAndPairs)
{
    CGuideLines set;
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { set.Serialize(ar); }), MakeBytes("00 00 00 00"));
    set.AddGuide(1, -5);
    set.AddGuide(0, 1440);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { set.Serialize(ar); });
    // A 32-bit count of 2, then two numbers per guide, low byte first: 1 and -5 (FB FF FF FF),
    // then 0 and 1440 (A0 05 00 00).
    EXPECT_EQ(bytes, MakeBytes("02 00 00 00 01 00 00 00 FB FF FF FF 00 00 00 00 A0 05 00 00"));
    CGuideLines read;
    LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read.GetGuide(0).position, -5);
    EXPECT_EQ(read.GetGuide(1).vertical, 0);
}

TEST_F(GuideDrag, EarlierGuidesWinTheHitTest)
{
    guides->AddGuide(1, visible.left + 300);
    guides->AddGuide(1, visible.left + 305);
    guides->AddGuide(0, visible.top + 200);
    GuideLine hit{};
    // The point is 3 units from the first guide, 2 from the second and exactly on the third. The
    // first still wins, so order decides and not distance.
    ASSERT_TRUE(guides->HitTest(visible.left + 303, visible.top + 200, &hit, &view));
    EXPECT_EQ(guides->GetCurrentIndex(), 0);
    EXPECT_EQ(hit.position, visible.left + 300);
    EXPECT_FALSE(guides->HitTest(visible.left + 600, visible.top + 600, &hit, &view));
}

TEST_F(GuideDrag, DraggingChangesTheDocument)
{
    guides->AddGuide(0, visible.top + 100);
    // Cleared after the guide is added, so that only the drag can set it again.
    doc.SetModifiedFlag(FALSE);
    ASSERT_TRUE(guides->HitTest(visible.left + 10, visible.top + 100, nullptr, &view));
    Drag(visible.left + 10, visible.top + 400);
    EXPECT_EQ(guides->GetGuide(0).position, visible.top + 400);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(view.HasCapture());
    EXPECT_EQ(view.GetTrackDC(), nullptr);

    // Pressed and released where it stood: nothing changed.
    doc.SetModifiedFlag(FALSE);
    ASSERT_TRUE(guides->HitTest(visible.left + 10, visible.top + 400, nullptr, &view));
    Drag(visible.left + 10, visible.top + 400);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(GuideDrag, GuidesReleasedOnTheEdgeAreDeleted)
{
    // Pulled from the ruler and released without moving: it sits on the visible edge.
    guides->AddGuide(0, visible.top);
    Drag(visible.left + 10, visible.top);
    EXPECT_EQ(guides->GetCount(), 0);
    EXPECT_FALSE(doc.IsModified());   // added and gone again

    guides->AddGuide(1, visible.left + 50);
    // This hit test makes the difference to the case above: the guide is picked up as one that
    // already exists, so dragging it away changes the document.
    guides->HitTest(visible.left + 50, visible.top + 10, nullptr, &view);
    Drag(visible.right + 500, visible.top + 10);
    EXPECT_EQ(guides->GetCount(), 0);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(GuideDrag, DraggedGuidesSnapToTheGrid)
{
    view.SetStandInSnapToGrid(TRUE);
    view.SetStandInGridSize(360);
    guides->AddGuide(1, visible.left + 100);
    Drag(visible.left + 500, visible.top + 10);
    ASSERT_EQ(guides->GetCount(), 1);
    // The grid is tested by the remainder, since the position itself depends on where the visible
    // area starts.
    EXPECT_EQ(guides->GetGuide(0).position % 360, 0);
}

}  // namespace guide_lines_tests
