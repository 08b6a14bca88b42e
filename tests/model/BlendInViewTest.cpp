// A blend drawn in a real view and saved. Drawing measures the blend's parts in the view, and a
// part may move as it is measured (a curve keeps itself on the pasteboard): the steps and the
// blend's bounds must follow it, or the saved blend is rebuilt elsewhere each time it is opened.
#include <gtest/gtest.h>

#include "commands/TelvaView.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "effects/BlendTwoObjects.h"
#include "model/GroupObj.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "tests/curves/CurveTestSupport.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/model/ViewTestSupport.h"

namespace blend_in_view_tests {

namespace {

// A square curve with an outline thick enough to be measured by its stroke.
CDrawBezier* Square(CPoint at, int size)
{
    auto* pCurve = new CDrawBezier(CRect(at, CSize(size, size)));
    curve_test::AddPolygon(*pCurve, {at, at + CPoint(size, 0), at + CPoint(size, size), at + CPoint(0, size)});
    pCurve->m_outline.width = 60;
    pCurve->RecalcBounds();
    return pCurve;
}

Bytes SaveDocument(CTelvaDoc& doc)
{
    return StoreForDocument(doc, [&](CArchive& ar) { doc.Serialize(ar); });
}

// A new document holding a blend from a square on the page to one that reaches past the
// pasteboard's right edge by `beyond` twips, made without a view, as a file may hold it.
Bytes BlendDocument(int beyond)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    const CPoint start = doc.GetCurrentPageFrame().TopLeft() + CPoint(500, 500);
    const int size = 2000;
    const CPoint end(doc.GetPasteboardRect().right + beyond - size, start.y);
    auto* pBlend = new CBlendTwoObjects(CRect(start, CSize(size, size)), 3, 0, 0, 1, 0, Square(start, size),
                                        Square(end, size), nullptr);
    pBlend->m_pDocument = &doc;
    pBlend->RecalcBlend();
    doc.Add(pBlend);
    return SaveDocument(doc);
}

CBlendTwoObjects* FirstBlend(CTelvaDoc& doc)
{
    CPage* pPage = static_cast<CPage*>(doc.m_pages[0]);
    return pPage->m_objects.IsEmpty() ? nullptr : dynamic_cast<CBlendTwoObjects*>(pPage->m_objects.GetHead());
}

CPoint FirstPoint(CTelvaObj* pObj)
{
    const auto* pCurve = dynamic_cast<const CCurveCore*>(pObj);
    if (pCurve == nullptr || pCurve->GetSubpathCount() == 0 || pCurve->GetSubpath(0)->GetSegmentCount() == 0)
        return CPoint(0, 0);
    return pCurve->GetSubpath(0)->GetSegment(0)->start;
}

struct Looked {
    Bytes saved;
    CRect start;      // the ends' bounds after drawing
    CRect end;
    CRect lastStep;   // the step nearest the end
    CRect pasteboard;
    CPoint endReadAt;  // the end's first point as read, before drawing
    CPoint endDrawnAt; // and after
};

// The saved document opened in a window, drawn at two zooms, and saved again.
Looked OpenDrawAndSave(const Bytes& saved)
{
    auto* pDoc = new CTelvaDoc;
    LoadForDocument(*pDoc, saved, [&](CArchive& ar) { pDoc->Serialize(ar); });
    Looked looked;
    if (CBlendTwoObjects* pBlend = FirstBlend(*pDoc))
        looked.endReadAt = FirstPoint(pBlend->m_pEnd);
    ViewWindow window(pDoc);
    window.Resize(320, 240);
    for (UINT zoom : {0u, static_cast<UINT>(CTelvaView::kZoomWholePage)}) {
        if (zoom != 0)
            window.view->SetZoom(zoom);
        window.view->Invalidate(FALSE);
        window.view->UpdateWindow();
    }
    looked.saved = SaveDocument(*pDoc);
    looked.pasteboard = pDoc->GetPasteboardRect();
    if (CBlendTwoObjects* pBlend = FirstBlend(*pDoc)) {
        looked.start = pBlend->m_pStart->m_rcBounds;
        looked.end = pBlend->m_pEnd->m_rcBounds;
        looked.endDrawnAt = FirstPoint(pBlend->m_pEnd);
        if (pBlend->m_pSteps && !pBlend->m_pSteps->m_members.IsEmpty())
            looked.lastStep = static_cast<CTelvaObj*>(pBlend->m_pSteps->m_members.GetTail())->m_rcBounds;
    }
    return looked;
}

// An end on a path whose one curved side has control points far below it: drawn, its thick
// outline is measured in a view by its stroke, far smaller than the box of its stored points.
CDrawBezier* BulgingEnd(CPoint at, int width, int reach)
{
    const int height = 1000;
    auto* pCurve = new CDrawBezier(CRect(at, CSize(width, height)));
    const CPoint a = at, b = at + CPoint(width, 0), c = at + CPoint(width, height), d = at + CPoint(0, height);
    curve_test::AddPath(*pCurve, TRUE,
                        {curve_test::Line(a, b), curve_test::Line(b, c),
                         curve_test::Curve(c, c + CPoint(0, reach), d + CPoint(0, reach), d), curve_test::Line(d, a)});
    pCurve->m_outline.width = 60;
    pCurve->RecalcBounds();
    return pCurve;
}

// A new document holding a blend along a straight path across the page, made without a view.
Bytes BlendOnPathDocument(int width, int reach)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    const CPoint origin = doc.GetCurrentPageFrame().TopLeft() + CPoint(500, 500);
    auto* pPath = new CDrawBezier(CRect(origin, CSize(6000, 0)));
    curve_test::AddPath(*pPath, FALSE, {curve_test::Line(origin, origin + CPoint(6000, 0))});
    pPath->RecalcBounds();
    auto* pBlend = new CBlendTwoObjects(CRect(origin, CSize(6000, 1000)), 3, 0, 0, 1, 1,
                                        BulgingEnd(origin, width, reach),
                                        BulgingEnd(origin + CPoint(5000, 0), width, reach), pPath);
    pBlend->m_pDocument = &doc;
    pBlend->InitPathPositions();
    pBlend->RecalcBlend();
    doc.Add(pBlend);
    return SaveDocument(doc);
}

}  // namespace

TEST(BlendInView, AnEndTheViewMovesOntoThePasteboardTakesTheStepsAlongAndSavesAFixedPoint)
{
    // Ends within the pasteboard stay; one beyond it is moved in as it is drawn.
    for (int beyond : {-3000, 1500, 40000}) {
        SCOPED_TRACE(beyond);
        const Looked first = OpenDrawAndSave(BlendDocument(beyond));
        ASSERT_FALSE(first.end.IsRectEmpty());
        EXPECT_LE(first.end.right, first.pasteboard.right);
        // The step nearest the end lies three quarters of the way to it, wherever the end went.
        const LONG startX = first.start.CenterPoint().x, endX = first.end.CenterPoint().x;
        EXPECT_NEAR(first.lastStep.CenterPoint().x, startX + 3 * (endX - startX) / 4, 2);
        const Looked second = OpenDrawAndSave(first.saved);
        EXPECT_EQ(second.saved, first.saved);
        EXPECT_EQ(second.end, first.end);
    }
}

TEST(BlendInView, EndsOnAPathLandWhereTheyWereReadWhenDrawnSoTheSaveIsAFixedPoint)
{
    // Placed by the box a view measures, an end would land elsewhere once drawn than when read;
    // with control points reaching far enough every redraw carried it further, until its save
    // no longer opened.
    const CSize ends[] = {{1000, 300}, {1000, 2000000}, {1000, 100000000}, {167772625, 1000}, {100000000, 100000000}};
    for (const CSize& end : ends) {
        SCOPED_TRACE(testing::Message() << end.cx << " wide, reaching " << end.cy);
        const Looked first = OpenDrawAndSave(BlendOnPathDocument(end.cx, end.cy));
        ASSERT_FALSE(first.end.IsRectEmpty());
        EXPECT_EQ(first.endDrawnAt, first.endReadAt);
        const Looked second = OpenDrawAndSave(first.saved);
        EXPECT_EQ(second.saved, first.saved);
        EXPECT_EQ(second.start, first.start);
        EXPECT_EQ(second.end, first.end);
    }
}

}  // namespace blend_in_view_tests
