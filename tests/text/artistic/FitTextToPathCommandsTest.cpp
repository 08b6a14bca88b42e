// Text > Fit Text To Path in a real view: Fit Text to Path with an ellipse (first made a curve,
// with its own undo step) and with a curve drawn with the Bezier tool, its start mark dragged
// along the curve with Edit Text, when the commands are enabled, Undo giving back the very objects and
// Redo the same text on a path, Hide /Show Path undone twice, Word Count naming the text on the
// path as artistic text, and Separate Text from Path leaving both parts selected on the page
// until Undo brings the pair back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "app/res/resource.h"
#include "app/tools/BezierTool.h"
#include "core/BezierSegment.h"
#include "core/DoublePoint.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "dialogs/WordCountDlg.h"
#include "model/UndoStack.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ModalLoop.h"
#include "shapes/DrawEllipseCurve.h"
#include "tests/app/DrawingView.h"
#include "tests/text/artistic/PathTextTestSupport.h"
#include "text/artistic/TextOnCurve.h"
#include "undo/UndoConvertToCurve.h"
#include "undo/UndoFitTextToPath.h"
#include "undo/UndoHideTextPath.h"
#include "undo/UndoMoveTextStartHandle.h"

namespace fit_text_to_path_commands_tests {

namespace {

using path_text_test_support::EnableProbe;
using path_text_test_support::MakeBoxText;

class FitTextToPath : public DrawingView {
protected:
    void SetUp() override
    {
        DrawingView::SetUp();
        const CPoint corner = doc.GetCurrentPageRect().TopLeft();
        pText = MakeBoxText("Round", corner + CPoint(200, 200));
        doc.Add(pText);
        pEllipse = new CDrawEllipseCurve(CRect(corner + CPoint(1000, 1000), corner + CPoint(4000, 3000)));
        pEllipse->SetCornersFromBounds();
        doc.Add(pEllipse);
    }
    void SelectBoth(CTelvaObj* pFirst, CTelvaObj* pSecond)
    {
        view.Select(pFirst, FALSE);
        view.Select(pSecond, TRUE);
    }
    BOOL Enabled(void (CTelvaView::*update)(CCmdUI*))
    {
        EnableProbe probe;
        (view.*update)(&probe);
        return probe.enabled;
    }
    CTextOnCurve* Selected() { return view.GetSelectedTextOnCurve(); }
    BOOL OnPage(CObject* pObj) { return Objects().Find(pObj) != nullptr; }

    CArtisticTextBlock* pText = nullptr;
    CDrawEllipseCurve* pEllipse = nullptr;
};

}  // namespace

TEST_F(FitTextToPath, IsEnabledForAnArtisticTextAndAShapeThatCarriesTextInEitherOrder)
{
    view.Select(pText, FALSE);
    EXPECT_FALSE(Enabled(&CTelvaView::OnUpdateFitTextToPath));
    SelectBoth(pText, pEllipse);
    EXPECT_TRUE(Enabled(&CTelvaView::OnUpdateFitTextToPath));
    SelectBoth(pEllipse, pText);
    EXPECT_TRUE(Enabled(&CTelvaView::OnUpdateFitTextToPath));
    auto* pOther = MakeBoxText("x", CPoint(0, 0));
    doc.Add(pOther);
    SelectBoth(pText, pOther);
    EXPECT_FALSE(Enabled(&CTelvaView::OnUpdateFitTextToPath));
    EXPECT_FALSE(Enabled(&CTelvaView::OnUpdateTextPathCommand));
}

TEST_F(FitTextToPath, AnEllipseIsMadeACurveAndTheTextLaidAlongItUndoGivingBackTheSameObjects)
{
    SelectBoth(pEllipse, pText);
    const INT_PTR records = UndoCount();
    view.OnFitTextToPath();
    CTextOnCurve* pCombined = Selected();
    ASSERT_NE(pCombined, nullptr);
    // Two steps: the ellipse made a curve, then the text on the path.
    ASSERT_EQ(UndoCount(), records + 2);
    EXPECT_EQ(doc.GetUndoStack().GetUndo(records)->m_nAction, CUndoConvertToCurve::kAction);
    EXPECT_EQ(LastUndoCode(), CUndoFitTextToPath::kAction);
    EXPECT_TRUE(OnPage(pCombined));
    EXPECT_FALSE(OnPage(pText));
    EXPECT_EQ(pCombined->GetText()->m_pPathBinding, pCombined);
    EXPECT_TRUE(pCombined->IsPathShown());
    // The first glyph starts where the path does.
    const CPoint start = pCombined->GetStartPoint();
    const CPoint origin = pCombined->GetText()->GetGlyph(0)->m_points[CGlyphOutline::kBaselineOrigin];
    EXPECT_LE(std::abs(origin.x - start.x) + std::abs(origin.y - start.y), 4);
    EXPECT_EQ(view.GetStoredSelectionRect(), pCombined->m_rcBounds);

    CTelvaObj* pCurve = static_cast<CTelvaObj*>(view.GetSelection().GetHead());
    view.Undo();
    EXPECT_FALSE(OnPage(pCombined));
    EXPECT_TRUE(OnPage(pText));
    ASSERT_EQ(view.GetSelection().GetCount(), 2);
    EXPECT_TRUE(view.IsSelected(pText));
    EXPECT_EQ(pText->m_pPathBinding, nullptr);
    pCurve = static_cast<CTelvaObj*>(view.GetSelection().GetHead() == pText ? view.GetSelection().GetTail()
                                                                              : view.GetSelection().GetHead());
    EXPECT_TRUE(pCurve->IsCurve());
    view.Redo();
    EXPECT_TRUE(OnPage(pCombined));
    EXPECT_FALSE(OnPage(pText));
    EXPECT_FALSE(OnPage(pCurve));
    EXPECT_EQ(Selected(), pCombined);
}

TEST_F(FitTextToPath, HideShowPathUndoneTwiceRestoresTheVisibility)
{
    SelectBoth(pText, pEllipse);
    view.OnFitTextToPath();
    CTextOnCurve* pCombined = Selected();
    ASSERT_NE(pCombined, nullptr);
    EXPECT_TRUE(Enabled(&CTelvaView::OnUpdateTextPathCommand));
    const CRect bounds = pCombined->m_rcBounds;
    view.OnHideShowPath();
    EXPECT_EQ(LastUndoCode(), CUndoHideTextPath::kAction);
    EXPECT_FALSE(pCombined->IsPathShown());
    EXPECT_EQ(pCombined->m_rcBounds, bounds);
    view.Undo();
    EXPECT_TRUE(pCombined->IsPathShown());
    view.Redo();
    EXPECT_FALSE(pCombined->IsPathShown());
    view.Undo();
    EXPECT_TRUE(pCombined->IsPathShown());
}

TEST_F(FitTextToPath, WordCountNamesTheTextOnThePathAsArtisticText)
{
    SelectBoth(pText, pEllipse);
    view.OnFitTextToPath();
    ASSERT_NE(Selected(), nullptr);
    CString label;
    int count = -1;
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        auto* shown = static_cast<CDialog*>(wnd);
        shown->GetDlgItemText(CWordCountDlg::kLabel, label);
        CString value;
        shown->GetDlgItemText(CWordCountDlg::kCount, value);
        count = std::atoi(value);
        shown->SendMessage(WM_COMMAND, IDOK, 0);
    });
    view.OnToolsWordCount();
    ModalLoop::SetTestHook({});
    EXPECT_EQ(label, "Words in the artistic text:");
    EXPECT_EQ(count, CTelvaObj::CountWords(pText->m_strText));
}

TEST_F(FitTextToPath, SeparatingLeavesTextAndPathSelectedOnThePageUntilUndo)
{
    SelectBoth(pText, pEllipse);
    view.OnFitTextToPath();
    CTextOnCurve* pCombined = Selected();
    ASSERT_NE(pCombined, nullptr);
    view.OnSeparateTextFromPath();
    EXPECT_FALSE(OnPage(pCombined));
    ASSERT_EQ(view.GetSelection().GetCount(), 2);
    auto* pFreeText = static_cast<CTelvaObj*>(view.GetSelection().GetHead());
    auto* pFreePath = static_cast<CTelvaObj*>(view.GetSelection().GetTail());
    EXPECT_TRUE(pFreeText->IsArtisticText());
    EXPECT_TRUE(pFreePath->IsCurve());
    EXPECT_TRUE(OnPage(pFreeText));
    EXPECT_TRUE(OnPage(pFreePath));
    EXPECT_EQ(static_cast<CArtisticTextBlock*>(pFreeText)->m_pPathBinding, nullptr);
    // The pair in the record keeps its own parts.
    EXPECT_NE(pCombined->GetText(), pFreeText);
    EXPECT_EQ(pCombined->GetText()->m_pPathBinding, pCombined);

    view.Undo();
    EXPECT_TRUE(OnPage(pCombined));
    EXPECT_FALSE(OnPage(pFreeText));
    EXPECT_FALSE(OnPage(pFreePath));
    EXPECT_EQ(Selected(), pCombined);
    view.Redo();
    EXPECT_FALSE(OnPage(pCombined));
    EXPECT_TRUE(OnPage(pFreeText));
    EXPECT_TRUE(OnPage(pFreePath));
}

namespace {

// The points of a segment at n + 1 even steps of its parameter.
std::vector<DoublePoint> FitPathSamples(const CBezierSegment& s, int n)
{
    std::vector<DoublePoint> points;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        points.push_back({a * s.start.x + b * s.control1.x + c * s.control2.x + d * s.end.x,
                          a * s.start.y + b * s.control1.y + c * s.control2.y + d * s.end.y});
    }
    return points;
}

double FitPathDistance(const std::vector<DoublePoint>& samples, CPoint p)
{
    double nearest = 1e300;
    for (const DoublePoint& q : samples)
        nearest = std::min(nearest, std::hypot(q.x - p.x, q.y - p.y));
    return nearest;
}

}  // namespace

// A curve drawn with the Bezier tool, an arch of one segment: the text is laid along it at once
// (one undo step, nothing to convert), the middle of every glyph's baseline on the curve and the
// glyphs turned with it; with Edit Text the start mark is dragged to the top of the arch, taking the
// text there in one undo step; Undo puts the start back, and Undo again the text off the curve.
TEST_F(FitTextToPath, ABezierCurveDrawnWithTheToolCarriesTheTextAndItsStartMarkIsDragged)
{
    CTelvaView::SetCurrentTool(CBezierTool::kToolId);
    const CPoint a(120, 240), b(300, 240);
    const CPoint start = Doc(a);
    // The first press dragged up and right pulls the start's handle that way; the second,
    // dragged down and right, makes a symmetrical node whose handle into it points up and left:
    // a low arch, its ends rising at about 26 degrees, that keeps the text's tall cells (and the
    // top-left of its bounds, where editing looks for its caret) inside the window.
    for (const auto& [node, handle] : {std::pair{a, CPoint(70, -35)}, std::pair{b, CPoint(70, 35)}}) {
        Press(node);
        MoveTo(node + handle);
        Release(node + handle);
    }
    view.SendMessage(WM_COMMAND, ID_CANCEL_EDIT_CNTR, 0);
    auto* pCurve = dynamic_cast<CDrawBezier*>(Last());
    ASSERT_NE(pCurve, nullptr);
    ASSERT_EQ(pCurve->GetSubpathCount(), 1);
    ASSERT_EQ(pCurve->GetSubpath(0)->GetSegmentCount(), 1);
    const CBezierSegment arch = *pCurve->GetSubpath(0)->GetSegment(0);
    ASSERT_EQ(CPoint(arch.start), start);
    ASSERT_LT(arch.control1.y, arch.start.y);
    const std::vector<DoublePoint> samples = FitPathSamples(arch, 400);

    auto* pArc = MakeBoxText("Arc", CPoint(0, 0), 60);
    doc.Add(pArc);
    SelectBoth(pArc, pCurve);
    const INT_PTR records = UndoCount();
    view.OnFitTextToPath();
    CTextOnCurve* pCombined = Selected();
    ASSERT_NE(pCombined, nullptr);
    ASSERT_EQ(UndoCount(), records + 1);
    EXPECT_EQ(LastUndoCode(), CUndoFitTextToPath::kAction);
    CArtisticTextBlock* pOnPath = pCombined->GetText();
    auto origin = [&](int i) { return CPoint(pOnPath->GetGlyph(i)->m_points[CGlyphOutline::kBaselineOrigin]); };
    // A point of a glyph's upright frame (along its baseline, up from it) where it lies turned.
    auto inGlyph = [&](int i, double along, double up) {
        const POINT* p = pOnPath->GetGlyph(i)->m_points;
        const POINT o = p[CGlyphOutline::kBaselineOrigin];
        const POINT l = p[CGlyphOutline::kTopLeft], r = p[CGlyphOutline::kTopRight];
        return CPoint(static_cast<int>(std::lround(o.x + along * (r.x - l.x) + up * (l.x - o.x))),
                      static_cast<int>(std::lround(o.y + along * (r.y - l.y) + up * (l.y - o.y))));
    };
    // The glyphs stand on their chords, moved out by the sag: the middle of each baseline lies on
    // the curve.
    auto expectAlongTheArch = [&](int first, int last) {
        for (int i = first; i <= last; ++i)
            EXPECT_LE(FitPathDistance(samples, inGlyph(i, 0.5, 0.0)), 2.0) << "glyph " << i;
    };
    EXPECT_LE(std::hypot(origin(0).x - arch.start.x, origin(0).y - arch.start.y), 10.0);
    expectAlongTheArch(0, 2);
    // The glyphs turn with the curve: the first one's top climbs up the arch's left side, the
    // last one's falls down its right side.
    auto topRise = [&](int i) {
        const CGlyphOutline* pGlyph = pOnPath->GetGlyph(i);
        return pGlyph->m_points[CGlyphOutline::kTopRight].y - pGlyph->m_points[CGlyphOutline::kTopLeft].y;
    };
    EXPECT_LT(topRise(0), -10);
    EXPECT_GT(topRise(2), 5);

    // Edit Text, a click inside the second glyph's cell, then the mark dragged to the arch's top.
    view.SendMessage(WM_COMMAND, ID_TOOL_EDIT_TEXT, 0);
    const CPoint click = Client(inGlyph(1, 0.5, 0.25));
    Press(click);
    Release(click);
    view.UpdateWindow();
    ASSERT_TRUE(view.IsTextEditing());
    const INT_PTR beforeDrag = UndoCount();
    const DoublePoint top = *std::min_element(samples.begin(), samples.end(),
                                              [](const DoublePoint& p, const DoublePoint& q) { return p.y < q.y; });
    const CPoint topPoint(static_cast<int>(std::lround(top.x)), static_cast<int>(std::lround(top.y)));
    Drag(Client(pCombined->GetStartPoint()), Client(topPoint));
    ASSERT_EQ(UndoCount(), beforeDrag + 1);
    EXPECT_EQ(LastUndoCode(), CUndoMoveTextStartHandle::kAction);
    EXPECT_NEAR(pCombined->GetStartPosition().t, 0.5, 0.05);
    EXPECT_LE(std::hypot(origin(0).x - top.x, origin(0).y - top.y), 10.0);
    expectAlongTheArch(0, 0);

    view.Undo();
    EXPECT_EQ(pCombined->GetStartPosition().t, 0.0);
    EXPECT_LE(std::hypot(origin(0).x - arch.start.x, origin(0).y - arch.start.y), 10.0);
    expectAlongTheArch(0, 2);
    CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
    view.Undo();
    EXPECT_FALSE(OnPage(pCombined));
    EXPECT_TRUE(OnPage(pArc));
    EXPECT_TRUE(OnPage(pCurve));
    EXPECT_EQ(pArc->m_pPathBinding, nullptr);
}

}  // namespace fit_text_to_path_commands_tests
