// The extrusion's front face in a vector export: it stands in for its owner's fill.
#include <memory>

#include "core/DrawUtils.h"
#include "effects/PassiveEffectExtrude.h"
#include "model/DrawPenBrush.h"
#include "model/PolyPolygonRecord.h"
#include "shapes/PolyPolygon.h"

// Takes over the arrays that GetFrontFace puts in the record before checking for success, so they
// are freed on every way out.
std::unique_ptr<CPolyPolygon> CPassiveEffectExtrude::MakeFrontFace(const CDrawPenBrush& owner, bool bShadeAnyFill)
{
    PolyPolygonRecord record;
    // Keeps the colour unchanged if no shade is written.
    double shade = 1.0;
    const BOOL made = GetFrontFace(&record, &shade);
    std::unique_ptr<POINT[]> points(record.points);
    std::unique_ptr<INT[]> counts(record.polyCounts);
    if (!made || !points || !counts)
        return nullptr;
    auto face = std::make_unique<CPolyPolygon>(owner.m_rcBounds);
    face->SetPolygons(points.get(), static_cast<int>(record.pointCount), counts.get(),
                      static_cast<int>(record.polygonCount));
    face->m_outline = owner.m_outline;
    CDrawUtils::CopyFill(face->m_fill, owner.m_fill);
    // Only the fill's base colour is shaded: a channel of 200 at shade 0.75 becomes 150. Other
    // data of the copied fill stays as it was.
    if (bShadeAnyFill || owner.m_fill.kind == FillRecord::kSolid) {
        auto shaded = [shade](BYTE channel) { return static_cast<BYTE>(channel * shade); };
        face->m_fill.colour = RGB(shaded(GetRValue(owner.m_fill.colour)), shaded(GetGValue(owner.m_fill.colour)),
                                  shaded(GetBValue(owner.m_fill.colour)));
    }
    return face;
}

// Shades the base colour whatever the kind of fill; without a face nothing is written.
void CPassiveEffectExtrude::WriteFrontFaceAI(CObjectView* pView, CDC* pDC, const CDrawPenBrush& owner)
{
    if (std::unique_ptr<CPolyPolygon> face = MakeFrontFace(owner, true))
        face->WriteAI(pView, pDC);
}

// Shades solid fills only, so other kinds keep the owner's base colour here.
void CPassiveEffectExtrude::WriteFrontFacePDF(CObjectView* pView, CDC* pDC, const CDrawPenBrush& owner)
{
    if (std::unique_ptr<CPolyPolygon> face = MakeFrontFace(owner, false))
        face->WritePDF(pView, pDC);
}
