// A click in a real view on each kind of closed shape, hollow and filled, as the select tools
// find objects: the outline or fill first, then the inside of every closed shape, so a hollow
// curve, a hollow star and the pieces of Combine and Break Apart are picked as a hollow
// rectangle is, and a point outside the shape but inside its bounds picks nothing.
#include <gtest/gtest.h>

#include <vector>

#include "app/res/resource.h"
#include "core/FillRecord.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "shapes/DrawAutoShape.h"
#include "shapes/DrawEllipseCurve.h"
#include "shapes/DrawRectCurve.h"
#include "tests/app/DrawingView.h"
#include "tests/curves/CurveTestSupport.h"

namespace closed_shape_hit_test {

namespace {

// The view's client pixels are twips here; every shape lies in the box (100, 60)-(260, 220).
const CRect kBox(100, 60, 260, 220);

class ClosedShapeHit : public DrawingView {
public:   // the case table's makers build through these
    CTelvaObj* Hit(CPoint client) { return doc.ObjectAt(Doc(client), &view); }

    CRect DocBox(const CRect& client)
    {
        return CRect(Doc(client.TopLeft()), Doc(client.BottomRight()));
    }
    CDrawBezier* Curve(const std::vector<CPoint>& client, BOOL bClosed)
    {
        std::vector<CPoint> points;
        for (const CPoint& p : client)
            points.push_back(Doc(p));
        auto* pCurve = new CDrawBezier(CRect(points[0], points[0]));
        curve_test::AddPolyline(*pCurve, points, bClosed);
        pCurve->RecalcBounds();
        return pCurve;
    }
    // A triangle standing on the box's bottom edge with its apex at the top middle.
    CDrawBezier* Triangle(BOOL bClosed)
    {
        return Curve({CPoint(kBox.left, kBox.bottom), CPoint(kBox.CenterPoint().x, kBox.top), kBox.BottomRight()},
                     bClosed);
    }
    CDrawBezier* Square(const CRect& client)
    {
        return Curve({client.TopLeft(), CPoint(client.right, client.top), client.BottomRight(),
                      CPoint(client.left, client.bottom)},
                     TRUE);
    }
    CDrawAutoShape* Star(int kind)
    {
        auto* pStar = new CDrawAutoShape(DocBox(kBox));
        pStar->m_kind = kind;
        pStar->ResetCorners();
        pStar->RecalcBounds();
        return pStar;
    }
    CDrawEllipseCurve* Ellipse()
    {
        auto* pEllipse = new CDrawEllipseCurve(DocBox(kBox));
        pEllipse->SetCornersFromBounds();
        return pEllipse;
    }
    static void SetFill(CTelvaObj* pObj, LONG kind)
    {
        if (auto* pAuto = dynamic_cast<CDrawAutoShape*>(pObj))
            pAuto->m_fill.kind = kind;
        else if (auto* pRect = dynamic_cast<CDrawRectCurve*>(pObj))
            pRect->m_fill.kind = kind;
        else if (auto* pEllipse = dynamic_cast<CDrawEllipseCurve*>(pObj))
            pEllipse->m_fill.kind = kind;
        else if (auto* pCurve = dynamic_cast<CDrawBezier*>(pObj))
            pCurve->m_fill.kind = kind;
    }
    void Command(UINT nID) { view.SendMessage(WM_COMMAND, nID, 0); }
    void Clear()
    {
        view.Select(nullptr, FALSE);
        while (!doc.GetCurrentPage()->m_objects.IsEmpty()) {
            auto* pObj = static_cast<CTelvaObj*>(doc.GetCurrentPage()->m_objects.GetTail());
            doc.Remove(pObj);
            delete pObj;
        }
    }
};

}  // namespace

TEST_F(ClosedShapeHit, TheInsideOfEveryClosedShapePicksItHollowOrFilledAndItsEmptyCornersDoNot)
{
    const CPoint middle = kBox.CenterPoint();                       // inside every shape below
    const CPoint emptyCorner(kBox.left + 6, kBox.top + 6);          // in the bounds, off the shape
    const struct {
        const char* name;
        CTelvaObj* (*make)(ClosedShapeHit&);
        BOOL cornerIsInside;
    } cases[] = {
        {"rectangle", [](ClosedShapeHit& t) -> CTelvaObj* { return new CDrawRectCurve(t.DocBox(kBox)); }, TRUE},
        {"ellipse", [](ClosedShapeHit& t) -> CTelvaObj* { return t.Ellipse(); }, FALSE},
        {"closed curve", [](ClosedShapeHit& t) -> CTelvaObj* { return t.Triangle(TRUE); }, FALSE},
        {"star", [](ClosedShapeHit& t) -> CTelvaObj* { return t.Star(CDrawAutoShape::kStar); }, FALSE},
        {"16-point star", [](ClosedShapeHit& t) -> CTelvaObj* { return t.Star(CDrawAutoShape::kStar16); }, FALSE},
        {"32-point star", [](ClosedShapeHit& t) -> CTelvaObj* { return t.Star(CDrawAutoShape::kStar32); }, FALSE},
    };
    for (const auto& c : cases) {
        for (LONG fill : {FillRecord::kNone, FillRecord::kSolid}) {
            SCOPED_TRACE(testing::Message() << c.name << (fill == FillRecord::kNone ? " hollow" : " filled"));
            CTelvaObj* pObj = c.make(*this);
            SetFill(pObj, fill);
            doc.Add(pObj);
            for (int tool : {CTelvaView::kSelectTool, CTelvaView::kRotateTool}) {
                CTelvaView::SetCurrentTool(tool);
                EXPECT_EQ(Hit(middle), pObj) << tool;
                EXPECT_EQ(Hit(emptyCorner), c.cornerIsInside ? pObj : nullptr) << tool;
            }
            // A drawing tool takes only what a click meets: a hollow shape's inside is free.
            CTelvaView::SetCurrentTool(CTelvaView::kBezierTool);
            EXPECT_EQ(Hit(middle), fill == FillRecord::kNone ? nullptr : pObj);
            CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
            Clear();
        }
    }
}

// The whole road a user takes: a hollow star dragged out with its tool, then the select tool's
// click in the star's middle after a click on empty paper let go of it.
TEST_F(ClosedShapeHit, AHollowStarDrawnWithItsToolIsTakenByAClickInside)
{
    CTelvaView::SetCurrentTool(CDrawAutoShape::kStar);
    Drag(kBox.TopLeft(), kBox.BottomRight());
    ASSERT_EQ(doc.GetCurrentPage()->m_objects.GetCount(), 1);
    auto* star = dynamic_cast<CDrawAutoShape*>(doc.GetCurrentPage()->m_objects.GetHead());
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->m_fill.kind, FillRecord::kNone);
    view.ChangeTool(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
    for (CPoint click : {CPoint(20, 250), kBox.CenterPoint()}) {
        Press(click);
        Release(click);
    }
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    EXPECT_EQ(view.GetSelection().GetHead(), star);
}

TEST_F(ClosedShapeHit, AnOpenCurveEnclosesNothing)
{
    CDrawBezier* pOpen = Triangle(FALSE);
    pOpen->m_fill.kind = FillRecord::kSolid;
    doc.Add(pOpen);
    EXPECT_EQ(Hit(kBox.CenterPoint()), nullptr);
    EXPECT_EQ(Hit(CPoint(kBox.left + 20, kBox.bottom - 40)), pOpen);   // on its left edge
}

TEST_F(ClosedShapeHit, CombinedAndBrokenApartPiecesArePickedByTheirInside)
{
    const CRect left(kBox.left, kBox.top, kBox.left + 60, kBox.bottom);
    const CRect right(kBox.right - 60, kBox.top, kBox.right, kBox.bottom);
    CDrawBezier* a = Square(left);
    CDrawBezier* b = Square(right);
    a->m_fill.kind = FillRecord::kNone;
    b->m_fill.kind = FillRecord::kNone;
    doc.Add(a);
    doc.Add(b);
    view.Select(a, FALSE);
    view.Select(b, TRUE);
    Command(ID_ARRANGE_COMBINE);
    ASSERT_EQ(doc.GetCurrentPage()->m_objects.GetCount(), 1);
    auto* whole = static_cast<CTelvaObj*>(doc.GetCurrentPage()->m_objects.GetHead());
    EXPECT_EQ(Hit(left.CenterPoint()), whole);
    EXPECT_EQ(Hit(right.CenterPoint()), whole);
    EXPECT_EQ(Hit(kBox.CenterPoint()), nullptr);   // the gap between the two subpaths

    view.Select(whole, FALSE);
    Command(ID_ARRANGE_BREAK_APART);
    ASSERT_EQ(doc.GetCurrentPage()->m_objects.GetCount(), 2);
    auto* first = static_cast<CTelvaObj*>(doc.GetCurrentPage()->m_objects.GetHead());
    auto* second = static_cast<CTelvaObj*>(doc.GetCurrentPage()->m_objects.GetTail());
    CTelvaObj* leftPiece = first->m_rcBounds.PtInRect(Doc(left.CenterPoint())) ? first : second;
    CTelvaObj* rightPiece = leftPiece == first ? second : first;
    EXPECT_EQ(Hit(left.CenterPoint()), leftPiece);
    EXPECT_EQ(Hit(right.CenterPoint()), rightPiece);
    EXPECT_EQ(Hit(kBox.CenterPoint()), nullptr);
}

}  // namespace closed_shape_hit_test
