/*
 * Passes drawing, transformations and export on to the single object that the derived effect
 * returns from GetResultObject. The object is asked for again on each call and no pointer is kept,
 * so a derived effect may delete and replace its result between calls. With no result the calls do
 * nothing, and the bounding rectangle is empty. Arguments go through unchanged.
 */
#include "effects/PassiveEffectOnObject.h"

#include "model/TelvaObj.h"

void CPassiveEffectOnObject::Draw(CDC* pDC, CObjectView* pView)
{
    if (CTelvaObj* pResult = GetResultObject())
        pResult->Draw(pDC, pView);
}

void CPassiveEffectOnObject::SaveCoords(int cx, int cy)
{
    if (CTelvaObj* pResult = GetResultObject())
        pResult->SaveCoords(cx, cy);
}

void CPassiveEffectOnObject::FreeSavedCoords(CObjectView* pView)
{
    if (CTelvaObj* pResult = GetResultObject())
        pResult->FreeSavedCoords(pView);
}

void CPassiveEffectOnObject::Mirror(int ax, int ay, BOOL bHorizontal)
{
    if (CTelvaObj* pResult = GetResultObject())
        pResult->Mirror(ax, ay, bHorizontal);
}

void CPassiveEffectOnObject::Offset(int dx, int dy)
{
    if (CTelvaObj* pResult = GetResultObject())
        pResult->Offset(dx, dy);
}

void CPassiveEffectOnObject::Flip(int cx, int cy, int nDirection)
{
    if (CTelvaObj* pResult = GetResultObject())
        pResult->Flip(cx, cy, nDirection);
}

void CPassiveEffectOnObject::ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom)
{
    if (CTelvaObj* pResult = GetResultObject())
        pResult->ScaleToRect(ax, ay, dx, dy, left, top, right, bottom);
}

void CPassiveEffectOnObject::RotateSaved(double c, double s, int cx, int cy)
{
    if (CTelvaObj* pResult = GetResultObject())
        pResult->RotateSaved(c, s, cx, cy);
}

void CPassiveEffectOnObject::Rotate(double c, double s, int cx, int cy)
{
    if (CTelvaObj* pResult = GetResultObject())
        pResult->Rotate(c, s, cx, cy);
}

void CPassiveEffectOnObject::RotateAbout(double c, double s, int cx, int cy)
{
    if (CTelvaObj* pResult = GetResultObject())
        pResult->RotateAbout(c, s, cx, cy);
}

void CPassiveEffectOnObject::SkewSaved(int cx, int cy, double factor, BOOL bHorizontal)
{
    if (CTelvaObj* pResult = GetResultObject())
        pResult->SkewSaved(cx, cy, factor, bHorizontal);
}

void CPassiveEffectOnObject::Skew(int cx, int cy, double factor, BOOL bHorizontal)
{
    if (CTelvaObj* pResult = GetResultObject())
        pResult->Skew(cx, cy, factor, bHorizontal);
}

// Reads the bounds stored in the result without working them out again, so whoever changes the
// result's points must also bring m_rcBounds up to date, as the extrusion does with RecalcBounds
// at the end of a build. The empty rectangle lies at the origin, so a caller that merges
// rectangles by plain minimum and maximum would pull (0, 0) in.
CRect CPassiveEffectOnObject::GetBoundingRect()
{
    const CTelvaObj* pResult = GetResultObject();
    return pResult ? pResult->m_rcBounds : CRect(0, 0, 0, 0);
}

void CPassiveEffectOnObject::WriteAI(CObjectView* pView, CDC* pDC)
{
    if (CTelvaObj* pResult = GetResultObject())
        pResult->WriteAI(pView, pDC);
}

void CPassiveEffectOnObject::WritePDF(CObjectView* pView, CDC* pDC)
{
    if (CTelvaObj* pResult = GetResultObject())
        pResult->WritePDF(pView, pDC);
}
