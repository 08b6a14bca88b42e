// The linked picture as Illustrator 7 (and EPS) page content: a raster block placed by the
// picture's four corners, then its outline along them.
#include "imaging/Image.h"

#include <algorithm>
#include <cmath>

#include "core/DoublePoint.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "model/SharedDib.h"
#include "model/TelvaDoc.h"

namespace {

double IllustratorDistance(const DoublePoint& a, const DoublePoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

void CImage::WriteEPS(CObjectView* pView, CDC* pDC) { WriteAI(pView, pDC); }

void CImage::WriteAI(CObjectView* pView, CDC* /*pDC*/)
{
    CExportContext* found = CExportContext::Find(pView);
    if (found == nullptr || found->m_pFile == nullptr)
        return;
    CExportContext& c = *found;
    DoublePoint p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = c.ToPage(m_ptCorners[i]);
    const CSharedDib* picture = m_pDocument && !m_strPath.IsEmpty() ? m_pDocument->FindPicture(m_strPath) : nullptr;
    const CSize pixels = picture && picture->GetDIBHandle() ? picture->GetDIBSize() : CSize(0, 0);
    if (pixels.cx > 0 && pixels.cy > 0) {
        const double w = pixels.cx, h = pixels.cy;
        const double width = IllustratorDistance(p[0], p[1]), height = IllustratorDistance(p[0], p[3]);
        const double theta = GetAngle();
        // The lower-left corner of the corners' box: the raster is placed within that box.
        double left = p[0].x, bottom = p[0].y;
        for (const DoublePoint& q : p) {
            left = std::min(left, q.x);
            bottom = std::min(bottom, q.y);
        }
        c.Printf("%d A\n", 0);
        c.Printf("%d O\n", 0);
        c.Printf("%d R\n", 0);
        c.Printf("%d J %d j %d w %d M []0 d\n", 0, 0, 1, 4);
        c.Printf("1 XR\n");
        c.Printf("%%AI5_File\n");
        c.Printf("%%AI5_BeginRaster\n");
        c.Printf("[%-.4f %-.4f %-.4f %-.4f %-.4f %-.4f] %d %d %d %d %d %d %d %d %d %d %d %d XI\n",
                 width / w * std::cos(theta), width / w * std::sin(theta), height / h * std::sin(theta),
                 -(height / h) * std::cos(theta), left, bottom, 0, 0, pixels.cx, pixels.cy, pixels.cx, pixels.cy, 8, 3,
                 0, 0, 0, 0);
        picture->WriteHexPixels(c.m_pFile, 3);
        c.Printf("%%AI5_EndRaster\n");
        c.Printf("F\n");
    }
    if (m_outline.GetDashKind() == OutlineRecord::kDashNone)
        return;
    c.Printf("%d Ap\n", 0);
    c.Printf("%d O\n", 0);
    c.Printf("%d R\n", 0);
    CExportWriter::WriteColorLine(c, m_outline.colour, true);
    c.Printf("%d J %d j %-.4f w %d M []0 d\n", 0, 0, m_outline.width * 72.0 / 1440.0, 4);
    // Along the corners, as the picture's outline is drawn, so a turned picture keeps its frame.
    c.Printf("%-.4f %-.4f m\n", p[0].x, p[0].y);
    for (int i = 1; i <= 4; ++i)
        c.Printf("%-.4f %-.4f L\n", p[i % 4].x, p[i % 4].y);
    c.Printf("s\n");
}
