// The choices the fill pages and the hatched-brush dialog open at one of their buttons: the
// colour drop-down and the hatch-style drop-down, and where their placeholders lie.
#pragma once

#include "platform/mfc/Rect.h"
#include "platform/win/WinTypes.h"

class CWnd;

namespace FillChoices {

// The control's rectangle in its dialog's client coordinates; empty without the control.
CRect PlaceholderRect(CWnd* pDialog, int nId);
// The colour drop-down at the control's screen rectangle, showing *pColour; TRUE with the
// chosen colour in *pColour after OK, FALSE and *pColour untouched otherwise.
BOOL ChooseColor(CWnd* pDialog, int nId, COLORREF* pColour);
// The hatch-style drop-down at the control's screen rectangle, as ChooseColor.
BOOL ChooseHatchStyle(CWnd* pDialog, int nId, int* pStyle);

}  // namespace FillChoices
