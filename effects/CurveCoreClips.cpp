// Clips on a curve: the objects handed over go into the curve's one clip group, drawn inside its
// outline. The command records the undo step; nothing is recorded here.
#include "curves/CurveCore.h"
#include "model/PassiveEffectBase.h"
#include "effects/PassiveEffectClips.h"
#include "model/PassiveEffects.h"
#include "model/GroupObj.h"
#include "model/ObjectView.h"

namespace {

constexpr WORD kClips = 7;

}  // namespace

void CCurveCore::ApplyClips(CObjectView* pView, CObList* pObjects)
{
    if (pObjects == nullptr || pObjects->IsEmpty())
        return;
    CPassiveEffectBase* pExisting = passiveEffects ? passiveEffects->FindEffect(kClips) : nullptr;
    if (auto* pClip = dynamic_cast<CPassiveEffectClips*>(pExisting)) {
        pClip->AddObjects(*pObjects);
        return;
    }
    const CRect tracker = pView ? pView->GetSelectionCopyRect() : m_rcBounds;
    auto* pGroup = new CGroupObj(tracker, pObjects);
    if (passiveEffects == nullptr)
        passiveEffects = new CPassiveEffects;
    passiveEffects->AddEffect(new CPassiveEffectClips(kClips, pGroup));
}
