// Where a drop-down opens next to the button that opened it, kept inside the desktop's work area.
#pragma once

#include "platform/mfc/Rect.h"

class CWnd;

class CDropDownPlacement {
public:
    static CRect GetWorkArea();
    // At the button's left edge, below it when the window fits above the work area's bottom,
    // else at the button's top.
    static CPoint BelowButton(const CRect& button, CSize size, const CRect& work);
    // Beside a toolbar button, away from the edge the bar is docked to; a floating bar (or a
    // docked one without border bits) opens right of and below the button where there is room.
    static CPoint BesideBarButton(const CRect& button, CSize size, const CRect& work, DWORD barStyle);
    // Pushed back into the work area; the vertical position only when bClampY.
    static CPoint ClampInto(CPoint place, CSize size, const CRect& work, BOOL bClampY = TRUE);
    // Places the window below (or at) the button as BelowButton says, pushed into the work area.
    static void PlaceBelow(CWnd* pWnd, const CRect& button, BOOL bClampY = TRUE);
    // Moves the window there without sizing, reordering or activating it.
    static void MoveWindowTo(CWnd* pWnd, CPoint place);
};
