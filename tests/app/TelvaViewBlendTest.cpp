// The blend on a real view, made and edited through the Blend roll-up's messages: the steps'
// places, turns and colours the blend computes, along an open and a closed path, what it draws,
// moves, sizes, the document file, Remove Effects, and undo and redo back to the same objects.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/tools/TextLinkTool.h"
#include "core/BezierSegment.h"
#include "curves/CurveSubpath.h"
#include "curves/CurveUE.h"
#include "curves/DrawBezier.h"
#include "app/res/resource.h"
#include "dialogs/EffectMessages.h"
#include "dialogs/TransformMessages.h"
#include "effects/BlendTwoObjects.h"
#include "model/GroupObj.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/Storage.h"
#include "shapes/DrawRectCurve.h"
#include "platform/res/VirtualKeys.h"
#include "app/tools/RectTool.h"
#include "curves/CurveCore.h"
#include "curves/CurveViewState.h"
#include "tests/app/DrawingView.h"
#include "tests/model/TestObjectView.h"
#include "tests/platform/mfc/ArchiveTestSupport.h"

namespace telva_view_blend_tests {

namespace {

// The link tool picks a path for the blend (link mode 3), as a blend's request starts it.
void PickPathFor(CTelvaView& view)
{
    // The path tests call this right before AttachObject, so the link tool already stands in
    // path-pick mode, with this view as the one asking, when the blend takes its path.
    const LONG request[3] = {CTextLinkTool::kPathPickMode, 0, 0};
    CTextLinkTool::Get()->SetRequest(&view, nullptr, request);
}

// Red and blue move two channels in opposite directions while green stays 0, so a step's colour
// shows which end it leans towards and how far.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Both control points sit on the end points, so the curve they describe is the straight line from
// a to b even where a segment is worked out as a Bezier.
CBezierSegment Line(CPoint a, CPoint b)
{
    CBezierSegment s;
    s.kind = SEG_LINE_CUSP;
    s.start = a;
    s.control1 = a;
    s.control2 = b;
    s.end = b;
    return s;
}

// A curve of straight segments through the points, closed or open, filled or not.
CDrawBezier* MakePolyline(const std::vector<CPoint>& points, BOOL bClosed, COLORREF fill, LONG fillKind = FillRecord::kSolid)
{
    // points must hold at least one entry, since points[0] is read at once. The curve starts with
    // an empty box at that point and gets its real bounds from RecalcBounds below.
    auto* pCurve = new CDrawBezier(CRect(points[0], points[0]));
    CCurveSubpath* pSubpath = pCurve->AddSubpath(bClosed);
    // n points give n - 1 segments here, and a closed curve gets one more below from the last
    // point back to the first. A four-corner square therefore has segments 0 to 3.
    for (size_t i = 1; i < points.size(); ++i)
        pSubpath->AddSegmentCopy(Line(points[i - 1], points[i]));
    if (bClosed)
        pSubpath->AddSegmentCopy(Line(points.back(), points[0]));
    pCurve->m_fill.kind = fillKind;
    pCurve->m_fill.colour = fill;
    // Curves start without an outline. A test that blends outlines has to set style to 0 itself,
    // otherwise the end counts as having none.
    pCurve->m_outline.style = OutlineRecord::kDashNone;
    // This has to come after the segments and the outline are in place, because Centre and the
    // selection rectangles read the bounds it leaves.
    pCurve->RecalcBounds();
    return pCurve;
}

// The corners run top left, top right, bottom right, bottom left, so segment 0 is the top edge and
// segment 3 the closing left edge. The closed-path test and the node tests rely on this order.
CDrawBezier* MakeRect(const CRect& r, COLORREF fill)
{
    return MakePolyline({r.TopLeft(), CPoint(r.right, r.top), r.BottomRight(), CPoint(r.left, r.bottom)}, TRUE, fill);
}

// The box of a curve's segment end points.
CRect PointBox(CTelvaObj* pObj)
{
    // The box starts inside out, so the first point replaces all four sides. An object that is no
    // curve, or a curve without segments, returns it unchanged, and a comparison with a real box
    // then fails.
    CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    auto* pCurve = dynamic_cast<CCurveCore*>(pObj);
    if (pCurve == nullptr)
        return box;
    for (int i = 0; i < pCurve->GetSubpathCount(); ++i)
        for (int s = 0; s < pCurve->GetSegmentCount(i); ++s) {
            // Control points and the very first start point are left out. On a closed outline the
            // last segment ends at that start point, so nothing is lost; on an open curve the
            // first point would be missing from the box.
            const POINT p = pCurve->GetSubpath(i)->GetSegment(s)->end;
            box.left = std::min(box.left, p.x);
            box.top = std::min(box.top, p.y);
            box.right = std::max(box.right, p.x);
            box.bottom = std::max(box.bottom, p.y);
        }
    return box;
}

// Boxes are compared as text so that a failed expectation prints its coordinates and a list of
// boxes can be compared in one go.
std::string Str(const CRect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// Fixture for the blend tests. It keeps the two source squares, sends the roll-up's messages and
// reads the result back from the selection. Tests hold on to the blend's pointer across Undo and
// Redo, because the same object is expected to come back.
class BlendView : public DrawingView {
protected:
    // Positions in the tests are offsets from the page corner, so the expected numbers do not
    // depend on where the page lies in the document.
    CPoint Corner() { return doc.GetCurrentPageRect().TopLeft(); }
    // A red 40-twip square and a blue one 240 twips to its right, both selected.
    void AddTwoSquares()
    {
        // Offsets from the corner: the first square covers x 20 to 60, the second 260 to 300, both
        // y 100 to 140. Their centres are (40, 120) and (280, 120), the points later tests look at
        // for pixels and ends.
        m_pFirst = MakeRect(CRect(Corner() + CPoint(20, 100), CSize(40, 40)), kRed);
        m_pSecond = MakeRect(CRect(Corner() + CPoint(260, 100), CSize(40, 40)), kBlue);
        doc.Add(m_pFirst);
        doc.Add(m_pSecond);
        // The selection is emptied first and then added to, so it holds exactly these two squares
        // when the blend message arrives.
        view.Select(nullptr, FALSE);
        view.Select(m_pFirst, TRUE);
        view.Select(m_pSecond, TRUE);
    }
    // Stacking is set to 1 because Reverse is expected to turn it to 0; a test can then tell from
    // that one value whether a Reverse took effect.
    static BlendParams Params(LONG steps, LONG rotation = 0)
    {
        BlendParams p;
        p.steps = steps;
        p.rotation = rotation;
        p.stacking = 1;
        return p;
    }
    // The block travels as a bare pointer in the message. SendMessage returns only after it is
    // handled, so a local block is enough, and UpdateWindow then paints whatever the change
    // invalidated before the test goes on.
    void Send(WPARAM code, const void* block)
    {
        view.SendMessage(WM_BLEND_EFFECT, code, reinterpret_cast<LPARAM>(block));
        view.UpdateWindow();
    }
    // Returns null unless exactly one object is selected and it is a blend. Tests use the null
    // both as proof that no blend was made and as a guard before they read one.
    CBlendTwoObjects* Blend()
    {
        if (view.GetSelection().GetCount() != 1)
            return nullptr;
        return dynamic_cast<CBlendTwoObjects*>(static_cast<CObject*>(view.GetSelection().GetHead()));
    }
    // The steps come in list order, the one nearest the start first. A blend that is null or has
    // no step group gives an empty list. A step that is no curve, such as a group, becomes a null
    // entry, so the count still holds.
    static std::vector<CCurveUE*> Steps(CBlendTwoObjects* pBlend)
    {
        std::vector<CCurveUE*> steps;
        if (pBlend && pBlend->m_pSteps)
            for (POSITION pos = pBlend->m_pSteps->m_members.GetHeadPosition(); pos;)
                steps.push_back(dynamic_cast<CCurveUE*>(static_cast<CObject*>(pBlend->m_pSteps->m_members.GetNext(pos))));
        return steps;
    }
    // Goes the way the roll-up goes: select two squares, send Apply, take the blend from the
    // selection. The result is null if the view made none, so callers assert on it before use.
    CBlendTwoObjects* MakeBlend(LONG steps, LONG rotation = 0)
    {
        AddTwoSquares();
        const BlendParams params = Params(steps, rotation);
        Send(kBlendApply, &params);
        return Blend();
    }
    static CPoint Centre(CTelvaObj* pObj) { return pObj->m_rcBounds.CenterPoint(); }
    // Compares documents by their Contents stream rather than by the raw file, so differences in
    // the container around it do not count. A file without that stream gives empty bytes, which
    // would make two bad files look equal; the caller checks for that.
    static Bytes ContentsOf(const std::string& path)
    {
        CStorage root;
        CCompoundFile::Load(path.c_str(), root);
        const CStorageStream* contents = root.FindStream("Contents");
        return contents != nullptr ? contents->GetData() : Bytes();
    }

    // The blend's record as the document file stores it.
    static Bytes Saved(CBlendTwoObjects* pBlend)
    {
        // Two calls give equal bytes only if everything the blend serializes is equal, which makes
        // this the exactness check for undo. StepBoxes is compared beside it, because it shows the
        // steps as they stand in memory.
        return StoreBytes([&](CArchive& ar) { ar << static_cast<CObject*>(pBlend); });
    }
    // The step outlines, for comparing the steps two states show.
    static std::vector<std::string> StepBoxes(CBlendTwoObjects* pBlend)
    {
        // A step that is no curve yields the inside-out box of PointBox, so for group steps these
        // texts are all alike and tell nothing about places.
        std::vector<std::string> boxes;
        for (CCurveUE* pStep : Steps(pBlend))
            boxes.push_back(Str(PointBox(pStep)));
        return boxes;
    }
    // Undo gives back the bytes and steps from before, Redo those the change left, twice over.
    void ExpectUndoRedoExact(CBlendTwoObjects* pBlend, const Bytes& before, const std::vector<std::string>& stepsBefore,
                             const char* what)
    {
        // Expects the change to be done already, as a single undo record, with before and
        // stepsBefore taken ahead of it. The change is still applied on return, so a caller that
        // wants the old state has to call Undo once more.
        const Bytes after = Saved(pBlend);
        const std::vector<std::string> stepsAfter = StepBoxes(pBlend);
        // Without this a command that did nothing would pass, since the states before and after
        // would agree anyway.
        EXPECT_NE(after, before) << what;
        // The second round repeats Undo and Redo on what the first Redo left behind, so a record
        // that works once but stores the wrong state while redoing is caught.
        for (int round = 0; round < 2; ++round) {
            view.Undo();
            EXPECT_EQ(Saved(pBlend), before) << what << " undo " << round;
            EXPECT_EQ(StepBoxes(pBlend), stepsBefore) << what << " undo " << round;
            view.Redo();
            EXPECT_EQ(Saved(pBlend), after) << what << " redo " << round;
            EXPECT_EQ(StepBoxes(pBlend), stepsAfter) << what << " redo " << round;
        }
    }
    static TransformRotateRecord Turn(double angle, CPoint centre)
    {
        // The centre's coordinates are LONG, and braces do not allow a narrowing conversion to int
        // without a cast.
        return TransformRotateRecord{angle, static_cast<int>(centre.x), static_cast<int>(centre.y)};
    }
    // The page number alone tells the view how to read the pointer, so page and Record must match:
    // kTransformRotate goes with TransformRotateRecord, kTransformSize with TransformSizeRecord.
    // The record is a copy that lives until SendMessage has returned.
    template <typename Record>
    void Panel(int page, Record record)
    {
        view.SendMessage(WM_TRANSFORM_APPLY, static_cast<WPARAM>(page), reinterpret_cast<LPARAM>(&record));
        view.UpdateWindow();
    }

    // Set by AddTwoSquares. Once blended, the squares are off the page but still alive in the undo
    // history, so tests may compare these pointers with what Undo puts back.
    CDrawBezier* m_pFirst = nullptr;
    CDrawBezier* m_pSecond = nullptr;
};

}  // namespace

TEST_F(BlendView, ApplyWithTwoSquaresMakesStepsAtTheInterpolatedPlacesAndColours)
{
    // Three steps divide the 240 twips between the squares into four parts of 60, so the left
    // sides fall at 20 + 60 = 80, then 140 and 200.
    CBlendTwoObjects* pBlend = MakeBlend(3);
    ASSERT_NE(pBlend, nullptr);
    EXPECT_EQ(LastUndoCode(), 32);
    EXPECT_EQ(Objects().GetCount(), 1);
    const std::vector<CCurveUE*> steps = Steps(pBlend);
    ASSERT_EQ(steps.size(), 3u);
    // t = 1/4, 1/2, 3/4 between the squares; each channel steps by truncate(s * 255 / 4).
    const LONG lefts[3] = {80, 140, 200};
    // The change is truncated, not the result. For the first step 255 / 4 = 63.75 becomes 63,
    // which gives blue 63 and red 255 - 63 = 192; truncating the red value 191.25 itself would
    // give 191.
    const COLORREF colours[3] = {RGB(192, 0, 63), RGB(128, 0, 127), RGB(64, 0, 191)};
    for (int i = 0; i < 3; ++i) {
        // Steps leaves null for anything that is not a curve, so this must hold before the fields
        // are read.
        ASSERT_NE(steps[i], nullptr);
        EXPECT_EQ(Str(PointBox(steps[i])), Str(CRect(Corner() + CPoint(lefts[i], 100), CSize(40, 40)))) << i;
        EXPECT_EQ(steps[i]->m_fill.kind, FillRecord::kSolid);
        EXPECT_EQ(steps[i]->m_fill.colour, colours[i]) << i;
        // A step refuses a fill of its own; its colour comes from the two ends.
        EXPECT_FALSE(steps[i]->CanFill());
    }
    // The ends are clones: the blended squares live on in the undo record.
    EXPECT_NE(pBlend->m_pStart, m_pFirst);
    // A different object with the same bounds: the clone has not been moved or resized on its way
    // into the blend.
    EXPECT_EQ(pBlend->m_pStart->m_rcBounds, m_pFirst->m_rcBounds);

    // What the window shows: each step's colour at its centre, the ends' at theirs.
    view.Invalidate(TRUE);
    // Pixels are read from the window, so the painting has to happen now instead of when the next
    // paint message is handled.
    view.UpdateWindow();
    EXPECT_EQ(Pixel(Client(Corner() + CPoint(40, 120))), kRed);
    // The steps' centres lie at x 100, 160 and 220. The squares are 40 wide and 60 apart, so none
    // covers another and the stacking order cannot change these pixels.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Pixel(Client(Corner() + CPoint(lefts[i] + 20, 120))), colours[i]) << i;
    EXPECT_EQ(Pixel(Client(Corner() + CPoint(280, 120))), kBlue);
}

TEST_F(BlendView, RotationTurnsEachStepAboutItsCentreByItsShareOfTheTotal)
{
    // A 200 x 40 bar: turned by 72, 144 and 216 degrees (360 / (3 + 2) each).
    m_pFirst = MakeRect(CRect(Corner() + CPoint(0, 100), CSize(200, 40)), kRed);
    // The bars' centres lie 1000 twips apart, at x 100 and 1100, so three steps come every 250.
    // Long bars are used because the width and height of their box show the angle clearly.
    m_pSecond = MakeRect(CRect(Corner() + CPoint(1000, 100), CSize(200, 40)), kBlue);
    doc.Add(m_pFirst);
    doc.Add(m_pSecond);
    view.Select(nullptr, FALSE);
    view.Select(m_pFirst, TRUE);
    view.Select(m_pSecond, TRUE);
    const BlendParams params = Params(3, 360);
    Send(kBlendApply, &params);
    const std::vector<CCurveUE*> steps = Steps(Blend());
    ASSERT_EQ(steps.size(), 3u);
    const double pi = 3.14159265358979;
    for (int k = 1; k <= 3; ++k) {
        const double a = k * 72.0 * pi / 180.0;
        const CRect box = PointBox(steps[k - 1]);
        // The box of a turned bar is w|cos a| + h|sin a| wide. At 72 degrees that is 200 * 0.309 +
        // 40 * 0.951, about 100, and the height is about 203. The absolute values matter at 144
        // and 216 degrees, where the cosine is negative; the 3 twips allow for rounded corners.
        EXPECT_NEAR(box.Width(), 200 * std::fabs(std::cos(a)) + 40 * std::fabs(std::sin(a)), 3) << k;
        EXPECT_NEAR(box.Height(), 200 * std::fabs(std::sin(a)) + 40 * std::fabs(std::cos(a)), 3) << k;
        // Turned about its own centre, which stays where the interpolation put it.
        EXPECT_NEAR(box.CenterPoint().x, Corner().x + 100 + 250 * k, 2) << k;
    }
    // Without rotation nothing turns.
    BlendParams flat = Params(3, 0);
    // The blend is the selected object now, so this Apply changes its values instead of making a
    // second blend. With the total turn back at 0 the first step is 200 wide again.
    Send(kBlendApply, &flat);
    EXPECT_EQ(PointBox(Steps(Blend())[0]).Width(), 200);
}

TEST_F(BlendView, FillAndOutlineRunsFollowTheKindsOfTheTwoEnds)
{
    // One row of the table: the fill kinds of the first and second end, and the kind the step
    // between them must show.
    struct Case {
        LONG firstKind;
        LONG secondKind;
        LONG stepKind;
    };
    const Case cases[] = {
        {FillRecord::kSolid, FillRecord::kSolid, FillRecord::kSolid},
        {FillRecord::kPicture, FillRecord::kSolid, FillRecord::kNone},
        {FillRecord::kSolid, FillRecord::kTexture, FillRecord::kTexture},
        {FillRecord::kNone, FillRecord::kNone, FillRecord::kNone},
    };
    for (const Case& c : cases) {
        // New ends are made in each round, because they are handed over to the blend built from
        // them below.
        CDrawBezier* a = MakeRect(CRect(0, 0, 100, 100), kRed);
        CDrawBezier* b = MakeRect(CRect(400, 0, 500, 100), kBlue);
        a->m_fill.kind = c.firstKind;
        b->m_fill.kind = c.secondKind;
        // MakeRect leaves the ends without an outline; style 0 gives both one, so that their
        // widths are blended.
        a->m_outline.style = 0;
        a->m_outline.width = 10;
        b->m_outline.style = 0;
        b->m_outline.width = 50;
        // Built directly on the stack, outside the document, with one step and no rotation. No
        // message is involved, so the steps are worked out by the RecalcBlend call that follows.
        CBlendTwoObjects blend(CRect(0, 0, 500, 100), 1, 0, 0, 1, 0, a, b, nullptr);
        blend.RecalcBlend();
        const std::vector<CCurveUE*> steps = Steps(&blend);
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0]->m_fill.kind, c.stepKind) << c.firstKind << " " << c.secondKind;
        // One step lies halfway, so its width is 10 + (50 - 10) / 2 = 30. This holds whatever the
        // fill kinds are: fill and outline are blended apart from each other.
        EXPECT_EQ(steps[0]->m_outline.width, 30);
    }
    // A second end without an outline gives every step its outline record unchanged.
    CDrawBezier* a = MakeRect(CRect(0, 0, 100, 100), kRed);
    CDrawBezier* b = MakeRect(CRect(400, 0, 500, 100), kBlue);
    a->m_outline.style = 0;
    a->m_outline.width = 10;
    // The second end keeps the no-outline style but still carries a width and a colour. Blended
    // over two steps the widths would be 10 + 40 / 3, about 23, and then about 36; the 50 expected
    // below shows that nothing was blended.
    b->m_outline.width = 50;
    b->m_outline.colour = RGB(1, 2, 3);
    CBlendTwoObjects blend(CRect(0, 0, 500, 100), 2, 0, 0, 1, 0, a, b, nullptr);
    blend.RecalcBlend();
    for (CCurveUE* pStep : Steps(&blend)) {
        EXPECT_EQ(pStep->m_outline.width, 50);
        EXPECT_EQ(pStep->m_outline.colour, RGB(1, 2, 3));
    }
    // One gradient step takes the second end's angle (the angle run divides by the step count).
    CDrawBezier* g1 = MakeRect(CRect(0, 0, 100, 100), kRed);
    CDrawBezier* g2 = MakeRect(CRect(400, 0, 500, 100), kBlue);
    g1->m_fill.kind = g2->m_fill.kind = FillRecord::kGradient;
    g1->m_fill.gradientAngle = 0;
    g2->m_fill.gradientAngle = 90;
    CBlendTwoObjects gradient(CRect(0, 0, 500, 100), 1, 0, 0, 1, 0, g1, g2, nullptr);
    gradient.RecalcBlend();
    // Dividing by the step count gives 0 + 90 * 1 / 1 = 90 for the single step. Dividing by the
    // step count plus one, as the places do, would give 45.
    EXPECT_EQ(Steps(&gradient)[0]->m_fill.gradientAngle, 90);
}

TEST_F(BlendView, BlendMessagesMakeBlendsOnlyOfMatchingPairsAndWholeBlocks)
{
    AddTwoSquares();
    // New Path sends three values, not a block: two selected objects make no blend of it.
    const LONG pick[3] = {3, 1, 1};
    // The message carries three LONGs where Apply carries a whole BlendParams. The handler must go
    // by the code and not read past them, and it must leave both squares on the page.
    Send(kBlendNewPath, pick);
    EXPECT_EQ(Objects().GetCount(), 2);
    EXPECT_EQ(Blend(), nullptr);
    // A triangle does not pair with a square.
    CDrawBezier* pTriangle = MakePolyline({Corner(), Corner() + CPoint(50, 0), Corner() + CPoint(0, 50)}, TRUE, kRed);
    // The triangle has three segments and the squares have four.
    doc.Add(pTriangle);
    EXPECT_FALSE(CTelvaView::CanBlendPair(m_pFirst, pTriangle));
    EXPECT_TRUE(CTelvaView::CanBlendPair(m_pFirst, m_pSecond));
    view.Select(nullptr, FALSE);
    view.Select(m_pFirst, TRUE);
    view.Select(pTriangle, TRUE);
    const BlendParams params = Params(3);
    Send(kBlendApply, &params);
    // Both squares and the triangle are still there, so Apply refused the pair without removing or
    // converting anything.
    EXPECT_EQ(Objects().GetCount(), 3);
    // Reverse with two blendable objects makes a blend too.
    view.Select(nullptr, FALSE);
    view.Select(m_pFirst, TRUE);
    view.Select(m_pSecond, TRUE);
    // With no blend selected there is nothing to reverse, so the message works like Apply on the
    // two squares.
    Send(kBlendReverse, &params);
    ASSERT_NE(Blend(), nullptr);
}

TEST_F(BlendView, RectanglesAreConvertedToCurvesAndUndoBringsThemBack)
{
    auto* pA = new CDrawRectCurve(CRect(Corner() + CPoint(20, 100), CSize(60, 60)));
    auto* pB = new CDrawRectCurve(CRect(Corner() + CPoint(220, 100), CSize(60, 60)));
    for (CDrawRectCurve* p : {pA, pB}) {
        // The rectangle's corners are taken from the box given to the constructor, and they have
        // to be set before the bounds are worked out from them.
        p->SetCornersFromBounds();
        p->RecalcBounds();
        doc.Add(p);
    }
    view.Select(nullptr, FALSE);
    view.Select(pA, TRUE);
    view.Select(pB, TRUE);
    const BlendParams params = Params(2);
    Send(kBlendApply, &params);
    CBlendTwoObjects* pBlend = Blend();
    ASSERT_NE(pBlend, nullptr);
    // The ends are plain curves although rectangles were selected, which shows that the conversion
    // took place before the blend was built.
    EXPECT_NE(dynamic_cast<CDrawBezier*>(pBlend->m_pStart), nullptr);
    EXPECT_EQ(Steps(pBlend).size(), 2u);
    // One Undo is not enough here: the conversion to curves has to be taken back as well as the
    // blend. After two, the very rectangles made above are on the page again, in their old order.
    view.Undo();
    view.Undo();
    ASSERT_EQ(Objects().GetCount(), 2);
    EXPECT_EQ(Objects().GetHead(), pA);
    EXPECT_EQ(Objects().GetTail(), pB);
}

TEST_F(BlendView, ApplyReverseAndTheBlendItselfUndoAndRedoToTheSameObjects)
{
    // Three changes follow one another on a single blend: made with 3 steps, Apply to 5 steps,
    // Reverse to stacking 0. The Undo and Redo calls below walk along this chain and check the one
    // value that differs at each stop.
    CBlendTwoObjects* pBlend = MakeBlend(3);
    ASSERT_NE(pBlend, nullptr);
    BlendParams more = Params(5);
    more.stacking = 0;   // Apply keeps the blend's own stacking
    Send(kBlendApply, &more);
    EXPECT_EQ(LastUndoCode(), 61);
    EXPECT_EQ(Steps(pBlend).size(), 5u);
    EXPECT_EQ(pBlend->m_params.stacking, 1);
    Send(kBlendReverse, &more);
    // The same block as for the Apply above, yet now the stacking turns from 1 to 0, so it is the
    // message code that decides and not the block alone.
    EXPECT_EQ(pBlend->m_params.stacking, 0);
    EXPECT_EQ(Steps(pBlend).size(), 5u);

    // The first Undo takes back Reverse, so the stacking is 1 and five steps remain; the second
    // takes back Apply and leaves three steps.
    view.Undo();
    EXPECT_EQ(pBlend->m_params.stacking, 1);
    view.Undo();
    EXPECT_EQ(Steps(pBlend).size(), 3u);
    view.Redo();
    EXPECT_EQ(Steps(pBlend).size(), 5u);
    view.Redo();
    EXPECT_EQ(pBlend->m_params.stacking, 0);

    // The blend itself: Undo gives back the two squares, Redo the same blend.
    view.Undo();
    // Three Undos match the three changes. With fewer, the blend would still be on the page.
    view.Undo();
    view.Undo();
    ASSERT_EQ(Objects().GetCount(), 2);
    EXPECT_EQ(Objects().GetHead(), m_pFirst);
    EXPECT_EQ(Objects().GetTail(), m_pSecond);
    view.Redo();
    ASSERT_EQ(Objects().GetCount(), 1);
    // The same pointer comes back, not a copy, which later Redo records need if they are to find
    // the blend they belong to.
    EXPECT_EQ(Objects().GetHead(), pBlend);
    EXPECT_EQ(Blend(), pBlend);
}

TEST_F(BlendView, StepsFollowMovesAndSizesOfTheWholeBlendAndOfAnEnd)
{
    CBlendTwoObjects* pBlend = MakeBlend(3);
    ASSERT_NE(pBlend, nullptr);
    // Moving the whole blend takes the first step from (80, 100) to (90, 120) and the end from
    // (260, 100) to (270, 120), ends and steps by the same amount.
    pBlend->Offset(10, 20);
    EXPECT_EQ(Str(PointBox(Steps(pBlend)[0])), Str(CRect(Corner() + CPoint(90, 120), CSize(40, 40))));
    EXPECT_EQ(Str(PointBox(pBlend->m_pEnd)), Str(CRect(Corner() + CPoint(270, 120), CSize(40, 40))));
    // The end made active and moved: the steps are built anew between the ends.
    pBlend->SetActivePart(CBlendTwoObjects::kPartEnd);
    // Only the active end moves, from x 270 to 510, while the start stays at 30. The middle of
    // three steps then lies at 30 + 480 / 2 = 270.
    pBlend->Offset(240, 0);
    EXPECT_EQ(Str(PointBox(Steps(pBlend)[1])), Str(CRect(Corner() + CPoint(270, 120), CSize(40, 40))));
    // Sized as a whole, then rebuilt: the ends and the steps shrink together.
    pBlend->SetActivePart(CBlendTwoObjects::kPartWhole);
    const CRect before = pBlend->m_rcBounds;
    // The width changes by minus half of itself with the left side held, and the height stays. The
    // blend is 520 wide by now and becomes 260, so each 40-twip square shrinks to 20.
    pBlend->ScaleToRect(before.left, before.top, -before.Width() / 2, 0, before.left, before.top, before.right,
                        before.bottom);
    // Rebuilding from the ends must give the same shrunken steps; otherwise the steps on screen
    // and those worked out later would differ.
    pBlend->RecalcBlend();
    EXPECT_NEAR(PointBox(pBlend->m_pStart).Width(), 20, 1);
    EXPECT_NEAR(PointBox(Steps(pBlend)[0]).Width(), 20, 1);
}

TEST_F(BlendView, AnOpenPathCarriesTheEndsToItsEndsAndSpacesTheStepsEvenly)
{
    CBlendTwoObjects* pBlend = MakeBlend(3);
    ASSERT_NE(pBlend, nullptr);
    // The path is 2000 twips long. With three steps the blend divides it by 4, so the steps'
    // centres fall 500 apart, at offsets 540, 1040 and 1540.
    CDrawBezier* pPath = MakePolyline({Corner() + CPoint(40, 250), Corner() + CPoint(2040, 250)}, FALSE, 0, FillRecord::kNone);
    doc.Add(pPath);
    PickPathFor(view);
    pBlend->AttachObject(pPath, &view, 0, 0);
    EXPECT_EQ(LastUndoCode(), 62);
    EXPECT_EQ(pBlend->m_pPath, pPath);
    // The blend has taken the path in, so the path is no longer listed on the page beside it.
    EXPECT_EQ(Objects().GetCount(), 1);
    EXPECT_EQ(Centre(pBlend->m_pStart), Corner() + CPoint(40, 250));
    EXPECT_EQ(Centre(pBlend->m_pEnd), Corner() + CPoint(2040, 250));
    const std::vector<CCurveUE*> steps = Steps(pBlend);
    ASSERT_EQ(steps.size(), 3u);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(Centre(steps[k - 1]).x, Corner().x + 40 + 500 * k, 2) << k;
        EXPECT_EQ(Centre(steps[k - 1]).y, Corner().y + 250) << k;
    }
    // Undo puts the path back on the page and the ends where they were; Redo carries them again.
    view.Undo();
    EXPECT_EQ(pBlend->m_pPath, nullptr);
    EXPECT_EQ(Objects().GetCount(), 2);
    // The start's centre is back at (40, 120), where it was before the path carried it to (40,
    // 250).
    EXPECT_EQ(Centre(pBlend->m_pStart), Corner() + CPoint(40, 120));
    view.Redo();
    EXPECT_EQ(pBlend->m_pPath, pPath);
    EXPECT_EQ(Objects().GetCount(), 1);
    EXPECT_EQ(Centre(pBlend->m_pEnd), Corner() + CPoint(2040, 250));
    // Detach leaves the ends where the path had them; its Undo attaches the path again.
    Send(kBlendDetach, &pBlend->m_params);
    EXPECT_EQ(pBlend->m_pPath, nullptr);
    EXPECT_EQ(Objects().GetCount(), 2);
    // Detach gives the path back to the page but does not move the ends back to where they stood
    // before the path was attached.
    EXPECT_EQ(Centre(pBlend->m_pEnd), Corner() + CPoint(2040, 250));
    view.Undo();
    EXPECT_EQ(pBlend->m_pPath, pPath);
}

TEST_F(BlendView, AClosedPathSpacesStartStepsAndEndAllRoundIt)
{
    CBlendTwoObjects* pBlend = MakeBlend(2);
    ASSERT_NE(pBlend, nullptr);
    // A square path of side 4000: start, two steps and end fall on its four corners.
    const CPoint c = Corner() + CPoint(500, 500);
    // The path is 16000 twips round. A closed path is divided by steps + 2, here 4, so the stops
    // are 4000 apart at 0, 4000, 8000 and 12000. With the open-path rule the end would land on the
    // start again.
    CDrawBezier* pPath = MakeRect(CRect(c, CSize(4000, 4000)), 0);
    doc.Add(pPath);
    PickPathFor(view);
    pBlend->AttachObject(pPath, &view, 0, 0);
    ASSERT_EQ(pBlend->m_pPath, pPath);
    EXPECT_EQ(pBlend->m_startPos.segment, 0);
    // 12000 twips along is the joint of segments 2 and 3. The position has to be given on segment
    // 3, the closing left edge, with a parameter that stays within the segment.
    EXPECT_EQ(pBlend->m_endPos.segment, 3);
    EXPECT_LE(pBlend->m_endPos.t, 1.0);
    const std::vector<CCurveUE*> steps = Steps(pBlend);
    ASSERT_EQ(steps.size(), 2u);
    // The places come from measuring along the path, so a few twips of rounding are allowed at
    // each corner.
    auto near = [](CPoint got, CPoint want) {
        return std::abs(got.x - want.x) <= 3 && std::abs(got.y - want.y) <= 3;
    };
    EXPECT_TRUE(near(Centre(pBlend->m_pStart), c));
    EXPECT_TRUE(near(Centre(steps[0]), c + CPoint(4000, 0)));
    EXPECT_TRUE(near(Centre(steps[1]), c + CPoint(4000, 4000)));
    EXPECT_TRUE(near(Centre(pBlend->m_pEnd), c + CPoint(0, 4000)))
        << Centre(pBlend->m_pEnd).x - c.x << "," << Centre(pBlend->m_pEnd).y - c.y;
}

TEST_F(BlendView, AnEndDraggedAlongThePathStopsShortOfTheOtherEnd)
{
    CBlendTwoObjects* pBlend = MakeBlend(1);
    ASSERT_NE(pBlend, nullptr);
    CDrawBezier* pPath = MakePolyline({Corner() + CPoint(0, 500), Corner() + CPoint(1000, 500)}, FALSE, 0, FillRecord::kNone);
    doc.Add(pPath);
    PickPathFor(view);
    pBlend->AttachObject(pPath, &view, 0, 0);
    // The moves below go to the active part, so from here on they move the start and leave the
    // other end at the far end of the path.
    pBlend->SetActivePart(CBlendTwoObjects::kPartStart);
    const CPoint from = Centre(pBlend->m_pStart);
    // Has to be called at the press point before any move: it notes where the drag begins and
    // builds the path cache asserted next.
    pBlend->UpdateSaved(from.x, from.y);
    ASSERT_NE(pBlend->m_pPathCache, nullptr);
    // A drag to 300 twips along: the start follows the path there.
    pBlend->OnMouseMove(&view, 0, from.x + 300, from.y);
    EXPECT_EQ(Centre(pBlend->m_pStart), Corner() + CPoint(300, 500));
    // Past the end, or within 72 twips of it: it stays.
    pBlend->OnMouseMove(&view, 0, from.x + 1200, from.y);
    EXPECT_EQ(Centre(pBlend->m_pStart), Corner() + CPoint(300, 500));
    // The drag begins anew at the start's present place. The move to 960 would stop 40 twips
    // before the other end at 1000, which is less than the 72 that must remain.
    pBlend->UpdateSaved(from.x + 300, from.y);
    pBlend->OnMouseMove(&view, 0, from.x + 960, from.y);
    EXPECT_EQ(Centre(pBlend->m_pStart), Corner() + CPoint(300, 500));
    pBlend->FreeBlendCache();
    EXPECT_EQ(pBlend->m_pPathCache, nullptr);
}

TEST_F(BlendView, RemoveEffectsPutsThePartsBackAndUndoRedoRepeatIt)
{
    CBlendTwoObjects* pBlend = MakeBlend(3);
    ASSERT_NE(pBlend, nullptr);
    // Noted now because these parts, not the squares first drawn, are what Remove Effects puts on
    // the page.
    CTelvaObj* pStart = pBlend->m_pStart;
    CTelvaObj* pEnd = pBlend->m_pEnd;
    // Seven flags, one for each kind of effect; a blend reports itself in the last one. The same
    // array then tells the view which effects to remove.
    LONG flags[7] = {};
    pBlend->GetEffectFlags(flags);
    EXPECT_EQ(flags[6], 1);
    view.RemoveEffectsFromSelection(flags);
    EXPECT_EQ(LastUndoCode(), 88);
    ASSERT_EQ(Objects().GetCount(), 2);
    EXPECT_EQ(Objects().GetHead(), pStart);
    EXPECT_EQ(Objects().GetTail(), pEnd);
    EXPECT_EQ(view.GetSelection().GetCount(), 2);
    // The page starts and ends each round with the effects removed. The pointers are compared
    // every time, so a Redo that made new parts instead of putting the same ones back would fail.
    for (int round = 0; round < 2; ++round) {
        view.Undo();
        ASSERT_EQ(Objects().GetCount(), 1) << round;
        EXPECT_EQ(Objects().GetHead(), pBlend) << round;
        EXPECT_EQ(pBlend->m_pStart, pStart);
        EXPECT_EQ(Steps(pBlend).size(), 3u);
        view.Redo();
        ASSERT_EQ(Objects().GetCount(), 2) << round;
        EXPECT_EQ(Objects().GetHead(), pStart) << round;
    }
}

TEST_F(BlendView, WithoutAPathTheStartPointIsTheCornerAndWireframeStillShowsTheEnds)
{
    CBlendTwoObjects* pBlend = MakeBlend(3);
    ASSERT_NE(pBlend, nullptr);
    // A place no corner would give, so a GetStartPoint that leaves its argument alone fails the
    // comparison.
    CPoint start(-1, -1);
    pBlend->GetStartPoint(start, 0);
    EXPECT_EQ(start, pBlend->m_rcBounds.TopLeft());
    // After a tool change no part is active; the wireframe view still draws the ends.
    pBlend->SetActivePart(CBlendTwoObjects::kPartNone);
    view.SetViewMode(1);
    view.Invalidate(TRUE);
    view.UpdateWindow();
    // On the top edges of the two ends, away from the selection's handles; no fill inside.
    EXPECT_TRUE(IsDarkNear(Client(Corner() + CPoint(40, 100))));
    EXPECT_TRUE(IsDarkNear(Client(Corner() + CPoint(280, 100))));
    EXPECT_NE(Pixel(Client(Corner() + CPoint(40, 120))), kRed);
    view.SetViewMode(0);
}

TEST_F(BlendView, SavedBlendsReopenWithTheSameStepsAndSaveAgainByteForByte)
{
    // Rotation and a path together, so that both have to survive the file.
    CBlendTwoObjects* pBlend = MakeBlend(3, 90);
    ASSERT_NE(pBlend, nullptr);
    // A slanting path of 300 by 400 twips is 500 long, so three steps lie 125 apart along it and
    // move in both directions.
    CDrawBezier* pPath = MakePolyline({Corner() + CPoint(0, 500), Corner() + CPoint(300, 900)}, FALSE, 0, FillRecord::kNone);
    doc.Add(pPath);
    PickPathFor(view);
    pBlend->AttachObject(pPath, &view, 0, 0);
    const std::string folder = ::testing::TempDir();
    const std::string first = folder + "/blend-first.qmk";
    const std::string second = folder + "/blend-second.qmk";
    ASSERT_TRUE(doc.OnSaveDocument(first.c_str()));

    // A second document with its own view reads the file, so nothing can be taken over from the
    // blend in memory.
    ViewWindow other;
    ASSERT_TRUE(other.doc->OnOpenDocument(first.c_str()));
    CObList& objects = other.doc->GetCurrentPage()->m_objects;
    // One object only: the path was stored inside the blend and not a second time on the page.
    ASSERT_EQ(objects.GetCount(), 1);
    auto* pRead = dynamic_cast<CBlendTwoObjects*>(static_cast<CObject*>(objects.GetHead()));
    ASSERT_NE(pRead, nullptr);
    ASSERT_NE(pRead->m_pPath, nullptr);
    const std::vector<CCurveUE*> a = Steps(pBlend);
    const std::vector<CCurveUE*> b = Steps(pRead);
    // The counts must agree before the loop uses one index for both lists.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(Str(PointBox(a[i])), Str(PointBox(b[i]))) << i;
        EXPECT_EQ(a[i]->m_fill.colour, b[i]->m_fill.colour) << i;
    }
    ASSERT_TRUE(other.doc->OnSaveDocument(second.c_str()));
    const Bytes bytes = ContentsOf(first);
    // Two files that both lack the Contents stream would compare equal, so the first must have
    // real data.
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes, ContentsOf(second));
    std::remove(first.c_str());
    std::remove(second.c_str());
}

TEST_F(BlendView, TurningSizingAndSkewingTheWholeBlendUndoAndRedoToTheSameBytes)
{
    CBlendTwoObjects* pBlend = MakeBlend(3, 90);
    ASSERT_NE(pBlend, nullptr);
    const CPoint centre = pBlend->m_rcBounds.CenterPoint();
    // A command with the undo code its record must carry. The name is printed when an expectation
    // fails, since all the cases share the loop's lines.
    struct Case {
        const char* what;
        WORD code;
        std::function<void()> apply;
    };
    const std::vector<Case> cases = {
        {"rotate", 3, [&] { Panel(kTransformRotate, Turn(0.5, centre)); }},
        {"size", 57, [&] { Panel(kTransformSize, TransformSizeRecord{333, 177}); }},
        {"skew", 59, [&] { Panel(kTransformSkew, TransformSkewRecord{0.3, 0.0}); }},
        {"mirror", 5, [&] { Panel(kTransformMirror, TransformMirrorRecord{0, 1}); }},
    };
    // The cases build on one another: after each check the change is still applied, so sizing
    // starts from the turned blend and mirroring from the skewed one.
    for (const Case& c : cases) {
        pBlend->SetActivePart(CBlendTwoObjects::kPartWhole);
        const Bytes before = Saved(pBlend);
        const std::vector<std::string> steps = StepBoxes(pBlend);
        const INT_PTR records = UndoCount();
        c.apply();
        // Exactly one record is needed, because ExpectUndoRedoExact undoes a single one for each
        // change.
        ASSERT_EQ(UndoCount(), records + 1) << c.what;
        EXPECT_EQ(LastUndoCode(), c.code) << c.what;
        ExpectUndoRedoExact(pBlend, before, steps, c.what);
        // The steps are those the ends give, as when the document is opened again.
        const std::vector<std::string> shown = StepBoxes(pBlend);
        // The transform may carry the steps along by itself. Working them out again from the
        // transformed ends must not move any of them, or the blend would look different after it
        // is reopened.
        pBlend->RecalcBlend();
        EXPECT_EQ(StepBoxes(pBlend), shown) << c.what;
    }
}

TEST_F(BlendView, FreeRotateAndSkewGivesALoneBlendRotateHandlesThatTurnAndSkewIt)
{
    // The colour in which the handles are drawn, read back from the window to see where they are.
    constexpr COLORREF kCyan = RGB(0, 255, 255);
    CBlendTwoObjects* pBlend = MakeBlend(3);
    ASSERT_NE(pBlend, nullptr);
    auto rotateMode = [&] {
        view.SendMessage(WM_COMMAND, ID_ROTATE_FREE_ROTATE_SKEW, 0);
        view.Invalidate(TRUE);
        view.UpdateWindow();
    };
    // Under the select tool a corner handle sizes the whole blend as it is dragged; Undo gives
    // back the same bytes.
    {
        const CRect from = pBlend->m_rcBounds;
        const Bytes before = Saved(pBlend);
        const INT_PTR records = UndoCount();
        // The blend's lower right corner is dragged by (60, 40). The width may differ by 2 twips,
        // because the mouse places go through whole pixels.
        Drag(Client(from.BottomRight()), Client(from.BottomRight() + CPoint(60, 40)));
        ASSERT_EQ(UndoCount(), records + 1);
        EXPECT_EQ(LastUndoCode(), 2);
        EXPECT_NEAR(pBlend->m_rcBounds.Width(), from.Width() + 60, 2);
        // The view keeps the selection rectangle it drew last. It must be brought up to date after
        // the drag, or the handles would stay at the old size.
        EXPECT_EQ(view.GetStoredSelectionRect(), view.GetSelectionRect());
        view.Undo();
        EXPECT_EQ(Saved(pBlend), before);
    }
    // The whole blend: the blend stays selected and shows the view's rotate and skew handles.
    rotateMode();
    ASSERT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kRotateTool);
    ASSERT_EQ(Blend(), pBlend);
    EXPECT_EQ(pBlend->GetActivePart(), CBlendTwoObjects::kPartWhole);
    const CRect whole = pBlend->m_rcBounds;
    EXPECT_EQ(Pixel(Client(whole.TopLeft())), kCyan);
    EXPECT_EQ(Pixel(Client(CPoint(whole.CenterPoint().x, whole.top))), kCyan);
    EXPECT_EQ(Pixel(Client(view.GetRotationCentre() + CPoint(2, 2))), kCyan);
    // A corner handle turns it about the centre; Undo gives back the same bytes.
    Bytes before = Saved(pBlend);
    INT_PTR records = UndoCount();
    // The corner lies 140 right of and 20 above the centre, and the pointer goes to 140 right and
    // 140 above. That is a turn from about 8 to 45 degrees, some 37, which makes the 280 by 40
    // blend about 200 high, well over the 100 asked for below.
    Drag(Client(CPoint(whole.right, whole.top)), Client(CPoint(whole.right, whole.top - 120)));
    ASSERT_EQ(UndoCount(), records + 1);
    EXPECT_EQ(LastUndoCode(), 3);
    EXPECT_GT(pBlend->m_rcBounds.Height(), whole.Height() + 60);
    // The handles follow it to its new bounds.
    EXPECT_EQ(view.GetStoredSelectionRect(), view.GetSelectionRect());
    view.Undo();
    EXPECT_EQ(Saved(pBlend), before);

    // A click on the end selects the blend with the end active: the handles lie on the end's
    // bounds, the ninth on the end's centre, and the start's corner shows none.
    view.Select(nullptr, FALSE);
    // Emptying the selection does not leave the rotate tool, so the click that follows is made in
    // rotate and skew mode.
    ASSERT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kRotateTool);
    const CPoint endCentre = Centre(pBlend->m_pEnd);
    Press(Client(endCentre));
    Release(Client(endCentre));
    ASSERT_EQ(Blend(), pBlend);
    ASSERT_EQ(pBlend->GetActivePart(), CBlendTwoObjects::kPartEnd);
    ASSERT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kRotateTool);
    CPoint pivot;
    pBlend->m_pEnd->GetCenter(pivot);
    EXPECT_EQ(view.GetRotationCentre(), pivot);
    view.Invalidate(TRUE);
    view.UpdateWindow();
    const CRect end = pBlend->m_pEnd->m_rcBounds;
    EXPECT_EQ(Pixel(Client(end.TopLeft())), kCyan);
    EXPECT_EQ(Pixel(Client(CPoint(end.right, end.top + end.Height() / 2))), kCyan);
    // This is the same point that was cyan above as the whole blend's top left corner. It shows
    // that the handles now belong to the end alone and the whole blend's are gone.
    EXPECT_NE(Pixel(Client(pBlend->m_pStart->m_rcBounds.TopLeft())), kCyan);
    CPoint handle;
    // The hit test gives 9 at the rotation centre, after the eight handles round the box.
    EXPECT_EQ(pBlend->HitTest(view.GetRotationCentre().x, view.GetRotationCentre().y, &view, TRUE, &handle), 9);
    // The top handle skews the end alone; the steps follow and Undo gives back the same bytes.
    before = Saved(pBlend);
    const std::vector<std::string> steps = StepBoxes(pBlend);
    records = UndoCount();
    const CPoint top(end.left + end.Width() / 2, end.top);
    // Pulled sideways by 30 twips, the middle of the top edge skews the end. The start must not
    // change, but the steps between them do.
    Drag(Client(top), Client(top + CPoint(30, 0)));
    ASSERT_EQ(UndoCount(), records + 1);
    EXPECT_EQ(LastUndoCode(), 4);
    EXPECT_NE(StepBoxes(pBlend), steps);
    EXPECT_EQ(pBlend->m_pStart->m_rcBounds, CRect(Corner() + CPoint(20, 100), CSize(40, 40)));
    view.Undo();
    EXPECT_EQ(Saved(pBlend), before);
    EXPECT_EQ(StepBoxes(pBlend), steps);
}

TEST_F(BlendView, ABlendTransformedWithOtherObjectsUndoesAndRedoesToTheSameBytes)
{
    CBlendTwoObjects* pBlend = MakeBlend(3, 90);
    ASSERT_NE(pBlend, nullptr);
    CDrawBezier* pOther = MakeRect(CRect(Corner() + CPoint(40, 400), CSize(130, 70)), kRed);
    doc.Add(pOther);
    // Set in the second round of the loop and used again after it for the turn with the mouse.
    CGroupObj* pGroup = nullptr;
    struct Case {
        const char* what;
        WORD code;
        std::function<void()> apply;
    };
    // The rotation centre is read when the case runs, since it depends on what is selected in that
    // round.
    const std::vector<Case> cases = {
        {"rotate", 3, [&] { Panel(kTransformRotate, Turn(0.5, view.GetSelectionRect().CenterPoint())); }},
        {"size", 57, [&] { Panel(kTransformSize, TransformSizeRecord{533, 377}); }},
        {"skew", 59, [&] { Panel(kTransformSkew, TransformSkewRecord{0.3, 0.2}); }},
        {"mirror", 5, [&] { Panel(kTransformMirror, TransformMirrorRecord{1, 0}); }},
    };
    // Beside another object, and inside a group with it.
    for (int grouped = 0; grouped < 2; ++grouped) {
        view.SendMessage(WM_COMMAND, ID_TOOL_SELECT, 0);
        view.Select(nullptr, FALSE);
        if (grouped) {
            CObList members;
            members.AddTail(pBlend);
            members.AddTail(pOther);
            // Both objects have to leave the page before the group takes them, or they would be
            // listed on the page and in the group at once.
            doc.Remove(pBlend);
            doc.Remove(pOther);
            pGroup = new CGroupObj(CRect(0, 0, 0, 0), &members);
            pGroup->RecalcBounds();
            doc.Add(pGroup);
            view.Select(pGroup, FALSE);
        } else {
            view.Select(pBlend, TRUE);
            view.Select(pOther, TRUE);
        }
        pBlend->SetActivePart(CBlendTwoObjects::kPartWhole);
        for (const Case& c : cases) {
            const Bytes before = Saved(pBlend);
            const std::vector<std::string> steps = StepBoxes(pBlend);
            const std::string otherBefore = Str(PointBox(pOther));
            const INT_PTR records = UndoCount();
            c.apply();
            ASSERT_EQ(UndoCount(), records + 1) << c.what << " grouped " << grouped;
            EXPECT_EQ(LastUndoCode(), c.code) << c.what;
            // The other object has to change too; otherwise a command that reached the blend alone
            // would go unnoticed.
            EXPECT_NE(Str(PointBox(pOther)), otherBefore) << c.what;
            ExpectUndoRedoExact(pBlend, before, steps, c.what);
            // ExpectUndoRedoExact leaves the change applied. Undoing it here lets every case, and
            // the grouped round after this one, start from the same shapes.
            view.Undo();
            EXPECT_EQ(Saved(pBlend), before) << c.what << " grouped " << grouped;
            // The group holding the blend is as large as its members again.
            if (grouped) {
                // The bounds Undo left in the group are compared with bounds worked out anew from
                // the members, so a box still sized for the undone transform shows up.
                const CRect kept = pGroup->m_rcBounds;
                pGroup->RecalcBounds();
                EXPECT_EQ(pGroup->m_rcBounds, kept) << c.what;
            }
        }
    }
    // Turned with the mouse by a corner handle of the selection in rotate and skew mode.
    view.SendMessage(WM_COMMAND, ID_TOOL_SELECT, 0);
    view.Select(pGroup, FALSE);
    view.SendMessage(WM_COMMAND, ID_ROTATE_FREE_ROTATE_SKEW, 0);
    ASSERT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kRotateTool);
    const Bytes before = Saved(pBlend);
    const std::vector<std::string> steps = StepBoxes(pBlend);
    const CRect box = view.GetSelectionRect();
    const INT_PTR records = UndoCount();
    Drag(Client(CPoint(box.right, box.top)), Client(CPoint(box.right - 100, box.top - 30)));
    ASSERT_EQ(UndoCount(), records + 1);
    EXPECT_EQ(LastUndoCode(), 3);
    ExpectUndoRedoExact(pBlend, before, steps, "mouse turn");
}

TEST_F(BlendView, TheActiveEndTurnedSizedMirroredOrSkewedUndoesAndRedoesToTheSameBytes)
{
    CBlendTwoObjects* pBlend = MakeBlend(3);
    ASSERT_NE(pBlend, nullptr);
    struct Case {
        const char* what;
        WORD code;
        // How many undo records the command leaves; mirroring in both directions leaves two.
        int records;
        std::function<void()> apply;
    };
    const std::vector<Case> cases = {
        {"rotate", 3, 1, [&] {
             // Taken from the end as it stands when the case runs, so the end turns about its own
             // centre.
             const CPoint c = Centre(pBlend->m_pEnd);
             Panel(kTransformRotate, Turn(0.7, c));
         }},
        {"size", 57, 1, [&] { Panel(kTransformSize, TransformSizeRecord{91, 57}); }},
        {"skew", 59, 1, [&] { Panel(kTransformSkew, TransformSkewRecord{0.25, 0.1}); }},
        // Both directions: two records, each undone on its own.
        {"mirror", 5, 2, [&] { Panel(kTransformMirror, TransformMirrorRecord{1, 1}); }},
    };
    for (const Case& c : cases) {
        pBlend->SetActivePart(CBlendTwoObjects::kPartEnd);
        const Bytes before = Saved(pBlend);
        const std::vector<std::string> steps = StepBoxes(pBlend);
        const INT_PTR records = UndoCount();
        c.apply();
        ASSERT_EQ(UndoCount(), records + c.records) << c.what;
        EXPECT_EQ(LastUndoCode(), c.code) << c.what;
        // The steps were rebuilt towards the changed end.
        EXPECT_NE(StepBoxes(pBlend), steps) << c.what;
        if (c.records == 1) {
            ExpectUndoRedoExact(pBlend, before, steps, c.what);
        } else {
            // A change of two records needs two Undos to reach the old bytes, so the shared check
            // with its single Undo does not fit. Two Redos then leave the change applied, as in
            // the other cases.
            view.Undo();
            view.Undo();
            EXPECT_EQ(Saved(pBlend), before) << c.what;
            view.Redo();
            view.Redo();
        }
    }
    // A skew of nought in both directions changes nothing and records nothing.
    pBlend->SetActivePart(CBlendTwoObjects::kPartEnd);
    const INT_PTR records = UndoCount();
    Panel(kTransformSkew, TransformSkewRecord{0.0, 0.0});
    EXPECT_EQ(UndoCount(), records);
    // A turn that would leave the pasteboard is refused and leaves the end as it was.
    const Bytes kept = Saved(pBlend);
    const CRect board = doc.GetPasteboardRect();
    // The centre lies 10 twips inside the pasteboard's lower right corner, far from the end, so
    // the turn swings the end out over the edge. Nothing may be recorded and no byte may change.
    Panel(kTransformRotate, Turn(3.0, CPoint(board.right - 10, board.bottom - 10)));
    EXPECT_EQ(UndoCount(), records);
    EXPECT_EQ(Saved(pBlend), kept);
}

TEST_F(BlendView, RedoOfReverseGivesTheBlendTheFirstReverseMade)
{
    CBlendTwoObjects* pBlend = MakeBlend(4, 45);
    ASSERT_NE(pBlend, nullptr);
    const Bytes before = Saved(pBlend);
    const std::vector<std::string> steps = StepBoxes(pBlend);
    // Reverse changes the stacking from 1 to 0 and leaves the steps where they are, so the boxes
    // stay equal while the saved bytes differ.
    Send(kBlendReverse, &pBlend->m_params);
    EXPECT_EQ(LastUndoCode(), 61);
    EXPECT_EQ(pBlend->m_params.stacking, 0);
    EXPECT_EQ(StepBoxes(pBlend), steps);
    ExpectUndoRedoExact(pBlend, before, steps, "reverse");
    // The shared check ends on a Redo, so the reversed stacking must be in force again here.
    EXPECT_EQ(pBlend->m_params.stacking, 0);
}

TEST_F(BlendView, ChoosingAnotherToolLeavesNoPartActiveAndTheSelectionEmpty)
{
    struct Case {
        const char* what;
        UINT command;
        // The part active before the command, so that the reset is tried from an end as well as
        // from the whole blend.
        int part;
    };
    const Case cases[] = {
        {"rectangle tool", ID_TOOL_RECTANGLE, CBlendTwoObjects::kPartEnd},
        {"shape tool", ID_TOOL_SHAPE, CBlendTwoObjects::kPartWhole},
    };
    CBlendTwoObjects* pBlend = MakeBlend(3);
    ASSERT_NE(pBlend, nullptr);
    for (const Case& c : cases) {
        // Goes back to the select tool first. Choosing a tool that is current already resets
        // nothing, as shown below, and the case would then test nothing.
        view.SendMessage(WM_COMMAND, ID_TOOL_SELECT, 0);
        view.Select(pBlend, FALSE);
        pBlend->SetActivePart(c.part);
        view.SendMessage(WM_COMMAND, c.command, 0);
        EXPECT_EQ(pBlend->GetActivePart(), CBlendTwoObjects::kPartNone) << c.what;
        EXPECT_TRUE(view.GetSelection().IsEmpty()) << c.what;
    }
    // Choosing the tool that is current already is no change.
    view.Select(pBlend, FALSE);
    pBlend->SetActivePart(CBlendTwoObjects::kPartStart);
    view.SendMessage(WM_COMMAND, ID_TOOL_SHAPE, 0);
    EXPECT_EQ(pBlend->GetActivePart(), CBlendTwoObjects::kPartStart);
    // With no part active the wireframe still shows both ends.
    view.SendMessage(WM_COMMAND, ID_TOOL_RECTANGLE, 0);
    ASSERT_EQ(pBlend->GetActivePart(), CBlendTwoObjects::kPartNone);
    view.SetViewMode(1);
    view.Invalidate(TRUE);
    view.UpdateWindow();
    EXPECT_TRUE(IsDarkNear(Client(Corner() + CPoint(40, 100))));
    EXPECT_TRUE(IsDarkNear(Client(Corner() + CPoint(280, 100))));
    view.SetViewMode(0);
}

TEST_F(BlendView, GroupEndsPairTheirMembersIntoGroupsOfStepsAndReopen)
{
    // Makes a group of red squares one below the other, 100 twips apart, so a member's place in
    // the list can be read from its y.
    auto group = [&](CPoint at, int members) {
        CObList list;
        for (int i = 0; i < members; ++i)
            list.AddTail(MakeRect(CRect(at + CPoint(0, 100 * i), CSize(40, 40)), kRed));
        auto* pGroup = new CGroupObj(CRect(0, 0, 0, 0), &list);
        pGroup->RecalcBounds();
        return pGroup;
    };
    // Two members at the start, three at the end: the third has nothing to pair with.
    CGroupObj* pStart = group(Corner() + CPoint(20, 100), 2);
    CGroupObj* pEnd = group(Corner() + CPoint(420, 100), 3);
    // Three steps and a rotation of 90 are given on purpose: curve ends would be turned by it,
    // group ends must not be.
    auto* pBlend = new CBlendTwoObjects(pStart->m_rcBounds, 3, 90, 0, 1, 0, pStart, pEnd, nullptr);
    doc.Add(pBlend);
    pBlend->RecalcBlend();
    ASSERT_NE(pBlend->m_pSteps, nullptr);
    ASSERT_EQ(pBlend->m_pSteps->m_members.GetCount(), 3);
    int k = 1;
    for (POSITION pos = pBlend->m_pSteps->m_members.GetHeadPosition(); pos; ++k) {
        auto* pStep = dynamic_cast<CGroupObj*>(static_cast<CObject*>(pBlend->m_pSteps->m_members.GetNext(pos)));
        ASSERT_NE(pStep, nullptr);
        // The start has two members and the end three, so two pairs can be made and each step
        // holds two members.
        ASSERT_EQ(pStep->m_members.GetCount(), 2) << k;
        // Not turned, whatever the rotation: member i lies a quarter further along per step.
        auto* pMember = static_cast<CTelvaObj*>(pStep->m_members.GetTail());
        // The second members lie at y 200, from x 20 at the start to x 420 at the end. A quarter
        // of 400 is 100, so the steps have them at 120, 220 and 320.
        EXPECT_EQ(Str(PointBox(pMember)), Str(CRect(Corner() + CPoint(20 + 100 * k, 200), CSize(40, 40)))) << k;
    }
    // Turned as a whole, the groups come back exactly.
    const Bytes before = Saved(pBlend);
    view.Select(pBlend, FALSE);
    const CPoint centre = pBlend->m_rcBounds.CenterPoint();
    Panel(kTransformRotate, Turn(0.4, centre));
    view.Undo();
    EXPECT_EQ(Saved(pBlend), before);
    // Saved and opened again, the blend has its group ends and the same steps.
    const std::string path = ::testing::TempDir() + "/blend-groups.qmk";
    ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
    ViewWindow other;
    ASSERT_TRUE(other.doc->OnOpenDocument(path.c_str()));
    CObList& objects = other.doc->GetCurrentPage()->m_objects;
    ASSERT_EQ(objects.GetCount(), 1);
    auto* pRead = dynamic_cast<CBlendTwoObjects*>(static_cast<CObject*>(objects.GetHead()));
    ASSERT_NE(pRead, nullptr);
    EXPECT_TRUE(pRead->m_pStart->IsGroup());
    ASSERT_NE(pRead->m_pSteps, nullptr);
    EXPECT_EQ(pRead->m_pSteps->m_members.GetCount(), 3);
    // The reopened blend stores the same bytes as the first one did before it was turned and
    // turned back.
    EXPECT_EQ(Saved(pRead), before);
    std::remove(path.c_str());
}

// ---- Node editing of the parts through the blend ---------------------------------------------

namespace {

// A square curve that counts what the blend hands on to it.
class PartSpy : public CDrawBezier {
public:
    explicit PartSpy(const CRect& r) : CDrawBezier(CRect(r.TopLeft(), r.TopLeft()))
    {
        CCurveSubpath* pSubpath = AddSubpath(TRUE);
        const CPoint corners[4] = {r.TopLeft(), CPoint(r.right, r.top), r.BottomRight(), CPoint(r.left, r.bottom)};
        // The remainder joins the fourth corner to the first, which closes the square with segment
        // 3.
        for (int i = 0; i < 4; ++i)
            pSubpath->AddSegmentCopy(Line(corners[i], corners[(i + 1) % 4]));
        RecalcBounds();
    }
    void DrawNodeMarks(CObjectView*) override { ++marks; }
    void RestoreSelectedNodes(int nSubpath, int nNode, CUIntArray* pNodes) override
    {
        // Keeps the arguments and the number of nodes, with -1 for a null list. An empty vector
        // therefore means that the call did not arrive, which differs from a call with no nodes.
        restored = {nSubpath, nNode, pNodes ? static_cast<int>(pNodes->GetSize()) : -1};
    }
    int marks = 0;
    std::vector<int> restored;
};

// Reads the selected nodes of the first subpath, which is enough for the one-outline squares used
// here. An object that is no curve gives an empty list.
std::vector<UINT> Nodes(CTelvaObj* pObj)
{
    std::vector<UINT> nodes;
    auto* pCurve = dynamic_cast<CCurveCore*>(pObj);
    if (pCurve && pCurve->GetSubpathCount() > 0) {
        const CUIntArray& selected = pCurve->GetSubpath(0)->selectedNodes;
        for (INT_PTR i = 0; i < selected.GetSize(); ++i)
            nodes.push_back(selected[i]);
    }
    return nodes;
}

}  // namespace

TEST_F(BlendView, ARectangleBandChoosesThePartItHoldsOrInTheShapeToolThePartsNodes)
{
    CBlendTwoObjects* pBlend = MakeBlend(3);
    ASSERT_NE(pBlend, nullptr);
    const CRect end = pBlend->m_pEnd->m_rcBounds;
    const CRect start = pBlend->m_pStart->m_rcBounds;
    // Sends the band straight to the blend, as page coordinates, without a mouse drag.
    auto band = [&](CRect r) { pBlend->SelectNodesInRect(r.left, r.top, r.right, r.bottom, &view); };
    struct Case {
        CRect band;
        int part;
        const char* what;
    };
    // A band from one box's top left to another's bottom right, 5 twips wider on each side, so the
    // parts lie wholly inside it.
    auto around = [](const CRect& from, const CRect& to) {
        return CRect(from.left - 5, from.top - 5, to.right + 5, to.bottom + 5);
    };
    // The order matters. The last band holds no whole part, so it has to find the active part the
    // case before it left, the whole blend.
    const Case cases[] = {
        {around(end, end), CBlendTwoObjects::kPartEnd, "the end"},
        {around(start, start), CBlendTwoObjects::kPartStart, "the start"},
        {around(start, end), CBlendTwoObjects::kPartWhole, "the whole blend"},
        // Half the end: no part lies inside, the active part stays.
        {CRect(end.left - 5, end.top - 5, end.CenterPoint().x, end.CenterPoint().y), CBlendTwoObjects::kPartWhole,
         "nothing whole"},
    };
    for (const Case& c : cases) {
        band(c.band);
        EXPECT_EQ(pBlend->GetActivePart(), c.part) << c.what;
    }
    // In the shape tool the band goes to the active part and selects the nodes inside it: the
    // end's right-hand corners are nodes 2 and 3.
    view.SendMessage(WM_COMMAND, ID_TOOL_SHAPE, 0);
    // The change of tool emptied the selection and left no part active, so both are set again
    // before the band is drawn.
    view.Select(pBlend, FALSE);
    pBlend->SetActivePart(CBlendTwoObjects::kPartEnd);
    band(CRect(end.right - 5, end.top - 5, end.right + 5, end.bottom + 5));
    EXPECT_EQ(Nodes(pBlend->m_pEnd), (std::vector<UINT>{2, 3}));
    // The band lies round the end's right side only, and the other end must not pick up a node
    // selection.
    EXPECT_TRUE(Nodes(pBlend->m_pStart).empty());
    EXPECT_EQ(pBlend->GetActivePart(), CBlendTwoObjects::kPartEnd);
}

TEST_F(BlendView, ANudgeOrANodeCommandOnAPartMovesItAndUndoRestoresItExactly)
{
    CBlendTwoObjects* pBlend = MakeBlend(3);
    ASSERT_NE(pBlend, nullptr);
    view.SendMessage(WM_COMMAND, ID_TOOL_SHAPE, 0);
    view.Select(pBlend, FALSE);
    struct Case {
        // The command, its undo code, the nodes it works on and the call itself. The node list
        // also decides how large a band is drawn to select them.
        const char* what;
        WORD code;
        std::vector<UINT> nodes;   // the right-hand corners of the part, or the top one alone
        std::function<void()> apply;
    };
    const std::vector<Case> cases = {
        {"nudge right", 120, {2, 3}, [&] { pBlend->OnKeyDown(&view, VK_RIGHT, 1, 0); }},
        {"nudge up", 120, {2, 3}, [&] { pBlend->OnKeyDown(&view, VK_UP, 1, 0); }},
        {"line to curve", 118, {2}, [&] { pBlend->DoNodeOperation(CCurveCore::kOpLineToCurve, &view); }},
    };
    for (int part : {CBlendTwoObjects::kPartEnd, CBlendTwoObjects::kPartStart}) {
        for (const Case& c : cases) {
            const std::string what = std::string(c.what) + (part == CBlendTwoObjects::kPartEnd ? " end" : " start");
            pBlend->SetActivePart(part);
            CTelvaObj* pPart = pBlend->GetPartObject(part);
            const CRect box = pPart->m_rcBounds;
            // For one node the band stops 5 twips below the top, so the lower right corner, 40
            // twips down, stays outside it. For two nodes it reaches past the bottom.
            const int bottom = c.nodes.size() == 1 ? box.top + 5 : box.bottom + 5;
            pBlend->SelectNodesInRect(box.right - 5, box.top - 5, box.right + 5, bottom, &view);
            // The command works on the selected nodes, so a wrong selection would make every check
            // after it meaningless.
            ASSERT_EQ(Nodes(pPart), c.nodes) << what;
            const Bytes before = Saved(pBlend);
            const std::vector<std::string> steps = StepBoxes(pBlend);
            const INT_PTR records = UndoCount();
            c.apply();
            ASSERT_EQ(UndoCount(), records + 1) << what;
            EXPECT_EQ(LastUndoCode(), c.code) << what;
            // Turning a line into a curve keeps its end points, and the step boxes are made from
            // end points alone, so only the nudges have to show a difference here.
            if (c.code == 120) {
                EXPECT_NE(StepBoxes(pBlend), steps) << what;
            }
            // Another part made active meanwhile does not mislead the undo.
            pBlend->SetActivePart(CBlendTwoObjects::kPartWhole);
            ExpectUndoRedoExact(pBlend, before, steps, what.c_str());
            // Takes the change back so that the next case finds the part in its old shape. The
            // Undo also makes the changed part active again, although the whole blend was active
            // before it.
            view.Undo();
            EXPECT_EQ(pBlend->GetActivePart(), part) << what;
        }
    }
}

TEST_F(BlendView, NodeMarksAndRestoredSelectionsGoToTheActivePartOnly)
{
    auto* pStart = new PartSpy(CRect(Corner() + CPoint(20, 100), CSize(40, 40)));
    auto* pEnd = new PartSpy(CRect(Corner() + CPoint(260, 100), CSize(40, 40)));
    // The blend is built by hand from the two spies. Nothing is drawn or placed in the document,
    // so the calls they count come from this test alone.
    CBlendTwoObjects blend(CRect(Corner(), Corner() + CPoint(300, 140)), 3, 0, 0, 1, 0, pStart, pEnd, nullptr);
    // A view of objects alone keeps the node-edit state the marks depend on.
    CTestObjectView objects(&doc);
    CUIntArray nodes;
    nodes.Add(2);
    nodes.Add(3);
    // The active part and the node-edit mode, then what each end must have received: how often its
    // marks were drawn and whether a node selection arrived.
    struct Case {
        int part;
        int nodeMode;
        int startMarks, endMarks;
        bool startRestored, endRestored;
    };
    const Case cases[] = {
        {CBlendTwoObjects::kPartStart, 3, 1, 0, true, false},
        {CBlendTwoObjects::kPartEnd, 4, 0, 1, false, true},
        // A picked segment point: no marks, the selection still goes to the part.
        {CBlendTwoObjects::kPartEnd, 6, 0, 0, false, true},
        {CBlendTwoObjects::kPartWhole, 3, 0, 0, false, false},
        {CBlendTwoObjects::kPartNone, 3, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("part " + std::to_string(c.part) + " mode " + std::to_string(c.nodeMode));
        // The spies are shared by all the cases, so their notes are cleared before each one.
        pStart->marks = pEnd->marks = 0;
        pStart->restored.clear();
        pEnd->restored.clear();
        blend.SetActivePart(c.part);
        CCurveViewState::SetNodeEditMode(&objects, c.nodeMode);
        blend.DrawNodeMarks(&objects);
        blend.RestoreSelectedNodes(0, 2, &nodes);
        EXPECT_EQ(pStart->marks, c.startMarks);
        EXPECT_EQ(pEnd->marks, c.endMarks);
        // Subpath 0 and node 2 as passed above, then the size of the list, which holds the two
        // nodes 2 and 3.
        const std::vector<int> handedOn = {0, 2, 2};
        EXPECT_EQ(pStart->restored, c.startRestored ? handedOn : std::vector<int>());
        EXPECT_EQ(pEnd->restored, c.endRestored ? handedOn : std::vector<int>());
    }
}

TEST_F(BlendView, TheHandleCursorIsThePartsInTheShapeToolAndTheCrossWithoutOne)
{
    CBlendTwoObjects* pBlend = MakeBlend(3);
    ASSERT_NE(pBlend, nullptr);
    const HCURSOR cross = view.LoadStandardCursor(IDC_CROSS);
    struct Case {
        int tool;
        int part;
        int handle;
        HCURSOR expected;
        const char* what;
    };
    // The cursor depends on the current tool. It is set directly and not by a menu command, which
    // would reset the active part and the selection.
    CTelvaView::SetCurrentTool(CTelvaView::kShapeTool);
    const HCURSOR endNode = pBlend->m_pEnd->GetHandleCursor(2, &view);
    CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
    // Calls the base class version by name, past the blend's own, to get the plain sizing cursors
    // the blend should give under the select tool.
    const HCURSOR corner = pBlend->CTelvaObj::GetHandleCursor(1, &view);
    const HCURSOR side = pBlend->CTelvaObj::GetHandleCursor(2, &view);
    // If the two cursors were the same, the corner and side cases could not tell a right handle
    // from a wrong one.
    ASSERT_NE(corner, side);
    const Case cases[] = {
        {CTelvaView::kShapeTool, CBlendTwoObjects::kPartEnd, 2, endNode, "shape tool, end"},
        {CTelvaView::kShapeTool, CBlendTwoObjects::kPartWhole, 2, cross, "shape tool, whole"},
        {CTelvaView::kShapeTool, CBlendTwoObjects::kPartNone, 2, cross, "shape tool, none"},
        {CTelvaView::kSelectTool, CBlendTwoObjects::kPartEnd, 1, corner, "select tool, corner"},
        {CTelvaView::kSelectTool, CBlendTwoObjects::kPartWhole, 2, side, "select tool, side"},
        {CRectTool::kToolId, CBlendTwoObjects::kPartEnd, 1, cross, "another tool"},
    };
    for (const Case& c : cases) {
        // The tool is set before the part, so the part is the last thing changed when the cursor
        // is asked for.
        CTelvaView::SetCurrentTool(c.tool);
        pBlend->SetActivePart(c.part);
        EXPECT_EQ(pBlend->GetHandleCursor(c.handle, &view), c.expected) << c.what;
    }
    // The current tool belongs to the view class and not to one view, so it is put back for
    // whatever runs next.
    CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
}

TEST_F(BlendView, AddingTheObjectsColoursTakesTheColoursOfBothEnds)
{
    CBlendTwoObjects* pBlend = MakeBlend(3);
    ASSERT_NE(pBlend, nullptr);
    doc.ResetUserColors();
    // The list may hold colours already after the reset, so only what is added past this size is
    // looked at.
    const INT_PTR before = doc.m_userColors.GetSize();
    pBlend->AddUserColors();
    std::vector<COLORREF> added;
    for (INT_PTR i = before; i < doc.m_userColors.GetSize(); ++i)
        added.push_back(doc.m_userColors[i]);
    // Both lists are sorted, because the order in which the ends are visited does not matter. The
    // comparison still fails if a step's mixed colour was added as well.
    std::sort(added.begin(), added.end());
    std::vector<COLORREF> ends = {kRed, kBlue};
    std::sort(ends.begin(), ends.end());
    EXPECT_EQ(added, ends);
}

TEST_F(BlendView, ASizeHandleOfTheActiveEndDraggedIsUndoneAndRedoneOnThatEnd)
{
    CBlendTwoObjects* pBlend = MakeBlend(3);
    ASSERT_NE(pBlend, nullptr);
    // A click on the end makes it the active part.
    view.Select(nullptr, FALSE);
    const CPoint endCentre = Centre(pBlend->m_pEnd);
    Press(Client(endCentre));
    Release(Client(endCentre));
    ASSERT_EQ(Blend(), pBlend);
    ASSERT_EQ(pBlend->GetActivePart(), CBlendTwoObjects::kPartEnd);
    const CRect end = pBlend->m_pEnd->m_rcBounds;
    const CRect start = pBlend->m_pStart->m_rcBounds;
    const Bytes before = Saved(pBlend);
    const std::vector<std::string> steps = StepBoxes(pBlend);
    const INT_PTR records = UndoCount();
    // The end's lower right corner goes from (300, 140) to (360, 180), so the 40 by 40 square
    // becomes 100 by 80 with its top left corner held.
    Drag(Client(end.BottomRight()), Client(end.BottomRight() + CPoint(60, 40)));
    ASSERT_EQ(UndoCount(), records + 1);
    // Sizing one part has its own undo code; the same drag on a whole blend leaves code 2.
    EXPECT_EQ(LastUndoCode(), 127);
    EXPECT_EQ(PointBox(pBlend->m_pEnd), CRect(end.TopLeft(), end.BottomRight() + CPoint(60, 40)));
    EXPECT_EQ(pBlend->m_pStart->m_rcBounds, start);
    ExpectUndoRedoExact(pBlend, before, steps, "size handle of the end");
    // Replayed in rotate and skew mode, a corner handle turns the part about the centre given.
    view.Undo();
    pBlend->SetActivePart(CBlendTwoObjects::kPartEnd);
    const CPoint c = Centre(pBlend->m_pEnd);
    // The target is straight below the centre: x 280, y 140 + 20 = 160. A square's corners lie on
    // its diagonals, so bringing one there takes a turn of 45 degrees or an odd multiple of it,
    // which cannot leave the square looking as it was.
    pBlend->UndoSizeHandle(&view, 5, c.x, end.bottom + (end.right - c.x), CTelvaView::kRotateTool,
                           CBlendTwoObjects::kPartEnd, c.x, c.y);
    EXPECT_NE(Saved(pBlend), before);
    EXPECT_EQ(pBlend->m_pStart->m_rcBounds, start);
    EXPECT_NE(StepBoxes(pBlend), steps);
    // A part the blend does not have changes nothing.
    const Bytes turned = Saved(pBlend);
    // No path was attached, so the path part does not exist here. The call has to return without
    // touching the ends or the steps.
    pBlend->UndoSizeHandle(&view, 5, 0, 0, CTelvaView::kSelectTool, CBlendTwoObjects::kPartPath, 0, 0);
    EXPECT_EQ(Saved(pBlend), turned);
}

}  // namespace telva_view_blend_tests
