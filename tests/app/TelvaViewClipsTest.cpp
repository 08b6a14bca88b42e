// Arrange > Effects > Clips on a real view: which selected object becomes the container, the
// curve an ellipse container turns into, the update handler, undo and redo back to the same
// document bytes, and Remove Effects on a clip the command made.
#include <QTemporaryDir>

#include <cstring>
#include <vector>

#include "app/res/resource.h"
#include "core/BezierSegment.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "model/PassiveEffects.h"
#include "model/GroupObj.h"
#include "platform/ui/CmdUI.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/Storage.h"
#include "shapes/DrawEllipseCurve.h"
#include "tests/app/DrawingView.h"
#include "tests/curves/CurveTestSupport.h"
#include "undo/UndoClipEffect.h"

namespace telva_view_clips_tests {

namespace {

using Bytes = std::vector<unsigned char>;

// The four fills are all different, so a box can still be recognised by its colour after the
// command has cloned it and its pointer no longer matches.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128);

// Takes an update handler's answer.
class EnableProbe : public CCmdUI {
public:
    // Starts at -1, which is neither TRUE nor FALSE, so an expected FALSE passes only after the
    // handler has really called Enable(FALSE).
    BOOL enabled = -1;
    void Enable(BOOL bOn) override { enabled = bOn; }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCSTR) override {}
};

class ClipsView : public DrawingView {
protected:
    // A filled curve through the client points, closed or open, on the page.
    CDrawBezier* AddCurve(const std::vector<CPoint>& client, COLORREF fill, BOOL bClosed = TRUE)
    {
        std::vector<CPoint> points;
        for (const CPoint& p : client)
            points.push_back(Doc(p));
        // Begins as an empty rectangle at the first point, so the list must hold at least one
        // point. The real bounds come from RecalcBounds once the polyline is in place.
        auto* pCurve = new CDrawBezier(CRect(points[0], points[0]));
        curve_test::AddPolyline(*pCurve, points, bClosed);
        pCurve->m_fill.kind = FillRecord::kSolid;
        pCurve->m_fill.colour = fill;
        pCurve->RecalcBounds();
        doc.Add(pCurve);
        return pCurve;
    }
    CDrawBezier* AddBox(const CRect& client, COLORREF fill)
    {
        // The corners run round the box in order, so consecutive points share an edge and the
        // closing segment is the left side.
        return AddCurve({client.TopLeft(), CPoint(client.right, client.top), client.BottomRight(),
                         CPoint(client.left, client.bottom)},
                        fill);
    }
    // Red, green and blue boxes in a row, each overlapping the next, blue on top.
    void AddThreeBoxes()
    {
        // Red and green share x 120 to 140, green and blue share x 180 to 200, and red and blue do
        // not touch. The order of adding is the stacking order the tests rely on.
        red = AddBox(CRect(60, 60, 140, 140), kRed);
        green = AddBox(CRect(120, 100, 200, 180), kGreen);
        blue = AddBox(CRect(180, 60, 260, 140), kBlue);
    }
    void Click(CPoint client, UINT keys = 0)
    {
        Press(client, keys);
        Release(client, keys);
    }
    // Red, then green, then blue, each added with Shift.
    void PickOneByOne()
    {
        // Each point lies in one box only. For example, x 160 is past red's right edge at 140 and
        // short of blue's left edge at 180, so the overlaps cannot decide which box is hit.
        Click(CPoint(70, 70));
        Click(CPoint(160, 170), MK_SHIFT);
        Click(CPoint(250, 70), MK_SHIFT);
    }
    // The boxes together span 60 to 260 by 60 to 180, so this drag encloses them all with 10
    // pixels to spare.
    void EncloseWithRectangle() { Drag(CPoint(50, 50), CPoint(270, 190)); }
    // Goes through the view's command message and does not ask the update handler first, so a test
    // can send the command while it is disabled.
    void Clips() { view.SendMessage(WM_COMMAND, ID_EFFECTS_CLIPS, 0); }
    BOOL ClipsEnabled()
    {
        EnableProbe probe;
        view.OnUpdateEffectsClips(&probe);
        return probe.enabled;
    }

    // Null stands for a wrong object count as well as a wrong type, so one null check in a test
    // covers both.
    CCurveCore* OnlyObject()
    {
        return Objects().GetCount() == 1 ? dynamic_cast<CCurveCore*>(Last()) : nullptr;
    }
    static CGroupObj* ClipGroupOf(CCurveCore* pCurve)
    {
        return pCurve && pCurve->passiveEffects ? pCurve->passiveEffects->GetClipGroup() : nullptr;
    }
    // Walks from head to tail, which for the document's list is bottom to top. An object that has
    // no fill gives CLR_INVALID instead of being skipped, so positions still line up with the
    // expected list.
    static std::vector<COLORREF> FillsOf(const CObList& list)
    {
        std::vector<COLORREF> fills;
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            auto* pObj = dynamic_cast<CDrawPenBrush*>(list.GetNext(pos));
            fills.push_back(pObj ? pObj->m_fill.colour : CLR_INVALID);
        }
        return fills;
    }
    // Copies the pointers into a vector so that EXPECT_EQ compares both order and identity: an
    // equal-looking clone does not match.
    static std::vector<CObject*> Items(const CObList& list)
    {
        std::vector<CObject*> items;
        for (POSITION pos = list.GetHeadPosition(); pos;)
            items.push_back(list.GetNext(pos));
        return items;
    }
    // Saves the document and returns only its "Contents" stream, so the bytes of the surrounding
    // compound file play no part in a comparison. A failed save or a missing stream gives an empty
    // result.
    Bytes Saved(const char* name)
    {
        const CString path(dir.filePath(name).toUtf8().constData());
        if (!doc.OnSaveDocument(path))
            return Bytes();
        CStorage root;
        CCompoundFile::Load(path, root);
        const CStorageStream* stream = root.FindStream("Contents");
        return stream != nullptr ? stream->GetData() : Bytes();
    }

    QTemporaryDir dir;
    // Set by AddThreeBoxes and null until then. After a successful Clips the tests only compare
    // these pointers and do not read through them.
    CDrawBezier* red = nullptr;
    CDrawBezier* green = nullptr;
    CDrawBezier* blue = nullptr;
};

struct ContainerCase {
    // Becomes the last part of the generated test name, so it must be unique and made of
    // characters that are valid in an identifier.
    const char* name;
    bool byRectangle;
};

class ClipsContainer : public ClipsView, public ::testing::WithParamInterface<ContainerCase> {};

TEST_P(ClipsContainer, FirstPickedOrLastOfARectangleClipsTheOthersInStackingOrder)
{
    AddThreeBoxes();
    if (GetParam().byRectangle)
        EncloseWithRectangle();
    else
        PickOneByOne();
    ASSERT_EQ(view.GetSelection().GetCount(), 3);
    // A rectangle selection takes its container from the tail of the selection list, while
    // clicking takes the first box clicked, which is red.
    CTelvaObj* pExpected = GetParam().byRectangle ? static_cast<CTelvaObj*>(view.GetSelection().GetTail()) : red;
    // Bounds and fill are read before the command runs, because afterwards the container is looked
    // up afresh and pExpected is not read again.
    const CRect containerBounds = pExpected->m_rcBounds;
    const COLORREF containerFill = static_cast<CDrawBezier*>(pExpected)->m_fill.colour;
    std::vector<COLORREF> others;
    // Visits the boxes in stacking order, whatever order they were selected in. With red as
    // container this gives green, then blue.
    for (CDrawBezier* pBox : {red, green, blue})
        if (pBox != pExpected)
            others.push_back(pBox->m_fill.colour);
    ASSERT_TRUE(ClipsEnabled());

    Clips();

    CCurveCore* pClip = OnlyObject();
    ASSERT_NE(pClip, nullptr);
    EXPECT_EQ(static_cast<CDrawBezier*>(pClip)->m_fill.colour, containerFill);
    EXPECT_EQ(pClip->m_rcBounds, containerBounds);
    CGroupObj* pGroup = ClipGroupOf(pClip);
    ASSERT_NE(pGroup, nullptr);
    EXPECT_EQ(FillsOf(pGroup->m_members), others);
    for (POSITION pos = pGroup->m_members.GetHeadPosition(); pos;) {
        CObject* pMember = pGroup->m_members.GetNext(pos);
        EXPECT_TRUE(pMember != red && pMember != green && pMember != blue) << "the members are clones";
        // A clone has to be attached to the same document as the object it was made from.
        EXPECT_EQ(static_cast<CTelvaObj*>(pMember)->m_pDocument, &doc);
    }
    EXPECT_EQ(Items(view.GetSelection()), std::vector<CObject*>{pClip});
    // The stored rectangle must shrink from the three-box selection to the single clip.
    EXPECT_EQ(view.GetStoredSelectionRect(), pClip->m_rcBounds);
    EXPECT_EQ(LastUndoCode(), CUndoClipEffect::kAction);
    EXPECT_FALSE(ClipsEnabled()) << "one object is selected";
}

INSTANTIATE_TEST_SUITE_P(Selections, ClipsContainer,
                         ::testing::Values(ContainerCase{"PickedOneByOne", false}, ContainerCase{"ByRectangle", true}),
                         [](const ::testing::TestParamInfo<ContainerCase>& info) { return std::string(info.param.name); });

TEST_F(ClipsView, AnEllipseContainerBecomesACurveWithItsOutlineFillLockAndWrap)
{
    CRect box(Doc(CPoint(60, 60)), Doc(CPoint(200, 160)));
    auto* pEllipse = new CDrawEllipseCurve(box);
    pEllipse->m_fill.kind = FillRecord::kSolid;
    pEllipse->m_fill.colour = kGrey;
    pEllipse->m_outline.width = 45;
    pEllipse->m_outline.colour = kBlue;
    pEllipse->m_nWrapMode = 2;
    pEllipse->m_bLocked = 1;
    pEllipse->RecalcBounds();
    doc.Add(pEllipse);
    CDrawBezier* pInside = AddBox(CRect(150, 100, 240, 200), kRed);
    view.Select(pEllipse, FALSE);
    view.Select(pInside, TRUE);
    // Marks the selection as picked by hand, so the first object selected, the ellipse, becomes
    // the container. With the flag set, the last one would be taken.
    view.SetMarqueeSelection(FALSE);
    // A copy taken beforehand, since the ellipse is replaced by a curve and is not read after the
    // command.
    const OutlineRecord outline = pEllipse->m_outline;
    ASSERT_TRUE(ClipsEnabled());

    Clips();

    auto* pCurve = dynamic_cast<CDrawBezier*>(OnlyObject());
    ASSERT_NE(pCurve, nullptr);
    // Compares the whole record byte for byte, so a field that was not carried over shows up even
    // if no line here names it.
    EXPECT_EQ(std::memcmp(&pCurve->m_outline, &outline, sizeof outline), 0);
    EXPECT_EQ(pCurve->m_fill.kind, FillRecord::kSolid);
    EXPECT_EQ(pCurve->m_fill.colour, kGrey);
    EXPECT_EQ(pCurve->m_nWrapMode, 2);
    EXPECT_EQ(pCurve->m_bLocked, 1);
    EXPECT_EQ(pCurve->creatingTool, CDrawBezier::kBezierTool);
    EXPECT_EQ(pCurve->currentSubpath, 0);
    EXPECT_EQ(pCurve->currentNode, 0);
    ASSERT_GE(pCurve->GetSubpathCount(), 1);
    EXPECT_TRUE(pCurve->AreAllSubpathsClosed());
    EXPECT_EQ(FillsOf(ClipGroupOf(pCurve)->m_members), std::vector<COLORREF>{kRed});
}

TEST_F(ClipsView, UndoPutsTheObjectsBackAtTheirDepthsAndRedoTheSameClip)
{
    AddThreeBoxes();
    // Above them all, and not clipped.
    CDrawBezier* pOver = AddBox(CRect(100, 40, 160, 90), kGrey);
    PickOneByOne();
    const Bytes before = Saved("before.qmk");
    const INT_PTR undoBefore = UndoCount();
    Clips();
    ASSERT_EQ(UndoCount(), undoBefore + 1);
    ASSERT_EQ(Objects().GetCount(), 2);
    // The clip is on top of the list, above pOver, although red started at the bottom. Undo
    // therefore has to restore depths as well as objects.
    CTelvaObj* pClip = Last();
    const Bytes after = Saved("after.qmk");
    // If the command left the bytes unchanged, the comparisons in the loop below would prove
    // nothing.
    ASSERT_NE(after, before);

    // The second round starts from what Redo left behind, so it shows that playback can be
    // repeated and not just done once.
    for (int round = 0; round < 2; ++round) {
        view.Undo();
        EXPECT_EQ(Saved("undone.qmk"), before) << "round " << round;
        EXPECT_EQ(Items(Objects()), (std::vector<CObject*>{red, green, blue, pOver})) << "round " << round;
        // Undo selects the clipped objects first and the container last, which differs from the
        // click order of red, green, blue.
        EXPECT_EQ(Items(view.GetSelection()), (std::vector<CObject*>{green, blue, red})) << "round " << round;
        view.Redo();
        EXPECT_EQ(Saved("redone.qmk"), after) << "round " << round;
        // Redo must bring back the very same object, not an equal new one.
        EXPECT_EQ(Last(), pClip) << "round " << round;
        EXPECT_EQ(Items(view.GetSelection()), std::vector<CObject*>{pClip}) << "round " << round;
    }
}

TEST_F(ClipsView, DisabledAndDoingNothingWithoutTwoObjectsOrWithAContainerThatCannotClip)
{
    AddThreeBoxes();
    EXPECT_FALSE(ClipsEnabled()) << "nothing selected";
    Click(CPoint(70, 70));
    EXPECT_FALSE(ClipsEnabled()) << "one selected";
    // Sent although the handler reports it disabled, so the command itself has to refuse a single
    // object.
    Clips();
    EXPECT_EQ(Objects().GetCount(), 3);

    // An open curve has no inside to clip to.
    CDrawBezier* pOpen = AddCurve({CPoint(300, 60), CPoint(360, 120), CPoint(300, 180)}, kGrey, FALSE);
    // The open curve is selected first and by hand, which makes it the container. Red is there
    // only to bring the count to two.
    view.Select(pOpen, FALSE);
    view.Select(red, TRUE);
    view.SetMarqueeSelection(FALSE);
    const INT_PTR undoBefore = UndoCount();
    EXPECT_FALSE(ClipsEnabled());
    Clips();
    EXPECT_EQ(Objects().GetCount(), 4);
    EXPECT_EQ(UndoCount(), undoBefore);
    EXPECT_EQ(pOpen->passiveEffects, nullptr);
}

TEST_F(ClipsView, RemoveEffectsPutsTheClippedObjectsBackBelowTheContainer)
{
    AddThreeBoxes();
    PickOneByOne();
    Clips();
    CCurveCore* pClip = OnlyObject();
    ASSERT_NE(pClip, nullptr);
    const Bytes clipped = Saved("clipped.qmk");
    // Only index 4 is set, the flag that takes the clip off here.
    const LONG clipsOnly[7] = {0, 0, 0, 0, 1, 0, 0};
    view.RemoveEffectsFromSelection(clipsOnly);
    EXPECT_EQ(pClip->passiveEffects, nullptr);
    ASSERT_EQ(Objects().GetCount(), 3);
    EXPECT_EQ(Last(), pClip);
    // Compared by colour because the clipped objects were clones in the group. The container stays
    // on top, so the order is green, blue, red and not the original red, green, blue.
    EXPECT_EQ(FillsOf(Objects()), (std::vector<COLORREF>{kGreen, kBlue, kRed}));

    // The first undo reverses only the removal and gives the clipped bytes again. The second
    // reverses the clip command and brings back the three original objects.
    view.Undo();
    EXPECT_EQ(Saved("restored.qmk"), clipped);
    view.Undo();
    EXPECT_EQ(Items(Objects()), (std::vector<CObject*>{red, green, blue}));
}

}  // namespace

}  // namespace telva_view_clips_tests
