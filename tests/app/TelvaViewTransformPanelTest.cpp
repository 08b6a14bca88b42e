// What the view does with the Transformation panel's messages: real rectangles in a real view are
// moved, rotated, sized, mirrored and skewed, or copied and transformed, each with one undo record
// that Undo and Redo replay; transforms that leave the pasteboard are dropped.
#include <gtest/gtest.h>

#include <cmath>

#include "dialogs/TransformMessages.h"
#include "platform/ui/MessageBox.h"
#include "shapes/DrawRectCurve.h"
#include "tests/app/DrawingView.h"

namespace telva_view_transform_panel_tests {

namespace {

// Cut to seven decimals, and results are rounded to whole units, so turned and slanted sizes are
// compared within 2 units.
constexpr double kPi = 3.1415926;

// An object of another kind: a framed shape that could become a curve.
class FramedProbe : public CTelvaObj {
public:
    explicit FramedProbe(const CRect& bounds) : CTelvaObj(bounds) {}
    int GetObjectKind() override { return 2; }
    BOOL CanConvertToCurve() override { return TRUE; }
};

class PanelMessages : public DrawingView {
protected:
    void SetUp() override
    {
        DrawingView::SetUp();
        // Pasted into each rectangle on the way in and taken off on the way out, so the tests can
        // give coordinates relative to the page.
        origin = doc.GetCurrentPageRect().TopLeft();
        // Message boxes are answered with OK at once and their text is kept; no test waits for a
        // user.
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            messages.emplace_back(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        // The answer function captures this fixture, so it has to be removed before the fixture is
        // gone.
        SetMessageBoxAnswer({});
        DrawingView::TearDown();
    }

    CDrawRectCurve* AddRect(const CRect& page, BOOL bSelect = TRUE)
    {
        auto* pRect = new CDrawRectCurve(page + origin);
        doc.Add(pRect);
        if (bSelect)
            view.Select(pRect, TRUE);
        return pRect;
    }
    // Works on a normalized copy, since a transform may leave left and right or top and bottom
    // exchanged.
    CRect Page(const CTelvaObj* pObj) const
    {
        CRect r = pObj->m_rcBounds;
        r.NormalizeRect();
        return r - origin;
    }
    template <typename Record>
    void Apply(int page, Record record)
    {
        // The message carries the address of the local record. That holds only because SendMessage
        // returns after the view has handled it; a posted message would read a dead record.
        view.SendMessage(WM_TRANSFORM_APPLY, static_cast<WPARAM>(page), reinterpret_cast<LPARAM>(&record));
    }
    template <typename Record>
    void ApplyToDuplicate(int page, Record record)
    {
        view.SendMessage(WM_TRANSFORM_APPLY_DUPLICATE, static_cast<WPARAM>(page), reinterpret_cast<LPARAM>(&record));
    }
    CPoint origin;
    std::vector<std::string> messages;
};

}  // namespace

TEST_F(PanelMessages, PositionMovesByAnOffsetOrToAPointAndUndoes)
{
    CDrawRectCurve* pRect = AddRect(CRect(1000, 1000, 3000, 2000));
    // The last field chooses the meaning of the first two: 1 is an offset, 0 a point in document
    // coordinates for the top left corner. Here 1000 + 1440 gives left 2440 and 1000 - 500 gives
    // top 500.
    Apply(kTransformPosition, TransformMoveRecord{1440, -500, 1});
    EXPECT_EQ(Page(pRect), CRect(2440, 500, 4440, 1500));
    EXPECT_EQ(LastUndoCode(), 1);
    EXPECT_EQ(view.GetStoredSelectionRect(), pRect->m_rcBounds);
    EXPECT_TRUE(doc.IsModified());

    Apply(kTransformPosition, TransformMoveRecord{origin.x + 100, origin.y + 200, 0});
    EXPECT_EQ(Page(pRect), CRect(100, 200, 2100, 1200));
    view.Undo();
    EXPECT_EQ(Page(pRect), CRect(2440, 500, 4440, 1500));
    view.Undo();
    EXPECT_EQ(Page(pRect), CRect(1000, 1000, 3000, 2000));
    // Only the first of the two undone moves is replayed, so the rectangle is back at the offset
    // position for the checks that follow.
    view.Redo();
    EXPECT_EQ(Page(pRect), CRect(2440, 500, 4440, 1500));

    // The selection's own corner again: nothing moves, but the move is recorded.
    const INT_PTR before = UndoCount();
    Apply(kTransformPosition, TransformMoveRecord{pRect->m_rcBounds.left, pRect->m_rcBounds.top, 0});
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_EQ(Page(pRect), CRect(2440, 500, 4440, 1500));
    // Off the pasteboard: dropped without a record.
    Apply(kTransformPosition, TransformMoveRecord{60000, 0, 1});
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_EQ(Page(pRect), CRect(2440, 500, 4440, 1500));
}

TEST_F(PanelMessages, ApplyToDuplicateLeavesTheSourcesAndSelectsMovedCopies)
{
    CDrawRectCurve* pRect = AddRect(CRect(1000, 1000, 3000, 2000));
    const INT_PTR objects = Objects().GetCount();
    // Even a zero offset makes a copy, lying exactly on its source.
    ApplyToDuplicate(kTransformPosition, TransformMoveRecord{0, 0, 1});
    ASSERT_EQ(Objects().GetCount(), objects + 1);
    CTelvaObj* pCopy = Last();
    EXPECT_NE(pCopy, pRect);
    EXPECT_EQ(Page(pCopy), Page(pRect));
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    EXPECT_EQ(view.GetSelection().GetHead(), pCopy);
    // Copying has its own undo code, 100, where moving alone records 1.
    EXPECT_EQ(LastUndoCode(), 100);

    // The first copy is the selection now, so it is the source of this one: 1000 + 720 gives left
    // 1720.
    ApplyToDuplicate(kTransformPosition, TransformMoveRecord{720, 0, 1});
    EXPECT_EQ(Objects().GetCount(), objects + 2);
    EXPECT_EQ(Page(Last()), CRect(1720, 1000, 3720, 2000));
    EXPECT_EQ(Page(pRect), CRect(1000, 1000, 3000, 2000));
    view.Undo();
    EXPECT_EQ(Objects().GetCount(), objects + 1);
    view.Redo();
    EXPECT_EQ(Objects().GetCount(), objects + 2);
    EXPECT_EQ(Page(Last()), CRect(1720, 1000, 3720, 2000));
}

TEST_F(PanelMessages, RotateTurnsAboutTheAnchorWithTheRotateToolAndUndoes)
{
    CDrawRectCurve* pRect = AddRect(CRect(1000, 1000, 3000, 2000));
    const CPoint centre = origin + CPoint(2000, 1500);
    // A quarter turn about the rectangle's own middle exchanges its sides, 2000 by 1000 becoming
    // 1000 by 2000, and leaves the middle in place.
    Apply(kTransformRotate, TransformRotateRecord{90 * kPi / 180.0, centre.x, centre.y});
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kRotateTool);
    EXPECT_EQ(view.GetRotationCentre(), centre);
    const CRect turned = Page(pRect);
    EXPECT_NEAR(turned.Width(), 1000, 2);
    EXPECT_NEAR(turned.Height(), 2000, 2);
    EXPECT_NEAR(turned.CenterPoint().x, 2000, 2);
    EXPECT_EQ(LastUndoCode(), 3);
    view.Undo();
    EXPECT_NEAR(Page(pRect).Width(), 2000, 2);
    EXPECT_NEAR(Page(pRect).Height(), 1000, 2);
    view.Redo();
    EXPECT_NEAR(Page(pRect).Width(), 1000, 2);

    // Rotated corners that would leave the pasteboard: the anchor moves, the objects do not.
    const CRect before = Page(pRect);
    const INT_PTR records = UndoCount();
    const CRect board = doc.GetPasteboardRect();
    // A half turn takes x to 2 * (board.right - 10) - x, which lies past the right edge for any x
    // below board.right - 20.
    Apply(kTransformRotate, TransformRotateRecord{kPi, board.right - 10, board.bottom - 10});
    EXPECT_EQ(Page(pRect), before);
    EXPECT_EQ(UndoCount(), records);
    EXPECT_EQ(view.GetRotationCentre(), CPoint(board.right - 10, board.bottom - 10));
}

TEST_F(PanelMessages, SizeScalesFromTheTopLeftCornerAndRefusesTheWholePasteboard)
{
    CDrawRectCurve* pRect = AddRect(CRect(1000, 1000, 3000, 2000));
    // The record holds the new width and height. The corner at 1000, 1000 stays, so the right edge
    // goes to 1000 + 5760 = 6760 and the bottom to 1000 + 2880 = 3880.
    Apply(kTransformSize, TransformSizeRecord{5760, 2880});
    EXPECT_EQ(Page(pRect), CRect(1000, 1000, 6760, 3880));
    EXPECT_EQ(LastUndoCode(), 57);
    view.Undo();
    EXPECT_EQ(Page(pRect), CRect(1000, 1000, 3000, 2000));
    view.Redo();
    EXPECT_EQ(Page(pRect), CRect(1000, 1000, 6760, 3880));

    const INT_PTR records = UndoCount();
    // The width alone is enough for the refusal; a height of 100 would fit.
    Apply(kTransformSize, TransformSizeRecord{57600, 100});
    EXPECT_EQ(Page(pRect), CRect(1000, 1000, 6760, 3880));
    EXPECT_EQ(UndoCount(), records);

    // Only the copy takes the new size, from the same top left corner, and the step is recorded as
    // 105 instead of 57.
    ApplyToDuplicate(kTransformSize, TransformSizeRecord{1000, 500});
    EXPECT_EQ(Page(Last()), CRect(1000, 1000, 2000, 1500));
    EXPECT_EQ(Page(pRect), CRect(1000, 1000, 6760, 3880));
    EXPECT_EQ(LastUndoCode(), 105);
}

TEST_F(PanelMessages, MirrorWithBothFlagsRecordsTwoMirrorsHorizontalFirst)
{
    CDrawRectCurve* pRect = AddRect(CRect(1000, 1000, 3000, 2000));
    // Mirroring about the middle leaves the bounds as they were, so a single corner has to be
    // followed to see that anything happened.
    const CPoint corner = pRect->m_corners[0];
    const INT_PTR records = UndoCount();
    Apply(kTransformMirror, TransformMirrorRecord{1, 1});
    ASSERT_EQ(UndoCount(), records + 2);
    // The count taken before is the index of the first new record, which must be the horizontal
    // mirror, action 5.
    EXPECT_EQ(doc.GetUndoStack().GetUndo(records)->m_nAction, 5);
    // Both mirrors about the middle: the first corner lands on the opposite one.
    EXPECT_EQ(pRect->m_corners[0], origin + CPoint(3000, 2000));
    EXPECT_EQ(Page(pRect), CRect(1000, 1000, 3000, 2000));
    // One Undo for each of the two records; only after both is the corner back.
    view.Undo();
    view.Undo();
    EXPECT_EQ(pRect->m_corners[0], corner);
}

TEST_F(PanelMessages, SkewSlantsTheShapesAndRecordsEvenANoughtSkew)
{
    CDrawRectCurve* pRect = AddRect(CRect(1000, 1000, 3000, 2000));
    const INT_PTR records = UndoCount();
    Apply(kTransformSkew, TransformSkewRecord{0.0, 0.0});
    EXPECT_EQ(UndoCount(), records + 1);
    EXPECT_EQ(LastUndoCode(), 59);
    EXPECT_EQ(Page(pRect), CRect(1000, 1000, 3000, 2000));

    // The tangent of 45 degrees is 1, so the top moves by the full height of 1000 and the width
    // grows from 2000 to 3000.
    Apply(kTransformSkew, TransformSkewRecord{45 * kPi / 180.0, 0.0});
    // The bottom edge stays, the top moves sideways by the height.
    EXPECT_NEAR(Page(pRect).Width(), 3000, 2);
    EXPECT_EQ(Page(pRect).Height(), 1000);
    view.Undo();
    EXPECT_EQ(Page(pRect), CRect(1000, 1000, 3000, 2000));
    view.Redo();
    EXPECT_NEAR(Page(pRect).Width(), 3000, 2);
    // Rectangles of this class are skewed directly, so no message may have come up.
    EXPECT_TRUE(messages.empty());
}

TEST_F(PanelMessages, SkewOfOtherKindsSaysWhyAndChangesNothing)
{
    auto* pFramed = new FramedProbe(CRect(1000, 1000, 2000, 2000) + origin);
    doc.Add(pFramed);
    view.Select(pFramed, FALSE);
    const INT_PTR records = UndoCount();
    Apply(kTransformSkew, TransformSkewRecord{0.5, 0.0});
    // The refusal comes as a message box, caught by the fixture's answer function, and leaves no
    // undo record.
    EXPECT_EQ(messages, std::vector<std::string>{"Convert the objects to curves first."});
    EXPECT_EQ(UndoCount(), records);
    // Several framed objects cannot be sized together: the message is ignored.
    auto* pOther = new FramedProbe(CRect(3000, 1000, 4000, 2000) + origin);
    doc.Add(pOther);
    view.Select(pOther, TRUE);
    Apply(kTransformSize, TransformSizeRecord{100, 100});
    EXPECT_EQ(UndoCount(), records);
}

TEST_F(PanelMessages, NothingHappensWithoutASelectionAndTheAnchorMessageMovesTheCentre)
{
    // With nothing selected, sizing, moving and rotating a duplicate must each return without an
    // undo record and without marking the document as modified.
    Apply(kTransformSize, TransformSizeRecord{1000, 1000});
    Apply(kTransformPosition, TransformMoveRecord{10, 10, 1});
    ApplyToDuplicate(kTransformRotate, TransformRotateRecord{1.0, 0, 0});
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_FALSE(doc.IsModified());

    AddRect(CRect(1000, 1000, 3000, 2000));
    TransformRotateRecord anchor{0.0, origin.x + 500, origin.y + 600};
    // The anchor message uses the rotate record for its point alone; the point is in document
    // coordinates, so the page origin is added.
    view.SendMessage(WM_TRANSFORM_PANEL, kTransformPanelAnchor, reinterpret_cast<LPARAM>(&anchor));
    EXPECT_EQ(view.GetRotationCentre(), origin + CPoint(500, 600));
}

}  // namespace telva_view_transform_panel_tests
