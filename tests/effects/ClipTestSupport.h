// A clip group of one red square put on a curve, as the tests of clipped drawing, storage and
// export need it.
#pragma once

#include "curves/CurveCore.h"
#include "effects/PassiveEffectClips.h"
#include "model/PassiveEffects.h"
#include "model/GroupObj.h"
#include "shapes/DrawRectCurve.h"

namespace effect_test {

// A solid red rectangle.
inline CDrawRectCurve* MakeRedSquare(const CRect& square)
{
    auto* pSquare = new CDrawRectCurve(square);
    pSquare->SetCornersFromBounds();
    pSquare->m_fill.kind = FillRecord::kSolid;
    pSquare->m_fill.colour = RGB(255, 0, 0);
    pSquare->RecalcBounds();
    return pSquare;
}

// The curve, which holds no passive effect yet, clips a solid red square over the rectangle.
inline void AttachRedClip(CCurveCore& curve, const CRect& square)
{
    CDrawRectCurve* pSquare = MakeRedSquare(square);
    CObList members;
    members.AddTail(pSquare);
    curve.passiveEffects = new CPassiveEffects;
    curve.passiveEffects->AddEffect(
        new CPassiveEffectClips(CPassiveEffectBase::kClips, new CGroupObj(pSquare->m_rcBounds, &members)));
    curve.RecalcBounds();
}

}  // namespace effect_test
