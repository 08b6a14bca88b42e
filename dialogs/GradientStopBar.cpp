#include "dialogs/GradientStopBar.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/DrawUtils.h"
#include "core/GradientStopBlock.h"
#include "core/GradientStopList.h"
#include "dialogs/ColorMessages.h"
#include "dialogs/GradientSampleWnd.h"
#include "dialogs/PickerServices.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

// The marker pictures' size, for a bar whose pictures did not load.
constexpr int kMarkerWidth = 11;
constexpr int kMarkerHeight = 15;
// The strip takes the top three quarters of the bar, the marker row the rest.
constexpr double kStripShare = 0.75;
constexpr double kStopMidpoint = 50.0;
constexpr WORD kRgbModel = 2;

// A percent the bar can place: damaged records may hold any double.
double PlaceablePercent(double percent)
{
    if (!(percent > 0))
        return 0;
    return percent < 100 ? percent : 100;
}

}  // namespace

BEGIN_MESSAGE_MAP(CGradientStopBar, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CGradientStopBar::CGradientStopBar()
{
    m_fill.kind = FillRecord::kGradient;
    m_fill.subKind = FillRecord::kMultiColor;
    m_fill.gradientAngle = 0;
    m_markerImage.LoadBitmap(kMarkerImage);
    m_markerMask.LoadBitmap(kMarkerMask);
    m_selectedImage.LoadBitmap(kSelectedImage);
    m_selectedMask.LoadBitmap(kSelectedMask);
    BITMAP info;
    if (m_markerImage.m_hObject != nullptr && m_markerImage.GetBitmap(&info))
        m_markerSize = CSize(info.bmWidth, info.bmHeight);
    else
        m_markerSize = CSize(kMarkerWidth, kMarkerHeight);
    m_nMargin = (m_markerSize.cx + 1) / 2;
}

CGradientStopBar::~CGradientStopBar() { m_fill.FreeStopBlock(); }

// ---- The record and its stops ------------------------------------------------------------------

void CGradientStopBar::TakeFill(const FillRecord& fill)
{
    if (&fill == &m_fill)
        return;
    // Whatever the record says of itself, the bar edits a multicolour gradient: a stop block
    // that comes with another kind is still copied.
    FillRecord source = fill;
    source.kind = FillRecord::kGradient;
    source.subKind = FillRecord::kMultiColor;
    CDrawUtils::CopyFill(m_fill, source);
    if (m_fill.stopBlock == nullptr) {
        FillRecord defaults;
        CDrawUtils::InitGradientFill(defaults);
        m_fill.stopBlock = defaults.stopBlock;
    }
    // A preset or a selection may bring any list its file held: the bar edits the normalised one.
    CGradientStopList::Normalize(m_fill);
}

BOOL CGradientStopBar::SetFill(const FillRecord& fill)
{
    SetFillQuiet(fill);
    NotifyView();
    return TRUE;
}

BOOL CGradientStopBar::SetFillQuiet(const FillRecord& fill)
{
    TakeFill(fill);
    ResetStops();
    LoadStops();
    if (GetSafeHwnd() != nullptr)
        Invalidate(TRUE);
    return TRUE;
}

void CGradientStopBar::ResetStops()
{
    const int width = m_barSize.cx;
    for (CGradientStop& stop : m_stops) {
        stop.SetOwner(this);
        stop.SetRange(m_nMargin, width - m_nMargin);
        stop.m_nWidth = m_markerSize.cx;
        stop.m_nHeight = m_markerSize.cy;
        stop.m_x = 0;
        stop.m_y = CGradientStop::kUnusedY;
    }
    m_pSelected = nullptr;
}

void CGradientStopBar::LoadStops()
{
    m_pSelected = nullptr;
    const GradientStopBlock* block = m_fill.stopBlock;
    if (block == nullptr)
        return;
    const int count = block->GetValidStopCount();
    for (int i = 0; i < count; ++i) {
        CGradientStop& stop = m_stops[i];
        stop.m_x = XOfPosition(block->stops[i].position);
        stop.m_y = m_nMarkerTop;
        stop.m_color = CDrawUtils::StopColorToRGB(block->stops[i]);
    }
    // Colours are read between neighbours: a block out of order is shown in order.
    SortStops();
}

void CGradientStopBar::StoreStops()
{
    GradientStopBlock* block = m_fill.stopBlock;
    if (block == nullptr)
        return;
    int written = 0;
    for (const CGradientStop& stop : m_stops) {
        if (!stop.IsInUse())
            continue;
        GradientStop& record = block->stops[written++];
        record = GradientStop();
        record.position = PositionOfX(stop.m_x);
        record.midpoint = kStopMidpoint;
        record.colourModel = kRgbModel;
        record.colour[0] = GetRValue(stop.m_color);
        record.colour[1] = GetGValue(stop.m_color);
        record.colour[2] = GetBValue(stop.m_color);
    }
    block->stopCount = written;
    // What lies past the count is no stop: nothing of a removed one stays behind.
    for (int i = written; i < kMaxStops; ++i)
        block->stops[i] = GradientStop();
    CGradientStopList::Normalize(m_fill);
}

void CGradientStopBar::SortStops()
{
    int order[kMaxStops];
    std::iota(order, order + kMaxStops, 0);
    std::stable_sort(order, order + kMaxStops, [this](int a, int b) -> bool {
        const CGradientStop& first = m_stops[a];
        const CGradientStop& second = m_stops[b];
        if (first.IsInUse() != second.IsInUse())
            return first.IsInUse() != FALSE;
        return first.IsInUse() && first.m_x < second.m_x;
    });
    const int selected = m_pSelected != nullptr ? static_cast<int>(m_pSelected - m_stops) : -1;
    CGradientStop sorted[kMaxStops];
    for (int i = 0; i < kMaxStops; ++i) {
        sorted[i] = m_stops[order[i]];
        if (order[i] == selected)
            m_pSelected = &m_stops[i];
    }
    std::copy(sorted, sorted + kMaxStops, m_stops);
}

int CGradientStopBar::CountStopsInUse() const
{
    return static_cast<int>(std::count_if(m_stops, m_stops + kMaxStops,
                                          [](const CGradientStop& stop) { return stop.IsInUse(); }));
}

CGradientStop* CGradientStopBar::FirstFreeStop()
{
    for (CGradientStop& stop : m_stops)
        if (!stop.IsInUse())
            return &stop;
    return nullptr;
}

CGradientStop* CGradientStopBar::HitTestStops(CPoint point)
{
    for (CGradientStop& stop : m_stops)
        if (stop.IsInUse() && stop.HitTest(point.x, point.y))
            return &stop;
    return nullptr;
}

double CGradientStopBar::PositionOfX(int x) const
{
    const int span = m_barSize.cx - 2 * m_nMargin;
    return span > 0 ? (x - m_nMargin) * 100.0 / span : 0.0;
}

int CGradientStopBar::XOfPosition(double percent) const
{
    const int span = std::max(0, m_barSize.cx - 2 * m_nMargin);
    return m_nMargin + static_cast<int>(PlaceablePercent(percent) * span / 100);
}

COLORREF CGradientStopBar::ColorAt(int x) const
{
    const double p = PositionOfX(x);
    const CGradientStop* used[kMaxStops];
    int count = 0;
    for (const CGradientStop& stop : m_stops)
        if (stop.IsInUse())
            used[count++] = &stop;
    if (count == 0)
        return 0;
    if (p < PositionOfX(used[0]->m_x))
        return used[0]->m_color;
    if (p >= PositionOfX(used[count - 1]->m_x))
        return used[count - 1]->m_color;
    int i = 1;
    while (i < count - 1 && !(PositionOfX(used[i]->m_x) > p))
        ++i;
    const double from = PositionOfX(used[i - 1]->m_x);
    const double t = (p - from) / (PositionOfX(used[i]->m_x) - from);
    const COLORREF a = used[i - 1]->m_color;
    const COLORREF b = used[i]->m_color;
    auto blend = [t](int ca, int cb) { return static_cast<BYTE>(ca + static_cast<int>(t * (cb - ca))); };
    return RGB(blend(GetRValue(a), GetRValue(b)), blend(GetGValue(a), GetGValue(b)), blend(GetBValue(a), GetBValue(b)));
}

// ---- Commands of the owner ---------------------------------------------------------------------

BOOL CGradientStopBar::SetSelectedColor(COLORREF colour)
{
    if (m_pSelected == nullptr)
        return FALSE;
    m_pSelected->m_color = colour & 0xFFFFFF;
    StoreStops();
    if (GetSafeHwnd() != nullptr)
        Invalidate(TRUE);
    NotifyView();
    return TRUE;
}

void CGradientStopBar::SetSelectedPositionQuiet(double percent)
{
    if (m_pSelected == nullptr)
        return;
    m_pSelected->MoveTo(XOfPosition(percent), TRUE);
    SortStops();
}

void CGradientStopBar::ClearSelection()
{
    m_pSelected = nullptr;
    if (GetSafeHwnd() != nullptr)
        Invalidate(TRUE);
}

void CGradientStopBar::NotifyView()
{
    if (CWnd* pView = CPickerServices::Get().GetActiveView())
        pView->SendMessage(ColorMessages::kFillMessage, ColorMessages::kApplyFill, reinterpret_cast<LPARAM>(&m_fill));
}

void CGradientStopBar::PostToParent(WPARAM wParam, LPARAM lParam)
{
    if (CWnd* pParent = GetParent())
        pParent->PostMessage(kStopMessage, wParam, lParam);
}

// ---- Painting and the mouse --------------------------------------------------------------------

int CGradientStopBar::StripBottom() const
{
    CRect client;
    GetClientRect(&client);
    return client.top + static_cast<int>(kStripShare * client.Height());
}

BOOL CGradientStopBar::IsInMarkerRow(CPoint point) const
{
    CRect client;
    GetClientRect(&client);
    client.top = StripBottom();
    return client.PtInRect(point);
}

void CGradientStopBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    CRect strip(client.left + m_nMargin, client.top, client.right - m_nMargin, StripBottom());
    if (m_fill.stopBlock != nullptr && strip.Width() > 0 && strip.Height() > 0) {
        // The strip shows the stops from left to right, whatever the gradient's type and angle.
        const LONG shape = m_fill.stopBlock->shape;
        const SHORT angle = m_fill.gradientAngle;
        m_fill.stopBlock->shape = 0;
        m_fill.gradientAngle = 0;
        CGradientSampleWnd::PaintFill(&dc, strip, &m_fill);
        m_fill.stopBlock->shape = shape;
        m_fill.gradientAngle = angle;
    }
    for (const CGradientStop& stop : m_stops) {
        if (!stop.IsInUse())
            continue;
        const bool selected = &stop == m_pSelected;
        stop.Draw(&dc, selected ? &m_selectedImage : &m_markerImage, selected ? &m_selectedMask : &m_markerMask);
    }
}

void CGradientStopBar::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    m_pSelected = HitTestStops(point);
    if (m_pSelected != nullptr) {
        PostToParent(kStopPicked, static_cast<LPARAM>(m_pSelected->m_color));
        StoreStops();
        Invalidate(TRUE);
    } else if (IsInMarkerRow(point)) {
        // Where the mouse is, not kept in the range: the first drag step brings it in.
        if (CGradientStop* pStop = FirstFreeStop()) {
            const COLORREF colour = ColorAt(point.x);
            pStop->m_x = point.x;
            pStop->m_y = m_nMarkerTop;
            pStop->m_color = colour;
            m_pSelected = pStop;
            SortStops();
            StoreStops();
        }
        Invalidate(TRUE);
    } else {
        Invalidate(TRUE);
    }
    if (m_pSelected == nullptr)
        return;
    // The drag starts here: the stop moves once the mouse does.
    SetCapture();
    m_lastPoint = point;
}

void CGradientStopBar::MoveSelected(CPoint point)
{
    // The last two stops stay on the bar, so the gradient keeps two colours.
    const BOOL bVisible =
        IsInMarkerRow(point) || (m_pSelected->IsInUse() && CountStopsInUse() <= kMinStops);
    m_pSelected->MoveTo(point.x, bVisible);
    SortStops();
}

void CGradientStopBar::OnMouseMove(UINT /*nFlags*/, CPoint point)
{
    if (GetCapture() != this || m_pSelected == nullptr || point == m_lastPoint)
        return;
    MoveSelected(point);
    PostToParent(kStopDragged, static_cast<LPARAM>(static_cast<int>(PositionOfX(point.x))));
    StoreStops();
    UpdateWindow();
    m_lastPoint = point;
}

void CGradientStopBar::OnLButtonUp(UINT /*nFlags*/, CPoint point)
{
    if (GetCapture() != this)
        return;
    if (m_pSelected != nullptr && point != m_lastPoint) {
        MoveSelected(point);
        StoreStops();
        UpdateWindow();
    }
    // A stop released off the bar is gone, and with it the selection.
    if (m_pSelected != nullptr && !m_pSelected->IsInUse())
        m_pSelected = nullptr;
    NotifyView();
    ::ReleaseCapture();
}
