// Text on a path as an object: its construction from the two parts, its document-file record,
// its copies, its bounds and the placement of the text along the path.
#include "text/artistic/TextOnCurve.h"

#include <cmath>

#include "core/BezierSegment.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "model/ObjectListStorage.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "platform/mfc/Archive.h"
#include "text/artistic/ArtisticTextBlock.h"

IMPLEMENT_SERIAL(CTextOnCurve, CTelvaObj, 1)

CTextOnCurve::CTextOnCurve() = default;

CTextOnCurve::CTextOnCurve(const CRect& bounds) : CTelvaObj(bounds) {}

// Takes over both parts, which the destructor deletes. The text is bound to this object first,
// then loses its effects.
CTextOnCurve::CTextOnCurve(const CRect& bounds, CArtisticTextBlock* pText, CDrawBezier* pCurve)
    : CTelvaObj(bounds), m_pCurve(pCurve)
{
    BindText(pText);
    if (m_pText)
        m_pText->RemoveAllEffects();
}

CTextOnCurve::~CTextOnCurve()
{
    delete m_pText;
    delete m_pCurve;
}

// Sets the pointers in both directions: this object holds the text, and the text points back here.
// A text held before is not deleted, so a caller replacing one must delete it first, as Serialize
// does.
void CTextOnCurve::BindText(CArtisticTextBlock* pText)
{
    m_pText = pText;
    if (m_pText)
        m_pText->m_pPathBinding = this;
}

// ---- The path ----------------------------------------------------------------------------------

CCurveSubpath* CTextOnCurve::GetPathSubpath() const
{
    // Only the first subpath carries text. A missing curve, no subpaths or a first subpath without
    // segments all count as no path, so callers need just one null test.
    if (!m_pCurve || m_pCurve->GetSubpathCount() == 0)
        return nullptr;
    CCurveSubpath* pSubpath = m_pCurve->GetSubpath(0);
    return pSubpath && pSubpath->GetSegmentCount() > 0 ? pSubpath : nullptr;
}

int CTextOnCurve::GetLastPathSegment() const
{
    const CCurveSubpath* pSubpath = GetPathSubpath();
    return pSubpath ? pSubpath->GetSegmentCount() - 1 : -1;
}

void CTextOnCurve::ValidateStartPosition()
{
    // The path may have fewer segments than when the start was set; a start that no longer fits
    // goes back to the default.
    if (!m_placement.start.IsValidFor(GetLastPathSegment()))
        m_placement.start = TextPathStart();
}

CPoint CTextOnCurve::GetStartPoint() const
{
    const CCurveSubpath* pSubpath = GetPathSubpath();
    if (!pSubpath)
        return m_rcBounds.TopLeft();
    // Works on a copy, so an outdated start is replaced for this answer only and the stored one
    // stays until ValidateStartPosition runs.
    TextPathStart start = m_placement.start;
    if (!start.IsValidFor(pSubpath->GetSegmentCount() - 1))
        start = TextPathStart();
    return CTelvaObj::GetSegmentPoint(*pSubpath->GetSegment(start.segment), start.t);
}

// ---- The record and copies ---------------------------------------------------------------------

void CTextOnCurve::Serialize(CArchive& ar)
{
    CTelvaObj::Serialize(ar);
    if (ar.IsStoring()) {
        m_placement.Write(ar);
        ar.WriteObject(m_pText);
        ar.WriteObject(m_pCurve);
        return;
    }
    // Everything is read into locals and the members change only once both parts have arrived, so
    // a refused record leaves the object as it was. The order must match the storing branch:
    // placement, text, curve.
    TextPathPlacement placement;
    placement.Read(ar);
    // The object is nothing without both parts: a record that lacks one is refused.
    auto* pText = static_cast<CArtisticTextBlock*>(ReadOwnedObject(ar, RUNTIME_CLASS(CArtisticTextBlock)));
    if (!pText)
        AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
    CDrawBezier* pCurve = nullptr;
    // The text is not yet owned by any object here, so it must be freed by hand if reading the
    // curve throws.
    try {
        pCurve = static_cast<CDrawBezier*>(ReadOwnedObject(ar, RUNTIME_CLASS(CDrawBezier)));
    } catch (...) {
        delete pText;
        throw;
    }
    if (!pCurve) {
        delete pText;
        AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
    }
    delete m_pText;
    delete m_pCurve;
    m_placement = placement;
    m_pCurve = pCurve;
    BindText(pText);
}

CTelvaObj* CTextOnCurve::Clone()
{
    auto* pCopy = new CTextOnCurve(m_rcBounds);
    pCopy->m_pDocument = m_pDocument;
    // Binding the cloned text makes it point back to the copy; it must not refer to the original,
    // which may be deleted first.
    if (m_pText)
        pCopy->BindText(static_cast<CArtisticTextBlock*>(m_pText->Clone()));
    if (m_pCurve)
        pCopy->m_pCurve = static_cast<CDrawBezier*>(m_pCurve->Clone());
    pCopy->m_placement = m_placement;
    pCopy->m_bLocked = m_bLocked;
    pCopy->m_nWrapMode = m_nWrapMode;
    return pCopy;
}

// Without a document the copy is returned without being added anywhere, and the caller has to keep
// or delete it.
CTelvaObj* CTextOnCurve::CloneInto(CTelvaDoc* pDoc)
{
    CTelvaObj* pCopy = Clone();
    if (pDoc)
        pDoc->Add(pCopy);
    return pCopy;
}

// Joins the stored bounds of the parts without recomputing them, so those must be current. A text
// at (0, 0, 100, 50) and a curve at (50, 20, 200, 80) give (0, 0, 200, 80). With neither part the
// old bounds stay.
void CTextOnCurve::RecalcBounds()
{
    CRect bounds;
    bounds.SetRectEmpty();
    BOOL bAny = FALSE;
    for (CTelvaObj* pPart : {static_cast<CTelvaObj*>(m_pText), static_cast<CTelvaObj*>(m_pCurve)}) {
        if (!pPart)
            continue;
        CRect part = pPart->m_rcBounds;
        // UnionRect expects left <= right and top <= bottom, so a part with swapped sides is put
        // in order first.
        part.NormalizeRect();
        if (bAny)
            bounds.UnionRect(&bounds, &part);
        else
            bounds = part;
        bAny = TRUE;
    }
    if (bAny)
        m_rcBounds = bounds;
}

// ---- Placement ---------------------------------------------------------------------------------

void CTextOnCurve::PlaceTextOnPath(CObjectView* pView)
{
    if (m_pText)
        m_pText->PlaceGlyphOnPath(pView);
    RecalcBounds();
}

// Leaves this object's bounds alone, unlike PlaceTextOnPath; a caller that needs them must call
// RecalcBounds afterwards, as SetStartPosition does.
void CTextOnCurve::PlaceAllGlyphs(CObjectView* pView)
{
    if (m_pText)
        m_pText->PlaceAllGlyphsOnPath(pView);
}

void CTextOnCurve::GetPathTextParams(int* pMode, int* pSecond, int* pDirection, int* pShowPath)
{
    if (pMode)
        *pMode = m_placement.mode;
    if (pSecond)
        *pSecond = m_placement.second;
    if (pDirection)
        *pDirection = m_placement.direction;
    if (pShowPath)
        *pShowPath = m_placement.showPath;
}

CTelvaObj* CTextOnCurve::GetCurve()
{
    return m_pCurve;
}

void CTextOnCurve::SetPathTextParams(CObjectView* pView, int a, int b, int c)
{
    SetStartPosition(pView, TextPathStart::Unpack(a, b, c));
}

void CTextOnCurve::SetStartPosition(CObjectView* pView, const TextPathStart& start)
{
    m_placement.start = start;
    // The new start is stored before the glyphs are placed, and the bounds follow because they are
    // taken from the text's own bounds.
    PlaceAllGlyphs(pView);
    RecalcBounds();
    if (IsViewEditingText(pView))
        RepaintTextNow(pView);
}

// Samples the path at evenly spaced parameters and keeps the sample nearest to (x, y). With 4
// steps and 3 segments that is the path's start plus 12 points, at t = 0.25, 0.5, 0.75 and 1 on
// each segment.
void CTextOnCurve::NearestStartPosition(CObjectView* pView, int x, int y)
{
    const CCurveSubpath* pSubpath = GetPathSubpath();
    if (!pSubpath || !m_pText)
        return;
    const int steps = m_pText->GetPathStepCount(pView);
    const double dt = 1.0 / steps;
    auto distanceTo = [x, y](CPoint point) {
        return static_cast<int>(PointDistance(point.x, point.y, x, y));
    };
    TextPathStart best;
    int bestDistance = distanceTo(CTelvaObj::GetSegmentPoint(*pSubpath->GetSegment(0), 0.0));
    // The start points of later segments are the end points of the ones before them.
    for (int i = 0; i < pSubpath->GetSegmentCount(); ++i) {
        const CBezierSegment& segment = *pSubpath->GetSegment(i);
        for (int j = 1; j <= steps; ++j) {
            const double t = j * dt;
            const int distance = distanceTo(CTelvaObj::GetSegmentPoint(segment, t));
            // Distances are cut to whole units and only a smaller one wins, so 10.9 and 10.2 tie
            // and the earlier sample stays. On a path that ends where it began, the start is
            // therefore kept over the end.
            if (distance < bestDistance) {
                bestDistance = distance;
                best.segment = i;
                best.t = t;
            }
        }
    }
    // Only stores the position; the glyphs do not move until the text is placed again.
    m_placement.start = best;
}
