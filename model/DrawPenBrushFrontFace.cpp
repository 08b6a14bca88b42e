/*
 * Draws the front face that an object's passive effects supply: outlines only when the object has
 * no fill, otherwise a polygon fill with the face's shade. It returns FALSE, having drawn nothing,
 * when the effects give no face.
 */
#include <vector>

#include "model/DrawPenBrush.h"
#include "model/FillBrushScope.h"
#include "model/PassiveEffects.h"
#include "model/PolyPolygonRecord.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"

BOOL CDrawPenBrush::DrawFrontFace(CDC* pDC, CObjectView* pView, CPassiveEffects* pEffects)
{
    PolyPolygonRecord face;
    double shade = 1.0;
    if (!pEffects || pEffects->GetFrontFace(&face, &shade) == 0 || !face.points) {
        delete[] face.polyCounts;
        return FALSE;
    }
    if (m_fill.kind == FillRecord::kNone) {
        if (m_outline.GetDashKind() != OutlineRecord::kDashNone && face.polyCounts) {
            CPen pen(PS_SOLID, m_outline.width, GetPaletteColor(m_outline.colour));
            CPen* pOldPen = pDC->SelectObject(&pen);
            // PolyPolyline reads DWORD counts, so the record's counts are copied into a vector
            // that lives through the call.
            std::vector<DWORD> counts(face.polyCounts, face.polyCounts + face.polygonCount);
            pDC->PolyPolyline(face.points, counts.data(), face.polygonCount);
            // The pen leaves the context before its destructor runs at the end of this block.
            pDC->SelectObject(pOldPen);
        }
    } else if (NeedsSpecialFill(pDC, pView)) {
        FillPolygon(pDC, pView, &face, shade, nullptr);
    } else {
        // The scope object lasts to the end of this block, so it is still alive during
        // FillPolygon.
        CFillBrushScope brush(this, pDC, pView);
        FillPolygon(pDC, pView, &face, shade, nullptr);
    }
    delete[] face.points;
    delete[] face.polyCounts;
    return TRUE;
}
