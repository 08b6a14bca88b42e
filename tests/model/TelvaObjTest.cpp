#include <gtest/gtest.h>

#include "commands/TelvaView.h"
#include "core/BezierSegment.h"
#include "model/BezierPathRecord.h"
#include "model/PolygonRecord.h"
#include "platform/ui/UiTypes.h"
#include "platform/win/Arithmetic.h"
#include "model/CurrentTool.h"
#include "model/Page.h"
#include "model/TelvaObj.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/model/ToolDragStandIn.h"
#include "app/tools/RectTool.h"
#include "tests/model/ViewTestSupport.h"

namespace telva_obj_tests {

namespace {

// A document with one page shown in one active view at 100% on the layer's 96-dpi screen.
class ObjectFixture : public ::testing::Test {
protected:
    // The current tool is static and survives from one test to the next, so it is set to 0 here.
    // The page is needed by the calls that place an object or look for the current page.
    void SetUp() override
    {
        doc.m_pages.Add(new CPage);
        window.Resize(400, 300);
        CTelvaView::SetCurrentTool(0);
    }
    // Declared before the two references below, which are bound through it; members are
    // initialised in the order of their declaration.
    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
};

// The record shared by the old and new versions: a rectangle of 16 bytes, a word of 2 and a long
// of 4, which makes 22.
Bytes ObjectRecord(const CRect& r, WORD wrap, LONG locked)
{
    return StoreBytes([&](CArchive& ar) { ar << r << wrap << locked; });
}

}  // namespace

TEST_F(ObjectFixture, RecordIsWrittenFieldByFieldWithTheEditFlagFromVersion200)
{
    CTelvaObj obj(CRect(1, -2, 300, 400));
    obj.m_nWrapMode = 3;
    obj.m_bLocked = 1;
    obj.m_nEditFlag = 1;
    const Bytes fields = Concat({ObjectRecord(obj.m_rcBounds, 3, 1), MakeBytes("01 00")});
    EXPECT_EQ(StoreForDocument(doc, [&](CArchive& ar) { obj.Serialize(ar); }), fields);

    // Below version 200 the edit flag is left out, so the record shrinks from 24 bytes to 22. The
    // document stays at 151 for the load further down, which must skip the flag in the same way.
    doc.m_nFormatVersion = 151;
    const Bytes old = StoreForDocument(doc, [&](CArchive& ar) { obj.Serialize(ar); });
    EXPECT_EQ(old.size(), 22u);
    EXPECT_EQ(old, ObjectRecord(obj.m_rcBounds, 3, 1));

    CTelvaObj read;
    // A value the file cannot supply: the load has to reset the flag to 0, because leaving it
    // alone would let an old value survive.
    read.m_nEditFlag = 7;
    LoadForDocument(doc, old, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.m_rcBounds, obj.m_rcBounds);
    EXPECT_EQ(read.m_nWrapMode, 3);
    EXPECT_EQ(read.m_bLocked, 1);
    EXPECT_EQ(read.m_nEditFlag, 0);
    EXPECT_EQ(read.m_pDocument, &doc);
}

TEST_F(ObjectFixture, ObjectsAreStoredUnderTheirClassNameAndSchema)
{
    CTelvaObj obj(CRect(0, 0, 10, 10));
    const Bytes bytes = StoreForDocument(doc, [&](CArchive& ar) { ar << static_cast<CObject*>(&obj); });
    // The header is FF FF for a class met for the first time, schema 1, name length 9 and the nine
    // characters, 15 bytes together. Renaming the class or changing its schema would alter files
    // already saved.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 15), MakeBytes("FF FF 01 00 09 00 'CTelvaObj'"));

    CObject* read = nullptr;
    LoadForDocument(doc, bytes, [&](CArchive& ar) { ar >> read; });
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(read->GetRuntimeClass()->m_lpszClassName, "CTelvaObj");
    // The archive created this object on the heap, and whoever reads it owns it.
    delete read;
}

TEST_F(ObjectFixture, TruncatedRecordIsAnEndOfFileError)
{
    // This is the 22-byte record without an edit flag. Cutting one byte ends it inside the lock
    // field; the uncut record still falls short by the two bytes of the flag.
    const Bytes full = ObjectRecord(CRect(0, 0, 5, 5), 0, 0);
    CTelvaObj read;
    EXPECT_EQ(LoadErrorCause(doc, Bytes(full.begin(), full.end() - 1), [&](CArchive& ar) { read.Serialize(ar); }),
              CArchiveException::endOfFile);
    // Version 200 needs the edit flag as well.
    EXPECT_EQ(LoadErrorCause(doc, full, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException::endOfFile);
}

TEST_F(ObjectFixture, HandlesAndHitTests)
{
    // Handles are numbered clockwise from the top left corner, 1 to 8. The odd width shows that
    // halves are cut off, 101 / 2 = 50, and a number outside the range falls back to the top left
    // corner.
    CTelvaObj obj(CRect(0, 0, 101, 50));
    EXPECT_EQ(obj.GetHandle(2, &view), CPoint(50, 0));
    EXPECT_EQ(obj.GetHandle(8, &view), CPoint(0, 25));
    EXPECT_EQ(obj.GetHandle(42, &view), CPoint(0, 0));
    EXPECT_EQ(obj.GetHandleCount(&view), 8);

    CTelvaObj box(CRect(0, 0, 1000, 1000));
    CPoint handle(-1, -1);
    // With TRUE the result is a handle number and 0 means that no handle was hit, even in the
    // middle of the body. With FALSE the result says whether the body was hit, so 0 has a
    // different meaning in the two modes.
    EXPECT_EQ(box.HitTest(500, 500, &view, TRUE, &handle), 0);   // body, no handle
    EXPECT_EQ(box.HitTest(1005, 995, &view, TRUE, &handle), 5);
    // The handle's exact position is returned, not the pointer's, although the click was 5 units
    // off in both directions.
    EXPECT_EQ(handle, CPoint(1000, 1000));
    EXPECT_EQ(box.HitTest(500, 500, &view, FALSE, nullptr), 1);
    EXPECT_EQ(box.HitTest(1000, 500, &view, FALSE, nullptr), 0);   // right edge is outside
    EXPECT_EQ(box.HitTest(500, 1000, &view, FALSE, nullptr), 0);

    EXPECT_TRUE(box.IsInside(CRect(-1, -1, 1001, 1001)));
    // Sharing an edge does not count as inside: both right edges are at 1000 here.
    EXPECT_FALSE(box.IsInside(CRect(-1, -1, 1000, 1001)));
    // Turned round, the rectangle runs from 999 to 1500 and overlaps the box by a single unit. The
    // next one starts at 1000, the box's excluded edge, and so misses it.
    EXPECT_TRUE(box.Intersects(CRect(1500, 1500, 999, 999), &view, 0));   // normalised first
    EXPECT_FALSE(box.Intersects(CRect(1000, 0, 1200, 10), &view, 0));
}

TEST_F(ObjectFixture, QuarterTurnsAndMirrors)
{
    // A quarter turn about the centre (50, 25) swaps the sides: 100 x 50 becomes 50 x 100, from 25
    // to 75 across and -25 to 75 down. The bounds are the same for both directions.
    for (int direction : {0, 1}) {
        CTelvaObj obj(CRect(0, 0, 100, 50));
        obj.Flip(50, 25, direction);
        EXPECT_EQ(obj.m_rcBounds, CRect(25, -25, 75, 75)) << direction;
    }
    CTelvaObj obj(CRect(10, 20, 30, 60));
    // TRUE reflects across a vertical axis: x becomes 2 * 0 - x, so 10..30 turns into -30..-10
    // with the edges put back in order. FALSE reflects y about 100, and 20..60 becomes 140..180.
    obj.Mirror(0, 0, TRUE);
    EXPECT_EQ(obj.m_rcBounds, CRect(-30, 20, -10, 60));
    obj.Mirror(0, 100, FALSE);
    EXPECT_EQ(obj.m_rcBounds, CRect(-30, 140, -10, 180));

    CTelvaObj scaled(CRect(100, 100, 200, 200));
    // The corner at (100, 100) stays in place and the sides grow by 100 and 50, the two numbers of
    // the second point. The reference rectangle is given with its corners swapped and must still
    // work.
    scaled.MapToRect(CPoint(100, 100), CPoint(100, 50), CRect(200, 200, 100, 100));
    EXPECT_EQ(scaled.m_rcBounds, CRect(100, 100, 300, 250));
}

TEST_F(ObjectFixture, HandleMovesBelowTheMinimumAreIgnoredUnlessCreating)
{
    CTelvaObj obj(CRect(0, 0, 1000, 1000));
    {
        // A handle drag of an object already there.
        ToolDragStandIn dragging(CRectTool::kToolId);
        dragging.drag->SetTrackRect(obj.m_rcBounds);
        // The new width of 30 is too small for an existing object, so the whole move is dropped,
        // the acceptable height of 500 included, and the document stays unmodified.
        obj.MoveHandleTo(5, 30, 500, &view);
        EXPECT_EQ(obj.m_rcBounds, CRect(0, 0, 1000, 1000));
        EXPECT_FALSE(doc.IsModified());
    }

    {
        // A drawing tool creating the object.
        ToolDragStandIn creating(CRectTool::kToolId);
        creating.drag->SetTrackRect(obj.m_rcBounds);
        // Hidden handles mark the drag as one that creates the object. The minimum must not apply
        // then, since a new object starts from nothing and has to pass through small sizes.
        creating.drag->SetHandlesHidden(TRUE);
        obj.MoveHandleTo(5, 30, 500, &view);
        EXPECT_EQ(obj.m_rcBounds, CRect(0, 0, 30, 500));
    }

    ToolDragStandIn dragging(CRectTool::kToolId);
    // The object is 30 x 500 by now, but the move starts from this track rectangle: its left and
    // top edges go to 2000 and 100, and the old bounds play no part.
    dragging.drag->SetTrackRect(CRect(0, 0, 1000, 1000));
    obj.MoveHandleTo(1, 2000, 100, &view);   // drags past the right edge: normalised
    EXPECT_EQ(obj.m_rcBounds, CRect(1000, 100, 2000, 1000));
    // The track rectangle keeps its edges crossed, left 2000 and right 1000, while the object gets
    // them in order. The drag can then go on and cross back without losing track of which edge is
    // held.
    EXPECT_EQ(view.GetTrackRect(), CRect(2000, 100, 1000, 1000));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ObjectFixture, FrameHandlesKeepProportionsAndNeverTurnOver)
{
    CTelvaObj obj(CRect(0, 0, 2000, 1000));
    CPoint corners[4] = {{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}};
    // Pointer beyond the diagonal in x: the frame keeps its proportions, scaled by the ratio
    // the corner rule picks (here the vertical one, 1200 / 1000).
    CRect bounds = obj.MoveFrameHandle(5, 3000, 1200, &view, corners);
    // Both sides are scaled by 1200 / 1000 = 1.2, so 2000 becomes 2400 and the pointer's x of 3000
    // is not reached. The corner opposite the handle stays at (0, 0).
    EXPECT_EQ(bounds, CRect(0, 0, 2400, 1200));
    EXPECT_EQ(corners[2], CPoint(2400, 1200));
    EXPECT_EQ(corners[1], CPoint(2400, 0));
    EXPECT_EQ(corners[0], CPoint(0, 0));

    CPoint frame[4] = {{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}};
    // A top edge at 1500 would lie below the bottom at 1000. The move is refused: the corners are
    // left as they were and the object's own bounds come back.
    bounds = obj.MoveFrameHandle(2, 1000, 1500, &view, frame);   // top side dragged below the bottom
    EXPECT_EQ(bounds, obj.m_rcBounds);
    EXPECT_EQ(frame[0], CPoint(0, 0));

    CPoint side[4] = {{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}};
    // A side handle follows the pointer in one direction; its y of 500 has no effect.
    bounds = obj.MoveFrameHandle(4, 2500, 500, &view, side);
    EXPECT_EQ(bounds, CRect(0, 0, 2500, 1000));
}

TEST_F(ObjectFixture, ClonesAreUnlockedCopiesOfTheBounds)
{
    CTelvaObj obj(CRect(5, 6, 7, 8));
    obj.m_bLocked = 1;
    obj.m_nWrapMode = 2;
    obj.m_pDocument = &doc;
    // Lock and wrap mode are reset in a clone while its bounds and document are taken over. The
    // clone belongs to the caller, who deletes it below.
    CTelvaObj* clone = obj.Clone();
    EXPECT_EQ(clone->m_rcBounds, obj.m_rcBounds);
    EXPECT_EQ(clone->m_bLocked, 0);
    EXPECT_EQ(clone->m_nWrapMode, 0);
    EXPECT_EQ(clone->m_pDocument, &doc);
    delete clone;

    // This clone is put on the document's current page, so unlike the first one it is not deleted
    // here.
    CTelvaObj* placed = obj.CloneInto(&doc);
    CPage* page = doc.GetCurrentPage();
    EXPECT_EQ(page->m_objects.GetCount(), 1);
    EXPECT_EQ(page->m_objects.GetHead(), placed);
    EXPECT_EQ(placed->m_pDocument, &doc);
}

TEST_F(ObjectFixture, InvalidationGoesThroughTheViews)
{
    // An object one inch square at the page's corner, seen from 1500, 1390 pixels in.
    const CPoint origin = doc.GetStoredPageOrigin();
    const CPoint corner(MulDiv(origin.x, 96, 1440), MulDiv(origin.y, 96, 1440));
    // Scrolls until the page corner lies at client pixel (12, 2), the point the expected rectangle
    // is built from.
    view.ScrollToDocPosition(CPoint(corner.x - 12, corner.y - 2));
    const CPoint at(12, 2);
    CTelvaObj obj(CRect(0, 0, 1440, 1440));
    obj.InvalidateIfWrapped(0, &view, 0);
    EXPECT_TRUE(window.UpdateRect().IsRectEmpty());
    obj.m_nWrapMode = 1;
    // A wrapped object can change how text runs around it elsewhere, so the whole client area is
    // repainted; without wrapping the same call does nothing.
    obj.InvalidateIfWrapped(0, &view, 0);
    CRect client;
    view.GetClientRect(&client);
    EXPECT_EQ(window.UpdateRect(), client);
    // Empties the update region again. Otherwise the full repaint above would still be pending and
    // hide what the next calls add.
    view.ValidateRect(nullptr);

    obj.Invalidate();
    EXPECT_TRUE(window.UpdateRect().IsRectEmpty());   // no document, nothing to tell
    obj.m_pDocument = &doc;
    obj.Invalidate();
    // The active view widens the area by the handles' room as well; the window clips it.
    ASSERT_TRUE(view.IsActive());
    // The object's 1440 units are 96 pixels at this scale. With 10 pixels of room it spans 12 - 10
    // = 2 to 12 + 96 + 10 = 118 across and ends at 2 + 96 + 10 = 108 down; the top would be
    // negative and is cut to 0.
    const CRect expected(at.x - 10, 0, at.x + 96 + 10, at.y + 96 + 10);
    EXPECT_EQ(window.UpdateRect(), expected & client);
}

TEST(HandleCursors, ByToolAndHandle)
{
    // A cursor comes either from the system or from the program's resources: a null system name
    // goes with a resource number, and a system name goes with resource 0.
    struct Case {
        int tool, handle;
        LPCSTR system;
        UINT resource;
    } cases[] = {
        {0, 2, IDC_SIZENS, 0},       {0, 6, IDC_SIZENS, 0},   {0, 3, IDC_SIZENESW, 0}, {0, 8, IDC_SIZEWE, 0},
        {0, 1, IDC_SIZENWSE, 0},     {0, 9, IDC_SIZENWSE, 0}, {55, 2, nullptr, 171},   {55, 4, nullptr, 172},
        {55, 5, nullptr, 167},       {55, 9, IDC_ARROW, 0},   {3, 1, IDC_ARROW, 0},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a 0 afterwards must have been written by the call.
        UINT resource = 99;
        EXPECT_EQ(CTelvaObj::ChooseHandleCursor(c.tool, c.handle, resource), c.system) << c.tool << " " << c.handle;
        EXPECT_EQ(resource, c.resource) << c.tool << " " << c.handle;
    }
}

TEST(BaseInterface, QueriesOfAnObjectThatOverridesNothing)
{
    CTelvaObj obj(CRect(10, 20, 30, 40));
    EXPECT_EQ(obj.IsVisible(), 1);
    EXPECT_EQ(obj.CanMirror(), 1);
    EXPECT_EQ(obj.ApplyParagraphStyleToAll(nullptr, nullptr), 1);
    EXPECT_EQ(obj.GetCurrentNode(), 1);
    EXPECT_EQ(obj.GetCellZone(0, 0, 0), 5);
    EXPECT_EQ(obj.GetObjectKind(), 1);
    EXPECT_EQ(obj.GetShapeCode(), 6);
    EXPECT_EQ(obj.GetMinimumSize(), 20);
    EXPECT_EQ(obj.DoSpellCheck(nullptr), 1);
    EXPECT_EQ(obj.SpCheckWord(), 1);
    EXPECT_EQ(obj.IsWordIgnored(0), 1);
    EXPECT_EQ(obj.SpChange(nullptr) + obj.SpChangeNext(nullptr) + obj.SpChangeAll(nullptr) + obj.SpIgnore(nullptr) +
                  obj.SpIgnoreAll(nullptr) + obj.SpIgnoreAll2(nullptr),
              0);
    CString text;
    // Five calls that answer 1 add up to 5, so an override that changes one base answer to 0 shows
    // up here.
    EXPECT_EQ(obj.PasteText(nullptr, text) + obj.GetSelText(text) + obj.InsertText(nullptr, text, 0) +
                  obj.ApplyCharFormat(nullptr, nullptr, 0) + obj.ApplyParaFormat(nullptr, nullptr, 0),
              5);
    EXPECT_FALSE(obj.IsGroup() || obj.IsLine() || obj.IsTextFrame() || obj.CanFill() || obj.HasPictureFill() ||
                 obj.IsEditingText(nullptr) || obj.CanConvertToCurve() || obj.GetPathCount());

    // Preset to 7 so that the zeros checked below must come from the call.
    int begin = 7, end = 7;
    EXPECT_EQ(obj.GetArrows(&begin, &end), 0);
    EXPECT_EQ(begin, 0);
    EXPECT_EQ(end, 0);

    // Not a null rectangle to begin with, so the call has to clear it.
    CRect rect(1, 1, 1, 1);
    obj.GetTextInsets(rect);
    EXPECT_TRUE(rect.IsRectNull());
    obj.GetSelectionRect(rect);
    EXPECT_TRUE(rect.IsRectNull());
    obj.GetTextRect(rect);
    EXPECT_EQ(rect, obj.m_rcBounds);
    obj.GetActiveBounds(rect);
    EXPECT_EQ(rect, obj.m_rcBounds);
    CPoint point;
    obj.GetCaretPoint(point, nullptr);
    EXPECT_EQ(point, CPoint(10, 20));
    obj.GetCenter(point);
    EXPECT_EQ(point, CPoint(20, 30));

    EXPECT_TRUE(obj.IsBreakPunct('.'));
    EXPECT_TRUE(obj.IsBreakPunct('!'));
    // Of the two parentheses, the opening one counts as punctuation here and the closing one does
    // not.
    EXPECT_TRUE(obj.IsBreakPunct('('));
    EXPECT_FALSE(obj.IsBreakPunct(')'));
    EXPECT_FALSE(obj.IsWideChar(0xA3));

    // Both containers store bare pointers and do not delete what they hold, so adding an object
    // that lives on the stack is fine.
    CObArray array;
    obj.AddToArray(array);
    CPtrList list;
    obj.AddToList(list);
    EXPECT_EQ(array.GetSize(), 1);
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(BaseInterface, OutlineDefaultsFollowTheBounds)
{
    CTelvaObj obj(CRect(0, 0, 100, 50));
    PolygonRecord polygon;
    obj.GetOutlinePolygon(&polygon, 9, 0, 0, 0, 0);
    // Four corners and the first one again: the outline is closed by repeating its start, so code
    // that walks it needs no special case for the last edge.
    ASSERT_EQ(polygon.pointCount, 5);
    EXPECT_EQ(CPoint(polygon.points[2]), CPoint(100, 50));
    EXPECT_EQ(CPoint(polygon.points[4]), CPoint(0, 0));
    EXPECT_EQ(polygon.tag, 9);
    CPtrArray polygons;
    // A heap copy is needed, because DeletePolygons deletes the elements as well as emptying the
    // array; the local polygon must not be put in it.
    polygons.Add(new PolygonRecord(polygon));
    CTelvaObj::DeletePolygons(polygons);
    EXPECT_EQ(polygons.GetSize(), 0);

    BezierPathRecord path;
    obj.GetBezierPath(&path, 4, 0, 0, 0, 0);
    // One straight segment for each side, clockwise from the top left. Segment 1 is the right
    // side, from (100, 0) to (100, 50) with its first control on the end, and segment 3 returns to
    // the start.
    ASSERT_EQ(path.segments.GetSize(), 4);
    EXPECT_EQ(path.closed, 1);
    EXPECT_EQ(path.GetSegment(1)->kind, 1);
    EXPECT_EQ(CPoint(path.GetSegment(1)->start), CPoint(100, 0));
    EXPECT_EQ(CPoint(path.GetSegment(1)->control1), CPoint(100, 50));
    EXPECT_EQ(CPoint(path.GetSegment(3)->end), CPoint(0, 0));
}

}  // namespace telva_obj_tests
