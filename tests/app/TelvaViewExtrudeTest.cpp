// Extrude on a real view, through the roll-up's messages: the solid built on the converted
// curve, what it draws, how it follows the curve through moves, sizes and turns, undo and redo,
// Remove Effects, the document file and the Extrude command.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <QImage>
#include <QWidget>

#include "commands/EffectRollups.h"
#include "core/ExtrudeParameterBlock.h"
#include "curves/CurveCore.h"
#include "dialogs/EffectMessages.h"
#include "dialogs/ExtrudeDlg.h"
#include "dialogs/TransformMessages.h"
#include "effects/FacePolygons.h"
#include "effects/PassiveEffectExtrude.h"
#include "model/PassiveEffects.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/Storage.h"
#include "shapes/DrawRectCurve.h"
#include "tests/app/DrawingView.h"
#include "tests/platform/mfc/ArchiveTestSupport.h"
#include "undo/UndoExtrudeEffect.h"
#include "undo/UndoRemoveEffects.h"

namespace telva_view_extrude_tests {

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Fixture for extrusions sent to the view as the roll-up would send them. The solid is looked up
// through the selected curve, since the rectangle is converted by the first message.
class ExtrudeView : public DrawingView {
protected:
    void TearDown() override
    {
        // The roll-ups live in a shared object that outlasts the test, and the dialog may still
        // have this view as its target. They are destroyed before the base fixture takes the view
        // down.
        CEffectRollups::Get().DestroyAll();
        DrawingView::TearDown();
    }
    // A red 120 x 80 twip rectangle 100 twips right of and 120 below the page's corner, selected.
    CDrawRectCurve* AddRectangle()
    {
        const CPoint corner = doc.GetCurrentPageRect().TopLeft();
        auto* pShape = new CDrawRectCurve(CRect(corner + CPoint(100, 120), CSize(120, 80)));
        pShape->SetCornersFromBounds();
        pShape->m_fill.kind = FillRecord::kSolid;
        pShape->m_fill.colour = kRed;
        pShape->m_outline.style = OutlineRecord::kDashNone;
        pShape->RecalcBounds();
        doc.Add(pShape);
        // Leaves the new rectangle as the only selected object, also when an earlier one is
        // already in the document.
        view.Select(nullptr, FALSE);
        view.Select(pShape, TRUE);
        return pShape;
    }
    // The roll-up's defaults with a depth the 400-pixel window shows whole.
    static ExtrudeParameterBlock Block(LONG depth = 60)
    {
        // The dialog is constructed only to read its default block and is not shown. Only the
        // depth is replaced, so the tests follow the roll-up's own defaults, among them turn 0 and
        // tilt 75.
        CExtrudeDlg defaults;
        ExtrudeParameterBlock block = defaults.m_block;
        block.depth = depth;
        return block;
    }
    // The view gets the address of the block and handles the message before SendMessage returns.
    // Painting at once makes the solid's drawing code run too.
    void SendExtrude(const ExtrudeParameterBlock& block, WPARAM code = kExtrudeApplied)
    {
        view.SendMessage(WM_EXTRUDE_EFFECT, code, reinterpret_cast<LPARAM>(&block));
        view.UpdateWindow();
    }
    CCurveCore* Curve()
    {
        return view.GetSelection().GetCount() == 1 ? dynamic_cast<CCurveCore*>(static_cast<CObject*>(view.GetSelection().GetHead()))
                                                 : nullptr;
    }
    // Null when there is no single selected curve, when it has no passive effects, or when none of
    // them is an extrusion.
    CPassiveEffectExtrude* ExtrudeOf()
    {
        CCurveCore* pCurve = Curve();
        if (pCurve == nullptr || pCurve->passiveEffects == nullptr)
            return nullptr;
        return dynamic_cast<CPassiveEffectExtrude*>(pCurve->passiveEffects->FindEffect(CPassiveEffectBase::kExtrude));
    }
    // Joins the points of all polygons in their stored order, so two solids compare equal only if
    // their faces were also produced in the same order.
    static std::vector<POINT> PointsOf(const CPassiveEffectExtrude* pEffect)
    {
        std::vector<POINT> points;
        for (const CFacePolygons::Polygon& p : pEffect->GetResult()->m_polygons)
            points.insert(points.end(), p.points.begin(), p.points.end());
        return points;
    }
    static bool Same(const std::vector<POINT>& a, const std::vector<POINT>& b)
    {
        // The length is compared first, so memcmp reads no further than both arrays reach.
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(POINT)) == 0;
    }
    // The faces are the ones a fresh build from the curve's present outline makes.
    void ExpectFollowsOutline(const char* after)
    {
        CPassiveEffectExtrude* pEffect = ExtrudeOf();
        ASSERT_NE(pEffect, nullptr) << after;
        // Builds a second solid from the same block without attaching it, so that the attached one
        // can be compared with what the present outline gives.
        CPassiveEffectExtrude fresh(CPassiveEffectBase::kExtrude, pEffect->GetParameters());
        CPtrArray outline;
        Curve()->ApplyEffectPath(outline, TRUE);
        fresh.BuildExtrusion(outline, Curve()->m_outline, Curve()->m_fill);
        // The polygons from ApplyEffectPath belong to the caller and are freed once the build has
        // used them.
        CTelvaObj::DeletePolygons(outline);
        EXPECT_TRUE(Same(PointsOf(pEffect), PointsOf(&fresh))) << after;
        CRect united;
        united.UnionRect(Curve()->CalcBounds(), pEffect->GetBoundingRect());
        // The curve's bounds must equal the path joined with the solid exactly: too small a
        // rectangle would leave part of the solid out, and too large a one would remain after a
        // shrink.
        EXPECT_EQ(Curve()->m_rcBounds, united) << after;
    }
    // An absent stream gives an empty array, so callers check for that before they compare two
    // files.
    static Bytes ContentsOf(const std::string& path)
    {
        CStorage root;
        CCompoundFile::Load(path.c_str(), root);
        const CStorageStream* contents = root.FindStream("Contents");
        return contents != nullptr ? contents->GetData() : Bytes();
    }
    void SavePicture(const char* name)
    {
        // The repaint happens in every case, and the pixel checks that follow the call depend on
        // it. The image itself is written only when the environment variable names a folder.
        view.Invalidate(TRUE);
        view.UpdateWindow();
        if (const char* folder = std::getenv("QUILLOMARK_TEST_PICTURES"))
            view.GetWidget()->grab().toImage().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
    }
};

}  // namespace

TEST_F(ExtrudeView, ExtrudeMessageConvertsTheShapeAndBuildsTheSolidThatDraws)
{
    const CRect shape = AddRectangle()->m_rcBounds;
    SendExtrude(Block());
    ASSERT_NE(Curve(), nullptr);
    EXPECT_EQ(LastUndoCode(), CUndoExtrudeEffect::kAction);
    CPassiveEffectExtrude* pEffect = ExtrudeOf();
    ASSERT_NE(pEffect, nullptr);
    EXPECT_TRUE(doc.IsModified());

    // Turn 0, tilt 75: the front keeps its x and is squeezed by sin 75 about the centre (40 x
    // 0.9659 = 38.6); the back of a 60-twip depth rises by 60 x cos 75 = 15.5 more.
    const CPoint centre = shape.CenterPoint();
    const CFacePolygons* pFaces = pEffect->GetResult();
    // Measured from the page's corner, the shape runs from 120 to 200 with its centre at 160, so
    // the solid's top is 160 - 38 - 16 = 106 and its bottom 160 + 38 = 198.
    EXPECT_EQ(pFaces->m_rcBounds, CRect(shape.left, centre.y - 38 - 16, shape.right, centre.y + 38))
        << pFaces->m_rcBounds.top << " " << pFaces->m_rcBounds.bottom;
    EXPECT_EQ(pFaces->m_faces.size(), 3u);
    EXPECT_EQ(Curve()->m_rcBounds.top, pFaces->m_rcBounds.top);

    SavePicture("extrude-applied");
    // The top side in grey shaded by the light from the upper right; the front face is the
    // curve's own red at the cap's half shade; above the back edge the page is white.
    const COLORREF top = Pixel(Client(CPoint(centre.x, centre.y - 38 - 8)));
    // The visible top side is the band from 38 to 54 twips above the centre, and the sample at 46
    // lies in the middle of it.
    EXPECT_EQ(top, RGB(109, 109, 109));
    const COLORREF front = Pixel(Client(centre));
    // Half of the red value 255 is 127.5, so a difference of one is allowed for rounding.
    EXPECT_NEAR(GetRValue(front), 127, 1);
    EXPECT_EQ(GetGValue(front), 0);
    // This point is 60 twips above the centre, 6 beyond the back edge at 54.
    EXPECT_EQ(Pixel(Client(CPoint(centre.x, centre.y - 38 - 22))), kWhite);
}

TEST_F(ExtrudeView, TheSolidFollowsTheCurveThroughMovesSizesAndTurns)
{
    AddRectangle();
    ExtrudeParameterBlock block = Block(90);
    block.extrusionType = 1;
    // Turning the solid as well as tilting it moves its back sideways, so the comparison covers
    // both axes.
    block.turn = 30;
    SendExtrude(block);
    ExpectFollowsOutline("apply");
    TransformMoveRecord move{30, 20, 1};
    view.SendMessage(WM_TRANSFORM_APPLY, kTransformPosition, reinterpret_cast<LPARAM>(&move));
    ExpectFollowsOutline("move");
    TransformSizeRecord size{200, 150};
    view.SendMessage(WM_TRANSFORM_APPLY, kTransformSize, reinterpret_cast<LPARAM>(&size));
    ExpectFollowsOutline("size");
    // The centre comes from the path's bounds. The curve's m_rcBounds include the solid and would
    // put the centre of the turn off the shape.
    const CPoint centre = Curve()->CalcBounds().CenterPoint();
    TransformRotateRecord turn{3.1415926 / 6, centre.x, centre.y};
    view.SendMessage(WM_TRANSFORM_APPLY, kTransformRotate, reinterpret_cast<LPARAM>(&turn));
    ExpectFollowsOutline("turn");
}

TEST_F(ExtrudeView, ApplyUndoAndRedoGiveTheSameSolid)
{
    AddRectangle();
    SendExtrude(Block(60));
    CCurveCore* pCurve = Curve();
    ASSERT_NE(pCurve, nullptr);
    // A copy, because the solid's points are replaced when the block changes.
    const std::vector<POINT> first = PointsOf(ExtrudeOf());

    // A second change is its own record keeping the old block.
    ExtrudeParameterBlock deeper = Block(120);
    // Depth and tilt both differ from the first block, so each undo and redo below can be
    // recognised by its values and its points.
    deeper.tilt = 60;
    SendExtrude(deeper, kExtrudeDirectionChanged);
    const std::vector<POINT> second = PointsOf(ExtrudeOf());
    // Without a real difference between the two solids the comparisons after undo and redo would
    // prove nothing.
    EXPECT_FALSE(Same(first, second));
    view.Undo();
    EXPECT_EQ(Curve(), pCurve);
    EXPECT_EQ(ExtrudeOf()->GetParameters().depth, 60);
    EXPECT_TRUE(Same(PointsOf(ExtrudeOf()), first));
    view.Redo();
    EXPECT_EQ(ExtrudeOf()->GetParameters().tilt, 60);
    EXPECT_TRUE(Same(PointsOf(ExtrudeOf()), second));
    view.Undo();
    view.Undo();
    EXPECT_EQ(pCurve->passiveEffects, nullptr);
    // With the extrusion undone the bounds must shrink back to the path; otherwise they would
    // still cover the solid.
    EXPECT_EQ(pCurve->m_rcBounds, pCurve->CalcBounds());
    view.Redo();
    ASSERT_NE(ExtrudeOf(), nullptr);
    EXPECT_TRUE(Same(PointsOf(ExtrudeOf()), first));
    view.Redo();
    EXPECT_TRUE(Same(PointsOf(ExtrudeOf()), second));
}

TEST_F(ExtrudeView, RemoveEffectsTakesTheExtrusionOffAndUndoPutsItBack)
{
    const CRect shape = AddRectangle()->m_rcBounds;
    SendExtrude(Block());
    CCurveCore* pCurve = Curve();
    const CPassiveEffectBase* pEffect = ExtrudeOf();
    LONG flags[7];
    // The array starts uninitialised, so GetEffectFlags has to write the entry that is read next.
    // Slot 3 stands for the extrusion, as in the array passed for removal below.
    pCurve->GetEffectFlags(flags);
    EXPECT_EQ(flags[3], 1);
    const LONG extrude[7] = {0, 0, 0, 1, 0, 0, 0};
    view.RemoveEffectsFromSelection(extrude);
    EXPECT_EQ(pCurve->passiveEffects, nullptr);
    EXPECT_EQ(LastUndoCode(), CUndoRemoveEffects::kAction);
    EXPECT_EQ(pCurve->m_rcBounds, shape);
    view.Undo();
    ASSERT_NE(pCurve->passiveEffects, nullptr);
    // Undo has to bring back the same effect object and not a rebuilt one, hence the comparison of
    // addresses.
    EXPECT_EQ(pCurve->passiveEffects->GetEffect(0), pEffect);
    view.Redo();
    EXPECT_EQ(pCurve->passiveEffects, nullptr);
}

TEST_F(ExtrudeView, MessagesNeedOneSelectedObject)
{
    AddRectangle();
    view.Select(nullptr, FALSE);
    SendExtrude(Block());
    // With nothing selected there is not even a conversion, and adding the rectangle leaves no
    // record, so the count is 0.
    EXPECT_EQ(UndoCount(), 0);
    // A block no roll-up sends builds nothing, after the conversion.
    AddRectangle();
    // A depth of 200000 is refused when the solid is built, by which time the shape has already
    // been converted. The curve then carries no extrusion.
    ExtrudeParameterBlock bad = Block(200000);
    SendExtrude(bad);
    EXPECT_EQ(ExtrudeOf(), nullptr);
}

TEST_F(ExtrudeView, SavedExtrusionReopensAndSavesAgainByteForByte)
{
    AddRectangle();
    ExtrudeParameterBlock block = Block(100);
    block.extrusionType = 2;
    // The type and side colour are changed from the helper's defaults, so the saved block has to
    // carry values that loading could not supply by itself.
    block.sideColour = RGB(0, 0, 200);
    SendExtrude(block, kExtrudeColourChanged);
    const std::string folder = ::testing::TempDir();
    const std::string first = folder + "/extrude-first.qmk";
    const std::string second = folder + "/extrude-second.qmk";
    ASSERT_TRUE(doc.OnSaveDocument(first.c_str()));

    // The file is opened in a separate document, so the second save depends on what was stored and
    // not on the state of the first document.
    ViewWindow other;
    ASSERT_TRUE(other.doc->OnOpenDocument(first.c_str()));
    ASSERT_TRUE(other.doc->OnSaveDocument(second.c_str()));
    const Bytes a = ContentsOf(first);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, ContentsOf(second));
    std::remove(first.c_str());
    std::remove(second.c_str());
}

TEST_F(ExtrudeView, TheExtrudeCommandOpensTheRollupThatAppliesToTheSelection)
{
    AddRectangle();
    view.OnEffectsExtrude();
    CExtrudeDlg* pDlg = CEffectRollups::Get().GetExtrudeDlg();
    ASSERT_NE(pDlg, nullptr);
    EXPECT_TRUE(pDlg->IsWindowVisible());
    // The dialog applies its block to the view it is given here, so the target must be set before
    // OnApply.
    pDlg->SetTarget(&view);
    // The field is in inches, and at 1440 twips to the inch 0.05 gives the depth of 72 expected
    // below.
    pDlg->SetDlgItemText(CExtrudeDlg::kDepthEdit, "0.05");
    pDlg->OnApply();
    ASSERT_NE(ExtrudeOf(), nullptr);
    EXPECT_EQ(ExtrudeOf()->GetParameters().depth, 72);
    // Selecting the extruded curve again shows its block in the roll-up.
    pDlg->m_block.depth = 1;
    // The depth was set to 1 just before, so reading 72 afterwards shows that the block was really
    // loaded from the curve.
    Curve()->UpdateEffectPanels(&view);
    EXPECT_EQ(pDlg->m_block.depth, 72);
    pDlg->Turn(CExtrudeDlg::kUp);
    // One press upwards adds 5 to the default tilt of 75 and reaches the curve at once, without
    // another OnApply.
    EXPECT_EQ(ExtrudeOf()->GetParameters().tilt, 80);
}

}  // namespace telva_view_extrude_tests
