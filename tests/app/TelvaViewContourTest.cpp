// Contour, shadow and Remove Effects on a real view, through the roll-ups' messages: the geometry
// they build on the converted curve, what it draws, how the effects follow the curve through
// moves, sizes and turns, undo and redo, and the document file.
#include <cstring>
#include <string>
#include <fstream>
#include <memory>
#include <vector>

#include "core/ContourParams.h"
#include "core/ShadowParams.h"
#include "curves/CurveCore.h"
#include "dialogs/EffectMessages.h"
#include "dialogs/TransformMessages.h"
#include "effects/PassiveEffectContour.h"
#include "effects/PassiveEffectShadow.h"
#include "model/PassiveEffects.h"
#include "model/GroupObj.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/Storage.h"
#include "shapes/DrawRectCurve.h"
#include "shapes/PolyPolygon.h"
#include "tests/app/DrawingView.h"
#include "tests/platform/mfc/ArchiveTestSupport.h"
#include "undo/UndoContourEffect.h"
#include "undo/UndoRemoveEffects.h"

namespace telva_view_contour_tests {

namespace {

// Gives the four edges as "left,top,right,bottom", both for failure messages and for comparing two
// rectangles as text.
std::string Str(const CRect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Fixture for effects sent as window messages. A message may first convert the selected shape to a
// curve, so the helpers look the curve and its effects up through the selection each time and do
// not keep the pointer AddSquare returns.
class ContourShadowView : public DrawingView {
protected:
    // A white 120-twip square 100 twips right of and 80 below the page's corner, selected.
    CDrawRectCurve* AddSquare()
    {
        const CPoint corner = doc.GetCurrentPageRect().TopLeft();
        auto* pShape = new CDrawRectCurve(CRect(corner + CPoint(100, 80), CSize(120, 120)));
        pShape->SetCornersFromBounds();
        pShape->m_fill.kind = FillRecord::kSolid;
        // The pixel checks rest on this fill: the contour blends from the shape's white to the
        // blue in Contour(), and the outline is switched off so that only fills are sampled.
        pShape->m_fill.colour = kWhite;
        pShape->m_outline.style = OutlineRecord::kDashNone;
        pShape->RecalcBounds();
        doc.Add(pShape);
        // Clearing first leaves the square as the single selected object. Curve() returns null for
        // a selection of any other size.
        view.Select(nullptr, FALSE);
        view.Select(pShape, TRUE);
        return pShape;
    }
    // Sets five fields and leaves the rest at the defaults of ContourParams. The first test relies
    // on that when it expects method to be 1.
    static ContourParams Contour(LONG offset, LONG steps, WORD direction = ContourParams::kOutside)
    {
        ContourParams p;
        p.offset = offset;
        p.steps = steps;
        p.lineColour = 0;
        p.fillColour = kBlue;
        p.direction = direction;
        return p;
    }
    // The message carries the address of the parameters. SendMessage returns only after the view
    // has handled it, so a temporary block is enough. UpdateWindow then paints at once, which runs
    // the effect's drawing code in each test.
    void SendContour(const ContourParams& params, WPARAM code = 1)
    {
        view.SendMessage(WM_CONTOUR_EFFECT, code, reinterpret_cast<LPARAM>(&params));
        view.UpdateWindow();
    }
    void SendShadow(const ShadowParams& params, WPARAM code = kShadowPositionChosen)
    {
        view.SendMessage(WM_SHADOW_EFFECT, code, reinterpret_cast<LPARAM>(&params));
        view.UpdateWindow();
    }
    // Null unless exactly one object is selected and it is a CCurveCore, so a test asserts on the
    // result before using it where the conversion itself is in question.
    CCurveCore* Curve()
    {
        return view.GetSelection().GetCount() == 1 ? dynamic_cast<CCurveCore*>(static_cast<CObject*>(view.GetSelection().GetHead()))
                                                 : nullptr;
    }
    // Finds the effect by kind and then checks its class. Null can mean no single selected curve,
    // no effect container on it, or no effect of that kind; the tests use it to show that an
    // effect is absent.
    template <class Effect>
    Effect* EffectOf(WORD kind)
    {
        CCurveCore* pCurve = Curve();
        if (pCurve == nullptr || pCurve->passiveEffects == nullptr)
            return nullptr;
        return dynamic_cast<Effect*>(pCurve->passiveEffects->FindEffect(kind));
    }
    CPassiveEffectContour* ContourOf() { return EffectOf<CPassiveEffectContour>(CPassiveEffectBase::kContour); }
    CPassiveEffectShadow* ShadowOf() { return EffectOf<CPassiveEffectShadow>(CPassiveEffectBase::kShadow); }
    // The bounds of the path alone. The curve's m_rcBounds also takes in the effects, so distances
    // from the outline have to be measured from this rectangle. A curve must be selected.
    CRect PathBounds()
    {
        return Curve()->CalcBounds();
    }
    // The points of every member of a result group, in order.
    static std::vector<POINT> PointsOf(CGroupObj* pGroup)
    {
        std::vector<POINT> points;
        for (POSITION pos = pGroup->m_members.GetHeadPosition(); pos;) {
            // The unchecked cast holds for contour results, whose group members are CPolyPolygon
            // rings. GetNext also moves pos on, so it may be called only once in each pass.
            auto* pRing = static_cast<CPolyPolygon*>(pGroup->m_members.GetNext(pos));
            points.insert(points.end(), pRing->m_pPoints, pRing->m_pPoints + pRing->m_nPoints);
        }
        return points;
    }
    // The contour's rings are the ones a fresh build from the curve's present outline makes.
    void ExpectContourFollowsOutline(const char* after)
    {
        // The ASSERT macros in this helper leave only the helper, not the calling test, so a later
        // step can still run after a failure. The text in "after" tells which step failed.
        CPassiveEffectContour* pContour = ContourOf();
        ASSERT_NE(pContour, nullptr) << after;
        // A second effect with the same parameters is built beside the curve and not attached to
        // it, so the curve and its undo records are not touched by the check.
        CPassiveEffectContour fresh(CPassiveEffectBase::kContour, pContour->GetParameters());
        CPtrArray outline;
        Curve()->ApplyEffectPath(outline, TRUE);
        fresh.BuildContour(outline, Curve()->m_outline, Curve()->m_fill);
        // ApplyEffectPath fills the array with polygons that the caller has to free. They are
        // needed until BuildContour has finished, so they go only here.
        CTelvaObj::DeletePolygons(outline);
        const std::vector<POINT> got = PointsOf(pContour->GetResult());
        const std::vector<POINT> want = PointsOf(fresh.GetResult());
        // The sizes must agree before memcmp, which reads got.size() points from both arrays.
        // POINT is two LONGs without padding, so comparing bytes compares coordinates, and one
        // twip of difference or another ring order fails.
        ASSERT_EQ(got.size(), want.size()) << after;
        EXPECT_EQ(std::memcmp(got.data(), want.data(), got.size() * sizeof(POINT)), 0) << after;
        // The curve's bounds take the rings in.
        CRect united;
        // The expected extent is the path joined with the rings, since an inside contour adds
        // nothing to the path and an outside one surrounds it.
        united.UnionRect(PathBounds(), pContour->GetBoundingRect());
        EXPECT_TRUE(CRect().IntersectRect(Curve()->m_rcBounds, united) &&
                    Curve()->m_rcBounds.left <= united.left && Curve()->m_rcBounds.right >= united.right)
            << after;
    }
    // Returns an empty array when the file has no "Contents" stream. Two missing streams would
    // compare equal, so a caller has to check that the result is not empty as well.
    static Bytes ContentsOf(const std::string& path)
    {
        CStorage root;
        CCompoundFile::Load(path.c_str(), root);
        const CStorageStream* contents = root.FindStream("Contents");
        return contents != nullptr ? contents->GetData() : Bytes();
    }
};

}  // namespace

TEST_F(ContourShadowView, ContourMessageConvertsTheShapeAndBuildsRingsThatDraw)
{
    AddSquare();
    SendContour(Contour(20, 3));
    ASSERT_NE(Curve(), nullptr);
    EXPECT_EQ(LastUndoCode(), CUndoContourEffect::kAction);
    CPassiveEffectContour* pContour = ContourOf();
    ASSERT_NE(pContour, nullptr);
    const CRect path = PathBounds();
    // Three rings of 20 twips; the miter vectors are doubles, so the last ring may fall a twip short.
    const CRect rings = pContour->GetBoundingRect();
    // Measured from the page's corner, the square spans 100 to 220 across, so three steps of 20
    // carry the rings to about 40 and 280.
    EXPECT_LE(std::abs(rings.left - (path.left - 60)), 1) << Str(rings);
    EXPECT_LE(std::abs(rings.right - (path.right + 60)), 1) << Str(rings);
    EXPECT_LE(std::abs(rings.top - (path.top - 60)), 1) << Str(rings);
    EXPECT_LE(std::abs(rings.bottom - (path.bottom + 60)), 1) << Str(rings);
    EXPECT_EQ(pContour->GetParameters().method, 1);
    EXPECT_TRUE(doc.IsModified());

    // Ring 1 next to the square is a third of the way from white to blue, ring 3 blue.
    view.Invalidate(TRUE);
    view.UpdateWindow();
    // With one twip drawn as one pixel, the samples left of the edge fall at 10 in ring 1 (0 to
    // 20), at 50 in ring 3 (40 to 60) and at 70 beyond the last ring.
    const CPoint mid = Client(CPoint(path.left, path.CenterPoint().y));
    const COLORREF ring1 = Pixel(mid - CPoint(10, 0));
    const COLORREF ring3 = Pixel(mid - CPoint(50, 0));
    // A third of the way from white to blue takes 85 off red and green, 255 - 85 = 170, while blue
    // stays at 255.
    EXPECT_EQ(ring1, RGB(170, 170, 255));
    EXPECT_EQ(ring3, kBlue);
    // This sample lies inside the square, which keeps its own fill; the next one lies outside the
    // rings, where the page shows.
    EXPECT_EQ(Pixel(mid + CPoint(10, 0)), kWhite);
    EXPECT_EQ(Pixel(mid - CPoint(70, 0)), kWhite);
}

TEST_F(ContourShadowView, EffectsFollowTheCurveThroughMovesSizesAndTurns)
{
    AddSquare();
    SendContour(Contour(20, 3));
    ShadowParams shadow;
    shadow.dx = -72;
    shadow.dy = 72;
    SendShadow(shadow);
    // The shadow was added after the contour, so this check also shows that a second effect leaves
    // the rings as they were.
    ExpectContourFollowsOutline("apply");

    TransformMoveRecord move{30, 20, 1};
    view.SendMessage(WM_TRANSFORM_APPLY, kTransformPosition, reinterpret_cast<LPARAM>(&move));
    ExpectContourFollowsOutline("move");
    TransformSizeRecord size{200, 150};
    view.SendMessage(WM_TRANSFORM_APPLY, kTransformSize, reinterpret_cast<LPARAM>(&size));
    ExpectContourFollowsOutline("size");
    // Read after the resize, so that the turn goes about the centre the path has now. The angle is
    // in radians, and pi / 6 is 30 degrees.
    const CPoint centre = PathBounds().CenterPoint();
    TransformRotateRecord turn{3.1415926 / 6, centre.x, centre.y};
    view.SendMessage(WM_TRANSFORM_APPLY, kTransformRotate, reinterpret_cast<LPARAM>(&turn));
    ExpectContourFollowsOutline("turn");

    // The shadow is the outline moved by (-dx, -dy) = (72, -72).
    CRect moved = PathBounds();
    // The expected offset is the same 72 twips as before the resize and the turn: the shadow is
    // rebuilt from the new outline, but its distance is neither scaled nor rotated with the curve.
    moved.OffsetRect(72, -72);
    ASSERT_NE(ShadowOf(), nullptr);
    const CRect got = ShadowOf()->GetBoundingRect();
    EXPECT_LE(std::abs(got.left - moved.left), 1);
    EXPECT_LE(std::abs(got.top - moved.top), 1);
    EXPECT_LE(std::abs(got.right - moved.right), 1);
    EXPECT_LE(std::abs(got.bottom - moved.bottom), 1);
}

TEST_F(ContourShadowView, ContourAndShadowUndoAndRedoToTheSameObjects)
{
    AddSquare();
    SendContour(Contour(20, 5));
    // Kept across the undo steps below to check that they bring back the state of this same object
    // and do not put another curve in its place.
    CCurveCore* pCurve = Curve();
    ASSERT_NE(pCurve, nullptr);
    // A copy of the points, because the effect's result changes with the next message and again
    // with undo.
    const std::vector<POINT> five = PointsOf(ContourOf()->GetResult());

    // Changing the steps is a second record that keeps the old block.
    SendContour(Contour(20, 8));
    EXPECT_EQ(ContourOf()->GetParameters().steps, 8);
    view.Undo();
    EXPECT_EQ(Curve(), pCurve);
    EXPECT_EQ(ContourOf()->GetParameters().steps, 5);
    const std::vector<POINT> undone = PointsOf(ContourOf()->GetResult());
    // The size test comes first and stops the expression there, so memcmp does not read past a
    // shorter array.
    EXPECT_TRUE(undone.size() == five.size() && std::memcmp(undone.data(), five.data(), five.size() * sizeof(POINT)) == 0);
    view.Redo();
    EXPECT_EQ(ContourOf()->GetParameters().steps, 8);
    view.Undo();
    // The first undo takes back the change to 8 steps, this one the contour itself. The conversion
    // to a curve has a record of its own below these, so pCurve is still the object in the
    // document.
    view.Undo();
    // Undoing the last effect drops the container too: the pointer is null, not an empty
    // container.
    EXPECT_EQ(pCurve->passiveEffects, nullptr);
    view.Redo();
    ASSERT_NE(ContourOf(), nullptr);
    EXPECT_EQ(ContourOf()->GetParameters().steps, 5);

    // A shadow applied twice, undone twice: no container is left of it but the contour's.
    ShadowParams first;
    // The two blocks differ only in colour, so undoing the second message has to bring back the
    // first colour while the shadow stays attached.
    ShadowParams second = first;
    second.colour = RGB(0, 128, 0);
    SendShadow(first);
    const CRect shadowBounds = ShadowOf()->GetBoundingRect();
    SendShadow(second, kShadowColourChosen);
    EXPECT_EQ(ShadowOf()->GetParameters().colour, RGB(0, 128, 0));
    view.Undo();
    EXPECT_EQ(ShadowOf()->GetParameters().colour, first.colour);
    view.Undo();
    EXPECT_EQ(ShadowOf(), nullptr);
    EXPECT_EQ(pCurve->passiveEffects->GetCount(), 1);
    view.Redo();
    ASSERT_NE(ShadowOf(), nullptr);
    // Redo has to restore the geometry as well as the parameters, so the shadow's extent is
    // compared with the one noted after the first message.
    EXPECT_EQ(ShadowOf()->GetBoundingRect(), shadowBounds);
}

TEST_F(ContourShadowView, RemoveEffectsUndoesAndRedoes)
{
    // The bounds are copied before any message converts the shape. They are the extent the curve
    // must return to once both effects are off.
    const CRect square = AddSquare()->m_rcBounds;
    SendContour(Contour(20, 3));
    SendShadow(ShadowParams());
    CCurveCore* pCurve = Curve();
    // Only the addresses are compared later. Undo has to put back the very same effect objects,
    // not equal copies.
    const CPassiveEffectBase* pContour = ContourOf();
    const CPassiveEffectBase* pShadow = ShadowOf();
    // Seven flags, one slot for each kind of effect. Slots 2 and 5 together cover the contour and
    // the shadow; a slot left at 0 leaves its kind on the curve.
    const LONG both[7] = {0, 0, 1, 0, 0, 1, 0};
    view.RemoveEffectsFromSelection(both);
    EXPECT_EQ(pCurve->passiveEffects, nullptr);
    EXPECT_EQ(LastUndoCode(), CUndoRemoveEffects::kAction);
    EXPECT_EQ(Str(pCurve->m_rcBounds), Str(square));

    view.Undo();
    ASSERT_NE(pCurve->passiveEffects, nullptr);
    ASSERT_EQ(pCurve->passiveEffects->GetCount(), 2);
    // The order in the container counts as well: the contour was applied first and must come back
    // at index 0, with the shadow after it.
    EXPECT_EQ(pCurve->passiveEffects->GetEffect(0), pContour);
    EXPECT_EQ(pCurve->passiveEffects->GetEffect(1), pShadow);
    view.Redo();
    EXPECT_EQ(pCurve->passiveEffects, nullptr);
    view.Undo();
    ASSERT_NE(pCurve->passiveEffects, nullptr);
    EXPECT_EQ(pCurve->passiveEffects->GetCount(), 2);
}

TEST_F(ContourShadowView, MessagesNeedOneSelectedObjectAndTheContourCodeOne)
{
    AddSquare();
    // With code 2 the shape is still converted, but no contour is built.
    SendContour(Contour(20, 3), 2);
    EXPECT_EQ(ContourOf(), nullptr);
    view.Select(nullptr, FALSE);
    SendShadow(ShadowParams());
    // AddSquare puts the shape straight into the document without an undo record, and the shadow
    // message with nothing selected adds none either, so the count stays at 1.
    EXPECT_EQ(UndoCount(), 1);   // the conversion of the code-2 message only
}

TEST_F(ContourShadowView, SavedEffectsReopenAndSaveAgainByteForByte)
{
    AddSquare();
    // Four steps of 15 go 60 twips inwards, half the square's 120-twip side, so the last step
    // reaches its middle.
    ContourParams inside = Contour(15, 4, ContourParams::kInside);
    SendContour(inside);
    ShadowParams soft;
    soft.type = 1;
    SendShadow(soft, kShadowTypeChanged);
    const std::string folder = ::testing::TempDir();
    const std::string first = folder + "/effects-first.qmk";
    const std::string second = folder + "/effects-second.qmk";
    ASSERT_TRUE(doc.OnSaveDocument(first.c_str()));

    // A second document reads the file, so the second save can contain only what the first one
    // stored. State that was not written, or was read differently, shows up as a difference in the
    // bytes.
    ViewWindow other;
    ASSERT_TRUE(other.doc->OnOpenDocument(first.c_str()));
    ASSERT_TRUE(other.doc->OnSaveDocument(second.c_str()));
    const Bytes a = ContentsOf(first);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, ContentsOf(second));
    std::remove(first.c_str());
    std::remove(second.c_str());
}

}  // namespace telva_view_contour_tests
