#include "dialogs/RollupUnits.h"

#include "dialogs/TransformPageHost.h"

namespace {

constexpr int kRollupInchTwips = 1440;

}  // namespace

int CRollupUnits::UnitTwips(int nUnit)
{
    CTransformPageHost* pHost = CTransformPageHost::Find();
    const int twips = pHost ? pHost->GetUnitTwips(nUnit) : kRollupInchTwips;
    return twips > 0 ? twips : kRollupInchTwips;
}

int CRollupUnits::CurrentUnitTwips()
{
    CTransformPageHost* pHost = CTransformPageHost::Find();
    return UnitTwips(pHost ? pHost->GetCurrentUnit() : 0);
}
