// The linked picture as PDF page content: an image resource drawn into the picture's corners,
// then its outline. The image objects themselves are the page writer's.
#include "imaging/Image.h"

#include <cmath>

#include "core/DoublePoint.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"

namespace {

ExportImageRecord PictureRecord(const CString& path)
{
    ExportImageRecord record;
    record.kind = 0;
    record.path = path.GetString();
    return record;
}

double PdfDistance(const DoublePoint& a, const DoublePoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

void CImage::CollectPDFResources(CObjectView* pView)
{
    CExportContext* context = CExportContext::Find(pView);
    if (context && context->m_pPageResources && IsPictureLoaded())
        context->m_pPageResources->images.push_back(PictureRecord(m_strPath));
}

void CImage::WritePDF(CObjectView* pView, CDC* /*pDC*/)
{
    CExportContext* found = CExportContext::Find(pView);
    if (found == nullptr || found->m_pFile == nullptr)
        return;
    CExportContext& context = *found;
    DoublePoint p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = context.ToPage(m_ptCorners[i]);
    const PdfImageEntry* image = IsPictureLoaded() ? context.m_written.FindImage(PictureRecord(m_strPath)) : nullptr;
    const double W = PdfDistance(p[0], p[1]);
    const double H = PdfDistance(p[0], p[3]);
    if (image && W > 0 && H > 0) {
        // Corner 3 is the origin; the unit square's first row lands on the bottom edge (corner 3
        // to corner 2), which is the row a bottom-up picture stores first. The middle matrix takes
        // the upright W x H frame onto the corners, so a turned or skewed picture follows them.
        const double a = (p[2].x - p[3].x) / W, b = (p[2].y - p[3].y) / W;
        const double c = (p[0].x - p[3].x) / H, d = (p[0].y - p[3].y) / H;
        context.Printf("q\n");
        context.Printf("%d %d %d %d %-.4f %-.4f cm\n", 1, 0, 0, 1, p[3].x, p[3].y);
        context.Printf("%-.4f %-.4f %-.4f %-.4f %d %d cm\n", a, b, c, d, 0, 0);
        context.Printf("%-.4f %d %d %-.4f %d %-.4f cm\n", W, 0, 0, -H, 0, H);
        context.Printf("%s Do\n", image->name.c_str());
        context.Printf("Q\n");
    }
    if ((m_outline.style & OutlineRecord::kDashMask) != OutlineRecord::kDashNone) {
        CExportWriter::WriteColorLine(context, m_outline.colour, true);
        CExportWriter::WriteLineStyle(context, m_outline);
        context.Printf("%-.4f %-.4f m\n", p[0].x, p[0].y);
        for (int i = 1; i <= 4; ++i)
            context.Printf("%-.4f %-.4f l\n", p[i % 4].x, p[i % 4].y);
        context.Printf("s\n");
    }
}
