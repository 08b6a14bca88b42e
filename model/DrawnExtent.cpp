/*
 * Computes how far an object's drawing extends past its bounds and applies that margin to clip
 * tests and to widened rectangles. The sums run in 64 bits, so bounds near the integer limits do
 * not overflow.
 */
#include "model/DrawnExtent.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/OutlineRecord.h"
#include "model/GroupObj.h"
#include "model/TelvaObj.h"
#include "platform/gdi/mfc/DC.h"

long long CDrawnExtent::PenHalfWidth(CTelvaObj* pObj)
{
    long long half = 0;
    if (pObj->IsKindOf(RUNTIME_CLASS(CGroupObj))) {
        const CObList& members = static_cast<CGroupObj*>(pObj)->m_members;
        for (POSITION pos = members.GetHeadPosition(); pos;)
            half = std::max(half, PenHalfWidth(static_cast<CTelvaObj*>(members.GetNext(pos))));
        // A group counts only its members' pens, nested groups included; an empty group gives 0.
        return half;
    }
    OutlineRecord outline;
    pObj->GetPen(&outline);
    const long long width = outline.GetDashKind() == OutlineRecord::kDashNone ? 0 : std::max<LONG>(outline.width, 0);
    return width / 2;
}

long long CDrawnExtent::Reach(CTelvaObj* pObj, long long pixelReach)
{
    // The extra 1 covers the half lost by integer division: width 5 gives 5 / 2 = 2, and with a
    // pixelReach of 3 the reach is 2 + 1 + 3 = 6.
    return PenHalfWidth(pObj) + 1 + pixelReach;
}

long long CDrawnExtent::PixelReach(CDC* pDC)
{
    CSize pixels(2, 2);
    pDC->DPtoLP(&pixels);
    return std::max<long long>(std::llabs(pixels.cx), std::llabs(pixels.cy)) + 1;
}

BOOL CDrawnExtent::MeetsClip(const CTelvaObj* pObj, const CRect& clip, long long reach)
{
    CRect bounds = pObj->m_rcBounds;
    bounds.NormalizeRect();
    return bounds.left - reach <= clip.right && clip.left <= bounds.right + reach &&
           bounds.top - reach <= clip.bottom && clip.top <= bounds.bottom + reach;
}

CRect CDrawnExtent::DrawnBounds(CTelvaObj* pObj, long long pixelReach)
{
    CRect bounds = pObj->m_rcBounds;
    bounds.NormalizeRect();
    const long long reach = Reach(pObj, pixelReach);
    // Halved limits keep the width and height of the result within an int as well.
    auto fit = [](long long v) { return static_cast<LONG>(std::clamp<long long>(v, INT_MIN / 2, INT_MAX / 2)); };
    return CRect(fit(bounds.left - reach), fit(bounds.top - reach), fit(bounds.right + reach),
                 fit(bounds.bottom + reach));
}
