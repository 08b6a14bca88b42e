// What the effect roll-ups ask of the measurement units: the twips of a unit and of the current
// one (inches until the application registers its page host).
#pragma once

#include "platform/mfc/Afx.h"

class CRollupUnits {
public:
    static int UnitTwips(int nUnit);
    static int CurrentUnitTwips();
};
