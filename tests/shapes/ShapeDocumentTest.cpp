/*
 * Saves and reloads whole documents that hold a rotated rounded rectangle and a poly-polygon.
 * AddShapes fills a new document for both tests: one expects a second save to repeat the first
 * byte for byte, the other damages a count in the saved bytes and expects the load to fail.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "model/Page.h"
#include "shapes/DrawRectCurve.h"
#include "shapes/PolyPolygon.h"
#include "tests/model/DamagedDocuments.h"

namespace shape_document_tests {

namespace {

// Points no other field of a new document holds, so that the polygon's counts are easy to find.
const POINT kPoints[4] = {{0x123456, 0x10}, {0x123457, 0x20}, {0x123458, 0x30}, {0x123456, 0x10}};
const INT kCounts[1] = {4};

void AddShapes(CTelvaDoc& doc)
{
    auto* rect = new CDrawRectCurve(CRect(100, 200, 2100, 1200));
    rect->m_roundness = 0.4;
    // The arguments are the cosine and sine of 30 degrees and the centre of the bounds: (100 +
    // 2100) / 2 = 1100 and (200 + 1200) / 2 = 700.
    rect->Rotate(0.8660254, 0.5, 1100, 700);
    doc.Add(rect);
    auto* polygons = new CPolyPolygon(CRect(0, 0, 1, 1));
    polygons->SetPolygons(kPoints, 4, kCounts, 1);
    doc.Add(polygons);
}

}  // namespace

TEST(ShapeDocument, RoundedRectanglesAndPolygonsReopenByteIdentically)
{
    for (WORD version : {CTelvaDoc::kVersion150, CTelvaDoc::kVersion151, CTelvaDoc::kVersion200}) {
        CTelvaDoc doc;
        doc.OnNewDocument();
        AddShapes(doc);
        const Bytes saved = DamagedDocuments::SaveContents(doc, version);
        CTelvaDoc reopened;
        LoadForDocument(reopened, saved, [&](CArchive& ar) { reopened.Serialize(ar); });
        CObList& objects = DamagedDocuments::PageOf(reopened)->m_objects;
        ASSERT_EQ(objects.GetCount(), 2) << version;
        auto* rect = dynamic_cast<CDrawRectCurve*>(objects.GetHead());
        ASSERT_NE(rect, nullptr);
        EXPECT_DOUBLE_EQ(rect->m_roundness, 0.4);
        ASSERT_NE(dynamic_cast<CPolyPolygon*>(objects.GetTail()), nullptr);
        EXPECT_EQ(DamagedDocuments::SaveContents(reopened, version), saved) << version;
    }
}

TEST(ShapeDocument, APolygonWhoseCountsDisagreeRefusesTheDocument)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    AddShapes(doc);
    Bytes bytes = DamagedDocuments::SaveContents(doc);
    // The last point, the polygon count 1 and the count 4.
    const Bytes tail = StoreBytes([](CArchive& ar) { ar << LONG(0x123456) << LONG(0x10) << LONG(1) << LONG(4); });
    auto at = std::search(bytes.begin(), bytes.end(), tail.begin(), tail.end());
    ASSERT_NE(at, bytes.end());
    // Three 4-byte LONGs come before the count, so offset 12 is its low byte. The polygon now
    // claims 5 points where 4 are stored.
    at[12] = 5;
    CTelvaDoc damaged;
    EXPECT_EQ(LoadErrorCause(damaged, bytes, [&](CArchive& ar) { damaged.Serialize(ar); }),
              CArchiveException::generic);
    // A refused load must not leave a partly read page behind in the document.
    EXPECT_EQ(damaged.m_pages.GetSize(), 0);
}

}  // namespace shape_document_tests
