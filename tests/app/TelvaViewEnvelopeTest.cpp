// Arrange > Effects > Perspective and the Envelope roll-up's message on a real view: the effect
// is attached, edited by dragging its handles with the shape tool, drawn, transformed, saved and
// undone.
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <vector>

#include "app/res/resource.h"
#include "core/BezierSegment.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "effects/EffectEnvelope.h"
#include "effects/EffectPerspective.h"
#include "model/Effects.h"
#include "model/CurrentTool.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/Storage.h"
#include "shapes/DrawRectCurve.h"
#include "tests/app/DrawingView.h"
#include "tests/curves/CurveTestSupport.h"

namespace telva_view_envelope_tests {

using namespace curve_test;

namespace {

// The tests send this number directly, so it has to stay equal to the one the view's message map
// handles.
constexpr UINT kEnvelopeMessage = WM_USER + 51;

// Fixture for the distortion effects. Its box is fixed in document coordinates, and the tests
// express each expected node through left, top, right, bottom and cx, so they hold wherever the
// page lies in the window.
class DistortionView : public DrawingView {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because Doc() and the view it works on belong to it.
        DrawingView::SetUp();
        // The box is 240 by 120 twips. Starting at y = 120 in the window leaves room above it for
        // handles that are dragged up by 60.
        left = Doc(CPoint(60, 120)).x;
        top = Doc(CPoint(60, 120)).y;
        right = left + 240;
        bottom = top + 120;
        cx = (left + right) / 2;
    }
    // A closed outline of the box with a node in the middle of its top side.
    CDrawBezier* AddBoxCurve()
    {
        auto* pCurve = new CDrawBezier(CRect(left, top, right, bottom));
        MakePlain(*pCurve);
        // The order of the points fixes the indices the tests pass to Node(): 0 top left, 1 middle
        // of the top, 2 top right, 3 bottom right, 4 bottom left.
        AddPolygon(*pCurve, {{left, top}, {cx, top}, {right, top}, {right, bottom}, {left, bottom}});
        pCurve->RecalcBounds();
        doc.Add(pCurve);
        view.Select(pCurve, FALSE);
        view.SetStoredSelectionRect(pCurve->m_rcBounds);
        return pCurve;
    }
    // Null unless a single CDrawBezier is selected. The first test uses this to find the curve
    // that has replaced its rectangle.
    CDrawBezier* Selected()
    {
        return view.GetSelection().GetCount() == 1 ? dynamic_cast<CDrawBezier*>(view.GetSelection().GetHead()) : nullptr;
    }
    // The view receives a pointer to three WORDs in the order edit mode, mapping, keep lines. In
    // these tests code 1 attaches a new envelope and code 2 changes the settings of the one that
    // is there.
    void SendEnvelope(WPARAM code, WORD edit, WORD mapping, WORD keepLines)
    {
        settings[0] = edit, settings[1] = mapping, settings[2] = keepLines;
        view.SendMessage(kEnvelopeMessage, code, reinterpret_cast<LPARAM>(settings));
    }
    // Returns the start point of a segment in the first subpath by value, so a result that was
    // kept does not change when the curve is distorted again.
    CPoint Node(CDrawBezier* pCurve, int segment) { return pCurve->GetSubpath(0)->GetSegment(segment)->start; }
    // The drag runs through client pixels. Tests that then expect an exact node position rely on
    // the end point mapping to pixels and back without loss.
    void DragDoc(CPoint from, CPoint to) { Drag(Client(from), Client(to)); }
    // The "Contents" stream of the document saved to a file and opened and saved again.
    void ExpectSavedAndReopenedIdentically()
    {
        // The directory and both files are deleted when this object goes out of scope, also when
        // an assertion returns early.
        QTemporaryDir dir;
        const CString first(dir.filePath("effects.qmk").toUtf8().constData());
        const CString second(dir.filePath("again.qmk").toUtf8().constData());
        ASSERT_TRUE(doc.OnSaveDocument(first));
        CTelvaDoc reopened;
        ASSERT_TRUE(reopened.OnOpenDocument(first));
        ASSERT_TRUE(reopened.OnSaveDocument(second));
        // Returns a copy of the bytes, since the storage that holds the stream ends with the
        // lambda. A missing stream gives an empty vector, which the check for emptiness below
        // catches before two empty results can pass as equal.
        auto contents = [](const CString& path) {
            CStorage root;
            CCompoundFile::Load(path, root);
            const CStorageStream* stream = root.FindStream("Contents");
            return stream ? stream->GetData() : std::vector<unsigned char>();
        };
        EXPECT_FALSE(contents(first).empty());
        EXPECT_EQ(contents(first), contents(second));
    }

    int left = 0, top = 0, right = 0, bottom = 0, cx = 0;
    WORD settings[3] = {};
};

}  // namespace

TEST_F(DistortionView, AddNewTurnsARectangleIntoAnEnvelopedCurveInTheShapeTool)
{
    auto* pRect = new CDrawRectCurve(CRect(left, top, right, bottom));
    pRect->SetCornersFromBounds();
    pRect->RecalcBounds();
    doc.Add(pRect);
    view.Select(pRect, FALSE);
    SendEnvelope(1, 1, 2, 1);
    CDrawBezier* pCurve = Selected();
    // The rectangle was not a CDrawBezier, so a result here shows that the message converted it
    // and selected the curve.
    ASSERT_NE(pCurve, nullptr);
    // IsLastEffect takes the kind of effect: 2 stands for an envelope in these tests and 1 for a
    // perspective.
    EXPECT_TRUE(pCurve->IsLastEffect(2));
    EXPECT_EQ(CCurrentTool::Get(), CCurrentTool::kShapeTool);
    EXPECT_EQ(LastUndoCode(), 28);
    // A new envelope has its handles on the box itself, so attaching it must not move the shape.
    EXPECT_EQ(pCurve->m_rcBounds, CRect(left, top, right, bottom));

    // A mode change re-applies the settings to the envelope, one undo step each.
    const INT_PTR steps = UndoCount();
    SendEnvelope(16, 1, 0, 1);
    SendEnvelope(2, 1, 0, 1);
    EXPECT_EQ(static_cast<CEffectEnvelope*>(pCurve->effects->GetLastEffect())->m_mapMode, 0);
    // Both messages carry the same settings, and together they add one undo step. A single undo
    // therefore takes the mapping from 0 back to 2.
    EXPECT_EQ(UndoCount(), steps + 1);
    view.Undo();
    EXPECT_EQ(static_cast<CEffectEnvelope*>(pCurve->effects->GetLastEffect())->m_mapMode, 2);
    view.Undo();
    // The second undo removes the envelope and leaves the converted curve, so pCurve may still be
    // used here and for the redo.
    EXPECT_EQ(pCurve->effects, nullptr);
    view.Redo();
    EXPECT_TRUE(pCurve->IsLastEffect(2));
}

TEST_F(DistortionView, DraggingTheTopMidpointBendsTheCurveAndUndoStraightensIt)
{
    CDrawBezier* pCurve = AddBoxCurve();
    SendEnvelope(1, 1, 2, 1);
    ASSERT_TRUE(pCurve->IsLastEffect(2));
    // The handle sits on node 1, the extra point in the middle of the top side; without that node
    // the lift could not be read from a single point.
    DragDoc(CPoint(cx, top), CPoint(cx, top - 60));
    // "Single Arc": the side becomes an arc through the point 60 twips above it, the corners stay.
    EXPECT_EQ(Node(pCurve, 1), CPoint(cx, top - 60));
    EXPECT_EQ(Node(pCurve, 0), CPoint(left, top));
    EXPECT_EQ(Node(pCurve, 3), CPoint(right, bottom));
    EXPECT_EQ(pCurve->m_rcBounds.top, top - 60);

    // It draws where it was bent to.
    CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
    view.Invalidate(TRUE);
    view.UpdateWindow();
    // Keep Line: the sides from the corners to the lifted node stay straight.
    EXPECT_TRUE(IsDarkNear(Client(CPoint((left + cx) / 2, top - 30))));
    // Half way between the corner at (left, top) and the node at (cx, top - 60) a straight side
    // passes 60 twips in from the corner and 30 up. Both halves are sampled there.
    EXPECT_TRUE(IsDarkNear(Client(CPoint((cx + right) / 2, top - 30))));
    // Under the peak, the middle of the lifted part must be empty, and so must the place where the
    // old top side ran.
    EXPECT_FALSE(IsDarkNear(Client(CPoint(cx, top - 30))));
    EXPECT_FALSE(IsDarkNear(Client(CPoint(cx, top))));
    CTelvaView::SetCurrentTool(CTelvaView::kShapeTool);

    view.Undo();
    EXPECT_EQ(Node(pCurve, 1), CPoint(cx, top));
    view.Redo();
    EXPECT_EQ(Node(pCurve, 1), CPoint(cx, top - 60));
}

TEST_F(DistortionView, EnvelopedCurveFollowsMoveResizeAndRotateAndSavesIdentically)
{
    CDrawBezier* pCurve = AddBoxCurve();
    // Lines are not kept here, so the sides may bend and the transforms have curved segments to
    // carry along too.
    SendEnvelope(1, 1, 2, 0);
    DragDoc(CPoint(cx, top), CPoint(cx, top - 60));
    ASSERT_EQ(Node(pCurve, 1), CPoint(cx, top - 60));
    CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);

    // After each transform the effect, mapped afresh from the transformed source, gives the
    // transformed picture.
    auto expectConsistent = [&](const char* what, int tolerance) {
        // The shown nodes have to be copied first, because ReapplyDistortion overwrites them with
        // the result mapped from the source. The curve is left in that fresh state, so rounding
        // differences do not add up from one transform to the next.
        std::vector<CPoint> shown;
        for (int s = 0; s < 5; ++s)
            shown.push_back(Node(pCurve, s));
        pCurve->ReapplyDistortion();
        for (int s = 0; s < 5; ++s) {
            EXPECT_NEAR(Node(pCurve, s).x, shown[s].x, tolerance) << what << s;
            EXPECT_NEAR(Node(pCurve, s).y, shown[s].y, tolerance) << what << s;
        }
    };
    pCurve->Offset(100, 50);
    // The node stood at top - 60, and moving it down by 50 gives top - 10.
    EXPECT_EQ(Node(pCurve, 1), CPoint(cx + 100, top - 10));
    // A move by whole twips involves no rounding, so the tolerance is 0. The resize and the turn
    // round the source and the shown nodes separately and are allowed 2 and 3 twips.
    expectConsistent("move ", 0);
    const CRect box = pCurve->m_rcBounds;
    pCurve->ScaleToRect(box.left, box.top, box.Width(), 0, box.left, box.top, box.right, box.bottom);
    expectConsistent("resize ", 2);
    // The angle is 30 degrees in radians, passed as its cosine and sine.
    pCurve->Rotate(std::cos(0.5235987756), std::sin(0.5235987756), cx, top);
    expectConsistent("rotate ", 3);
    // Saved only after all three transforms, so the stream has to hold the transformed source and
    // handles and not just a newly attached effect.
    ExpectSavedAndReopenedIdentically();
}

TEST_F(DistortionView, PerspectiveCommandAndCornerDragForeshortenTheCurve)
{
    CDrawBezier* pCurve = AddBoxCurve();
    view.SendMessage(WM_COMMAND, ID_EFFECTS_PERSPECTIVE, 0);
    ASSERT_TRUE(pCurve->IsLastEffect(1));
    EXPECT_EQ(CCurrentTool::Get(), CCurrentTool::kShapeTool);
    EXPECT_EQ(LastUndoCode(), 27);
    // A new perspective maps the box onto itself, so the corner stays until a handle is dragged.
    EXPECT_EQ(Node(pCurve, 2), CPoint(right, top));

    DragDoc(CPoint(right, top), CPoint(right, top - 60));
    EXPECT_EQ(Node(pCurve, 2), CPoint(right, top - 60));   // the corner lands on the dragged one
    EXPECT_EQ(Node(pCurve, 0), CPoint(left, top));
    const CPoint middle = Node(pCurve, 1);                  // foreshortened towards the left
    // The right side grows from 120 to 180 twips, so the weights of the ends are 3 to 2. The
    // middle lands 0.4 of the way along the top, near (left + 96, top - 24), where plain
    // interpolation would give (cx, top - 30).
    EXPECT_LT(middle.x, cx);
    EXPECT_LT(middle.y, top - 20);
    // Kept so that the end of the test can check that redo attaches this same object again.
    auto* pPerspective = static_cast<CEffectPerspective*>(pCurve->effects->GetLastEffect());
    EXPECT_TRUE(pPerspective->m_vp[1].exists);

    // A drag across the opposite diagonal is refused.
    DragDoc(CPoint(right, top - 60), CPoint(left + 10, bottom - 10));
    // The target lies on the far side of the line from the top left to the bottom right corner,
    // where the four corners would no longer form a convex shape. The node has to stay where the
    // earlier drag put it.
    EXPECT_EQ(Node(pCurve, 2), CPoint(right, top - 60));

    ExpectSavedAndReopenedIdentically();
    // Even the refused drag has left an undo step, so three undos are needed to get back to the
    // plain curve.
    view.Undo();   // the refused drag
    view.Undo();   // the corner drag
    EXPECT_EQ(Node(pCurve, 2), CPoint(right, top));
    EXPECT_EQ(Node(pCurve, 1), CPoint(cx, top));
    view.Undo();   // the perspective
    EXPECT_EQ(pCurve->effects, nullptr);
    // The undistorted source paths exist only beside an effect, and go when the last one is
    // undone.
    EXPECT_EQ(pCurve->effectSourcePaths, nullptr);
    view.Redo();
    EXPECT_EQ(pCurve->effects->GetLastEffect(), pPerspective);
}

TEST_F(DistortionView, EnvelopeMessagesNeedOneObjectAndAnEnvelopeToEdit)
{
    CDrawBezier* pCurve = AddBoxCurve();
    const INT_PTR steps = UndoCount();
    SendEnvelope(2, 1, 0, 1);   // nothing to edit yet
    EXPECT_EQ(pCurve->effects, nullptr);
    view.SendMessage(WM_COMMAND, ID_EFFECTS_PERSPECTIVE, 0);
    SendEnvelope(2, 1, 0, 1);   // the last effect is a perspective
    EXPECT_TRUE(pCurve->IsLastEffect(1));
    // Only the perspective command added a step. The two edit messages found no envelope as the
    // last effect and left neither a change nor a record.
    EXPECT_EQ(UndoCount(), steps + 1);
    // The settings pointer is null here, and the view has to turn the message away before reading
    // through it.
    view.SendMessage(kEnvelopeMessage, 1, 0);   // no settings
    EXPECT_TRUE(pCurve->IsLastEffect(1));
    SendEnvelope(1, 1, 2, 1);   // an envelope on top of the perspective
    EXPECT_TRUE(pCurve->IsLastEffect(2));
    // A new envelope is stacked on the perspective and does not replace it, so undo brings the
    // perspective back as the last effect.
    EXPECT_EQ(pCurve->effects->GetCount(), 2);
    view.Undo();
    EXPECT_TRUE(pCurve->IsLastEffect(1));
    EXPECT_EQ(pCurve->effects->GetCount(), 1);
}

TEST_F(DistortionView, RemovingTheLastDistortionEffectUndoesAndRedoes)
{
    CDrawBezier* pCurve = AddBoxCurve();
    view.SendMessage(WM_COMMAND, ID_EFFECTS_PERSPECTIVE, 0);
    SendEnvelope(1, 1, 2, 1);
    DragDoc(CPoint(cx, top), CPoint(cx, top - 60));
    ASSERT_EQ(pCurve->effects->GetCount(), 2);
    // Slot 1 asks for the envelope to be removed. GetEffectFlags fills an array of the same layout
    // with what the curve carries.
    LONG flags[7] = {0, 1, 0, 0, 0, 0, 0};
    LONG lastFlags[7] = {};
    pCurve->GetEffectFlags(lastFlags);
    EXPECT_EQ(lastFlags[1], 1);
    pCurve->RemoveEffects(&view, flags);
    EXPECT_TRUE(pCurve->IsLastEffect(1));
    // The remaining perspective was not dragged, so without the envelope the node falls back to
    // its place on the box.
    EXPECT_EQ(Node(pCurve, 1), CPoint(cx, top));
    EXPECT_EQ(LastUndoCode(), 88);
    view.Undo();
    EXPECT_TRUE(pCurve->IsLastEffect(2));
    EXPECT_EQ(Node(pCurve, 1), CPoint(cx, top - 60));
    view.Redo();
    EXPECT_TRUE(pCurve->IsLastEffect(1));
    EXPECT_EQ(pCurve->effects->GetCount(), 1);
    // A kind not asked for stays.
    pCurve->RemoveEffects(&view, flags);
    // The same flags now meet a perspective as the last effect, so the call removes nothing.
    EXPECT_TRUE(pCurve->IsLastEffect(1));
}

}  // namespace telva_view_envelope_tests
