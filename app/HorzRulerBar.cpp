#include "app/HorzRulerBar.h"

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

IMPLEMENT_DYNAMIC(CHorzRulerBar, CControlBar)

BEGIN_MESSAGE_MAP(CHorzRulerBar, CControlBar)
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

namespace {

// Bottom of the scale; ticks grow up from here when no text is edited.
const int kBaseline = 19;
// Middle of the text band, where ticks are centred while text is edited.
const int kBandMiddle = 7;

}  // namespace

CHorzRulerBar::CHorzRulerBar() : m_nResolution(RulerScreenResolution(LOGPIXELSX))
{
    m_cxLeftBorder = 20;
    m_cxRightBorder = 0;
    m_cyTopBorder = 2;
    m_cyBottomBorder = 2;
    CreateRulerLabelFont(m_labelFont);
    CreateDrawingObjects();
}

CHorzRulerBar::~CHorzRulerBar() = default;

BOOL CHorzRulerBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateRulerWindow(this, pParentWnd, dwStyle, nID);
}

void CHorzRulerBar::CreateDrawingObjects()
{
    m_penDrag.DeleteObject();
    m_penFrame.DeleteObject();
    m_penTick.DeleteObject();
    m_brushBand.DeleteObject();
    m_brushCorner.DeleteObject();
    m_penDrag.CreatePen(PS_DOT, 1, ::GetSysColor(COLOR_WINDOWTEXT));
    m_penFrame.CreatePen(PS_SOLID, 0, ::GetSysColor(COLOR_BTNSHADOW));
    m_penTick.CreatePen(PS_SOLID, 0, ::GetSysColor(COLOR_WINDOWTEXT));
    m_brushBand.CreateSolidBrush(::GetSysColor(COLOR_WINDOW));
    m_brushCorner.CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
}

void CHorzRulerBar::OnSysColorChange()
{
    CreateDrawingObjects();
    Invalidate();
}

CSize CHorzRulerBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
    size.cy = kRulerThickness + RulerBorderSpace(*this, TRUE);
    return size;
}

// ---- Mapping ---------------------------------------------------------------------------------

double CHorzRulerBar::PixelsPerInch() const { return RulerPixelsPerInch(m_nResolution, m_info); }

int CHorzRulerBar::Px(int twips) const { return RulerTwipsToPixels(twips, PixelsPerInch()); }

int CHorzRulerBar::GetZeroPoint() const
{
    int zero = m_info.pageRect[0];
    if (m_info.editing)
        zero += m_info.textRect[0] + m_info.textInsets[0];
    return zero;
}

CPoint CHorzRulerBar::RulerOrigin() const
{
    return CPoint(m_cxLeftBorder + Px(GetZeroPoint()) - m_nScrollPos, m_cyTopBorder);
}

int CHorzRulerBar::ClientToTwips(int x) const
{
    double pixelsPerInch = PixelsPerInch();
    if (pixelsPerInch == 0)
        return 0;
    return static_cast<int>((x - m_cxLeftBorder - Px(GetZeroPoint()) + m_nScrollPos) * 1440 / pixelsPerInch);
}

int CHorzRulerBar::GetColumnWidth() const
{
    return m_info.textRect[2] - m_info.textRect[0] - m_info.textInsets[0] - m_info.textInsets[2];
}

// ---- Idle update -----------------------------------------------------------------------------

void CHorzRulerBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
    CTelvaView* pView = GetRulerView(this);
    if (pView == nullptr)
        return;
    RulerInfo info = m_info;
    pView->GetRulerInfo(info);
    UpdateFromRulerInfo(info);
    if (info.editing)
        FollowViewEdge(pView);
    FollowScroll(pView);
}

void CHorzRulerBar::UpdateFromRulerInfo(const RulerInfo& info)
{
    if (TakeRulerInfo(m_info, m_unit, info))
        Invalidate();
}

void CHorzRulerBar::FollowViewEdge(CTelvaView* pView)
{
    CPoint corner(0, 0);
    pView->ClientToScreen(&corner);
    ScreenToClient(&corner);
    if (corner.x != m_cxLeftBorder) {
        m_cxLeftBorder = corner.x;
        Invalidate();
    }
}

void CHorzRulerBar::FollowScroll(CTelvaView* pView)
{
    int scroll = pView->GetDeviceScrollPosition().x;
    if (scroll != m_nScrollPos) {
        m_nScrollPos = scroll;
        Invalidate();
    }
}

// ---- Painting --------------------------------------------------------------------------------

void CHorzRulerBar::DoPaint(CDC* pDC)
{
    CControlBar::DoPaint(pDC);
    // Whatever was painted covered the mouse line.
    m_bMouseLineShown = FALSE;
    if (m_unit.twipsPerUnit == 0)
        return;
    int saved = pDC->SaveDC();
    pDC->SetViewportOrg(RulerOrigin());
    if (m_info.editing)
        pDC->FillRect(CRect(1, 2, Px(GetColumnWidth()) - 1, kBaseline), &m_brushBand);
    DrawScale(pDC);
    pDC->SetViewportOrg(0, 0);
    pDC->FillRect(CRect(0, 2, 15, m_cyTopBorder + 15), &m_brushCorner);
    if (m_info.editing) {
        CPen* pOld = pDC->SelectObject(&m_penFrame);
        int top = m_cyTopBorder + 2;
        pDC->MoveTo(2, top);
        pDC->LineTo(10, top);
        pDC->LineTo(10, top + 8);
        pDC->LineTo(2, top + 8);
        pDC->LineTo(2, top);
        pDC->SelectObject(pOld);
    }
    pDC->RestoreDC(saved);
}

void CHorzRulerBar::DrawScale(CDC* pDC)
{
    CPen* pOldPen = pDC->SelectObject(&m_penTick);
    CFont* pOldFont = pDC->SelectObject(&m_labelFont);
    pDC->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    pDC->SetBkMode(TRANSPARENT);
    if (static_cast<int>(PixelsPerInch()) >= 40) {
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

void CHorzRulerBar::DrawTick(CDC* pDC, int twips, int height)
{
    int x = Px(twips);
    if (m_info.editing) {
        pDC->MoveTo(x, kBandMiddle + height / 2);
        pDC->LineTo(x, kBandMiddle - height / 2);
    } else {
        pDC->MoveTo(x, kBaseline);
        pDC->LineTo(x, kBaseline - height);
    }
}

void CHorzRulerBar::DrawTicks(CDC* pDC, int step, int height)
{
    int label = m_unit.labelStep;
    if (step <= 0 || label <= 0)
        return;
    for (int t = step; t < kRulerExtent; t += step)
        if (t % label != 0)
            DrawTick(pDC, t, height);
    for (int t = -step; t > -GetZeroPoint(); t -= step)
        if (t % label != 0)
            DrawTick(pDC, t, height);
}

void CHorzRulerBar::DrawMajorTicks(CDC* pDC)
{
    int step = m_unit.labelStep;
    if (step <= 0)
        return;
    int bottom = m_info.editing ? 17 : kBaseline;
    for (int t = 0; t < kRulerExtent; t += step) {
        pDC->MoveTo(Px(t), bottom);
        pDC->LineTo(Px(t), 2);
    }
    for (int t = -step; t > -GetZeroPoint(); t -= step) {
        pDC->MoveTo(Px(t), bottom);
        pDC->LineTo(Px(t), 2);
    }
    if (!m_info.editing) {
        int edge = Px(-GetZeroPoint()) - 1;
        pDC->MoveTo(edge, kBaseline);
        pDC->LineTo(edge, -1);
    }
}

BOOL CHorzRulerBar::DrawLabel(CDC* pDC, int twips, int value, int y, int leftLimit)
{
    char text[16];
    int length = std::snprintf(text, sizeof text, "%d", value);
    int left = Px(twips) - pDC->GetTextExtent(text, length).cx - 1;
    if (left <= leftLimit)
        return FALSE;
    pDC->TextOut(left, y, text, length);
    return TRUE;
}

void CHorzRulerBar::DrawLabels(CDC* pDC)
{
    int step = m_unit.labelStep;
    if (step <= 0)
        return;
    CSize widest = pDC->GetTextExtent("48", 2);
    if (!m_info.editing && 2 * widest.cx > Px(step))
        step *= 2;
    int y = m_info.editing ? kBandMiddle - widest.cy / 2 : 0;
    for (int t = step; t < kRulerExtent; t += step)
        DrawLabel(pDC, t, t / m_unit.twipsPerUnit, y, INT_MIN);
    // Leftwards the labels count the distance from the zero point, up to the pasteboard's edge.
    int leftEdge = Px(-GetZeroPoint());
    for (int t = 0; DrawLabel(pDC, t, -t / m_unit.twipsPerUnit, y, leftEdge); t -= step) {
    }
}

// ---- Mouse position --------------------------------------------------------------------------

void CHorzRulerBar::ShowMousePosition(CPoint previous, CPoint point)
{
    int oldX = Px(previous.x);
    int newX = Px(point.x);
    DrawRulerMouseLine(this, RulerOrigin(), m_bMouseLineShown, CPoint(oldX, kBaseline), CPoint(oldX, -4),
                       CPoint(newX, kBaseline), CPoint(newX, -4));
    m_bMouseLineShown = TRUE;
}
