// Every effect a curve can carry, applied on a real view the way its command or roll-up does it,
// then taken through undo and redo, and through moves, sizes and turns, saving and reopening: the
// document file must come back byte for byte each time.
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/res/resource.h"
#include "core/BezierSegment.h"
#include "core/ContourParams.h"
#include "core/ExtrudeParameterBlock.h"
#include "core/ShadowParams.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "dialogs/EffectMessages.h"
#include "dialogs/ExtrudeDlg.h"
#include "dialogs/TransformMessages.h"
#include "model/PassiveEffects.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/Storage.h"
#include "tests/app/DrawingView.h"
#include "tests/curves/CurveTestSupport.h"
#include "tests/effects/ClipTestSupport.h"

namespace effect_round_trip_tests {

using namespace curve_test;

namespace {

constexpr UINT kEnvelopeMessage = WM_USER + 51;
using Bytes = std::vector<unsigned char>;

class EffectRoundTrip;

struct EffectCase {
    const char* name;
    friend void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.name; }
    // Puts the effect on the selected curve.
    std::function<void(EffectRoundTrip&)> apply;
    // FALSE when it is made without an undo record.
    bool undoable;
    // FALSE when a redo may leave other leftovers in fields the effect no longer reads: a
    // perspective keeps the last place of a vanishing point that is gone, and its mapping may
    // exchange the two records while neither exists.
    bool sameBytesAfterRedo;
    // What the page holds besides the selected curve before the effect is put on.
    std::function<void(EffectRoundTrip&)> prepare = nullptr;
};

class EffectRoundTrip : public DrawingView, public ::testing::WithParamInterface<EffectCase> {
public:
    using DrawingView::view;
    using DrawingView::doc;

    void SetUp() override
    {
        DrawingView::SetUp();
        left = Doc(CPoint(60, 120)).x;
        top = Doc(CPoint(60, 120)).y;
        right = left + 240;
        bottom = top + 120;
    }
    void TearDown() override
    {
        CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
        DrawingView::TearDown();
    }

    // A filled box with a node in the middle of its top side, selected.
    CDrawBezier* AddBoxCurve()
    {
        auto* pCurve = new CDrawBezier(CRect(left, top, right, bottom));
        MakePlain(*pCurve);
        pCurve->m_fill.kind = FillRecord::kSolid;
        pCurve->m_fill.colour = RGB(255, 255, 0);
        AddPolygon(*pCurve, {{left, top}, {Middle(), top}, {right, top}, {right, bottom}, {left, bottom}});
        pCurve->RecalcBounds();
        doc.Add(pCurve);
        view.Select(pCurve, FALSE);
        view.SetStoredSelectionRect(pCurve->m_rcBounds);
        return pCurve;
    }
    int Middle() const { return (left + right) / 2; }
    void Prepare()
    {
        if (GetParam().prepare)
            GetParam().prepare(*this);
    }
    CDrawBezier* Selected()
    {
        return view.GetSelection().GetCount() == 1 ? dynamic_cast<CDrawBezier*>(view.GetSelection().GetHead()) : nullptr;
    }
    template <class Block>
    void Send(UINT message, WPARAM code, const Block& block)
    {
        view.SendMessage(message, code, reinterpret_cast<LPARAM>(&block));
        view.UpdateWindow();
    }
    void DragDoc(CPoint from, CPoint to) { Drag(Client(from), Client(to)); }
    // The selection tool again, with the curve selected, as after the user leaves the shape tool.
    void BackToSelection()
    {
        CDrawBezier* pCurve = Selected();
        CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
        if (pCurve != nullptr) {
            view.Select(nullptr, FALSE);
            view.Select(pCurve, FALSE);
            view.SetStoredSelectionRect(pCurve->m_rcBounds);
        }
    }
    static void Transform(CTelvaView& target, int page, const void* record)
    {
        target.SendMessage(WM_TRANSFORM_APPLY, page, reinterpret_cast<LPARAM>(record));
    }
    // A move, a new size and a turn about the selection's centre, through the transformation panel.
    static void MoveSizeAndTurn(CTelvaView& target, CTelvaObj* pObj)
    {
        const TransformMoveRecord move{30, 20, 1};
        Transform(target, kTransformPosition, &move);
        const TransformSizeRecord size{300, 180};
        Transform(target, kTransformSize, &size);
        const CPoint centre = pObj->m_rcBounds.CenterPoint();
        const TransformRotateRecord turn{3.1415926 / 6, centre.x, centre.y};
        Transform(target, kTransformRotate, &turn);
    }
    static Bytes ContentsOf(const CString& path)
    {
        CStorage root;
        CCompoundFile::Load(path, root);
        const CStorageStream* stream = root.FindStream("Contents");
        return stream != nullptr ? stream->GetData() : Bytes();
    }
    static Bytes Saved(CTelvaDoc& document, const QTemporaryDir& dir, const char* name)
    {
        const CString path(dir.filePath(name).toUtf8().constData());
        if (!document.OnSaveDocument(path))
            return Bytes();
        return ContentsOf(path);
    }

    // The selected curve's outline as drawn: every segment's points.
    std::vector<CPoint> Outline()
    {
        std::vector<CPoint> points;
        CDrawBezier* pCurve = Selected();
        for (int i = 0; pCurve && i < pCurve->GetSubpathCount(); ++i)
            for (int k = 0; k < pCurve->GetSubpath(i)->GetSegmentCount(); ++k) {
                const CBezierSegment* pSegment = pCurve->GetSubpath(i)->GetSegment(k);
                points.insert(points.end(), {pSegment->start, pSegment->control1, pSegment->control2, pSegment->end});
            }
        return points;
    }
    // Where two saved files first part: -1 when they are the same.
    static long FirstDifference(const Bytes& a, const Bytes& b)
    {
        const size_t n = std::min(a.size(), b.size());
        for (size_t i = 0; i < n; ++i)
            if (a[i] != b[i])
                return static_cast<long>(i);
        return a.size() == b.size() ? -1 : static_cast<long>(n);
    }

    int left = 0, top = 0, right = 0, bottom = 0;
    WORD envelopeSettings[3] = {1, 2, 1};
};

void ApplyEnvelope(EffectRoundTrip& t)
{
    // Add New in single-arc mode, then the top middle handle lifted by 60 twips.
    t.Send(kEnvelopeMessage, 1, t.envelopeSettings);
    t.DragDoc(CPoint(t.Middle(), t.top), CPoint(t.Middle(), t.top - 60));
}

void ApplyPerspective(EffectRoundTrip& t)
{
    t.view.SendMessage(WM_COMMAND, ID_EFFECTS_PERSPECTIVE, 0);
    t.DragDoc(CPoint(t.right, t.top), CPoint(t.right, t.top - 60));
}

void ApplyContour(EffectRoundTrip& t)
{
    ContourParams contour;
    contour.offset = 20;
    contour.steps = 3;
    contour.fillColour = RGB(0, 0, 255);
    contour.direction = ContourParams::kOutside;
    t.Send(WM_CONTOUR_EFFECT, 1, contour);
}

void ApplyShadow(EffectRoundTrip& t)
{
    ShadowParams shadow;
    shadow.dx = -72;
    shadow.dy = 72;
    t.Send(WM_SHADOW_EFFECT, kShadowPositionChosen, shadow);
    // A second change of the same shadow: the soft kind.
    shadow.type = 1;
    t.Send(WM_SHADOW_EFFECT, kShadowTypeChanged, shadow);
}

void ApplyExtrude(EffectRoundTrip& t)
{
    CExtrudeDlg rollup;
    ExtrudeParameterBlock block = rollup.m_block;
    block.depth = 90;
    block.extrusionType = 1;
    block.turn = 30;
    t.Send(WM_EXTRUDE_EFFECT, kExtrudeApplied, block);
}

// A red square across the box's right edge, above it, the box still selected.
void AddRedSquare(EffectRoundTrip& t)
{
    t.doc.Add(effect_test::MakeRedSquare(CRect(t.right - 60, t.top + 20, t.right + 60, t.top + 100)));
}

void ApplyClips(EffectRoundTrip& t)
{
    // The box picked first, then the square: the box clips the square.
    t.view.Select(static_cast<CTelvaObj*>(t.doc.GetCurrentPage()->m_objects.GetTail()), TRUE);
    t.view.SetMarqueeSelection(FALSE);
    t.view.SendMessage(WM_COMMAND, ID_EFFECTS_CLIPS, 0);
}

const EffectCase kCases[] = {
    {"envelope", ApplyEnvelope, true, true}, {"perspective", ApplyPerspective, true, false},
    {"contour", ApplyContour, true, true},   {"shadow", ApplyShadow, true, true},
    {"extrude", ApplyExtrude, true, true},   {"clips", ApplyClips, true, true, AddRedSquare},
};

}  // namespace

TEST_P(EffectRoundTrip, UndoAndRedoGiveBackTheSameObjects)
{
    if (!GetParam().undoable)
        GTEST_SKIP() << "made without a command of its own";
    QTemporaryDir dir;
    AddBoxCurve();
    Prepare();
    const Bytes before = Saved(doc, dir, "before.qmk");
    const INT_PTR first = UndoCount();
    GetParam().apply(*this);
    BackToSelection();
    const Bytes after = Saved(doc, dir, "after.qmk");
    const std::vector<CPoint> outline = Outline();
    const INT_PTR steps = UndoCount() - first;
    ASSERT_GT(steps, 0);
    ASSERT_NE(after, before);
    // Twice round, so that a redo leaves records that undo again.
    for (int round = 0; round < 2; ++round) {
        for (INT_PTR i = 0; i < steps; ++i)
            view.Undo();
        EXPECT_EQ(FirstDifference(Saved(doc, dir, "undone.qmk"), before), -1) << "round " << round;
        for (INT_PTR i = 0; i < steps; ++i)
            view.Redo();
        if (GetParam().sameBytesAfterRedo)
            EXPECT_EQ(FirstDifference(Saved(doc, dir, "redone.qmk"), after), -1) << "round " << round;
        else
            EXPECT_EQ(Outline(), outline) << "round " << round;
    }
}

TEST_P(EffectRoundTrip, TransformedEffectReopensAndTransformsAsBeforeSaving)
{
    QTemporaryDir dir;
    AddBoxCurve();
    Prepare();
    GetParam().apply(*this);
    BackToSelection();
    CDrawBezier* pCurve = Selected();
    ASSERT_NE(pCurve, nullptr);
    MoveSizeAndTurn(view, pCurve);
    const CString path(dir.filePath("turned.qmk").toUtf8().constData());
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const Bytes saved = ContentsOf(path);
    ASSERT_FALSE(saved.empty());

    ViewWindow other;
    ASSERT_TRUE(other.doc->OnOpenDocument(path));
    EXPECT_EQ(FirstDifference(Saved(*other.doc, dir, "again.qmk"), saved), -1);

    // What was read back moves, sizes and turns exactly as the object that was saved.
    CObList& objects = other.doc->GetCurrentPage()->m_objects;
    ASSERT_EQ(objects.GetCount(), 1);
    auto* pReopened = static_cast<CTelvaObj*>(objects.GetHead());
    other.view->Select(pReopened, FALSE);
    other.view->SetStoredSelectionRect(pReopened->m_rcBounds);
    MoveSizeAndTurn(view, pCurve);
    MoveSizeAndTurn(*other.view, pReopened);
    EXPECT_EQ(FirstDifference(Saved(*other.doc, dir, "reopened-turned.qmk"), Saved(doc, dir, "turned-twice.qmk")), -1);
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectRoundTrip, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EffectCase>& info) { return std::string(info.param.name); });

}  // namespace effect_round_trip_tests
