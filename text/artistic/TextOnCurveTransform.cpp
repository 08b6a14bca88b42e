// Text on a path transformed: moves, turns and mirrors carry text and curve alike; scaling and
// skewing change the curve alone and lay the text, at its own size, along the changed curve.
#include "text/artistic/TextOnCurve.h"

#include "curves/DrawBezier.h"
#include "model/ObjectView.h"
#include "text/artistic/ArtisticTextBlock.h"

// Runs the step on the text, then on the curve, skipping a part that is null. The cast to the
// common base lets one lambda serve both part types. The bounds are recalculated last, so that
// they reflect both parts after the change.
template <class Step>
void CTextOnCurve::TransformParts(Step step)
{
    if (m_pText)
        step(static_cast<CTelvaObj*>(m_pText));
    if (m_pCurve)
        step(static_cast<CTelvaObj*>(m_pCurve));
    RecalcBounds();
}

void CTextOnCurve::Offset(int dx, int dy)
{
    CTelvaObj::Offset(dx, dy);
    TransformParts([&](CTelvaObj* pPart) { pPart->Offset(dx, dy); });
}

void CTextOnCurve::Rotate(double c, double s, int cx, int cy)
{
    TransformParts([&](CTelvaObj* pPart) { pPart->Rotate(c, s, cx, cy); });
}

void CTextOnCurve::RotateAbout(double c, double s, int cx, int cy)
{
    TransformParts([&](CTelvaObj* pPart) { pPart->RotateAbout(c, s, cx, cy); });
}

void CTextOnCurve::Flip(int cx, int cy, int nDirection)
{
    TransformParts([&](CTelvaObj* pPart) { pPart->Flip(cx, cy, nDirection); });
}

void CTextOnCurve::Mirror(int ax, int ay, BOOL bHorizontal)
{
    TransformParts([&](CTelvaObj* pPart) { pPart->Mirror(ax, ay, bHorizontal); });
}

void CTextOnCurve::RotateSaved(double c, double s, int cx, int cy)
{
    CTelvaObj::RotateSaved(c, s, cx, cy);
    TransformParts([&](CTelvaObj* pPart) { pPart->RotateSaved(c, s, cx, cy); });
}

void CTextOnCurve::SaveCoords(int cx, int cy)
{
    // RotateSaved is passed on to both parts, so both save here; SkewSaved is passed on to the
    // curve alone.
    if (m_pText)
        m_pText->SaveCoords(cx, cy);
    if (m_pCurve)
        m_pCurve->SaveCoords(cx, cy);
}

void CTextOnCurve::FreeSavedCoords(CObjectView* pView)
{
    if (m_pText)
        m_pText->FreeSavedCoords(pView);
    if (m_pCurve)
        m_pCurve->FreeSavedCoords(pView);
    // The glyphs are placed again even when pView is null; only the repaint request depends on a
    // view.
    PlaceAllGlyphs(pView);
    if (pView)
        pView->InvalidateObject(this);
    RecalcBounds();
}

void CTextOnCurve::ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom)
{
    CTelvaObj::ScaleToRect(ax, ay, dx, dy, left, top, right, bottom);
    if (m_pCurve)
        m_pCurve->ScaleToRect(ax, ay, dx, dy, left, top, right, bottom);
    // The glyphs follow the curve, so this comes after the curve's scaling; placed earlier, they
    // would lie along the old shape.
    PlaceAllGlyphs(GetActiveView());
    RecalcBounds();
}

void CTextOnCurve::SkewSaved(int cx, int cy, double factor, BOOL bHorizontal)
{
    CTelvaObj::SkewSaved(cx, cy, factor, bHorizontal);
    if (m_pCurve)
        m_pCurve->SkewSaved(cx, cy, factor, bHorizontal);
    // As in ScaleToRect, the curve needs its new shape before the glyphs are laid along it.
    PlaceAllGlyphs(GetActiveView());
    RecalcBounds();
}

void CTextOnCurve::Skew(int cx, int cy, double factor, BOOL bHorizontal)
{
    CTelvaObj::Skew(cx, cy, factor, bHorizontal);
    if (m_pCurve)
        m_pCurve->Skew(cx, cy, factor, bHorizontal);
    PlaceAllGlyphs(GetActiveView());
    RecalcBounds();
}

void CTextOnCurve::ReapplyCharFormats(CObjectView* pView, CUndoAction* pRecord)
{
    // Requested while the bounds are still the old ones, so the area the text leaves is repainted;
    // the request at the end covers the new bounds.
    if (pView)
        pView->InvalidateObject(this);
    if (m_pText)
        m_pText->ReapplyCharFormats(pView, pRecord);
    RecalcBounds();
    if (pView) {
        // Takes the recalculated bounds, so it has to stay after RecalcBounds.
        pView->SetStoredSelectionRect(m_rcBounds);
        pView->InvalidateObject(this);
    }
}
