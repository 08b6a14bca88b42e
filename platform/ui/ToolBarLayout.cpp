// CToolBar's layout: buttons wrapped into rows for the bar's side, its floating width or a
// length the user gives, and the rectangles that follow from the rows.
#include <algorithm>

#include "platform/ui/ToolBar.h"

namespace {

// Stands for a row that need not break for lack of width, and caps the remembered floating width.
const int kLongestBar = 32767;

bool IsSeparatorButton(UINT style) { return (style & TBBS_SEPARATOR) != 0; }
bool IsHidden(UINT style) { return (style & TBBS_HIDDEN) != 0; }
bool IsWrapped(UINT style) { return (style & TBBS_WRAPPED) != 0; }

}  // namespace

// A dynamic floating bar is tested first, so its remembered width wins over the orientation bits.
// Each result carries LM_MRUWIDTH or a dock flag, so a dynamic bar laid out in this mode does not
// reach WrappedFor's nLength branch.
DWORD CToolBar::CurrentLayoutMode() const
{
    if ((m_dwStyle & CBRS_FLOATING) != 0 && (m_dwStyle & CBRS_SIZE_DYNAMIC) != 0)
        return LM_HORZ | LM_MRUWIDTH;
    if ((m_dwStyle & CBRS_ORIENT_VERT) != 0)
        return LM_VERTDOCK;
    return LM_HORZ | LM_HORZDOCK;
}

// Works on a copy, so a layout can be measured without touching m_buttons; CommitLayout writes the
// wraps back. A remembered-width or dock flag takes precedence over nLength, and an nLength of -1
// means that no length was given.
CToolBar::Buttons CToolBar::WrappedFor(DWORD dwMode, int nLength) const
{
    Buttons buttons = m_buttons;
    // A fixed-size bar keeps the rows the program gave it, on every side.
    if (buttons.empty() || (m_dwStyle & CBRS_SIZE_FIXED) != 0)
        return buttons;
    bool dynamic = (m_dwStyle & CBRS_SIZE_DYNAMIC) != 0;
    // The minimum is taken unsigned, so a stored width too large for int is cut down before the
    // cast and cannot turn negative.
    int mruWidth = static_cast<int>(std::min<UINT>(m_nMRUWidth, kLongestBar));
    if (dynamic && (dwMode & LM_MRUWIDTH) != 0) {
        BalanceRows(buttons, mruWidth);
    } else if (dynamic && (dwMode & LM_HORZDOCK) != 0) {
        BalanceRows(buttons, kLongestBar);
    } else if (dynamic && (dwMode & LM_VERTDOCK) != 0) {
        // At width 0 the row breaks wherever WrapPoint allows it, so plain buttons form a column.
        BalanceRows(buttons, 0);
    } else if (dynamic && nLength != -1) {
        // The length is the bar's outside size; the rows get it less the borders.
        CRect inside;
        CalcInsideRect(inside, (dwMode & LM_HORZ) != 0);
        if ((dwMode & LM_LENGTHY) != 0)
            FitToHeight(buttons, nLength + inside.Height());
        else
            BalanceRows(buttons, nLength + inside.Width());
    } else if (dynamic && (m_dwStyle & CBRS_FLOATING) != 0) {
        BalanceRows(buttons, mruWidth);
    } else {
        BalanceRows(buttons, (dwMode & LM_HORZ) != 0 ? kLongestBar : 0);
    }
    return buttons;
}

// Returns the index of the item that ends the row, or -1 when the row cannot be broken. With
// buttons A and B, a plain separator, then C and D, and D overflowing, the separator is chosen and
// C moves down with D. Without the separator the break comes after C.
int CToolBar::WrapPoint(const Buttons& buttons, size_t rowStart, size_t overflow)
{
    // Best at the last plain separator of the row, the overflowing item included.
    for (size_t j = overflow + 1; j-- > rowStart;) {
        const Button& b = buttons[j];
        if (IsSeparatorButton(b.nStyle) && b.nID == 0 && !IsHidden(b.nStyle))
            return static_cast<int>(j);
    }
    // Else before the overflowing item; never after a hidden item or a control.
    for (size_t j = overflow; j-- > rowStart;) {
        const Button& b = buttons[j];
        if (!IsHidden(b.nStyle) && !(IsSeparatorButton(b.nStyle) && b.nID != 0))
            return static_cast<int>(j);
    }
    return -1;
}

// Fills each row greedily, marks its last item TBBS_WRAPPED and returns the number of rows. Four
// 23-pixel buttons at width 50 give two rows: the third would reach 69, so the second is marked.
int CToolBar::WrapToWidth(Buttons& buttons, int nWidth) const
{
    int rows = 1;
    int x = 0;
    size_t rowStart = 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
        Button& b = buttons[i];
        b.nStyle &= ~TBBS_WRAPPED;
        if (IsHidden(b.nStyle))
            continue;
        int dx = IsSeparatorButton(b.nStyle) ? b.iImage : m_sizeButton.cx;
        if (x + dx <= nWidth) {
            x += dx;
            continue;
        }
        int at = WrapPoint(buttons, rowStart, i);
        // A row that cannot be broken keeps the item and runs past nWidth, so a control or a
        // button wider than the bar still gets a place.
        if (at < 0) {
            x += dx;
            continue;
        }
        // The items after the wrap start the next row and are measured again.
        buttons[static_cast<size_t>(at)].nStyle |= TBBS_WRAPPED;
        ++rows;
        x = 0;
        rowStart = static_cast<size_t>(at) + 1;
        // The loop's increment resumes at the item after the wrap. As rowStart grows with every
        // wrap, the loop ends even though items are measured twice.
        i = static_cast<size_t>(at);
    }
    return rows;
}

// Five 23-pixel buttons at width 100 need two rows, four and one. The search finds 69 as the
// narrowest width that still gives two, and the rows become three and two.
void CToolBar::BalanceRows(Buttons& buttons, int nWidth) const
{
    // The rows the width needs, then the narrowest width that needs no more: the rows come out
    // about even instead of a full row and a short one.
    int target = WrapToWidth(buttons, nWidth);
    int narrow = 0;
    if (WrapToWidth(buttons, narrow) > target) {
        int wide = nWidth;
        // Throughout the search, narrow needs more rows than target and wide does not. The last
        // trial may have been a failing mid, so the buttons are wrapped again at wide afterwards.
        while (wide - narrow > 1) {
            int mid = narrow + (wide - narrow) / 2;
            if (WrapToWidth(buttons, mid) <= target)
                wide = mid;
            else
                narrow = mid;
        }
        WrapToWidth(buttons, wide);
    }
    WrapToWidth(buttons, ButtonsExtent(buttons).cx);
}

// Finds the narrowest wrapping no taller than nHeight. Six buttons of 23 by 22 in a height of 50
// can have two rows (44), so the width comes out as 69. If even a single row is too tall, wide
// never moves and the single row is the result.
void CToolBar::FitToHeight(Buttons& buttons, int nHeight) const
{
    WrapToWidth(buttons, 0);
    CSize tallest = ButtonsExtent(buttons);
    if (tallest.cy <= nHeight)
        return;
    WrapToWidth(buttons, kLongestBar);
    CSize widest = ButtonsExtent(buttons);
    int narrow = tallest.cx;
    int wide = widest.cx;
    while (wide - narrow > 1) {
        int mid = narrow + (wide - narrow) / 2;
        WrapToWidth(buttons, mid);
        if (ButtonsExtent(buttons).cy <= nHeight)
            wide = mid;
        else
            narrow = mid;
    }
    WrapToWidth(buttons, wide);
}

// Steps through the items exactly as ItemRectsOf does; a change to the row advance in one must be
// made in the other, or the reported size will not match the rectangles.
CSize CToolBar::ButtonsExtent(const Buttons& buttons) const
{
    CPoint cur(0, 0);
    CSize size(0, 0);
    for (const Button& b : buttons) {
        if (IsHidden(b.nStyle))
            continue;
        bool separator = IsSeparatorButton(b.nStyle);
        // A separator that ends a row is a gap between rows; any other is a gap in its row.
        if (separator && IsWrapped(b.nStyle)) {
            // The gap below the row is two thirds of the separator's width in whole pixels: a
            // width of 8 gives 5, so with 22-pixel buttons the next row starts 27 lower.
            size.cy = std::max<LONG>(size.cy, cur.y + m_sizeButton.cy + b.iImage * 2 / 3);
        } else if (separator) {
            size.cx = std::max<LONG>(size.cx, cur.x + b.iImage);
        } else {
            size.cx = std::max<LONG>(size.cx, cur.x + m_sizeButton.cx);
            size.cy = std::max<LONG>(size.cy, cur.y + m_sizeButton.cy);
        }
        cur.x += separator ? b.iImage : m_sizeButton.cx;
        if (IsWrapped(b.nStyle)) {
            cur.x = 0;
            cur.y += m_sizeButton.cy + (separator ? b.iImage * 2 / 3 : 0);
        }
    }
    return size;
}

std::vector<CRect> CToolBar::ItemRectsOf(const Buttons& buttons, CPoint origin) const
{
    std::vector<CRect> rects;
    rects.reserve(buttons.size());
    CPoint cur(0, 0);
    for (const Button& b : buttons) {
        if (IsHidden(b.nStyle)) {
            // A hidden item still gets an empty rectangle, which keeps the rectangles' indexes
            // equal to the buttons'.
            rects.push_back(CRect(cur + origin, cur + origin));
            continue;
        }
        bool separator = IsSeparatorButton(b.nStyle);
        int width = separator ? b.iImage : m_sizeButton.cx;
        CRect rect(cur.x, cur.y, cur.x + width, cur.y + m_sizeButton.cy);
        rect.OffsetRect(origin);
        rects.push_back(rect);
        cur.x += width;
        if (IsWrapped(b.nStyle)) {
            cur.x = 0;
            cur.y += m_sizeButton.cy + (separator ? b.iImage * 2 / 3 : 0);
        }
    }
    return rects;
}

CSize CToolBar::CalcLayout(DWORD dwMode, int nLength)
{
    CSize size(0, 0);
    if (!m_buttons.empty()) {
        Buttons buttons = WrappedFor(dwMode, nLength);
        size = ButtonsExtent(buttons);
        if ((dwMode & LM_COMMIT) != 0) {
            // The width is remembered before the borders are added, because WrappedFor hands it to
            // BalanceRows without taking any off.
            if ((m_dwStyle & CBRS_FLOATING) != 0 && (m_dwStyle & CBRS_SIZE_DYNAMIC) != 0)
                m_nMRUWidth = static_cast<UINT>(size.cx);
            CommitLayout(buttons);
        }
    }
    CRect inside;
    CalcInsideRect(inside, (dwMode & LM_HORZ) != 0);
    // The inside rectangle's sides are the borders as negative numbers, so subtracting adds them:
    // a Width of -6 turns 92 into 98.
    size.cx -= inside.Width();
    size.cy -= inside.Height();
    CSize least = CControlBar::CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & LM_HORZ) != 0);
    return CSize(std::max(size.cx, least.cx), std::max(size.cy, least.cy));
}

CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    return CalcLayout((bStretch ? LM_STRETCH : 0) | (bHorz ? LM_HORZ : 0));
}

CSize CToolBar::CalcDynamicLayout(int nLength, DWORD nMode)
{
    bool docked = (nMode & (LM_HORZDOCK | LM_VERTDOCK)) != 0;
    // Merely measuring a docked bar is a fixed layout; a commit, a remembered width or a given
    // length needs the full mode.
    if (nLength == -1 && (nMode & (LM_MRUWIDTH | LM_COMMIT)) == 0 && docked)
        return CalcFixedLayout((nMode & LM_STRETCH) != 0, (nMode & LM_HORZDOCK) != 0);
    return CalcLayout(nMode, nLength);
}

void CToolBar::CommitLayout(const Buttons& buttons)
{
    // Copies the wrap bit alone, so the pressed, checked and other state bits in m_buttons
    // survive.
    for (size_t i = 0; i < m_buttons.size() && i < buttons.size(); ++i)
        m_buttons[i].nStyle = (m_buttons[i].nStyle & ~TBBS_WRAPPED) | (buttons[i].nStyle & TBBS_WRAPPED);
    CRect inside;
    CalcInsideRect(inside, (CurrentLayoutMode() & LM_HORZ) != 0);
    // The old rectangles are set aside before the new ones replace them, since MoveControls needs
    // both to work out how far each separator moved.
    std::vector<CRect> oldRects = std::move(m_itemRects);
    m_itemRects = ItemRectsOf(m_buttons, inside.TopLeft());
    if (m_hWnd != nullptr) {
        MoveControls(oldRects);
        Invalidate();
    }
}

void CToolBar::UpdateLayout() { CommitLayout(WrappedFor(CurrentLayoutMode(), -1)); }

void CToolBar::MoveControls(const std::vector<CRect>& oldRects)
{
    // A control keeps its place on its separator when the separator moves.
    for (size_t i = 0; i < m_buttons.size() && i < oldRects.size(); ++i) {
        const Button& b = m_buttons[i];
        if (!IsSeparatorButton(b.nStyle) || b.nID == 0)
            continue;
        CSize delta = m_itemRects[i].TopLeft() - oldRects[i].TopLeft();
        CWnd* control = GetDlgItem(static_cast<int>(b.nID));
        if (control == nullptr || (delta.cx == 0 && delta.cy == 0))
            continue;
        CRect rect;
        control->GetWindowRect(&rect);
        ScreenToClient(&rect);
        // Shifting by the separator's movement preserves any offset the program gave the control:
        // a separator going from (50, 2) to (4, 30) moves it by -46 and 28. SWP_NOSIZE makes the
        // zero sizes ignored.
        control->SetWindowPos(nullptr, rect.left + delta.cx, rect.top + delta.cy, 0, 0,
                              SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
