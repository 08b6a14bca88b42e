/*
 * Paints the vertical scale and keeps the mouse line on top of it. CRulerAxis holds the scale's
 * state, which arrives either through the idle update or through UpdateFromRulerInfo, and the bar
 * repaints when the axis returns nonzero. Painting and the mouse line share RulerOrigin, so both
 * measure from the scale's zero.
 */
#include "app/rulers/VertRulerBar.h"

#include "app/rulers/RulerDrawing.h"
#include "commands/TelvaView.h"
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
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

// The scale's right end; ticks grow leftwards from here.
const int kVertBaseline = 17;

}  // namespace

CVertRulerBar::CVertRulerBar() : m_axis(FALSE)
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

void CVertRulerBar::CreateDrawingObjects()
{
    // The old pen and brush have to be released first, as a GDI wrapper can hold only one handle
    // at a time.
    m_penTick.DeleteObject();
    m_brushBand.DeleteObject();
    m_penTick.CreatePen(PS_SOLID, 0, ::GetSysColor(COLOR_WINDOWTEXT));
    m_brushBand.CreateSolidBrush(::GetSysColor(COLOR_WINDOW));
}

void CVertRulerBar::OnSysColorChange()
{
    // The pen and brush keep the colours they were created with, so a colour change needs new ones
    // before the repaint.
    CreateDrawingObjects();
    Invalidate();
}

CSize CVertRulerBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
    // Only the width is fixed here; the height stays as the base class works it out.
    size.cx = kRulerThickness + RulerBorderSpace(*this, FALSE);
    return size;
}

CPoint CVertRulerBar::RulerOrigin() const { return CPoint(m_cxLeftBorder, m_axis.OriginAlong(m_cyTopBorder)); }

// ---- Idle update -----------------------------------------------------------------------------

void CVertRulerBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
    CTelvaView* pView = GetRulerView(this);
    if (pView != nullptr && m_axis.Follow(pView))
        Invalidate();
}

void CVertRulerBar::UpdateFromRulerInfo(const RulerInfo& info, const RulerUnit& unit)
{
    if (m_axis.TakeRulerInfo(info, unit))
        Invalidate();
}

// ---- Painting --------------------------------------------------------------------------------

void CVertRulerBar::DoPaint(CDC* pDC)
{
    CControlBar::DoPaint(pDC);
    // The repaint counts the old mouse line as gone. Were the flag left set, the next
    // ShowMousePosition would draw that line again instead of removing it.
    m_bMouseLineShown = FALSE;
    if (!m_axis.HasUnit())
        return;
    int saved = pDC->SaveDC();
    // From here 0 is the scale's zero point, so coordinates may be negative; RestoreDC puts the
    // origin back.
    pDC->SetViewportOrg(RulerOrigin());
    // The band goes down before the scale, which is drawn over it. FillRect leaves out the right
    // and bottom edges, so a text height of 100 pixels fills rows 2 to 98.
    if (m_axis.GetInfo().editing)
        pDC->FillRect(CRect(-2, 2, kVertBaseline, m_axis.Px(GetTextHeight()) - 1), &m_brushBand);
    m_axis.DrawScale(pDC, ScaleLayout(), &m_penTick, &m_labelFont);
    pDC->RestoreDC(saved);
}

// Ticks grow leftwards from the right end in both modes; the labels stand at the left edge.
RulerScaleLayout CVertRulerBar::ScaleLayout()
{
    RulerScaleLayout layout;
    layout.tickBase = kVertBaseline;
    layout.majorFrom = kVertBaseline;
    // Major ticks cross from 17 to 0, while the edge line runs on to -2, the band's left side.
    layout.majorTo = 0;
    layout.edgeLine = TRUE;
    layout.edgeFrom = kVertBaseline;
    layout.edgeTo = -2;
    layout.labelAcross = 0;
    return layout;
}

// ---- Press -----------------------------------------------------------------------------------

void CVertRulerBar::OnLButtonDown(UINT, CPoint)
{
    // While text is edited the press is swallowed and starts no guide.
    if (m_axis.GetInfo().editing)
        return;
    if (CTelvaView* pView = GetRulerView(this))
        pView->BeginGuideFromRuler(FALSE);
}

// ---- Mouse position --------------------------------------------------------------------------

void CVertRulerBar::ShowMousePosition(CPoint previous, CPoint point)
{
    int oldY = m_axis.Px(previous.y);
    int newY = m_axis.Px(point.y);
    // Only the y values count. The previous point must be the one last drawn, or the second
    // drawing misses the old line; on the first call after a paint it is ignored.
    DrawRulerMouseLine(this, RulerOrigin(), m_bMouseLineShown, CPoint(19, oldY), CPoint(-4, oldY), CPoint(19, newY),
                       CPoint(-4, newY));
    m_bMouseLineShown = TRUE;
}
