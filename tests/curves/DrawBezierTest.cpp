/*
 * Covers CDrawBezier's stored form, cloning, saving inside a document, the buffer that collects a
 * freehand stroke, continuing a subpath with a tool, and closing it. MakeCurve supplies the same
 * sample, one open and one closed subpath, to the storage and clone tests, and ExpectSameSegments
 * compares results with it point by point. The test that continues a subpath changes the current
 * tool, which is global state, and puts the old one back at its end.
 */
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "curves/DrawBezier.h"
#include "curves/FreehandBuffer.h"
#include "model/CurrentTool.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/Storage.h"
#include "tests/curves/CurveTestSupport.h"
#include "tests/model/ModelTestSupport.h"

namespace draw_bezier_tests {

using namespace curve_test;

namespace {

std::unique_ptr<CDrawBezier> MakeCurve()
{
    auto curve = std::make_unique<CDrawBezier>(CRect(0, 0, 0, 0));
    MakePlain(*curve);
    AddPath(*curve, FALSE, {Line({0, 0}, {1000, 0}), Curve({1000, 0}, {1500, 0}, {2000, 500}, {2000, 1000}, SEG_CURVE_SMOOTH)});
    AddPolygon(*curve, {{3000, 3000}, {4000, 3000}, {4000, 4000}});
    // Node 2 is the end of the second segment. It is selected so that the clone test has a
    // selection to lose.
    curve->GetSubpath(0)->selectedNodes.Add(2);
    curve->RecalcBounds();
    return curve;
}

void ExpectSameSegments(const CCurveCore& a, const CCurveCore& b)
{
    // The counts are asserted first so that the loops never index past the shorter curve. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(a.GetSubpathCount(), b.GetSubpathCount());
    for (int p = 0; p < a.GetSubpathCount(); ++p) {
        ASSERT_EQ(a.GetSegmentCount(p), b.GetSegmentCount(p)) << p;
        EXPECT_EQ(a.GetSubpath(p)->closed, b.GetSubpath(p)->closed) << p;
        for (int s = 0; s < a.GetSegmentCount(p); ++s) {
            const CBezierSegment& x = *a.GetSubpath(p)->GetSegment(s);
            const CBezierSegment& y = *b.GetSubpath(p)->GetSegment(s);
            EXPECT_EQ(x.kind, y.kind) << p << "/" << s;
            EXPECT_EQ(CPoint(x.start), CPoint(y.start)) << p << "/" << s;
            EXPECT_EQ(CPoint(x.control1), CPoint(y.control1)) << p << "/" << s;
            EXPECT_EQ(CPoint(x.control2), CPoint(y.control2)) << p << "/" << s;
            EXPECT_EQ(CPoint(x.end), CPoint(y.end)) << p << "/" << s;
        }
    }
}

}  // namespace

TEST(DrawBezier, IsStoredAsACurveRecordUnderItsOwnClassName)
{
    auto curve = MakeCurve();
    CTelvaDoc doc;
    // The record is exactly the curve record: nothing of its own follows it.
    const Bytes record = StoreForDocument(doc, [&](CArchive& ar) { curve->Serialize(ar); });
    const Bytes core = StoreForDocument(doc, [&](CArchive& ar) { curve->CCurveCore::Serialize(ar); });
    EXPECT_EQ(record, core);

    // Writing through a CObject pointer stores the class name ahead of the data, unlike calling
    // Serialize directly. Reading uses that name to create the right class, which the dynamic_cast
    // below confirms.
    const Bytes object = StoreForDocument(doc, [&](CArchive& ar) { ar << static_cast<CObject*>(curve.get()); });
    const std::string name = "CDrawBezier";
    EXPECT_NE(std::search(object.begin(), object.end(), name.begin(), name.end()), object.end());
    CObject* pRead = nullptr;
    LoadForDocument(doc, object, [&](CArchive& ar) { ar >> pRead; });
    ASSERT_NE(pRead, nullptr);
    std::unique_ptr<CDrawBezier> back(dynamic_cast<CDrawBezier*>(pRead));
    ASSERT_NE(back, nullptr);
    back->m_pDocument = nullptr;
    EXPECT_EQ(RUNTIME_CLASS(CDrawBezier)->m_wSchema, 1u);
    ExpectSameSegments(*curve, *back);
    EXPECT_EQ(back->creatingTool, CDrawBezier::kFreeformTool);
    EXPECT_EQ(back->freehandBuffer, nullptr);
    EXPECT_EQ(back->GetCurve(), back.get());
}

TEST(DrawBezier, CloneIsAFinishedCurveWithoutSelectionOrStroke)
{
    auto curve = MakeCurve();
    // The tool, both indices and the stroke get values that the copy must not have, so the checks
    // below would fail if Clone carried them over.
    curve->creatingTool = CDrawBezier::kBezierTool;
    curve->currentSubpath = 1;
    curve->currentNode = 2;
    curve->AllocFreehandBuffer();
    curve->freehandBuffer->Add(POINT{5, 5});
    std::unique_ptr<CTelvaObj> copy(curve->Clone());
    auto* pCopy = dynamic_cast<CDrawBezier*>(copy.get());
    ASSERT_NE(pCopy, nullptr);
    ExpectSameSegments(*curve, *pCopy);
    EXPECT_EQ(pCopy->creatingTool, CDrawBezier::kFreeformTool);
    EXPECT_EQ(pCopy->freehandBuffer, nullptr);
    EXPECT_EQ(pCopy->currentSubpath, 0);
    EXPECT_EQ(pCopy->currentNode, 0);
    EXPECT_TRUE(pCopy->GetSubpath(0)->selectedNodes.IsEmpty());
    EXPECT_EQ(pCopy->m_rcBounds, curve->m_rcBounds);
}

TEST(DrawBezier, DocumentsWithCurvesSaveAndReopenByteIdentically)
{
    QTemporaryDir dir;
    const CString first(dir.filePath("curves.qmk").toUtf8().constData());
    const CString second(dir.filePath("again.qmk").toUtf8().constData());
    {
        CTelvaDoc doc;
        doc.OnNewDocument();
        // The document takes over the curve here and goes away at the end of the block, so the
        // later comparison builds a fresh sample.
        doc.Add(MakeCurve().release());
        ASSERT_TRUE(doc.OnSaveDocument(first));
    }
    CTelvaDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(first));
    ASSERT_GT(reopened.m_pages.GetSize(), 0);
    CPage* pPage = static_cast<CPage*>(reopened.m_pages[0]);
    ASSERT_EQ(pPage->m_objects.GetCount(), 1);
    auto* pCurve = dynamic_cast<CDrawBezier*>(pPage->m_objects.GetHead());
    ASSERT_NE(pCurve, nullptr);
    ExpectSameSegments(*MakeCurve(), *pCurve);
    ASSERT_TRUE(reopened.OnSaveDocument(second));

    auto contents = [](const CString& path) {
        CStorage root;
        CCompoundFile::Load(path, root);
        const CStorageStream* stream = root.FindStream("Contents");
        // A missing stream gives empty bytes. Two empty results would compare equal, which is why
        // the contents are also checked to be non-empty.
        return stream ? stream->GetData() : Bytes();
    };
    EXPECT_FALSE(contents(first).empty());
    EXPECT_EQ(contents(first), contents(second));
}

TEST(FreehandBuffer, StartsAtFiftyAndGrowsByAHundredKeepingThePoints)
{
    CFreehandBuffer buffer;
    EXPECT_EQ(buffer.capacity, 50);
    EXPECT_EQ(buffer.count, 0);
    // 151 is the smallest count that needs two growths: the 51st point takes the capacity from 50
    // to 150, the 151st to 250.
    for (int i = 0; i < 151; ++i)
        buffer.Add(POINT{i, -i});
    EXPECT_EQ(buffer.count, 151);
    EXPECT_EQ(buffer.capacity, 250);
    for (int i = 0; i < 151; ++i)
        ASSERT_EQ(buffer[i].x, i);
}

TEST(DrawBezier, ContinuingAtTheFirstNodeReversesAndABezierEndOnACuspBecomesSymmetrical)
{
    const int tool = CCurrentTool::Get();
    CDrawBezier curve(CRect(0, 0, 0, 0));
    AddPath(curve, FALSE, {Curve({0, 0}, {0, 100}, {200, 100}, {300, 0}, SEG_CURVE_CUSP), Line({300, 0}, {600, 0})});

    // From the first node: the subpath turns round, so the new piece follows the old start.
    CCurrentTool::Set(CDrawBezier::kBezierTool);
    curve.currentSubpath = 0;
    // Argument 1 picks the first of three nodes. Turning round gives (600, 0), (300, 0), (0, 0),
    // so the old start becomes node 2, counted from 0.
    curve.BeginToolStroke(nullptr, 1);
    const CCurveSubpath* p = curve.GetSubpath(0);
    ASSERT_EQ(p->GetSegmentCount(), 3);
    EXPECT_EQ(CPoint(p->GetSegment(0)->start), CPoint(600, 0));
    EXPECT_EQ(CPoint(p->GetSegment(1)->end), CPoint(0, 0));
    // The segment that now ends at the old start curves into it as a cusp; continuing there
    // makes that node symmetrical and the new segment leaves with the mirrored handle.
    EXPECT_EQ(p->GetSegment(1)->kind, SEG_CURVE_SYMMETRICAL);
    const CBezierSegment& next = *p->GetSegment(2);
    EXPECT_EQ(next.kind, SEG_CURVE_SYMMETRICAL);
    EXPECT_EQ(CPoint(next.start), CPoint(0, 0));
    // The turn swapped the controls of the old curve, so it now arrives at (0, 0) with its near
    // handle at (0, 100). Mirrored through the node, that is (0, -100).
    EXPECT_EQ(CPoint(next.control1), CPoint(0, -100));
    EXPECT_EQ(curve.currentNode, 2);

    // The polygon tool continues from the last node without a new segment of its own.
    CDrawBezier polygon(CRect(0, 0, 0, 0));
    AddPath(polygon, FALSE, {Line({0, 0}, {100, 0})});
    CCurrentTool::Set(CDrawBezier::kPolygonTool);
    polygon.BeginToolStroke(nullptr, 2);
    EXPECT_EQ(polygon.GetSegmentCount(0), 1);
    CCurrentTool::Set(tool);
}

TEST(DrawBezier, CloseIfNearStartTestsSizeAndGapUnlessToldToClose)
{
    struct Case {
        int side;
        POINT back;
        BOOL test;
        bool closes;
    };
    // The cases bracket two limits without fixing them: at side 400 a gap of 3 closes and 6 does
    // not, while side 300 stays open even with no gap at all. The last row has the same shape as
    // the one before it and closes because the test is switched off.
    const Case cases[] = {
        {400, {3, 0}, TRUE, true},   {400, {6, 0}, TRUE, false}, {300, {0, 0}, TRUE, false},
        {300, {0, 0}, FALSE, true},
    };
    for (const Case& c : cases) {
        CDrawBezier curve(CRect(0, 0, 0, 0));
        const POINT a{0, 0};
        const POINT b{c.side, 0};
        const POINT d{c.side, c.side};
        AddPath(curve, FALSE, {Line(a, b), Line(b, d), Line(d, c.back)});
        curve.RecalcBounds();
        EXPECT_EQ(curve.CloseIfNearStart(nullptr, c.test) != 0, c.closes) << c.side << "," << c.back.x;
        EXPECT_EQ(curve.GetSubpath(0)->closed != 0, c.closes);
    }
}

}  // namespace draw_bezier_tests
