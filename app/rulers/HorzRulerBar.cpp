#include "app/rulers/HorzRulerBar.h"

#include <algorithm>

#include "app/rulers/RulerDrawing.h"
#include "commands/TelvaView.h"
#include "core/ParaFormat.h"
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
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

namespace {

// Bottom of the scale; ticks grow up from here when no text is edited.
const int kBaseline = 19;
// Middle of the text band, where ticks are centred while text is edited.
const int kBandMiddle = 7;

// The markers' pictures and where they stand across the ruler.
const UINT kFirstLinePicture = 146;
const UINT kRightIndentPicture = 150;
const UINT kTabPicture = 148;
const int kFirstLineTop = -1;
const int kIndentTop = 9;
const int kTabTop = 8;
// A new tab marker's range until a drag sets the real one.
const int kInitialTabRange = 100;
// The tab-kind button's frame in the corner, below the top border.
const int kButtonFrameFrom = 2;
const int kButtonFrameTo = 10;
// The paragraph fields the ruler writes: the three indents, the tab count and the tab stops.
const DWORD kRulerFields = ParaFormat::kMaskLeftIndent | ParaFormat::kMaskRightIndent |
                           ParaFormat::kMaskFirstLineIndent | ParaFormat::kMaskTabCount | ParaFormat::kMaskTabStops;

int AnchorForKind(WORD nKind)
{
    if (nKind == CRulerTabTypeButton::kLeftTab)
        return CRulerMarker::kAnchorStart;
    if (nKind == CRulerTabTypeButton::kCentreTab)
        return CRulerMarker::kAnchorMiddle;
    return CRulerMarker::kAnchorEnd;
}

}  // namespace

CHorzRulerBar::CHorzRulerBar()
    : m_axis(TRUE),
      m_firstLine(kFirstLinePicture),
      m_leftIndent(&m_firstLine),
      m_rightIndent(kRightIndentPicture),
      m_templateTab(kTabPicture)
{
    m_cxLeftBorder = 20;
    m_cxRightBorder = 0;
    m_cyTopBorder = 2;
    m_cyBottomBorder = 2;
    CreateRulerLabelFont(m_labelFont);
    CreateDrawingObjects();
    SetUpMarkers();
}

CHorzRulerBar::~CHorzRulerBar()
{
    StopDragging();
    // The tab markers only borrow their pictures.
    for (CRulerTabMarker& tab : m_tabs)
        tab.ForgetBitmaps();
}

void CHorzRulerBar::SetUpMarkers()
{
    m_leftIndent.SetOwner(this);
    m_leftIndent.SetTop(kIndentTop);
    m_firstLine.SetOwner(this);
    m_firstLine.SetTop(kFirstLineTop);
    m_rightIndent.SetOwner(this);
    m_rightIndent.SetTop(kIndentTop);
    m_templateTab.SetOwner(this);
    m_tabButton.SetOwner(this);
    m_originButton.SetOwner(this);
    for (CRulerTabMarker& tab : m_tabs) {
        tab.SetOwner(this);
        tab.SetTop(kTabTop);
        tab.SetRange(0, kInitialTabRange);
        tab.SetBorrowedBitmaps(m_templateTab.GetImage(), m_templateTab.GetMask(), m_templateTab.GetSize());
    }
}

BOOL CHorzRulerBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (!CreateRulerWindow(this, pParentWnd, dwStyle, nID))
        return FALSE;
    // The button and the symbol stand below the top border, which is known now.
    m_tabButton.SetOwner(this);
    m_originButton.SetOwner(this);
    return TRUE;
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

CPoint CHorzRulerBar::RulerOrigin() const { return CPoint(m_axis.OriginAlong(m_cxLeftBorder), m_cyTopBorder); }

void CHorzRulerBar::InvalidateRulerRect(const CRect& rect)
{
    if (m_hWnd == nullptr)
        return;
    CRect client = rect;
    client.OffsetRect(RulerOrigin());
    InvalidateRect(&client, TRUE);
}

int CHorzRulerBar::RulerToViewX(int x)
{
    CPoint point(RulerOrigin().x + x, 0);
    CTelvaView* pView = GetRulerView(this);
    if (m_hWnd == nullptr || pView == nullptr)
        return point.x - m_cxLeftBorder;
    ClientToScreen(&point);
    pView->ScreenToClient(&point);
    return point.x;
}

// ---- Idle update -----------------------------------------------------------------------------

void CHorzRulerBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
    // The markers move with the mouse until the button is released; the unchanged text must
    // not put them back meanwhile.
    if (m_pDragged != nullptr)
        return;
    CTelvaView* pView = GetRulerView(this);
    if (pView == nullptr)
        return;
    if (m_axis.Follow(pView))
        Invalidate();
    if (IsEditing()) {
        ParaFormat format;
        pView->GetSelParaFormat(format);
        SetFromParaFormat(format, TRUE);
    }
    // The scale starts where the view does, whatever the borders of the bars and panes beside
    // it take, so that its 0 stands over the page's corner.
    FollowViewEdge(pView);
}

void CHorzRulerBar::UpdateFromRulerInfo(const RulerInfo& info, const RulerUnit& unit)
{
    if (m_axis.TakeRulerInfo(info, unit))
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

// ---- Painting --------------------------------------------------------------------------------

void CHorzRulerBar::DoPaint(CDC* pDC)
{
    CControlBar::DoPaint(pDC);
    // Whatever was painted covered the mouse line.
    m_bMouseLineShown = FALSE;
    if (!m_axis.HasUnit())
        return;
    int saved = pDC->SaveDC();
    pDC->SetViewportOrg(RulerOrigin());
    const BOOL editing = m_axis.GetInfo().editing != 0;
    if (editing)
        pDC->FillRect(CRect(1, 2, m_axis.Px(GetColumnWidth()) - 1, kBaseline), &m_brushBand);
    m_axis.DrawScale(pDC, ScaleLayout(), &m_penTick, &m_labelFont);
    if (editing)
        DrawMarkers(pDC);
    pDC->SetViewportOrg(0, 0);
    DrawCorner(pDC);
    pDC->RestoreDC(saved);
}

void CHorzRulerBar::DrawMarkers(CDC* pDC)
{
    DrawTabs(pDC);
    m_leftIndent.Draw(pDC);
    m_firstLine.Draw(pDC);
    m_rightIndent.Draw(pDC);
}

void CHorzRulerBar::DrawTabs(CDC* pDC)
{
    for (CRulerTabMarker& tab : m_tabs)
        if (tab.GetPosition() > 0)
            tab.Draw(pDC);
}

// The corner left of the scale: the tab-kind button in its frame while text is edited, else
// the origin symbol.
void CHorzRulerBar::DrawCorner(CDC* pDC)
{
    pDC->FillRect(CRect(0, 2, 15, m_cyTopBorder + 15), &m_brushCorner);
    if (!IsEditing()) {
        m_originButton.Draw(pDC);
        return;
    }
    CPen* pOld = pDC->SelectObject(&m_penFrame);
    const int from = m_cyTopBorder + kButtonFrameFrom;
    const int to = m_cyTopBorder + kButtonFrameTo;
    pDC->MoveTo(kButtonFrameFrom, from);
    pDC->LineTo(kButtonFrameTo, from);
    pDC->LineTo(kButtonFrameTo, to);
    pDC->LineTo(kButtonFrameFrom, to);
    pDC->LineTo(kButtonFrameFrom, from);
    pDC->SelectObject(pOld);
    m_tabButton.Draw(pDC);
}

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
    int oldX = m_axis.Px(previous.x);
    int newX = m_axis.Px(point.x);
    DrawRulerMouseLine(this, RulerOrigin(), m_bMouseLineShown, CPoint(oldX, kBaseline), CPoint(oldX, -4),
                       CPoint(newX, kBaseline), CPoint(newX, -4));
    m_bMouseLineShown = TRUE;
}

// ---- Markers from and to the paragraph format ------------------------------------------------

void CHorzRulerBar::SetFromParaFormat(const ParaFormat& format, BOOL bEditing)
{
    if (!bEditing)
        return;
    m_leftIndent.SetPosition(format.leftIndent);
    m_firstLine.SetPosition(format.leftIndent + format.firstLineIndent);
    m_rightIndent.SetPosition(GetColumnWidth() - format.rightIndent);
    // A damaged count cannot reach past the markers.
    const int count = std::max(0, std::min(static_cast<int>(format.tabCount), kTabCount));
    for (int i = 0; i < kTabCount; ++i) {
        CRulerTabMarker& tab = m_tabs[i];
        const WORD kind = i < count ? format.tabKinds[i] : CRulerTabTypeButton::kLeftTab;
        tab.SetPosition(i < count ? format.tabStops[i] : 0);
        const CRect before = tab.GetRect();
        const WORD kindBefore = tab.GetKind();
        tab.SetKind(kind);
        if (i < count)
            tab.SetAnchor(AnchorForKind(kind));
        tab.SetBorrowedBitmaps(m_tabButton.GetImage(kind), m_tabButton.GetMask(kind), m_tabButton.GetBitmapSize());
        // A stop that changed its kind in place shows its new picture.
        if (!tab.IsFree() && (kind != kindBefore || before != tab.GetRect())) {
            InvalidateRulerRect(before);
            InvalidateRulerRect(tab.GetRect());
        }
    }
}

void CHorzRulerBar::BuildParaFormat(ParaFormat& format)
{
    format.mask = kRulerFields;
    format.leftIndent = m_leftIndent.GetPosition();
    format.firstLineIndent = m_firstLine.GetPosition() - m_leftIndent.GetPosition();
    format.rightIndent = GetColumnWidth() - m_rightIndent.GetPosition();
    SortTabs();
    format.tabCount = 0;
    int last = 0;
    for (CRulerTabMarker& tab : m_tabs) {
        const int position = tab.GetPosition();
        // Two stops dragged onto one place become one.
        if (position <= 0 || position == last)
            continue;
        format.tabStops[format.tabCount] = position;
        format.tabKinds[format.tabCount] = tab.GetKind();
        ++format.tabCount;
        last = position;
    }
}

void CHorzRulerBar::SortTabs()
{
    int n = 0;
    for (int i = 0; i < kTabCount; ++i)
        if (m_tabs[i].GetPosition() >= 1)
            n = i + 1;
    if (n < 2)
        return;
    for (int i = 0; i < n - 1; ++i) {
        for (int j = i + 1; j < n; ++j) {
            CRulerTabMarker& a = m_tabs[i];
            CRulerTabMarker& b = m_tabs[j];
            if (b.GetPosition() >= a.GetPosition())
                continue;
            const int position = a.GetPosition();
            const WORD kind = a.GetKind();
            const int anchor = a.GetAnchor();
            CBitmap* pImage = a.GetImage();
            CBitmap* pMask = a.GetMask();
            const CSize size = a.GetSize();
            a.SetPosition(b.GetPosition());
            a.SetKind(b.GetKind());
            a.SetAnchor(b.GetAnchor());
            a.SetBorrowedBitmaps(b.GetImage(), b.GetMask(), b.GetSize());
            b.SetPosition(position);
            b.SetKind(kind);
            b.SetAnchor(anchor);
            b.SetBorrowedBitmaps(pImage, pMask, size);
        }
    }
}

void CHorzRulerBar::SetMarkerRanges()
{
    const int column = GetColumnWidth();
    const int right = m_rightIndent.GetPosition();
    m_leftIndent.SetRange(0, right);
    m_firstLine.SetRange(0, right);
    m_rightIndent.SetRange(std::max(m_leftIndent.GetPosition(), m_firstLine.GetPosition()), column);
    for (CRulerTabMarker& tab : m_tabs)
        tab.SetRange(0, column);
}

int CHorzRulerBar::FindFreeTab() const
{
    for (int i = 0; i < kTabCount; ++i)
        if (m_tabs[i].IsFree())
            return i;
    return -1;
}

int CHorzRulerBar::HitTestTabs(CPoint point)
{
    for (int i = 0; i < kTabCount; ++i)
        if (m_tabs[i].GetRect().PtInRect(point) && !m_tabs[i].IsFree())
            return i;
    return -1;
}

void CHorzRulerBar::AssignTabKind(int nTab)
{
    const WORD kind = m_tabButton.GetKind();
    CRulerTabMarker& tab = m_tabs[nTab];
    tab.SetKind(kind);
    tab.SetBorrowedBitmaps(m_tabButton.GetImage(kind), m_tabButton.GetMask(kind), m_tabButton.GetBitmapSize());
    tab.SetAnchor(m_tabButton.GetAnchorValue());
}

// ---- Pressing, dragging, releasing -----------------------------------------------------------

CRulerMarker* CHorzRulerBar::HitTestMarkers(CPoint point)
{
    if (m_leftIndent.HitTest(point))
        return &m_leftIndent;
    if (m_firstLine.HitTest(point))
        return &m_firstLine;
    if (m_rightIndent.HitTest(point))
        return &m_rightIndent;
    return nullptr;
}

void CHorzRulerBar::OnLButtonDown(UINT, CPoint point)
{
    CTelvaView* pView = GetRulerView(this);
    if (!IsEditing()) {
        if (pView != nullptr)
            pView->BeginGuideFromRuler(TRUE);
        return;
    }
    const CPoint origin = RulerOrigin();
    const CPoint ruler(point.x - origin.x, point.y - origin.y);
    m_pDragged = HitTestMarkers(ruler);
    if (m_pDragged == nullptr) {
        if (m_tabButton.HitTest(point)) {
            m_tabButton.Cycle();
            return;
        }
        int tab = HitTestTabs(ruler);
        if (tab < 0) {
            // A click on empty ruler space adds a stop of the button's kind there.
            tab = FindFreeTab();
            if (tab < 0)
                return;
            AssignTabKind(tab);
        }
        m_pDragged = &m_tabs[tab];
    }
    SetCapture();
    m_pDragged->SetTracking(TRUE);
    SetMarkerRanges();
    DragTo(point);
}

void CHorzRulerBar::OnMouseMove(UINT nFlags, CPoint point)
{
    CControlBar::OnMouseMove(nFlags, point);
    if (GetCapture() == this && IsEditing() && m_pDragged != nullptr)
        DragTo(point);
}

void CHorzRulerBar::DragTo(CPoint point)
{
    CRect strip(0, 0, m_axis.Px(kRulerExtent + GetRulerInfo().margins[2]), kRulerThickness);
    strip.OffsetRect(RulerOrigin());
    const BOOL inside = strip.PtInRect(point);
    int t = ClientToTwips(point.x);
    const int snap = GetUnit().snapStep;
    if (snap > 0) {
        t += snap / 2;
        t -= t % snap;
    }
    m_pDragged->SetPositionClamped(t, inside);
    UpdateWindow();
}

void CHorzRulerBar::OnLButtonUp(UINT, CPoint point)
{
    if (GetCapture() != this || m_pDragged == nullptr)
        return;
    DragTo(point);
    CRulerMarker* pDragged = m_pDragged;
    // Cleared first: letting go of the capture is no interrupted drag.
    m_pDragged = nullptr;
    pDragged->SetTracking(FALSE);
    ::ReleaseCapture();
    CTelvaView* pView = GetRulerView(this);
    if (pView == nullptr)
        return;
    ParaFormat format;
    // Editing may have ended during the drag; then nothing is applied.
    if (pView->GetSelParaFormat(format)) {
        BuildParaFormat(format);
        pView->SetSelParaFormat(format);
    }
}

void CHorzRulerBar::OnCaptureChanged(CWnd* pWnd)
{
    CControlBar::OnCaptureChanged(pWnd);
    // Another window took the mouse in the middle of a drag: the drag ends unapplied, and the
    // next idle update puts the markers back where the text has them.
    if (pWnd != this)
        StopDragging();
}

void CHorzRulerBar::StopDragging()
{
    if (m_pDragged == nullptr)
        return;
    m_pDragged->SetTracking(FALSE);
    m_pDragged = nullptr;
}
