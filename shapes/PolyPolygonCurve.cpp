// The polygons as curve subpaths, for Convert To Curve and the export writers.
#include <memory>

#include "core/BezierSegment.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "shapes/ExportCurve.h"
#include "shapes/PolyPolygon.h"

// Subpath i of the target becomes polygon i: a subpath already in that slot is replaced, and those
// past m_nPolygons stay as they were. A target that is not a CCurveCore is left unchanged.
void CPolyPolygon::ConvertToCurve(CTelvaObj* pTarget)
{
    CCurveCore* pCurve = dynamic_cast<CCurveCore*>(pTarget);
    if (!pCurve)
        return;
    int first = 0;
    for (LONG i = 0; i < m_nPolygons; ++i) {
        const int count = m_pCounts[i];
        CCurveSubpath* pSubpath = new CCurveSubpath;
        pSubpath->closed = 1;
        for (int j = 0; j < count; ++j) {
            CBezierSegment segment;
            segment.kind = SEG_LINE_CUSP;
            segment.start = m_pPoints[first + j];
            // The remainder closes the polygon: with count 4, j = 3 gives (3 + 1) % 4 = 0, so the
            // last segment ends at the first point.
            segment.end = m_pPoints[first + (j + 1) % count];
            // Control points lying on the segment's own ends keep it straight.
            segment.control1 = segment.start;
            segment.control2 = segment.end;
            pSubpath->AddSegmentCopy(segment);
        }
        // SetAtGrow only overwrites the pointer, so the old subpath must be freed first.
        if (i < pCurve->subpaths.GetSize())
            delete pCurve->subpaths[i];
        pCurve->subpaths.SetAtGrow(i, pSubpath);
        // Polygons lie end to end in m_pPoints: with counts 4 and 3 the second starts at index 4.
        first += count;
    }
}

void CPolyPolygon::WriteAI(CObjectView* pView, CDC* pDC)
{
    std::unique_ptr<CCurveCore> pCurve(MakeExportCurve(this));
    pCurve->WriteAI(pView, pDC);
}

void CPolyPolygon::WritePDF(CObjectView* pView, CDC* pDC)
{
    std::unique_ptr<CCurveCore> pCurve(MakeExportCurve(this));
    pCurve->WritePDF(pView, pDC);
}

void CPolyPolygon::CollectPDFResources(CObjectView* pView)
{
    // Tested first so that no temporary curve is built for a fill without PDF resources.
    if (!CCurveCore::HasPdfFillResource(m_fill))
        return;
    std::unique_ptr<CCurveCore> pCurve(MakeExportCurve(this));
    pCurve->CollectPDFResources(pView);
}

void CPolyPolygon::WriteEPS(CObjectView* pView, CDC* pDC)
{
    WriteAI(pView, pDC);
}
