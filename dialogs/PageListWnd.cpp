#include "dialogs/PageListWnd.h"

#include <algorithm>
#include <cstring>

#include "dialogs/PagesDlg.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/ScrollBarStep.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

const char kNoMaster[] = "[None]";

// What every entry's drawing and hit testing share, from the item rectangle.
struct EntryGeometry {
    int width, height, margin, thumbWidth, thumbHeight, centre;
};

EntryGeometry GeometryOf(const CRect& item, int nScrollBarWidth)
{
    EntryGeometry g;
    g.width = item.Width();
    g.height = item.Height();
    g.margin = g.width / 32;
    g.thumbWidth = g.width / 4;
    // A Letter page's proportion.
    g.thumbHeight = g.thumbWidth * 22 / 17;
    g.centre = item.left + (g.width - nScrollBarWidth) / 2;
    return g;
}

BOOL IsRealMasterName(const CString& name) { return !name.IsEmpty() && name != kNoMaster; }

}  // namespace

struct CPageListWnd::EntryTools {
    CPen pen{PS_SOLID, 1, RGB(0, 0, 0)};
    CBrush white{RGB(255, 255, 255)};
    CBrush selection{::GetSysColor(COLOR_ACTIVECAPTION)};
};

BEGIN_MESSAGE_MAP(CPageListWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CPageListWnd::CPageListWnd() = default;

void CPageListWnd::LoadPages(CTelvaDoc* pDoc)
{
    m_entries.clear();
    if (pDoc == nullptr) {
        m_nPageCount = 0;
        m_nEntries = 0;
        return;
    }
    m_nPageCount = static_cast<int>(m_bMaster ? pDoc->m_masters.GetSize() : pDoc->m_pages.GetSize());
    pDoc->GetPageThumbnails(m_entries, m_bMaster);
    m_nEntries = static_cast<int>(m_entries.size());
}

void CPageListWnd::SetLayout(const CRect& rect, int nCurrent)
{
    m_nCurrent = nCurrent;
    m_nItemWidth = rect.Width();
    m_nRows = m_bMaster ? 3 : 4;
    m_nItemHeight = std::max(1, rect.Height() / m_nRows);
    m_nScrollBarWidth = ::GetSystemMetrics(SM_CXVSCROLL);
}

void CPageListWnd::ClearSelection()
{
    m_flags.SetSize(m_nPageCount);
    for (int i = 0; i < m_nPageCount; ++i)
        m_flags[i] = 0;
}

int CPageListWnd::FindEntry(int nPage) const
{
    for (int i = 0; i < m_nEntries; ++i) {
        const PageThumbnail& entry = m_entries[i];
        if (m_bMaster && entry.name == kNoMaster)
            continue;
        if (entry.leftIndex == nPage || entry.rightIndex == nPage)
            return i;
    }
    return -1;
}

void CPageListWnd::SelectPage(int nPage)
{
    ClearSelection();
    SetFlag(nPage, 1);
    m_nCurrent = FindEntry(nPage);
    EnsureVisible(m_nCurrent);
}

void CPageListWnd::EnsureVisible(int nEntry)
{
    if (!IsWindow())
        return;
    const int position = ScrollPosition();
    if (nEntry >= 0 && (nEntry < position || nEntry >= position + m_nRows)) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_POS;
        info.nPos = nEntry;
        SetScrollInfo(SB_VERT, &info, TRUE);
    }
    Invalidate(TRUE);
    UpdateWindow();
}

int CPageListWnd::GetFirstSelectedPage() const
{
    for (int i = 0; i < static_cast<int>(m_flags.GetSize()); ++i)
        if (m_flags[i] == 1)
            return i;
    return -1;
}

BOOL CPageListWnd::IsPageSelected(int nPage) const
{
    return nPage >= 0 && nPage < m_nPageCount && nPage < static_cast<int>(m_flags.GetSize()) && m_flags[nPage] == 1;
}

void CPageListWnd::UpdateScrollRange()
{
    if (!IsWindow())
        return;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE;
    info.nMin = 0;
    info.nMax = std::max(m_nRows, m_nEntries) - 1;
    SetScrollInfo(SB_VERT, &info, TRUE);
    Invalidate(TRUE);
}

void CPageListWnd::ClearCurrentAndSelection(BOOL bNow)
{
    m_nCurrent = -1;
    ClearSelection();
    if (!IsWindow())
        return;
    Invalidate(TRUE);
    if (bNow)
        UpdateWindow();
}

int CPageListWnd::ScrollPosition()
{
    if (!IsWindow())
        return 0;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    return GetScrollInfo(SB_VERT, &info, SIF_POS) ? info.nPos : 0;
}

CRect CPageListWnd::ItemRect(int nEntry)
{
    const int top = (nEntry - ScrollPosition()) * m_nItemHeight;
    return CRect(0, top, m_nItemWidth, top + m_nItemHeight);
}

CPageListWnd::Thumbs CPageListWnd::ThumbnailsOf(int nEntry, const CRect& item) const
{
    Thumbs thumbs;
    if (nEntry < 0 || nEntry >= m_nEntries)
        return thumbs;
    const PageThumbnail& entry = m_entries[nEntry];
    const EntryGeometry g = GeometryOf(item, m_nScrollBarWidth);
    if (m_bMaster) {
        const int right = item.right - g.margin - m_nScrollBarWidth;
        thumbs.right = CRect(right - g.thumbWidth, item.top + g.margin, right, item.top + g.margin + g.thumbHeight);
        if (entry.kind == 2)
            thumbs.left = CRect(thumbs.right.left - g.thumbWidth, thumbs.right.top, thumbs.right.left,
                                thumbs.right.bottom);
        return thumbs;
    }
    const int top = item.top + g.height / 16;
    const int bottom = top + g.thumbHeight;
    if (entry.kind == 2) {
        thumbs.left = CRect(g.centre - g.thumbWidth, top, g.centre, bottom);
        thumbs.right = CRect(g.centre, top, g.centre + g.thumbWidth, bottom);
    } else if (!m_bFacing) {
        thumbs.right = CRect(g.centre - g.thumbWidth / 2, top, g.centre + g.thumbWidth / 2, bottom);
    } else if (entry.leftIndex >= 0) {
        thumbs.left = CRect(g.centre - g.thumbWidth, top, g.centre, bottom);
    } else {
        thumbs.right = CRect(g.centre, top, g.centre + g.thumbWidth, bottom);
    }
    return thumbs;
}

// ---- Drawing -------------------------------------------------------------------------------------

void CPageListWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(client);
    const int position = ScrollPosition();
    dc.FillSolidRect(client, ::GetSysColor(COLOR_BTNFACE));
    for (int i = position; i < position + m_nRows && i < m_nEntries; ++i) {
        const CRect item(0, (i - position) * m_nItemHeight, m_nItemWidth, (i - position + 1) * m_nItemHeight);
        DrawEntry(dc, item, i);
    }
    CGdiObject* pOldPen = dc.SelectStockObject(BLACK_PEN);
    CGdiObject* pOldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(client);
    dc.SelectObject(pOldPen);
    dc.SelectObject(pOldBrush);
}

void CPageListWnd::DrawEntry(CDC& dc, const CRect& item, int nEntry)
{
    if (nEntry < 0 || nEntry >= m_nEntries)
        return;
    CRect inner = item;
    inner.DeflateRect(4, 4);
    dc.FillSolidRect(inner, ::GetSysColor(COLOR_BTNFACE));
    LOGFONT logFont;
    std::memset(&logFont, 0, sizeof logFont);
    std::strcpy(logFont.lfFaceName, "MS Sans Serif");
    logFont.lfHeight = -10;
    CFont font;
    font.CreateFontIndirect(&logFont);
    CFont* pOldFont = dc.SelectObject(&font);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldText = dc.SetTextColor(RGB(0, 0, 0));
    EntryTools tools;
    CPen* pOldPen = dc.SelectObject(&tools.pen);
    CBrush* pOldBrush = dc.SelectObject(&tools.white);
    if (m_bMaster)
        DrawMasterEntry(dc, item, nEntry, tools);
    else
        DrawPageEntry(dc, item, nEntry, tools);
    dc.SelectObject(pOldPen);
    dc.SelectObject(pOldBrush);
    dc.SetTextColor(oldText);
    dc.SetBkMode(oldMode);
    dc.SelectObject(pOldFont);
}

void CPageListWnd::DrawInitial(CDC& dc, const CString& name, const CRect& place, BOOL bSelected)
{
    if (!IsRealMasterName(name))
        return;
    dc.SetTextColor(bSelected ? RGB(255, 255, 255) : RGB(0, 0, 0));
    CRect box = place;
    dc.DrawText(name.Left(1), box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SetTextColor(RGB(0, 0, 0));
}

void CPageListWnd::DrawMasterEntry(CDC& dc, const CRect& item, int nEntry, EntryTools& tools)
{
    const PageThumbnail& entry = m_entries[nEntry];
    const EntryGeometry g = GeometryOf(item, m_nScrollBarWidth);
    const Thumbs thumbs = ThumbnailsOf(nEntry, item);
    CPen& pen = tools.pen;
    CBrush& white = tools.white;
    CBrush& selection = tools.selection;
    CRect label;
    if (entry.kind == 2) {
        const BOOL bLeft = IsPageSelected(entry.leftIndex);
        const BOOL bRight = IsPageSelected(entry.rightIndex);
        const CRect spread(thumbs.left.left, thumbs.left.top, thumbs.right.right, thumbs.left.bottom);
        if (bLeft && bRight) {
            dc.SelectStockObject(NULL_PEN);
            dc.SelectObject(&selection);
        }
        DrawPageShape(dc, spread, 2);
        dc.SelectStockObject(NULL_PEN);
        dc.SelectObject(&selection);
        if (bRight)
            DrawPageShape(dc, thumbs.right, 1);
        if (bLeft)
            DrawPageShape(dc, thumbs.left, 0);
        DrawInitial(dc, entry.name, thumbs.right, bRight);
        DrawInitial(dc, entry.name, thumbs.left, bLeft);
        if (bLeft && bRight) {
            dc.SelectObject(&pen);
            dc.SelectStockObject(NULL_BRUSH);
            DrawPageShape(dc, spread, 2);
        }
        label = CRect(item.left + g.margin, item.top + g.margin,
                      item.right - 2 * g.thumbWidth - g.margin - m_nScrollBarWidth, item.top + g.margin + g.thumbHeight);
    } else {
        const BOOL bSelected = nEntry != 0 && IsPageSelected(EntryPage(entry));
        dc.SelectObject(bSelected ? &selection : &white);
        dc.Rectangle(thumbs.right);
        DrawInitial(dc, entry.name, thumbs.right, bSelected);
        label = CRect(item.left + g.margin, item.top + g.margin, thumbs.right.left, item.top + g.margin + g.thumbHeight);
    }
    CString text = entry.name;
    if (dc.GetTextExtent(text).cx >= label.Width())
        text = entry.name.Left(2) + "...";
    dc.DrawText(text, label, DT_VCENTER | DT_SINGLELINE);
}

void CPageListWnd::DrawPageEntry(CDC& dc, const CRect& item, int nEntry, EntryTools& tools)
{
    const PageThumbnail& entry = m_entries[nEntry];
    const EntryGeometry g = GeometryOf(item, m_nScrollBarWidth);
    const Thumbs thumbs = ThumbnailsOf(nEntry, item);
    CPen& pen = tools.pen;
    CBrush& white = tools.white;
    CBrush& selection = tools.selection;
    CString number;
    if (entry.kind == 2) {
        const CRect spread(thumbs.left.left, thumbs.left.top, thumbs.right.right, thumbs.left.bottom);
        DrawPageShape(dc, spread, 2);
        const BOOL bLeft = IsPageSelected(entry.leftIndex);
        const BOOL bRight = IsPageSelected(entry.rightIndex);
        dc.SelectStockObject(NULL_PEN);
        dc.SelectObject(&selection);
        if (bLeft)
            DrawPageShape(dc, thumbs.left, 0);
        if (bRight)
            DrawPageShape(dc, thumbs.right, 1);
        DrawInitial(dc, entry.leftLabel, thumbs.left, bLeft);
        DrawInitial(dc, entry.rightLabel, thumbs.right, bRight);
        dc.SelectObject(&pen);
        dc.SelectStockObject(NULL_BRUSH);
        DrawPageShape(dc, spread, 2);
        dc.MoveTo(g.centre, item.top);
        dc.LineTo(g.centre, item.bottom - g.height / 4 + g.height / 16);
        number.Format("%d-%d", entry.leftIndex + m_nFirstNumber, entry.rightIndex + m_nFirstNumber);
        CRect place(item.left, thumbs.left.bottom, item.right - m_nScrollBarWidth, item.bottom);
        dc.DrawText(number, place, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else {
        const BOOL bLeftPage = m_bFacing && entry.leftIndex >= 0;
        const CRect thumb = bLeftPage ? thumbs.left : thumbs.right;
        const int page = bLeftPage ? entry.leftIndex : entry.rightIndex;
        const BOOL bSelected = IsPageSelected(EntryPage(entry));
        dc.SelectObject(bSelected ? &selection : &white);
        DrawPageShape(dc, thumb, bLeftPage ? 0 : 1);
        if (entry.leftIndex >= 0)
            DrawInitial(dc, entry.leftLabel, thumb, bSelected);
        if (entry.rightIndex >= 0)
            DrawInitial(dc, entry.rightLabel, thumb, bSelected);
        const UINT align = !m_bFacing ? DT_CENTER : (bLeftPage ? DT_RIGHT : DT_LEFT);
        number.Format("%d", page + m_nFirstNumber);
        CRect place(thumb.left, thumb.bottom, thumb.right, item.bottom);
        dc.DrawText(number, place, DT_SINGLELINE | DT_VCENTER | align);
    }
}

void CPageListWnd::DrawPageShape(CDC& dc, const CRect& rect, int nShape)
{
    const int d = nShape == 2 ? rect.Width() / 8 : rect.Width() / 4;
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    if (nShape == 0) {
        const POINT outline[] = {{l + d, t}, {r, t}, {r, b}, {l, b}, {l, t + d}, {l + d, t}};
        dc.Polygon(outline, 6);
        const POINT fold[] = {{l, t + d}, {l + d, t + d}, {l + d, t}};
        dc.Polyline(fold, 3);
    } else if (nShape == 1) {
        const POINT outline[] = {{r - d, t}, {l, t}, {l, b}, {r, b}, {r, t + d}, {r - d, t}};
        dc.Polygon(outline, 6);
        const POINT fold[] = {{r, t + d}, {r - d, t + d}, {r - d, t}};
        dc.Polyline(fold, 3);
    } else {
        const POINT outline[] = {{l + d, t}, {r - d, t}, {r, t + d}, {r, b}, {l, b}, {l, t + d}, {l + d, t}};
        dc.Polygon(outline, 7);
        const POINT leftFold[] = {{l, t + d}, {l + d, t + d}, {l + d, t}};
        dc.Polyline(leftFold, 3);
        const POINT rightFold[] = {{r, t + d}, {r - d, t + d}, {r - d, t}};
        dc.Polyline(rightFold, 3);
    }
}

void CPageListWnd::RedrawCurrent(CDC& dc)
{
    if (m_nCurrent < 0 || m_nCurrent < ScrollPosition())
        return;
    const CRect item = ItemRect(m_nCurrent);
    CRect inner = item;
    inner.DeflateRect(2, 2);
    dc.FillSolidRect(inner, ::GetSysColor(COLOR_BTNFACE));
    DrawEntry(dc, item, m_nCurrent);
}

// ---- Selection -----------------------------------------------------------------------------------

int CPageListWnd::EntryPage(const PageThumbnail& entry) const
{
    return entry.leftIndex >= 0 ? entry.leftIndex : entry.rightIndex;
}

void CPageListWnd::SetFlag(int nPage, DWORD value)
{
    if (nPage >= 0 && nPage < static_cast<int>(m_flags.GetSize()))
        m_flags[nPage] = value;
}

void CPageListWnd::ToggleFlag(int nPage)
{
    if (nPage >= 0 && nPage < static_cast<int>(m_flags.GetSize()))
        m_flags[nPage] = m_flags[nPage] == 1 ? 0 : 1;
}

void CPageListWnd::ExtendSelectionRange()
{
    int low = -1, high = -1;
    for (int i = 0; i < static_cast<int>(m_flags.GetSize()); ++i) {
        if (m_flags[i] != 1)
            continue;
        if (low < 0)
            low = i;
        high = i;
    }
    for (int i = low; low >= 0 && i <= high; ++i)
        m_flags[i] = 1;
}

void CPageListWnd::ClickMasterEntry(const CRect& item, CPoint point, int nEntry)
{
    const PageThumbnail& entry = m_entries[nEntry];
    const Thumbs thumbs = ThumbnailsOf(nEntry, item);
    if (entry.kind == 2) {
        if (thumbs.right.PtInRect(point))
            SetFlag(entry.rightIndex, 1);
        else if (thumbs.left.PtInRect(point))
            SetFlag(entry.leftIndex, 1);
    } else if (nEntry != 0 && thumbs.right.PtInRect(point)) {
        SetFlag(EntryPage(entry), 1);
    }
}

void CPageListWnd::ClickPageEntry(const CRect& item, CPoint point, int nEntry, UINT nFlags)
{
    const PageThumbnail& entry = m_entries[nEntry];
    const EntryGeometry g = GeometryOf(item, m_nScrollBarWidth);
    const int top = item.top + g.height / 16;
    const CRect vertical(0, top, 0, top + g.thumbHeight);
    if (entry.kind == 2) {
        const Thumbs thumbs = ThumbnailsOf(nEntry, item);
        if (thumbs.right.PtInRect(point))
            ToggleFlag(entry.rightIndex);
        else if (thumbs.left.PtInRect(point))
            ToggleFlag(entry.leftIndex);
    } else {
        CRect hit = m_bFacing ? CRect(g.centre, vertical.top, g.centre + g.thumbWidth, vertical.bottom)
                              : CRect(g.centre - g.thumbWidth / 2, vertical.top, g.centre + g.thumbWidth / 2,
                                      vertical.bottom);
        if (hit.PtInRect(point) && entry.rightIndex >= 0) {
            ToggleFlag(entry.rightIndex);
        } else {
            hit.OffsetRect(-g.thumbWidth, 0);
            if (hit.PtInRect(point))
                ToggleFlag(entry.leftIndex);
        }
    }
    if (nFlags & MK_SHIFT)
        ExtendSelectionRange();
}

void CPageListWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_nEntries <= 0)
        return;
    const int position = ScrollPosition();
    const int entry = std::min(point.y / m_nItemHeight + position, m_nEntries - 1);
    const CRect item = ItemRect(entry);
    if (m_bMaster) {
        ClearSelection();
        {
            CClientDC dc(this);
            RedrawCurrent(dc);
        }
        m_nCurrent = entry;
        ClickMasterEntry(item, point, entry);
        if ((nFlags & MK_CONTROL) && m_pOwner != nullptr && m_pOwner->IsWindow())
            m_pOwner->PostMessage(kNotifyMessage, entry == 0 ? kNotifyRemoveMaster : kNotifyApplyMaster, 0);
    } else {
        if (!(nFlags & (MK_CONTROL | MK_SHIFT)))
            ClearSelection();
        m_nCurrent = entry;
        ClickPageEntry(item, point, entry, nFlags);
    }
    Invalidate(TRUE);
    UpdateWindow();
}

void CPageListWnd::OnLButtonDblClk(UINT /*nFlags*/, CPoint /*point*/)
{
    CDWordArray kept;
    kept.Copy(m_flags);
    CObjectView* pView = nullptr;
    if (m_pOwner != nullptr) {
        m_pOwner->ClearOtherList(m_bMaster);
        if (m_pOwner->m_activeView)
            pView = m_pOwner->m_activeView();
        if (pView != nullptr && m_pOwner->m_focusView)
            m_pOwner->m_focusView(pView);
    }
    m_flags.Copy(kept);
    const int page = GetFirstSelectedPage();
    if (pView == nullptr || page == -1 || m_pOwner == nullptr || m_pOwner->m_pDoc == nullptr || m_nCurrent < 0 ||
        m_nCurrent >= m_nEntries)
        return;
    const PageThumbnail entry = m_entries[m_nCurrent];
    m_pOwner->m_pDoc->ShowThumbnailEntry(m_bMaster, page, entry, pView);
}

// ---- Scrolling -----------------------------------------------------------------------------------

void CPageListWnd::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* /*pScrollBar*/)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(SB_VERT, &info, SIF_ALL);
    const int old = info.nPos;
    int position = old;
    if (!CScrollBarStep::Target(info, nSBCode, &position))
        return;
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(SB_VERT, &info, TRUE);
    const int now = ScrollPosition();
    if (now == old)
        return;
    ScrollWindow(0, (old - now) * m_nItemHeight);
    Invalidate(TRUE);
    UpdateWindow();
}

void CPageListWnd::OnSize(UINT /*nType*/, int /*cx*/, int cy)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    // The same range as a reload gives, so a resize does not shrink it below the rows in view.
    info.nMax = std::max(m_nRows, m_nEntries) - 1;
    info.nPage = static_cast<UINT>(cy / std::max(1, m_nItemHeight));
    SetScrollInfo(SB_VERT, &info, TRUE);
}
