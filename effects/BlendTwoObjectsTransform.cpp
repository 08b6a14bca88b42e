// The blend's transformations: of the active part while one is (the steps follow where the
// operation ends an edit), else of every part. Each belongs to the run of transforms that the
// view records as one change.
#include "effects/BlendTwoObjects.h"
#include "model/GroupObj.h"

// Sends each transform either to the active part, when IsBlend() is true, or to all parts through
// ForEachPart. The first branch uses GetActiveObject() without a null check, so it relies on
// IsBlend() being true only while there is an active part. All but Offset hand their work to InRun
// as a lambda, so a return inside ends just the lambda and not the method around it. For a drag
// the order is SaveCoords, then RotateSaved or SkewSaved, then FreeSavedCoords, with the same part
// active throughout, since each call looks it up anew.
void CBlendTwoObjects::Offset(int dx, int dy)
{
    if (IsBlend()) {
        // With the path as the active part nothing moves at all: the call returns without touching
        // the path, the ends or m_rcBounds.
        if (m_nActivePart == kPartStart || m_nActivePart == kPartEnd) {
            GetActiveObject()->Offset(dx, dy);
            RecalcBlend();
        }
        return;
    }
    // The whole blend shifts rigidly, so its bounds take the same dx, dy instead of being
    // recalculated.
    m_rcBounds.OffsetRect(dx, dy);
    ForEachPart([&](CTelvaObj* pPart) { pPart->Offset(dx, dy); });
}

void CBlendTwoObjects::Skew(int cx, int cy, double factor, BOOL bHorizontal)
{
    InRun([&] {
        if (IsBlend()) {
            GetActiveObject()->Skew(cx, cy, factor, bHorizontal);
            RecalcBlend();
            return;
        }
        // The qualified call runs the base version on the blend itself; the parts follow, and
        // RecalcBounds comes last so that it runs after they have changed.
        CTelvaObj::Skew(cx, cy, factor, bHorizontal);
        ForEachPart([&](CTelvaObj* pPart) { pPart->Skew(cx, cy, factor, bHorizontal); });
        RecalcBounds();
    });
}

void CBlendTwoObjects::ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom)
{
    InRun([&] {
        if (IsBlend()) {
            GetActiveObject()->ScaleToRect(ax, ay, dx, dy, left, top, right, bottom);
            RecalcBlend();
            return;
        }
        CTelvaObj::ScaleToRect(ax, ay, dx, dy, left, top, right, bottom);
        ForEachPart([&](CTelvaObj* pPart) { pPart->ScaleToRect(ax, ay, dx, dy, left, top, right, bottom); });
        RecalcBounds();
    });
}

void CBlendTwoObjects::RotateSaved(double c, double s, int cx, int cy)
{
    InRun([&] {
        if (IsBlend()) {
            GetActiveObject()->RotateSaved(c, s, cx, cy);
            // Unlike Skew, this leaves without RecalcBlend, so a turn in progress does not rebuild
            // the blend at each call.
            return;
        }
        CTelvaObj::RotateSaved(c, s, cx, cy);
        ForEachPart([&](CTelvaObj* pPart) { pPart->RotateSaved(c, s, cx, cy); });
        RecalcBounds();
    });
}

void CBlendTwoObjects::Rotate(double c, double s, int cx, int cy)
{
    InRun([&] {
        if (IsBlend()) {
            GetActiveObject()->Rotate(c, s, cx, cy);
            return;
        }
        ForEachPart([&](CTelvaObj* pPart) { pPart->Rotate(c, s, cx, cy); });
        RecalcBounds();
    });
}

void CBlendTwoObjects::RotateAbout(double c, double s, int cx, int cy)
{
    InRun([&] {
        if (IsBlend()) {
            // The part gets a plain Rotate here, while the whole blend passes RotateAbout on;
            // RecalcBlend follows at once, which Rotate itself leaves out.
            GetActiveObject()->Rotate(c, s, cx, cy);
            RecalcBlend();
            return;
        }
        ForEachPart([&](CTelvaObj* pPart) { pPart->RotateAbout(c, s, cx, cy); });
        RecalcBounds();
    });
}

void CBlendTwoObjects::SkewSaved(int cx, int cy, double factor, BOOL bHorizontal)
{
    InRun([&] {
        if (IsBlend()) {
            GetActiveObject()->SkewSaved(cx, cy, factor, bHorizontal);
            return;
        }
        CTelvaObj::SkewSaved(cx, cy, factor, bHorizontal);
        ForEachPart([&](CTelvaObj* pPart) { pPart->SkewSaved(cx, cy, factor, bHorizontal); });
        RecalcBounds();
    });
}

// A live drag begins here: the run starts from the state before it.
void CBlendTwoObjects::SaveCoords(int cx, int cy)
{
    InRun([&] {
        if (IsBlend()) {
            GetActiveObject()->SaveCoords(cx, cy);
            return;
        }
        ForEachPart([&](CTelvaObj* pPart) { pPart->SaveCoords(cx, cy); });
    });
}

void CBlendTwoObjects::FreeSavedCoords(CObjectView* pView)
{
    InRun([&] {
        if (IsBlend()) {
            GetActiveObject()->FreeSavedCoords(pView);
            return;
        }
        ForEachPart([&](CTelvaObj* pPart) { pPart->FreeSavedCoords(pView); });
        RecalcBounds();
    });
}

void CBlendTwoObjects::Flip(int cx, int cy, int nDirection)
{
    InRun([&] {
        if (IsBlend()) {
            GetActiveObject()->Flip(cx, cy, nDirection);
            return;
        }
        // Each part turns within its own bounds.
        ForEachPart([&](CTelvaObj* pPart) {
            // The cx and cy passed in count only for an active part. Parts spanning 0 to 100 and
            // 300 to 340 flip about 50 and 320, each about its own middle.
            const CPoint centre = pPart->m_rcBounds.CenterPoint();
            pPart->Flip(centre.x, centre.y, nDirection);
        });
        RecalcBounds();
    });
}

void CBlendTwoObjects::Mirror(int ax, int ay, BOOL bHorizontal)
{
    InRun([&] {
        if (IsBlend()) {
            GetActiveObject()->Mirror(ax, ay, bHorizontal);
            return;
        }
        // All parts share the one ax, ay here, in contrast to Flip.
        ForEachPart([&](CTelvaObj* pPart) { pPart->Mirror(ax, ay, bHorizontal); });
        RecalcBounds();
    });
}
