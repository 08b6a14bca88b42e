/*
 * Draws a vertical scale that keeps step with the view. On idle, OnUpdateCmdUI fetches the view's
 * ruler data and scroll position and invalidates the bar when they have changed; DoPaint then
 * draws from the stored copies. Tick positions are twips from the scale's zero, turned into pixels
 * by Px, with the viewport origin moved to that zero. The mouse line is drawn outside painting,
 * and m_bMouseLineShown tells whether an old one is on the bar.
 */
#include "app/VertRulerBar.h"

#include <climits>
#include <cstdio>

#include "app/RulerDrawing.h"
#include "app/TelvaView.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/mfc/Rect.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMapEntries.h"

IMPLEMENT_DYNAMIC(CVertRulerBar, CControlBar)

BEGIN_MESSAGE_MAP(CVertRulerBar, CControlBar)
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

namespace {

// The scale's right end; ticks grow leftwards from here.
const int kBaseline = 17;

}  // namespace

CVertRulerBar::CVertRulerBar() : m_nResolution(RulerScreenResolution(LOGPIXELSY))
{
    m_cxLeftBorder = 0;
    m_cxRightBorder = 2;
    m_cyTopBorder = 2;
    m_cyBottomBorder = 0;
    CreateRulerLabelFont(m_labelFont);
    CreateDrawingObjects();
}

CVertRulerBar::~CVertRulerBar() = default;

BOOL CVertRulerBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateRulerWindow(this, pParentWnd, dwStyle, nID);
}

// Also runs when the system colours change, so the old pen and brush are deleted first: a create
// call needs an object with nothing attached.
void CVertRulerBar::CreateDrawingObjects()
{
    m_penTick.DeleteObject();
    m_brushBand.DeleteObject();
    m_penTick.CreatePen(PS_SOLID, 0, ::GetSysColor(COLOR_WINDOWTEXT));
    m_brushBand.CreateSolidBrush(::GetSysColor(COLOR_WINDOW));
}

void CVertRulerBar::OnSysColorChange()
{
    CreateDrawingObjects();
    Invalidate();
}

CSize CVertRulerBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
    size.cx = kRulerThickness + RulerBorderSpace(*this, FALSE);
    return size;
}

// ---- Mapping ---------------------------------------------------------------------------------

int CVertRulerBar::Px(int twips) const { return RulerTwipsToPixels(twips, RulerPixelsPerInch(m_nResolution, m_info)); }

// With pageRect[1] = 1440, textRect[1] = 720 and textInsets[1] = 100 the zero is 1440, or 2260
// while text is edited.
int CVertRulerBar::GetZeroPoint() const
{
    int zero = m_info.pageRect[1];
    if (m_info.editing)
        zero += m_info.textRect[1] + m_info.textInsets[1];
    return zero;
}

CPoint CVertRulerBar::RulerOrigin() const
{
    return CPoint(m_cxLeftBorder, m_cyTopBorder + Px(GetZeroPoint()) - m_nScrollPos);
}

// How far the scale runs above its zero, as a negative number. Added to GetZeroPoint it gives
// pageRect[1] while editing and 0 otherwise: 2260 - 820 = 1440, and 1440 - 1440 = 0.
int CVertRulerBar::NegativeExtent() const
{
    if (m_info.editing)
        return -(m_info.textRect[1] + m_info.textInsets[1]);
    return -m_info.pageRect[1];
}

int CVertRulerBar::GetTextHeight() const
{
    return m_info.textRect[3] - m_info.textRect[1] - m_info.textInsets[1] - m_info.textInsets[3];
}

// ---- Idle update -----------------------------------------------------------------------------

void CVertRulerBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
    CTelvaView* pView = GetRulerView(this);
    if (pView == nullptr)
        return;
    // The view fills a copy, so that m_info still holds the previous values when
    // UpdateFromRulerInfo runs.
    RulerInfo info = m_info;
    pView->GetRulerInfo(info);
    UpdateFromRulerInfo(info);
    int scroll = pView->GetDeviceScrollPosition().y;
    if (scroll != m_nScrollPos) {
        m_nScrollPos = scroll;
        Invalidate();
    }
}

void CVertRulerBar::UpdateFromRulerInfo(const RulerInfo& info)
{
    if (TakeRulerInfo(m_info, m_unit, info))
        Invalidate();
}

// ---- Painting --------------------------------------------------------------------------------

void CVertRulerBar::DoPaint(CDC* pDC)
{
    CControlBar::DoPaint(pDC);
    m_bMouseLineShown = FALSE;
    // Without a unit there is no scale, and the labels would divide by zero.
    if (m_unit.twipsPerUnit == 0)
        return;
    int saved = pDC->SaveDC();
    pDC->SetViewportOrg(RulerOrigin());
    if (m_info.editing)
        pDC->FillRect(CRect(-2, 2, kBaseline, Px(GetTextHeight()) - 1), &m_brushBand);
    DrawScale(pDC);
    pDC->RestoreDC(saved);
}

void CVertRulerBar::DrawScale(CDC* pDC)
{
    CPen* pOldPen = pDC->SelectObject(&m_penTick);
    CFont* pOldFont = pDC->SelectObject(&m_labelFont);
    pDC->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    pDC->SetBkMode(TRANSPARENT);
    // Below 40 pixels an inch the minor ticks are left out: at 40, ticks of 90 twips stand 2.5
    // pixels apart, those of 360 twips 10.
    if (static_cast<int>(RulerPixelsPerInch(m_nResolution, m_info)) >= 40) {
        DrawTicks(pDC, m_unit.minorStep, 5);
        DrawTicks(pDC, m_unit.middleStep, 10);
    } else {
        DrawTicks(pDC, m_unit.middleStep, 5);
    }
    DrawMajorTicks(pDC);
    DrawLabels(pDC);
    pDC->SelectObject(pOldFont);
    pDC->SelectObject(pOldPen);
}

void CVertRulerBar::DrawTick(CDC* pDC, int twips, int length)
{
    int y = Px(twips);
    pDC->MoveTo(kBaseline, y);
    pDC->LineTo(kBaseline - length, y);
}

// Multiples of labelStep are left to DrawMajorTicks: with steps of 360 and 1440 this draws 360,
// 720 and 1080 and skips 1440. A step of zero would keep the loops from ending, and a label step
// of zero would divide by zero.
void CVertRulerBar::DrawTicks(CDC* pDC, int step, int length)
{
    int label = m_unit.labelStep;
    if (step <= 0 || label <= 0)
        return;
    int end = kRulerExtent + m_info.pageRect[3];
    for (int t = step; t < end; t += step)
        if (t % label != 0)
            DrawTick(pDC, t, length);
    for (int t = -step; t > NegativeExtent(); t -= step)
        if (t % label != 0)
            DrawTick(pDC, t, length);
}

void CVertRulerBar::DrawMajorTicks(CDC* pDC)
{
    int step = m_unit.labelStep;
    if (step <= 0)
        return;
    int end = kRulerExtent + m_info.pageRect[3];
    for (int t = 0; t < end; t += step)
        DrawTick(pDC, t, kBaseline);
    for (int t = -step; t > NegativeExtent(); t -= step)
        DrawTick(pDC, t, kBaseline);
    // The top end gets its own, longer line even when it is no multiple of the step.
    DrawTick(pDC, NegativeExtent(), kBaseline + 2);
}

// Puts the number just above its tick. It answers FALSE without drawing when the text would reach
// topLimit, which ends the upward loop in DrawLabels.
BOOL CVertRulerBar::DrawLabel(CDC* pDC, int twips, int value, int topLimit)
{
    char text[16];
    int length = std::snprintf(text, sizeof text, "%d", value);
    int top = Px(twips) - pDC->GetTextExtent(text, length).cy - 1;
    if (top <= topLimit)
        return FALSE;
    pDC->TextOut(0, top, text, length);
    return TRUE;
}

void CVertRulerBar::DrawLabels(CDC* pDC)
{
    int step = m_unit.labelStep;
    if (step <= 0)
        return;
    int end = kRulerExtent + m_info.pageRect[3];
    for (int t = step; t < end; t += step)
        DrawLabel(pDC, t, t / m_unit.twipsPerUnit, INT_MIN);
    int topEdge = Px(NegativeExtent());
    // Starts at 0, so the zero gets its label here if there is room above it. Negating t makes the
    // numbers count up in both directions: t = -2880 at 1440 twips a unit shows 2.
    for (int t = 0; DrawLabel(pDC, t, -t / m_unit.twipsPerUnit, topEdge); t -= step) {
    }
}

// ---- Mouse position --------------------------------------------------------------------------

void CVertRulerBar::ShowMousePosition(CPoint previous, CPoint point)
{
    int oldY = Px(previous.y);
    int newY = Px(point.y);
    // After a paint the flag goes in as FALSE, since the old line is no longer on the bar.
    DrawRulerMouseLine(this, RulerOrigin(), m_bMouseLineShown, CPoint(19, oldY), CPoint(-4, oldY), CPoint(19, newY),
                       CPoint(-4, newY));
    m_bMouseLineShown = TRUE;
}
