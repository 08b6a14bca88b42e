#include "dialogs/RollupUnits.h"

#include "dialogs/TransformPageHost.h"

namespace {

constexpr int kInchTwips = 1440;

}  // namespace

int CRollupUnits::UnitTwips(int nUnit)
{
    CTransformPageHost* pHost = CTransformPageHost::Find();
    const int twips = pHost ? pHost->GetUnitTwips(nUnit) : kInchTwips;
    return twips > 0 ? twips : kInchTwips;
}

int CRollupUnits::CurrentUnitTwips()
{
    CTransformPageHost* pHost = CTransformPageHost::Find();
    return UnitTwips(pHost ? pHost->GetCurrentUnit() : 0);
}
