// Dialog data exchange of a length: twips in the dialog's field, the current measurement unit
// (a number with an optional unit name) in its edit control, checked against limits.
#pragma once

#include "platform/win/WinTypes.h"

class CDataExchange;

// What a field holds after an empty edit was read: above every maximum, so the check that
// follows refuses it.
constexpr int kEmptyMeasurement = 2147483647;

// Reading: an empty edit stores kEmptyMeasurement; a text that is no measurement is refused
// with its message and the exchange fails; a value is kept as rounded to 2 decimals of the
// unit. Filling: the value at 2 decimals, an empty field leaving the edit as it is.
void DDX_Measurement(CDataExchange* pDX, int nIDC, int* pTwips);
// Reading only: a value outside the limits gets the limits' message and the exchange fails.
void DDV_Measurement(CDataExchange* pDX, int twips, int minimum, int maximum);
