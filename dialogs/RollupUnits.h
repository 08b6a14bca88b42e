// What the effect roll-ups ask of the measurement units: the twips of a unit and of the current
// one (inches until the application registers its page host), and whether a typed measurement
// holds a letter.
#pragma once

#include "platform/mfc/Afx.h"
#include "platform/mfc/String.h"

class CRollupUnits {
public:
    static int UnitTwips(int nUnit);
    static int CurrentUnitTwips();
    // FALSE when the text holds a letter.
    static BOOL HasNoLetter(const CString& text);
};
