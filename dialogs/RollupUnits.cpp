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

BOOL CRollupUnits::HasNoLetter(const CString& text)
{
    if (CTransformPageHost* pHost = CTransformPageHost::Find())
        return pHost->IsNumericText(text);
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text.GetAt(i);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            return FALSE;
    }
    return TRUE;
}
