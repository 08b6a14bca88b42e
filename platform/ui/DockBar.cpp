/*
 * Keeps control bars in rows along one side of a frame, or inside a floating frame, and works out
 * where they go. m_arrBars holds the arrangement: the bars in order, with a NULL before the first
 * row and after every row. DockControlBar finds a place from screen positions, moves the window
 * and detaches the bar from its old dock bar; RemoveControlBar may destroy an emptied floating
 * frame. Positions become final in CalcFixedLayout, which the frame's layout reaches through
 * OnSizeParent, either to move the bars or merely to measure.
 */
#include "platform/ui/DockBar.h"

#include <algorithm>

#include "platform/ui/DockContext.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowReparenting.h"

IMPLEMENT_DYNAMIC(CDockBar, CControlBar)

BEGIN_MESSAGE_MAP(CDockBar, CControlBar)
    ON_WM_DESTROY()
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
END_MESSAGE_MAP()

namespace {

// Docked bars have borders all round. Neighbours overlap so that two borders make one, and the
// outer borders lie just outside the dock bar.
const int kOverlap = 2;

// Let the same code serve both directions: in a horizontal dock bar rows run along x and stack
// along y, in a vertical one the reverse. The point versions return references, so they can be
// assigned to.
LONG& Along(CPoint& point, bool horz) { return horz ? point.x : point.y; }
LONG& Across(CPoint& point, bool horz) { return horz ? point.y : point.x; }
LONG AlongOf(const CSize& size, bool horz) { return horz ? size.cx : size.cy; }
LONG AcrossOf(const CSize& size, bool horz) { return horz ? size.cy : size.cx; }

// How a docked bar is asked for its size: by its side, or by its width when it floats and wraps.
DWORD DockedLayoutMode(const CControlBar* bar)
{
    if ((bar->m_dwStyle & CBRS_SIZE_DYNAMIC) != 0 && (bar->m_dwStyle & CBRS_FLOATING) != 0)
        return LM_HORZ | LM_MRUWIDTH;
    if ((bar->m_dwStyle & CBRS_ORIENT_HORZ) != 0)
        return LM_HORZ | LM_HORZDOCK;
    return LM_VERTDOCK;
}

}  // namespace

CDockBar::CDockBar(BOOL bFloating) : m_bFloating(bFloating)
{
    m_bAutoDelete = TRUE;
    m_cxLeftBorder = m_cxRightBorder = 0;
    m_cyTopBorder = m_cyBottomBorder = 0;
    m_cxDefaultGap = 0;
    // The leading NULL is there even with no bars. Two rows, A and B above C, are stored as {NULL,
    // A, B, NULL, C, NULL}, and Insert counts on rows starting at index 1.
    m_arrBars.Add(nullptr);
}

CDockBar::~CDockBar() { ReleaseBars(); }

BOOL CDockBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (pParentWnd == nullptr || !::IsWindow(pParentWnd->m_hWnd))
        return FALSE;
    // The CBRS_ bits are kept in the object and masked out of the window style. The window starts
    // with no size; layout gives it one.
    m_dwStyle = dwStyle & CBRS_ALL;
    CRect rect(0, 0, 0, 0);
    return CWnd::Create(nullptr, nullptr, (dwStyle & ~CBRS_ALL) | WS_CHILD, rect, pParentWnd, nID);
}

void CDockBar::ReleaseBars()
{
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i) {
        auto* bar = static_cast<CControlBar*>(m_arrBars[i]);
        // A bar that already names another dock bar keeps that pointer.
        if (bar != nullptr && bar->m_pDockBar == this)
            bar->m_pDockBar = nullptr;
    }
    m_arrBars.RemoveAll();
    m_arrBars.Add(nullptr);
}

int CDockBar::GetDockedCount() const
{
    int count = 0;
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
        if (m_arrBars[i] != nullptr)
            ++count;
    return count;
}

// Unlike GetDockedCount this leaves out hidden bars; RemoveControlBar uses the difference to
// choose between hiding a floating frame and destroying it.
int CDockBar::GetDockedVisibleCount() const
{
    int count = 0;
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i) {
        CControlBar* bar = GetDockedControlBar(static_cast<int>(i));
        if (bar != nullptr && bar->IsVisible())
            ++count;
    }
    return count;
}

CControlBar* CDockBar::GetDockedControlBar(int nPos) const
{
    // NULL means either a position outside the array or a row end, so callers treat the two alike.
    if (nPos < 0 || nPos >= m_arrBars.GetSize())
        return nullptr;
    return static_cast<CControlBar*>(m_arrBars[nPos]);
}

// nPosExclude lets DockControlBar find the old entry of a bar that is briefly listed twice.
int CDockBar::FindBar(const CControlBar* pBar, int nPosExclude) const
{
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
        if (i != nPosExclude && m_arrBars[i] == pBar)
            return static_cast<int>(i);
    return -1;
}

void CDockBar::RemoveAt(int nPos)
{
    // Taking A out of {NULL, A, NULL, B, NULL} leaves two NULLs side by side, and the second is
    // removed too, giving {NULL, B, NULL}.
    m_arrBars.RemoveAt(nPos);
    // A row left empty goes, with the NULL that ended it.
    if (nPos > 0 && nPos < m_arrBars.GetSize() && m_arrBars[nPos - 1] == nullptr && m_arrBars[nPos] == nullptr)
        m_arrBars.RemoveAt(nPos);
}

// Reads the window's actual place, so the result reflects the last move or layout, not the order
// in m_arrBars.
CRect CDockBar::RectInClient(const CControlBar* pBar) const
{
    CRect rect;
    pBar->GetWindowRect(&rect);
    ScreenToClient(&rect);
    return rect;
}

// Covers nRowStart up to but not including nRowEnd. A row whose bars are all hidden has thickness
// 0, which Insert takes as a row that occupies no space.
int CDockBar::RowThickness(int nRowStart, int nRowEnd) const
{
    bool horz = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    LONG thickness = 0;
    for (int i = nRowStart; i < nRowEnd; ++i) {
        CControlBar* bar = GetDockedControlBar(i);
        if (bar != nullptr && bar->IsVisible())
            thickness = std::max(thickness, AcrossOf(RectInClient(bar).Size(), horz));
    }
    return static_cast<int>(thickness);
}

int CDockBar::InsertInRow(CControlBar* pBar, int nRowStart, int nRowEnd, const CRect& rect)
{
    bool horz = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    CPoint wanted = rect.TopLeft();
    int at = nRowStart;
    for (int i = nRowStart; i < nRowEnd; ++i) {
        CControlBar* bar = GetDockedControlBar(i);
        if (bar == nullptr || !bar->IsVisible())
            continue;
        CPoint start = RectInClient(bar).TopLeft();
        // The new bar goes behind the last visible bar that starts before it: with bars at 0, 100
        // and 200 and a wanted start of 150, it lands before the third. On an equal start it goes
        // in front.
        if (Along(start, horz) < Along(wanted, horz))
            at = i + 1;
    }
    m_arrBars.InsertAt(at, pBar);
    return at;
}

int CDockBar::Insert(CControlBar* pBar, const CRect& rect)
{
    bool horz = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    CPoint mid = rect.CenterPoint();
    CRect inside(0, 0, 0, 0);
    CalcInsideRect(inside, horz);
    CPoint origin = inside.TopLeft();
    // The far edge of the rows passed so far. With an origin of 0 it starts at -2, and two rows 28
    // thick end at 24 and 50, so a bar whose middle is at 30 joins the second.
    LONG rowEnd = Across(origin, horz) - kOverlap;
    if (Across(mid, horz) < rowEnd) {
        // The middle lies before the first row, so a new row is put in front. The NULL goes in
        // first and the bar then pushes it back, giving {NULL, pBar, NULL, ...}.
        m_arrBars.InsertAt(1, static_cast<void*>(nullptr));
        m_arrBars.InsertAt(1, pBar);
        return 1;
    }
    int rowStart = 1;
    for (int pos = 1; pos < m_arrBars.GetSize(); ++pos) {
        if (m_arrBars[pos] != nullptr)
            continue;
        int thickness = RowThickness(rowStart, pos);
        if (thickness > 0) {
            rowEnd += thickness - kOverlap;
            if (Across(mid, horz) < rowEnd)
                return InsertInRow(pBar, rowStart, pos, rect);
        }
        rowStart = pos + 1;
    }
    // Beyond the last row the bar gets a new row of its own; the index returned is that of the
    // bar, just before the closing NULL.
    m_arrBars.Add(pBar);
    m_arrBars.Add(nullptr);
    return static_cast<int>(m_arrBars.GetSize()) - 2;
}

// lpRect is in screen coordinates. Without it the bar gets a new row at the end and keeps its
// size.
void CDockBar::DockControlBar(CControlBar* pBar, LPCRECT lpRect)
{
    if (pBar == nullptr || !::IsWindow(pBar->m_hWnd) || m_hWnd == nullptr)
        return;
    CRect barRect;
    pBar->GetWindowRect(&barRect);
    // Already docked here and not asked to move: leaving now avoids a needless layout.
    if (pBar->m_pDockBar == this && (lpRect == nullptr || barRect == *lpRect))
        return;

    if (m_bFloating && (pBar->m_dwDockStyle & CBRS_FLOAT_MULTI) != 0)
        m_dwStyle |= CBRS_FLOAT_MULTI;
    // The dock bar takes over the sizing flags of the bar docked last.
    m_dwStyle = (m_dwStyle & ~(CBRS_SIZE_FIXED | CBRS_SIZE_DYNAMIC)) |
                (pBar->m_dwStyle & (CBRS_SIZE_FIXED | CBRS_SIZE_DYNAMIC));
    // A floating frame of one bar is captioned with the bar's window text.
    if ((m_dwStyle & CBRS_FLOAT_MULTI) == 0) {
        CString title;
        pBar->GetWindowText(title);
        SetWindowText(title);
    }

    // The bar gives up its own alignment for the side of this dock bar, and gets all four borders,
    // which the overlap of neighbours counts on.
    DWORD style = (pBar->GetBarStyle() & ~CBRS_ALIGN_ANY) | (m_dwStyle & CBRS_ALIGN_ANY) | CBRS_BORDER_ANY;
    style = m_bFloating ? (style | CBRS_FLOATING) : (style & ~CBRS_FLOATING);
    pBar->SetBarStyle(style);

    int pos = -1;
    if (lpRect != nullptr) {
        CRect rect(lpRect);
        ScreenToClient(&rect);
        pos = Insert(pBar, rect);
        // Placed in this bar's coordinates already: moving to a new parent keeps them.
        pBar->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        m_arrBars.Add(pBar);
        m_arrBars.Add(nullptr);
        pos = static_cast<int>(m_arrBars.GetSize()) - 2;
        pBar->SetWindowPos(nullptr, -kOverlap, -kOverlap, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // The bar moves before its old dock bar lets it go: an emptied floating frame is destroyed
    // with whatever is still inside it.
    if (pBar->GetParent() != this)
        ::SetParent(pBar->m_hWnd, m_hWnd);
    CDockBar* old = pBar->m_pDockBar;
    if (old == this) {
        // Insertion came before removal, so a bar moved within this dock bar is listed twice:
        // moving A behind B turns {NULL, A, B, NULL} into {NULL, A, B, A, NULL}. Excluding the new
        // position 3 finds the old entry at 1.
        int previous = FindBar(pBar, pos);
        if (previous >= 0)
            RemoveAt(previous);
    } else if (old != nullptr) {
        old->RemoveControlBar(pBar);
    }
    // Set after the old dock bar has let go, because RemoveControlBar clears the pointer while it
    // still names that dock bar. The old dock bar may be gone by now.
    pBar->m_pDockBar = this;

    if (CFrameWnd* frame = GetDockingFrame())
        frame->DelayRecalcLayout();
}

// TRUE means only that the floating frame was destroyed, and this dock bar with it. An ordinary
// removal returns FALSE, as does a bar that was not found.
BOOL CDockBar::RemoveControlBar(CControlBar* pBar)
{
    int pos = FindBar(pBar);
    if (pos < 0)
        return FALSE;
    RemoveAt(pos);
    if (pBar->m_pDockBar == this)
        pBar->m_pDockBar = nullptr;
    CFrameWnd* frame = GetDockingFrame();
    if (frame == nullptr)
        return FALSE;
    if (m_bFloating && GetDockedVisibleCount() == 0) {
        if (GetDockedCount() == 0) {
            // This dock bar goes with its frame: nothing of it may be touched after this.
            frame->DestroyWindow();
            return TRUE;
        }
        // Hidden bars are still docked here, so the frame is kept for them and only hidden.
        frame->ShowWindow(SW_HIDE);
        return FALSE;
    }
    frame->DelayRecalcLayout();
    return FALSE;
}

// Drops the entry alone: the bar's own pointer, the frame and the layout are left as they are.
void CDockBar::ForgetBar(CControlBar* pBar)
{
    int pos = FindBar(pBar);
    if (pos >= 0)
        RemoveAt(pos);
}

void CDockBar::ShowAll(BOOL bShow)
{
    // The bars are copied out first, so that a change to m_arrBars while they are shown or hidden
    // cannot upset the loop.
    std::vector<CControlBar*> bars;
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
        if (CControlBar* bar = GetDockedControlBar(static_cast<int>(i)))
            bars.push_back(bar);
    for (CControlBar* bar : bars) {
        CFrameWnd* site = bar->m_pDockSite != nullptr ? bar->m_pDockSite : bar->GetDockingFrame();
        if (site != nullptr)
            site->ShowControlBar(bar, bShow, FALSE);
    }
}

CSize CDockBar::RoomForLayout() const
{
    // Inside OnSizeParent this is the space being shared out; at other times m_rectLayout is empty
    // and the frame's client area stands in for it.
    if (!m_rectLayout.IsRectEmpty())
        return m_rectLayout.Size();
    CRect client;
    CWnd* frame = GetParentFrame();
    if (frame == nullptr)
        frame = GetParent();
    if (frame != nullptr)
        frame->GetClientRect(&client);
    return client.Size();
}

CSize CDockBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    bool horz = bHorz != FALSE;
    CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
    CSize room = RoomForLayout();
    CRect inside(0, 0, 0, 0);
    CalcInsideRect(inside, bHorz);
    // Starting 2 pixels before the inside edge puts the outer borders of the first row and of the
    // first bar in each row out of sight.
    CPoint origin(inside.left - kOverlap, inside.top - kOverlap);
    AFX_SIZEPARENTPARAMS layout = {};
    // Only a real layout moves the bars; hDWP says which this is.
    layout.hDWP = m_bLayoutQuery ? nullptr : &layout;

    CPoint pt = origin;
    LONG rowThickness = 0;
    for (int pos = 0; pos < m_arrBars.GetSize(); ++pos) {
        CControlBar* bar = GetDockedControlBar(pos);
        if (bar != nullptr) {
            if (!bar->IsVisible())
                continue;
            CSize barSize = bar->CalcDynamicLayout(-1, DockedLayoutMode(bar));
            CRect rect(pt, barSize);
            if (!m_bFloating) {
                // A bar keeps the place it was put in along its row, but stays clear of the
                // bar before it and, if it can, of the far end.
                CPoint current = RectInClient(bar).TopLeft();
                CPoint start = rect.TopLeft();
                // Along the row, the larger of the bar's present place and the end of the bar
                // before it, so gaps the user left remain and bars do not run into each other.
                LONG at = std::max(Along(current, horz), Along(start, horz));
                LONG farEnd = AlongOf(room, horz);
                if (at + AlongOf(barSize, horz) > farEnd)
                    at = std::max(farEnd - (AlongOf(barSize, horz) - kOverlap), Along(pt, horz));
                Along(start, horz) = at;
                rect = CRect(start, barSize);
            }
            AfxRepositionWindow(&layout, bar->m_hWnd, &rect);
            // Only a layout that really moves the bars records the docked place; a query or a
            // floating dock bar leaves the remembered one alone.
            if (!m_bLayoutQuery && !m_bFloating && bar->m_pDockContext != nullptr) {
                bar->m_pDockContext->m_rectMRUDockPos = rect;
                bar->m_pDockContext->m_uMRUDockID = static_cast<UINT>(GetDlgCtrlID());
            }
            CPoint next = rect.TopLeft();
            // The next bar starts 2 pixels before this one ends, so their borders coincide: a bar
            // at 0 and 100 wide puts the next at 98.
            Along(pt, horz) = Along(next, horz) + AlongOf(barSize, horz) - kOverlap;
            rowThickness = std::max(rowThickness, AcrossOf(barSize, horz));
            continue;
        }
        // A NULL ends a row.
        if (rowThickness == 0)
            continue;
        // Rows overlap in the same way: from -2, a row 28 thick puts the next at 24. The size is
        // taken before pt returns to the start of the row, while it still holds the row's length.
        Across(pt, horz) += rowThickness - kOverlap;
        size.cx = std::max(size.cx, pt.x);
        size.cy = std::max(size.cy, pt.y);
        Along(pt, horz) = Along(origin, horz);
        rowThickness = 0;
    }
    // The far borders come on top; the near ones are in the rows' origin already.
    if ((!bStretch || !bHorz) && size.cx != 0)
        size.cx -= inside.right;
    // The inset was computed from an empty rectangle, so its far sides are zero or negative and
    // subtracting them adds the border. A stretched direction is left out, since its length does
    // not come from the rows.
    if ((!bStretch || bHorz) && size.cy != 0)
        size.cy -= inside.bottom;
    return size;
}

void CDockBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
    // The docked bars are the dock bar's children and are brought up to date on their own.
}

void CDockBar::OnDestroy()
{
    // The bars must stop pointing here before the window goes. The destructor can release again
    // without harm, as the list then holds only its leading NULL.
    ReleaseBars();
    CControlBar::OnDestroy();
}

LRESULT CDockBar::OnSizeParent(WPARAM wParam, LPARAM lParam)
{
    auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    // CalcFixedLayout has no parameters for the query flag or the available space, so they travel
    // in members while the base class handles the message. Restoring the old values lets a nested
    // layout return to its outer one, and later direct calls use the frame's client area again.
    BOOL savedQuery = m_bLayoutQuery;
    CRect savedRect = m_rectLayout;
    // A layout without an hDWP only asks for sizes, so no bar may move.
    m_bLayoutQuery = layout->hDWP == nullptr;
    m_rectLayout = layout->rect;
    LRESULT result = CControlBar::OnSizeParent(wParam, lParam);
    m_bLayoutQuery = savedQuery;
    m_rectLayout = savedRect;
    return result;
}
