/*
 * Keeps a horizontal scale lined up with the document view and paints it. m_axis holds the unit,
 * zoom and scroll state; the idle update and UpdateFromRulerInfo feed it and invalidate the bar
 * when it reports a change. Painting and the mouse line both start from RulerOrigin, so they agree
 * on where 0 is. Painting clears the mouse line flag, and ShowMousePosition sets it again.
 */
#include "app/HorzRulerBar.h"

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

CHorzRulerBar::CHorzRulerBar() : m_axis(TRUE)
{
    // A starting value: FollowViewEdge replaces it with the view's real left edge at the first
    // idle update that finds a view.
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

// Also runs after a change of system colours, so the old pens and brushes are deleted before new
// ones are created in the same members.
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
    // The base class settles the width; the height is the ruler's fixed thickness plus its
    // borders.
    size.cy = kRulerThickness + RulerBorderSpace(*this, TRUE);
    return size;
}

// ---- Mapping ---------------------------------------------------------------------------------

CPoint CHorzRulerBar::RulerOrigin() const { return CPoint(m_axis.OriginAlong(m_cxLeftBorder), m_cyTopBorder); }

// ---- Idle update -----------------------------------------------------------------------------

void CHorzRulerBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
    CTelvaView* pView = GetRulerView(this);
    if (pView == nullptr)
        return;
    if (m_axis.Follow(pView))
        Invalidate();
    // The scale starts where the view does, whatever the borders of the bars and panes beside
    // it take, so that its 0 stands over the page's corner.
    FollowViewEdge(pView);
}

void CHorzRulerBar::UpdateFromRulerInfo(const RulerInfo& info)
{
    if (m_axis.TakeRulerInfo(info))
        Invalidate();
}

// Carries the view's client corner through screen coordinates into the bar's own. With the view's
// edge at screen x 140 and the bar's at 100, the left border becomes 40. It repaints on a
// difference alone, since this runs at every idle update.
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

// ---- Painting --------------------------------------------------------------------------------

void CHorzRulerBar::DoPaint(CDC* pDC)
{
    CControlBar::DoPaint(pDC);
    // Whatever was painted covered the mouse line.
    m_bMouseLineShown = FALSE;
    if (!m_axis.HasUnit())
        return;
    int saved = pDC->SaveDC();
    // From here to the reset below, x 0 is the scale's 0 and y 0 the top border, so the band and
    // scale need no offsets.
    pDC->SetViewportOrg(RulerOrigin());
    const BOOL editing = m_axis.GetInfo().editing != 0;
    if (editing)
        pDC->FillRect(CRect(1, 2, m_axis.Px(GetColumnWidth()) - 1, kBaseline), &m_brushBand);
    m_axis.DrawScale(pDC, ScaleLayout(), &m_penTick, &m_labelFont);
    // Back to client coordinates: the corner square stays at the left edge while the scale
    // scrolls, and is painted after it to cover ticks that ran underneath.
    pDC->SetViewportOrg(0, 0);
    pDC->FillRect(CRect(0, 2, 15, m_cyTopBorder + 15), &m_brushCorner);
    if (editing) {
        CPen* pOld = pDC->SelectObject(&m_penFrame);
        int top = m_cyTopBorder + 2;
        // The four lines close an outline 8 pixels on a side; each starts where the last one
        // ended.
        pDC->MoveTo(2, top);
        pDC->LineTo(10, top);
        pDC->LineTo(10, top + 8);
        pDC->LineTo(2, top + 8);
        pDC->LineTo(2, top);
        pDC->SelectObject(pOld);
    }
    pDC->RestoreDC(saved);
}

// Two layouts share one scale routine. While text is edited, ticks and labels are centred on the
// band; otherwise ticks stand on the baseline and a line marks the edge.
RulerScaleLayout CHorzRulerBar::ScaleLayout() const
{
    RulerScaleLayout layout;
    if (m_axis.GetInfo().editing) {
        // Centred on the text band, with no line at the pasteboard's edge.
        layout.tickBase = kBandMiddle;
        layout.ticksCentred = TRUE;
        layout.majorFrom = kBaseline - 2;
        layout.majorTo = 2;
        layout.labelsCentred = TRUE;
        return layout;
    }
    layout.tickBase = kBaseline;
    layout.majorFrom = kBaseline;
    layout.majorTo = 2;
    layout.edgeLine = TRUE;
    layout.edgeShift = -1;
    layout.edgeFrom = kBaseline;
    layout.edgeTo = -1;
    layout.labelAcross = 0;
    layout.doubleCrowdedLabels = TRUE;
    return layout;
}

// ---- Mouse position --------------------------------------------------------------------------

void CHorzRulerBar::ShowMousePosition(CPoint previous, CPoint point)
{
    // Both points are in document units and are converted with the current zoom, so the previous
    // point must be the one last shown for the old line to be found again.
    int oldX = m_axis.Px(previous.x);
    int newX = m_axis.Px(point.x);
    // The flag tells whether the old line is still on the bar; after a repaint it is not, and
    // there is nothing to take away.
    DrawRulerMouseLine(this, RulerOrigin(), m_bMouseLineShown, CPoint(oldX, kBaseline), CPoint(oldX, -4),
                       CPoint(newX, kBaseline), CPoint(newX, -4));
    m_bMouseLineShown = TRUE;
}
