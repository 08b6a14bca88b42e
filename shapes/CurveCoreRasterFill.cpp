// The curve's raster fills in Illustrator (and EPS): a picture inside the clip of its closed
// subpaths, the document's own picture for a picture fill, and for the other fills the fill
// painted by the view over the bounds through a rectangle of the basic shapes.
#include <cmath>
#include <memory>

#include "core/DrawUtils.h"
#include "curves/CurveCore.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "model/SharedDib.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "platform/win/GlobalMemory.h"
#include "shapes/DrawRectCurve.h"

namespace {

// A fill painted as a picture of its own: the fill drawn by the view over the bounds alone.
CSharedDib* RenderFillPicture(CObjectView* pView, CDC* pDC, const CRect& bounds, const FillRecord& fill)
{
    if (pView == nullptr || pDC == nullptr || bounds.IsRectEmpty())
        return nullptr;
    CDrawRectCurve area(bounds);
    CDrawUtils::CopyFill(area.m_fill, fill);
    area.m_outline.style = (area.m_outline.style & ~0xFu) | OutlineRecord::kDashNone;
    return pView->RenderObjectToDib(&area, &area, pDC);
}

void PictureSize(const CSharedDib& picture, int& width, int& height)
{
    width = height = 0;
    const void* bits = GlobalLock(picture.GetDIBHandle());
    if (bits == nullptr)
        return;
    width = static_cast<int>(CSharedDib::DIBWidth(bits));
    height = static_cast<int>(std::labs(CSharedDib::DIBHeight(bits)));
    GlobalUnlock(picture.GetDIBHandle());
}

// The raster block of a picture stretched over the bounds; an empty block without pixels.
void WriteRasterBlock(CExportContext& context, const CSharedDib* picture, const CRect& bounds)
{
    context.Printf("%%AI5_File\n");
    context.Printf("%%AI5_BeginRaster\n");
    int w = 0, h = 0;
    if (picture)
        PictureSize(*picture, w, h);
    if (w > 0 && h > 0) {
        const DoublePoint lb = context.ToPage(bounds.left, bounds.bottom);
        const double sx = bounds.Width() * 72.0 / 1440.0 / w;
        const double sy = -(bounds.Height() * 72.0 / 1440.0) / h;
        context.Printf("[%-.4f %d %d %-.4f %-.4f %-.4f] %d %d %d %d %d %d %d %d %d %d %d %d XI\n", sx, 0, 0, sy,
                       lb.x, lb.y, 0, 0, w, h, w, h, 8, 3, 0, 0, 0, 0);
        picture->WriteHexPixels(context.m_pFile, 3);
    }
    context.Printf("%%AI5_EndRaster\n");
}

}  // namespace

void CCurveCore::WriteAIRasterFill(CExportContext& context, CObjectView* pView, CDC* pDC)
{
    WriteAIClip(context, true, false);
    context.Printf("%d Ap\n", 0);
    context.Printf("%d O\n", 0);
    context.Printf("%d g\n", 0);
    if (m_fill.kind == FillRecord::kPicture) {
        // The document's cached picture, which the raster block only reads.
        CTelvaDoc* doc = pView ? pView->GetDocument() : nullptr;
        CSharedDib* picture = doc ? doc->FindPicture(m_fill.picturePath) : nullptr;
        int w = 0, h = 0;
        if (picture)
            PictureSize(*picture, w, h);
        if (w <= 0 || h <= 0) {
            CExportWriter::WriteColorLine(context, RGB(255, 255, 255), false);
            picture = nullptr;
        }
        WriteRasterBlock(context, picture, m_rcBounds);
    } else {
        std::unique_ptr<CSharedDib> rendered(RenderFillPicture(pView, pDC, m_rcBounds, m_fill));
        WriteRasterBlock(context, rendered.get(), m_rcBounds);
    }
    context.Printf("F\n");
    context.Printf("Q\n");
}
