#include "dialogs/DropDownPlacement.h"

#include "platform/ui/ControlBarStyles.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WindowApi.h"

CRect CDropDownPlacement::GetWorkArea()
{
    RECT area = {0, 0, 1024, 768};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    return CRect(area);
}

CPoint CDropDownPlacement::BelowButton(const CRect& button, CSize size, const CRect& work)
{
    const int y = size.cy < work.bottom - button.bottom ? button.bottom : button.top;
    return CPoint(button.left, y);
}

CPoint CDropDownPlacement::BesideBarButton(const CRect& button, CSize size, const CRect& work, DWORD barStyle)
{
    if (barStyle & CBRS_BORDER_LEFT)
        return CPoint(button.right, button.top);
    if (barStyle & CBRS_BORDER_TOP)
        return CPoint(button.left, button.bottom);
    if (barStyle & CBRS_BORDER_RIGHT)
        return CPoint(button.left - size.cx, button.top);
    if (barStyle & CBRS_BORDER_BOTTOM)
        return CPoint(button.left, button.top - size.cy);
    const int x = button.right + size.cx >= work.right ? button.left - size.cx : button.right;
    const int y = button.bottom + size.cy < work.bottom ? button.bottom : button.top - size.cy;
    return CPoint(x, y);
}

CPoint CDropDownPlacement::ClampInto(CPoint place, CSize size, const CRect& work, BOOL bClampY)
{
    if (place.x < work.left)
        place.x = work.left;
    else if (place.x + size.cx > work.right)
        place.x = work.right - size.cx;
    if (bClampY) {
        if (place.y < work.top)
            place.y = work.top;
        else if (place.y + size.cy > work.bottom)
            place.y = work.bottom - size.cy;
    }
    return place;
}

void CDropDownPlacement::MoveWindowTo(CWnd* pWnd, CPoint place)
{
    pWnd->SetWindowPos(nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDropDownPlacement::PlaceBelow(CWnd* pWnd, const CRect& button, BOOL bClampY)
{
    CRect window;
    pWnd->GetWindowRect(window);
    const CRect work = GetWorkArea();
    MoveWindowTo(pWnd, ClampInto(BelowButton(button, window.Size(), work), window.Size(), work, bClampY));
}
