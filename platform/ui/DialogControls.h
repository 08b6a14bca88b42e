// Internal to platform/ui: the controls of a dialog template made on a window, each a window of
// its class (the standard controls, the common controls, or a registered class) owned by the
// framework until the program subclasses it.
#pragma once

#include "platform/mfc/Rect.h"
#include "platform/mfc/Size.h"
#include "platform/res/ResourceRecords.h"
#include "platform/ui/UiTypes.h"

class CWnd;

// The standard control classes ("Button", "Edit" ...), registered once, on first need.
void RegisterStandardClasses();

// A rectangle in dialog units as pixels of the font whose base units are given.
CRect DialogUnitsToPixels(const RECT& units, CSize baseUnits);

// FALSE, with the controls made so far destroyed, when one cannot be made.
BOOL CreateTemplateControls(CWnd* pParent, const DLGRESOURCE& dialog, CSize baseUnits, HFONT font);

// What CDialogBar uses: the template's base units and the parent's font.
BOOL CreateBarTemplateControls(CWnd* pParent, const DLGRESOURCE& dialog);

// The framework's own object for a template control, which SubclassDlgItem replaces.
bool IsTemplateOwned(const CWnd* wnd);
