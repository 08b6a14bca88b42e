// The rounded rectangle's record, copies and transforms.
#include "shapes/DrawRectCurve.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/StoredCoordinates.h"
#include "model/PassiveEffects.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/ui/UiTypes.h"
#include "platform/win/Arithmetic.h"
#include "shapes/PointTransforms.h"

IMPLEMENT_SERIAL(CDrawRectCurve, CDrawPenBrush, 1)

namespace {

// The record stores the roundness in thousandths.
constexpr double kRoundnessScale = 1000.0;

}  // namespace

// Serialization creates the object through this constructor and then fills it, so the null
// pointers matter: the load deletes the old effects first.
CDrawRectCurve::CDrawRectCurve()
    : m_dragMode(0), m_anchor(0, 0), m_roundness(0.0), m_pEffects(nullptr), m_pSavedCorners(nullptr)
{
    for (CPoint& p : m_corners)
        p = CPoint(0, 0);
}

CDrawRectCurve::CDrawRectCurve(const CRect& bounds)
    : CDrawPenBrush(bounds), m_dragMode(0), m_anchor(0, 0), m_roundness(0.0), m_pEffects(nullptr),
      m_pSavedCorners(nullptr)
{
    SetCornersFromBounds();
}

CDrawRectCurve::~CDrawRectCurve()
{
    delete[] m_pSavedCorners;
    delete m_pEffects;
}

// Numbers the corners from top left by way of top right and bottom right to bottom left, and also
// resets the roundness to 0. Call it only where losing a turn, a skew or the rounding is intended.
void CDrawRectCurve::SetCornersFromBounds()
{
    const CRect& r = m_rcBounds;
    m_corners[0] = CPoint(r.left, r.top);
    m_corners[1] = CPoint(r.right, r.top);
    m_corners[2] = CPoint(r.right, r.bottom);
    m_corners[3] = CPoint(r.left, r.bottom);
    m_roundness = 0.0;
}

// ---- The record -------------------------------------------------------------------------------

void CDrawRectCurve::Serialize(CArchive& ar)
{
    CDrawPenBrush::Serialize(ar);
    if (ar.IsStoring()) {
        for (const CPoint& p : m_corners)
            ar << LONG(p.x) << LONG(p.y);
        // A roundness of 0.25 is stored as 250, and the load divides it back.
        ar << TruncToLong(m_roundness * kRoundnessScale);
        CPassiveEffects::StoreOwned(ar, m_pEffects);
        return;
    }
    // Everything is read into locals first, so a damaged record throws before the corners,
    // roundness or effects of this object change.
    CPoint corners[4];
    for (CPoint& p : corners) {
        LONG x = 0, y = 0;
        ar >> x >> y;
        p = CPoint(x, y);
        if (!IsStoredPoint(p))
            AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    }
    LONG roundness = 0;
    ar >> roundness;
    // The program writes 0 to 1000; anything else is a damaged record, and a radius many times
    // the shape would carry the outline far outside the coordinate range.
    if (roundness < 0 || roundness > 1000)
        AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    // Any non-zero presence word is followed by the container.
    CPassiveEffects* pEffects = CPassiveEffects::LoadOwned(ar);
    for (int i = 0; i < 4; ++i)
        m_corners[i] = corners[i];
    m_roundness = roundness / kRoundnessScale;
    // No read follows, so the old effects can go and the loaded ones become owned here.
    delete m_pEffects;
    m_pEffects = pEffects;
}

// ---- Copies -----------------------------------------------------------------------------------

void CDrawRectCurve::CopyInto(CDrawRectCurve* pCopy) const
{
    // Document, wrap mode, lock flag, outline and fill.
    CopyPenBrushTo(pCopy);
    for (int i = 0; i < 4; ++i)
        pCopy->m_corners[i] = m_corners[i];
    pCopy->m_roundness = m_roundness;
    // Each shape deletes its own effects, so the copy gets a separate clone. The pointer is
    // overwritten without a delete, which requires a pCopy that holds no effects yet. Saved
    // corners and drag state are not copied.
    pCopy->m_pEffects = CPassiveEffects::CloneOf(m_pEffects);
}

CTelvaObj* CDrawRectCurve::Clone()
{
    // The constructor squares the corners to the bounds; CopyInto then replaces them with the real
    // ones, which differ for a turned or skewed shape.
    CDrawRectCurve* pCopy = new CDrawRectCurve(m_rcBounds);
    CopyInto(pCopy);
    return pCopy;
}

CTelvaObj* CDrawRectCurve::CloneInto(CTelvaDoc* pDoc)
{
    CTelvaObj* pCopy = Clone();
    if (pDoc)
        pDoc->Add(pCopy);
    return pCopy;
}

// ---- Transforms -------------------------------------------------------------------------------

void CDrawRectCurve::Offset(int dx, int dy)
{
    for (CPoint& p : m_corners)
        p.Offset(dx, dy);
    // In this and the transforms below, the effects get the same arguments as the corners, so that
    // both stay aligned.
    if (m_pEffects)
        m_pEffects->Offset(dx, dy);
    RecalcBounds();
}

void CDrawRectCurve::ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom)
{
    ScalePointsByHandle(m_corners, 4, ax, ay, dx, dy, CRect(left, top, right, bottom));
    if (m_pEffects)
        m_pEffects->ScaleToRect(ax, ay, dx, dy, left, top, right, bottom);
    RecalcBounds();
}

void CDrawRectCurve::SaveCoords(int cx, int cy)
{
    // Frees the offsets of an earlier save, so two saves in a row do not leak.
    delete[] m_pSavedCorners;
    m_pSavedCorners = new DoublePoint[4];
    // Offsets from the centre are kept as doubles, so each step of an interactive turn or skew
    // starts from the original shape instead of adding to the rounding of the last step.
    SaveOffsets(m_pSavedCorners, m_corners, 4, cx, cy);
    if (m_pEffects)
        m_pEffects->SaveCoords(cx, cy);
}

void CDrawRectCurve::FreeSavedCoords(CObjectView* pView)
{
    delete[] m_pSavedCorners;
    // Cleared because later calls test it: RotateSaved then leaves the corners alone, and
    // SkewSaved works from the current ones.
    m_pSavedCorners = nullptr;
    if (!m_pEffects)
        return;
    m_pEffects->FreeSavedCoords(pView);
    // A side handle skews: the effects follow the new outline.
    const int handle = pView ? pView->GetDragHandle() : 0;
    if (handle == 2 || handle == 4 || handle == 6 || handle == 8)
        m_pEffects->UpdateEffects(pView, this);
}

void CDrawRectCurve::RotateSaved(double c, double s, int cx, int cy)
{
    CTelvaObj::RotateSaved(c, s, cx, cy);
    // The check is needed because a null source makes RotatePoints turn the current corners, as
    // Rotate does on purpose; repeated drag steps would then add up.
    if (m_pSavedCorners)
        RotatePoints(m_corners, m_pSavedCorners, 4, c, s, cx, cy);
    if (m_pEffects)
        m_pEffects->RotateSaved(c, s, cx, cy);
    RecalcBounds();
}

void CDrawRectCurve::Rotate(double c, double s, int cx, int cy)
{
    // Works on the current integer corners, so successive calls accumulate.
    RotatePoints(m_corners, nullptr, 4, c, s, cx, cy);
    if (m_pEffects)
        m_pEffects->Rotate(c, s, cx, cy);
    RecalcBounds();
}

void CDrawRectCurve::RotateAbout(double c, double s, int cx, int cy)
{
    Rotate(c, s, cx, cy);
}

void CDrawRectCurve::SkewSaved(int cx, int cy, double factor, BOOL bHorizontal)
{
    CTelvaObj::SkewSaved(cx, cy, factor, bHorizontal);
    // Without saved offsets the current corners stand in for them.
    SkewPoints(m_corners, m_pSavedCorners, 4, cx, cy, factor, bHorizontal);
    if (m_pEffects)
        m_pEffects->SkewSaved(cx, cy, factor, bHorizontal);
    RecalcBounds();
}

void CDrawRectCurve::Skew(int cx, int cy, double factor, BOOL bHorizontal)
{
    CTelvaObj::Skew(cx, cy, factor, bHorizontal);
    SkewPoints(m_corners, nullptr, 4, cx, cy, factor, bHorizontal);
    if (m_pEffects)
        m_pEffects->SkewSaved(cx, cy, factor, bHorizontal);
    RecalcBounds();
}

void CDrawRectCurve::Flip(int cx, int cy, int nDirection)
{
    // The direction goes unchanged to corners and effects, so both turn the same way.
    QuarterTurnPoints(m_corners, 4, cx, cy, nDirection);
    if (m_pEffects)
        m_pEffects->Flip(cx, cy, nDirection);
    RecalcBounds();
}

void CDrawRectCurve::Mirror(int ax, int ay, BOOL bHorizontal)
{
    CTelvaObj::Mirror(ax, ay, bHorizontal);
    MirrorPoints(m_corners, 4, ax, ay, bHorizontal);
    if (m_pEffects)
        m_pEffects->Mirror(ax, ay, bHorizontal);
}

// ---- Creation drag ----------------------------------------------------------------------------

void CDrawRectCurve::MoveHandleTo(int nHandle, int x, int y, CObjectView* pView)
{
    // With handles visible, or without a view, the base does the resize and the function leaves
    // early. Falling through to SetCornersFromBounds would square up a turned shape and drop its
    // roundness.
    if (!pView || !pView->AreHandlesHidden()) {
        CTelvaObj::MoveHandleTo(nHandle, x, y, pView);
        return;
    }
    // A reference: the cases below write straight into the object's bounds.
    CRect& r = m_rcBounds;
    switch (m_dragMode) {
    case 1: {
        // From the centre: the opposite sides move the other way.
        const CRect old = r;
        // Needs the copy, because r is overwritten. Bounds from 100 to 200 with x = 210 become 90
        // to 210, so the centre stays at 150.
        r.SetRect(old.left - (x - old.right), old.top - (y - old.bottom), x, y);
        break;
    }
    case 2: {
        // A square from the anchor, which stays one of its corners.
        const int side = std::abs(x - m_anchor.x);
        r.left = std::min<int>(m_anchor.x, x);
        r.right = std::max<int>(m_anchor.x, x);
        r.top = y >= m_anchor.y ? m_anchor.y : m_anchor.y - side;
        r.bottom = y >= m_anchor.y ? m_anchor.y + side : m_anchor.y;
        break;
    }
    case 3: {
        // Half the side of a square centred on the anchor, again from x alone: anchor 100,100 and
        // x = 130 give 70,70 to 130,130. With x on the anchor the square is empty.
        const int h = std::abs(x - m_anchor.x);
        r.SetRect(m_anchor.x - h, m_anchor.y - h, m_anchor.x + h, m_anchor.y + h);
        break;
    }
    default:
        CTelvaObj::MoveHandleTo(nHandle, x, y, pView);
        break;
    }
    // The corners were not moved by the cases above, so they are rebuilt from the new bounds.
    SetCornersFromBounds();
}

CRect CDrawRectCurve::ResizeBoundsByHandle(int nHandle, int x, int y, CObjectView* pView)
{
    MoveHandleTo(nHandle, x, y, pView);
    return m_rcBounds;
}

// Takes the smallest upright box round the corners and reports whether it changed. Corners 50,0,
// 100,50, 50,100 and 0,50 give 0,0 to 100,100. Pen width and effects are not counted in.
BOOL CDrawRectCurve::SetBoundsFromCorners(CObjectView* pView)
{
    // Starts from the first corner rather than from zero, which would pull the origin into the
    // box.
    CRect bounds(m_corners[0], m_corners[0]);
    for (const CPoint& p : m_corners) {
        bounds.left = std::min<LONG>(bounds.left, p.x);
        bounds.top = std::min<LONG>(bounds.top, p.y);
        bounds.right = std::max<LONG>(bounds.right, p.x);
        bounds.bottom = std::max<LONG>(bounds.bottom, p.y);
    }
    if (bounds == m_rcBounds)
        return FALSE;
    const BOOL tracking = pView && pView->GetTrackMode() != 0;
    // The first call covers the old bounds and the one below the new. Both are skipped while the
    // view tracks and when there is no view.
    if (!tracking && pView)
        pView->InvalidateObject(this);
    m_rcBounds = bounds;
    if (!tracking && pView)
        pView->InvalidateObject(this);
    return TRUE;
}

// ---- Outline and fill -------------------------------------------------------------------------

void CDrawRectCurve::SetPen(OutlineRecord outline)
{
    // The base takes the outline first, because the bounds and the effects are then brought up to
    // date from this object.
    CDrawPenBrush::SetPen(outline);
    RecalcBounds();
    if (m_pEffects)
        m_pEffects->UpdateAttributes(this);
}

void CDrawRectCurve::SetFill(FillRecord* pFill)
{
    // Unlike a pen change, a new fill leads to no recalculation of the bounds here; only the
    // effects are told.
    CDrawPenBrush::SetFill(pFill);
    if (m_pEffects)
        m_pEffects->UpdateAttributes(this);
}

void CDrawRectCurve::ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra)
{
    CDrawPenBrush::ModifyPen(nWhat, style, width, colour, dashPattern, extra);
    RecalcBounds();
    if (m_pEffects)
        m_pEffects->UpdateAttributes(this);
}

void CDrawRectCurve::OnContextMenu(CObjectView* pView, CPoint point)
{
    ShowContextMenu(kContextMenu, pView, point);
}

// Gives the cross for every handle number, and null without a view.
HCURSOR CDrawRectCurve::GetHandleCursor(int /*nHandle*/, CObjectView* pView)
{
    return pView ? pView->LoadStandardCursor(IDC_CROSS) : nullptr;
}

// Depends on the view's link mode alone; the pointer position is not tested here.
BOOL CDrawRectCurve::IsLinkTarget(CObjectView* pView, UINT /*nFlags*/, int /*x*/, int /*y*/)
{
    return pView && pView->GetLinkMode() == 3;
}
