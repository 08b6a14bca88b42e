/*
 * Holds the helpers the two rulers share for making their window, finding their view, measuring
 * borders and drawing the mouse line. The window class is registered on first use and found again
 * afterwards. The mouse line is drawn in an inverting mode, so the caller has to remember the last
 * line's end points and pass them back to have it removed.
 */
#include "app/RulerDrawing.h"

#include <cstring>

#include "app/TelvaView.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/mfc/Rect.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowApi.h"

namespace {

const char kRulerClass[] = "QuillomarkRuler";

LPCSTR RulerClassName()
{
    WNDCLASS wc;
    if (::GetClassInfo(nullptr, kRulerClass, &wc))
        return kRulerClass;
    // The new class starts as a copy of the control bar class, so it keeps that class's window
    // procedure. If AfxControlBar is not registered yet there is nothing to copy and the result is
    // null.
    if (!::GetClassInfo(nullptr, "AfxControlBar", &wc))
        return nullptr;
    wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    // Windows takes a system colour as a class brush in the form of its index plus one, which
    // keeps index 0 apart from a null brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = kRulerClass;
    return ::RegisterClass(&wc) ? kRulerClass : nullptr;
}

}  // namespace

int RulerScreenResolution(int index)
{
    HDC screen = ::GetDC(nullptr);
    int resolution = ::GetDeviceCaps(screen, index);
    ::ReleaseDC(nullptr, screen);
    return resolution;
}

CTelvaView* GetRulerView(const CControlBar* pBar)
{
    CFrameWnd* pFrame = pBar->GetParentFrame();
    CView* pView = pFrame != nullptr ? pFrame->GetActiveView() : nullptr;
    if (pView == nullptr || !pView->IsKindOf(RUNTIME_CLASS(CTelvaView)))
        return nullptr;
    return static_cast<CTelvaView*>(pView);
}

BOOL CreateRulerWindow(CControlBar* pBar, CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    dwStyle |= WS_CLIPSIBLINGS;
    // The CBRS bits are kept in the bar and masked out of the window style below, since Windows
    // would read those bits as something else.
    pBar->m_dwStyle = dwStyle & CBRS_ALL;
    LPCSTR className = RulerClassName();
    if (className == nullptr)
        return FALSE;
    CRect empty(0, 0, 0, 0);
    return pBar->Create(className, nullptr, dwStyle & ~CBRS_ALL, empty, pParentWnd, nID);
}

void CreateRulerLabelFont(CFont& font)
{
    LOGFONT lf;
    std::memset(&lf, 0, sizeof lf);
    // A negative height asks for the character height, without internal leading.
    lf.lfHeight = -10;
    lf.lfWeight = 400;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::strcpy(lf.lfFaceName, "Symbol");
    font.CreateFontIndirect(&lf);
}

int RulerBorderSpace(const CControlBar& bar, BOOL bHorz)
{
    CRect rect(0, 0, 0, 0);
    bar.CalcInsideRect(rect, bHorz);
    // CalcInsideRect shrinks an empty rectangle, so its size turns negative by what the borders
    // take. A single 1-pixel bottom border moves the bottom to -1; the height is -1 and the result
    // 1.
    return bHorz ? -rect.Height() : -rect.Width();
}

void DrawRulerMouseLine(CWnd* pRuler, CPoint origin, BOOL erase, CPoint oldA, CPoint oldB, CPoint newA, CPoint newB)
{
    CClientDC dc(pRuler);
    // In this mode drawing the same line twice restores the pixels, so the old line needs the same
    // pen, origin and end points as when it was drawn.
    dc.SetROP2(R2_NOTXORPEN);
    CPen pen(PS_DOT, 0, RGB(0, 0, 255));
    CPen* pOldPen = dc.SelectObject(&pen);
    dc.SetViewportOrg(origin);
    if (erase) {
        dc.MoveTo(oldA);
        dc.LineTo(oldB);
    }
    dc.MoveTo(newA);
    dc.LineTo(newB);
    // The pen is destroyed before the DC, as it was declared later, so it must be out of the DC by
    // then.
    dc.SelectObject(pOldPen);
}
