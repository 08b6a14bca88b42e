// The ellipse object: construction, its record in the document file, the kind that follows its
// arc ends, and copies.
#include "shapes/DrawEllipseCurve.h"

#include <cmath>

#include "core/DrawUtils.h"
#include "core/StoredCoordinates.h"
#include "model/PassiveEffects.h"
#include "model/TelvaDoc.h"

IMPLEMENT_SERIAL(CDrawEllipseCurve, CDrawPenBrush, 1)

namespace {

void ThrowEllipseRecordError(CArchive& ar, int cause)
{
    AfxThrowArchiveException(cause, ar.m_strFileName);
}

}  // namespace

CDrawEllipseCurve::CDrawEllipseCurve()
    : m_dragMode(0), m_kind(ELLIPSE_FULL), m_pEffects(nullptr), m_pSavedCorners(nullptr)
{
}

CDrawEllipseCurve::CDrawEllipseCurve(const CRect& bounds)
    : CDrawPenBrush(bounds), m_dragMode(0), m_kind(ELLIPSE_FULL), m_pEffects(nullptr), m_pSavedCorners(nullptr)
{
}

CDrawEllipseCurve::~CDrawEllipseCurve()
{
    delete[] m_pSavedCorners;
    DeleteEffects();
}

void CDrawEllipseCurve::DeleteEffects()
{
    delete m_pEffects;
    m_pEffects = nullptr;
}

// ---- Corners, centre and kind ------------------------------------------------------------------

void CDrawEllipseCurve::SetCornersFromBounds()
{
    const CRect& r = m_rcBounds;
    m_corners[0] = CPoint(r.left, r.bottom);
    m_corners[1] = CPoint(r.left, r.top);
    m_corners[2] = CPoint(r.right, r.top);
    m_corners[3] = CPoint(r.right, r.bottom);
    // Both ends at the middle of the top edge: the end of quarter 0 is the start of quarter 1.
    m_arcStart = ArcEnd{1, 0.0};
    m_arcEnd = ArcEnd{0, 1.0};
}

CPoint CDrawEllipseCurve::GetCenterPoint() const
{
    return CPoint((m_corners[0].x + m_corners[2].x) / 2, (m_corners[0].y + m_corners[2].y) / 2);
}

void CDrawEllipseCurve::GetCenter(CPoint& center)
{
    center = GetCenterPoint();
}

void CDrawEllipseCurve::UpdateKind(BOOL bPie)
{
    const CPoint start = GetArcEndPoint(m_arcStart);
    const CPoint end = GetArcEndPoint(m_arcEnd);
    if (start != end && PointDistance(start.x, start.y, end.x, end.y) >= kMinArcLength)
        m_kind = bPie ? ELLIPSE_PIE : ELLIPSE_ARC;
    else
        m_kind = ELLIPSE_FULL;
}

BOOL CDrawEllipseCurve::IsArcOpen() const
{
    return GetArcEndPoint(m_arcStart) != GetArcEndPoint(m_arcEnd);
}

void CDrawEllipseCurve::RecalcBounds()
{
    CObjectView* pView = GetActiveView();
    const BOOL thick = m_outline.GetDashKind() != OutlineRecord::kDashNone && m_outline.width >= 40;
    CRect bounds = thick ? GetOutlineBounds(pView) : GetPathBounds(pView);
    if (m_pEffects) {
        CRect effects = m_pEffects->GetBoundingRect();
        bounds.UnionRect(bounds, effects);
    }
    m_rcBounds = bounds;
}

// ---- The document record -----------------------------------------------------------------------

void CDrawEllipseCurve::WriteArcEnd(CArchive& ar, const ArcEnd& end)
{
    ar << static_cast<WORD>(end.quarter) << static_cast<WORD>(static_cast<int>(end.t * kParamScale));
}

void CDrawEllipseCurve::ReadArcEnd(CArchive& ar, ArcEnd& end)
{
    WORD quarter = 0;
    WORD param = 0;
    ar >> quarter >> param;
    // The drawing indexes the four quarters with it and evaluates the quarter at the
    // parameter: anything the program never writes is a damaged record.
    if (quarter > 3)
        ThrowEllipseRecordError(ar, CArchiveException::badIndex);
    if (param > kParamScale)
        ThrowEllipseRecordError(ar, CArchiveException::generic);
    end.quarter = quarter;
    end.t = param / kParamScale;
}

void CDrawEllipseCurve::Serialize(CArchive& ar)
{
    CDrawPenBrush::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<WORD>(m_kind);
        for (const CPoint& corner : m_corners)
            ar << corner;
        WriteArcEnd(ar, m_arcStart);
        WriteArcEnd(ar, m_arcEnd);
        CPassiveEffects::StoreOwned(ar, m_pEffects);
        return;
    }
    WORD kind = 0;
    ar >> kind;
    if (kind != ELLIPSE_FULL && kind != ELLIPSE_ARC && kind != ELLIPSE_PIE)
        ThrowEllipseRecordError(ar, CArchiveException::generic);
    CPoint corners[4];
    for (CPoint& corner : corners) {
        ar >> corner;
        if (!IsStoredPoint(corner))
            ThrowEllipseRecordError(ar, CArchiveException::generic);
    }
    ArcEnd start, end;
    ReadArcEnd(ar, start);
    ReadArcEnd(ar, end);
    CPassiveEffects* pEffects = CPassiveEffects::LoadOwned(ar);
    // Only a whole record changes the object.
    m_kind = kind;
    for (int i = 0; i < 4; ++i)
        m_corners[i] = corners[i];
    m_arcStart = start;
    m_arcEnd = end;
    DeleteEffects();
    m_pEffects = pEffects;
}

// ---- Copies -------------------------------------------------------------------------------------

CTelvaObj* CDrawEllipseCurve::Clone()
{
    CDrawEllipseCurve* pClone = new CDrawEllipseCurve(m_rcBounds);
    // The document, outline, fill, wrap mode and lock flag: a copy of a locked ellipse stays
    // locked, as copies of the other objects do.
    CopyPenBrushTo(pClone);
    for (int i = 0; i < 4; ++i)
        pClone->m_corners[i] = m_corners[i];
    pClone->m_kind = m_kind;
    pClone->m_arcStart = m_arcStart;
    pClone->m_arcEnd = m_arcEnd;
    pClone->m_pEffects = CPassiveEffects::CloneOf(m_pEffects);
    return pClone;
}

CTelvaObj* CDrawEllipseCurve::CloneInto(CTelvaDoc* pDoc)
{
    CTelvaObj* pClone = Clone();
    if (pDoc)
        pDoc->Add(pClone);
    return pClone;
}
