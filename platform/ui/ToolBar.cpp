/*
 * Shows a bar of picture buttons and separators and turns clicks into WM_COMMAND messages to the
 * owner. A button's state is held in the TBBS_ bits of its style; mouse handling and the update-UI
 * pass both change it through SetButtonStyle, which either lays out the bar again or repaints one
 * button. Painting and hit testing read the rectangles in m_itemRects, matched to m_buttons by
 * index. A press is remembered in m_nPressed from button down until release or loss of the
 * capture.
 */
#include "platform/ui/ToolBar.h"

#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/res/PictureBitmap.h"
#include "platform/res/ResourceTable.h"
#include "platform/ui/BarItems.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ToolImageStrip.h"
#include "platform/ui/WindowApi.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

namespace {

// SetButtons stores this width in a separator's iImage, the field that holds the picture number
// for a real button.
const int kSeparatorWidth = 8;
// A change in one of these bits can move other buttons, so SetButtonStyle answers it with a new
// layout.
const UINT kLayoutBits = TBBS_SEPARATOR | TBBS_HIDDEN | TBBS_WRAPPED;

// Update-UI of one toolbar button: its enabled and checked state live in the button's style.
class CToolCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        CToolBar* bar = Bar();
        int index = static_cast<int>(m_nIndex);
        // The disabled bit is cleared first, so enabling only has to write the style back.
        // SetButtonStyle ignores an unchanged style, so repeated update passes cause no repaint.
        UINT style = bar->GetButtonStyle(index) & ~TBBS_DISABLED;
        // A button disabled while held down must not stay down.
        if (!bOn)
            style = (style | TBBS_DISABLED) & ~TBBS_PRESSED;
        bar->SetButtonStyle(index, style);
    }

    void SetCheck(int nCheck) override
    {
        CToolBar* bar = Bar();
        int index = static_cast<int>(m_nIndex);
        // Both state bits go before one is set, so a button is never checked and indeterminate at
        // once; 0 leaves both off.
        UINT style = bar->GetButtonStyle(index) & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
        if (nCheck == 1)
            style |= TBBS_CHECKED;
        else if (nCheck == 2)
            style |= TBBS_INDETERMINATE;
        // A button that is checked once is a check box from then on: a click toggles it.
        bar->SetButtonStyle(index, style | TBBS_CHECKBOX);
    }

    void SetRadio(BOOL bOn) override { SetCheck(bOn ? 1 : 0); }
    // The buttons show pictures only, so a text from an update handler has nowhere to go.
    void SetText(LPCSTR) override {}

private:
    CToolBar* Bar() const { return static_cast<CToolBar*>(m_pOther); }
};

bool IsSeparator(UINT style) { return (style & TBBS_SEPARATOR) != 0; }

// Checked buttons show a checkerboard of face and highlight behind the picture.
void FillChecked(CDC* pDC, const CRect& rect)
{
    DWORD face = static_cast<DWORD>(GetSysColor(COLOR_BTNFACE));
    DWORD light = static_cast<DWORD>(GetSysColor(COLOR_BTNHIGHLIGHT));
    // GetSysColor has red in the low byte, while a 32-bit bitmap pixel has blue there, so the two
    // swap: 0x112233 becomes 0x332211.
    auto device = [](DWORD c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); };
    DWORD bits[64];
    // Row plus column decides the colour: pixels 0 and 9 are light, 1 and 8 are face, which shifts
    // each row by one against the last.
    for (int i = 0; i < 64; ++i)
        bits[i] = device(((i / 8 + i % 8) % 2) == 0 ? light : face);
    CBitmap pattern;
    if (!pattern.CreateBitmap(8, 8, 1, 32, bits))
        return;
    CBrush brush;
    if (brush.CreatePatternBrush(&pattern))
        pDC->FillRect(&rect, &brush);
}

// The 3-D edge of a button: raised, or pushed in.
void DrawButtonEdge(CDC* pDC, CRect rect, bool sunken)
{
    // Two nested one-pixel frames make the edge. The rectangle is passed by value, so shrinking it
    // does not touch the caller's.
    if (sunken) {
        pDC->Draw3dRect(&rect, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(&rect, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
    } else {
        pDC->Draw3dRect(&rect, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW));
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(&rect, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW));
    }
}

}  // namespace

CToolBar::CToolBar() : m_images(new CToolImageStrip)
{
    // A little more above and below the buttons than other bars have, to grab the bar by.
    m_cyTopBorder = 3;
    m_cyBottomBorder = 3;
    m_images->SetCellSize(m_sizeImage);
}

CToolBar::~CToolBar()
{
    // The bar owns the bitmap once SetBitmap has accepted it.
    if (m_hbmImageWell != nullptr)
        ::DeleteObject(m_hbmImageWell);
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (pParentWnd == nullptr || !::IsWindow(pParentWnd->m_hWnd))
        return FALSE;
    // The CBRS_ bits belong to the bar and are kept here; they are masked out of the style that
    // goes to the window. Setting them before creation lets messages handled during it see them.
    m_dwStyle = dwStyle & CBRS_ALL;
    if (nID == AFX_IDW_TOOLBAR)
        m_dwStyle |= CBRS_HIDE_INPLACE;
    CRect rect(0, 0, 0, 0);
    if (!CWnd::Create(nullptr, nullptr, (dwStyle & ~CBRS_ALL) | WS_CHILD, rect, pParentWnd, nID))
        return FALSE;
    UpdateLayout();
    return TRUE;
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    // The strip cuts its pictures by cell size, so it must follow the image size before the next
    // paint.
    m_images->SetCellSize(m_sizeImage);
    UpdateLayout();
}

void CToolBar::SetHeight(int cyHeight)
{
    // Each border in the style takes 2 pixels: a height of 33 with both leaves 29, and buttons 22
    // high then leave 7 spare, 3 below and 4 above.
    if ((m_dwStyle & CBRS_BORDER_TOP) != 0)
        cyHeight -= 2;
    if ((m_dwStyle & CBRS_BORDER_BOTTOM) != 0)
        cyHeight -= 2;
    int spare = cyHeight - m_sizeButton.cy;
    // A height less than the button's makes the spare negative; the borders then stop at 0.
    m_cyBottomBorder = std::max(spare / 2, 0);
    m_cyTopBorder = std::max(spare - spare / 2, 0);   // an odd pixel goes on top
    UpdateLayout();
}

BOOL CToolBar::LoadToolBar(LPCSTR lpszResourceName)
{
    const TOOLBARRESOURCE* toolbar = CResourceTable::FindToolbar(lpszResourceName);
    if (toolbar == nullptr || toolbar->count < 0)
        return FALSE;
    if (!SetButtons(toolbar->ids, toolbar->count))
        return FALSE;
    // The button is 7 pixels larger than its picture each way, so 16 by 15 gives 23 by 22. The
    // cell size is thereby set before the bitmap is loaded. If loading fails, the new buttons and
    // sizes stay.
    SetSizes(CSize(toolbar->width + 7, toolbar->height + 7), CSize(toolbar->width, toolbar->height));
    return LoadBitmap(lpszResourceName);
}

BOOL CToolBar::LoadBitmap(LPCSTR lpszResourceName)
{
    HBITMAP bitmap = CreateBitmapFromPicture(CResourceTable::FindBitmap(lpszResourceName));
    if (bitmap == nullptr)
        return FALSE;
    // Ownership passes to the bar only on success, so a refused bitmap is deleted here.
    if (!SetBitmap(bitmap)) {
        ::DeleteObject(bitmap);
        return FALSE;
    }
    return TRUE;
}

BOOL CToolBar::SetBitmap(HBITMAP hbmImageWell)
{
    // The new bitmap is tried first; if the strip refuses it, the old one stays in place.
    if (!m_images->SetBitmap(hbmImageWell))
        return FALSE;
    // Setting the same handle again must not delete the bitmap still in use.
    if (m_hbmImageWell != nullptr && m_hbmImageWell != hbmImageWell)
        ::DeleteObject(m_hbmImageWell);
    m_hbmImageWell = hbmImageWell;
    if (m_hWnd != nullptr)
        Invalidate();
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    if (nIDCount < 0)
        return FALSE;
    m_buttons.clear();
    // Only real buttons use up a picture: ids 10, 0, 11 get picture 0, a separator, and picture 1.
    int image = 0;
    for (int i = 0; i < nIDCount; ++i) {
        // A null array gives nIDCount separators, which SetButtonInfo can then turn into buttons.
        UINT id = lpIDArray != nullptr ? lpIDArray[i] : 0;
        if (id == 0)
            m_buttons.push_back({0, TBBS_SEPARATOR, kSeparatorWidth});
        else
            m_buttons.push_back({id, TBBS_BUTTON, image++});
    }
    m_nCount = nIDCount;
    // The old index would name a different button in the new row, so a press under way is dropped.
    m_nPressed = -1;
    UpdateLayout();
    return TRUE;
}

int CToolBar::CommandToIndex(UINT nIDFind) const { return IndexOfItemID(m_buttons, nIDFind); }

UINT CToolBar::GetItemID(int nIndex) const { return IsValidIndex(nIndex) ? m_buttons[size_t(nIndex)].nID : 0; }

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const { CopyItemRect(m_itemRects, nIndex, lpRect); }

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    return IsValidIndex(nIndex) ? m_buttons[size_t(nIndex)].nStyle : 0;
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    if (!IsValidIndex(nIndex))
        return;
    Button& button = m_buttons[size_t(nIndex)];
    // The XOR leaves just the bits that differ: a change of TBBS_PRESSED repaints one button, a
    // change of TBBS_HIDDEN lays out the whole bar.
    UINT changed = button.nStyle ^ nStyle;
    if (changed == 0)
        return;
    button.nStyle = nStyle;
    if ((changed & kLayoutBits) != 0)
        UpdateLayout();
    else
        InvalidateButton(nIndex);
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    if (!IsValidIndex(nIndex)) {
        nID = 0;
        nStyle = 0;
        iImage = 0;
        return;
    }
    const Button& button = m_buttons[size_t(nIndex)];
    nID = button.nID;
    nStyle = button.nStyle;
    iImage = button.iImage;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    if (!IsValidIndex(nIndex))
        return;
    Button& button = m_buttons[size_t(nIndex)];
    if (button.nID == nID && button.nStyle == nStyle && button.iImage == iImage)
        return;
    button = {nID, nStyle, iImage};
    // The layout is redone whatever changed, since iImage may be a separator's width.
    UpdateLayout();
}

int CToolBar::OnToolHitTest(CPoint point) const
{
    // An answer from the base class wins over the buttons. The result is a command id, not an
    // index.
    int hit = CControlBar::OnToolHitTest(point);
    if (hit != -1)
        return hit;
    for (size_t i = 0; i < m_buttons.size() && i < m_itemRects.size(); ++i) {
        if (IsSeparator(m_buttons[i].nStyle) || (m_buttons[i].nStyle & TBBS_HIDDEN) != 0)
            continue;
        CRect rect = m_itemRects[i];
        // PtInRect leaves out the right and bottom edges; the extra pixel takes them in here,
        // unlike in ButtonIndexAt.
        rect.InflateRect(0, 0, 1, 1);
        if (rect.PtInRect(point))
            return static_cast<int>(m_buttons[i].nID);
    }
    return -1;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(m_buttons.size());
    // An update handler may change the buttons: the count is looked at every time round.
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax && state.m_nIndex < m_buttons.size();
         ++state.m_nIndex) {
        const Button& button = m_buttons[state.m_nIndex];
        // Separators have no command to ask about.
        if (IsSeparator(button.nStyle))
            continue;
        state.m_nID = button.nID;
        // The bar's own update handlers come first, then the frame's routing.
        if (CCmdTarget::OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state, nullptr))
            continue;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
    // Controls placed on the bar as child windows get their update after the buttons.
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}

void CToolBar::OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle)
{
    CControlBar::OnBarStyleChange(dwOldStyle, dwNewStyle);
    // Other style bits do not alter where buttons lie, so they need no new layout.
    DWORD layoutBits = CBRS_ALIGN_ANY | CBRS_BORDER_ANY | CBRS_FLOATING | CBRS_SIZE_DYNAMIC | CBRS_SIZE_FIXED |
                       CBRS_GRIPPER;
    if (((dwOldStyle ^ dwNewStyle) & layoutBits) != 0)
        UpdateLayout();
}

void CToolBar::DoPaint(CDC* pDC)
{
    CControlBar::DoPaint(pDC);
    // Both sizes bound the loop, so a button without a rectangle yet is skipped rather than read
    // out of range.
    for (size_t i = 0; i < m_buttons.size() && i < m_itemRects.size(); ++i) {
        UINT style = m_buttons[i].nStyle;
        if (!IsSeparator(style) && (style & TBBS_HIDDEN) == 0)
            DrawButton(pDC, static_cast<int>(i));
    }
}

void CToolBar::DrawButton(CDC* pDC, int nIndex) const
{
    const Button& button = m_buttons[size_t(nIndex)];
    CRect rect = m_itemRects[size_t(nIndex)];
    UINT style = button.nStyle;
    bool pressed = (style & TBBS_PRESSED) != 0;
    bool checked = (style & TBBS_CHECKED) != 0;
    bool indeterminate = (style & TBBS_INDETERMINATE) != 0;
    bool sunken = pressed || checked;

    // A checked button loses the checkerboard while held down, which sets the press apart; an
    // indeterminate one always has it, though its edge stays raised unless pressed or checked.
    if ((checked && !pressed) || indeterminate)
        FillChecked(pDC, rect);
    else
        pDC->FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
    DrawButtonEdge(pDC, rect, sunken);

    // The picture is centred and moves one pixel right and down with a sunken edge: 16 in a button
    // of 23 starts at 3, or at 4 when sunken.
    int x = rect.left + (rect.Width() - m_sizeImage.cx) / 2 + (sunken ? 1 : 0);
    int y = rect.top + (rect.Height() - m_sizeImage.cy) / 2 + (sunken ? 1 : 0);
    bool disabled = (style & TBBS_DISABLED) != 0;
    // Indeterminate passes the same flag as disabled, so the two draw their picture alike.
    m_images->Draw(pDC, button.iImage, x, y, disabled || indeterminate);
}

void CToolBar::InvalidateButton(int nIndex)
{
    if (m_hWnd != nullptr && size_t(nIndex) < m_itemRects.size())
        InvalidateRect(&m_itemRects[size_t(nIndex)]);
}

int CToolBar::ButtonIndexAt(CPoint point) const
{
    for (size_t i = 0; i < m_buttons.size() && i < m_itemRects.size(); ++i) {
        UINT style = m_buttons[i].nStyle;
        // Disabled buttons count as hits, which lets OnLButtonDown swallow a press on them instead
        // of handing it to the base class.
        if (!IsSeparator(style) && (style & TBBS_HIDDEN) == 0 && m_itemRects[i].PtInRect(point))
            return static_cast<int>(i);
    }
    return -1;
}

void CToolBar::SetPressed(int nIndex, BOOL bPressed)
{
    UINT style = GetButtonStyle(nIndex);
    // A disabled button cannot go down, but it may still come up.
    if (bPressed && (style & TBBS_DISABLED) != 0)
        return;
    UINT pressedStyle = bPressed ? (style | TBBS_PRESSED) : (style & ~TBBS_PRESSED);
    if (pressedStyle == style)
        return;
    SetButtonStyle(nIndex, pressedStyle);
    // Painting at once shows the button move before any command starts to run.
    UpdateWindow();
}

void CToolBar::CheckClicked(int nIndex)
{
    UINT style = GetButtonStyle(nIndex);
    if ((style & TBBS_CHECKBOX) == 0)
        return;
    // TBBS_CHECKGROUP combines several bits, the check box bit among them, so the whole mask is
    // compared; a plain check box simply toggles.
    if ((style & TBBS_CHECKGROUP) != TBBS_CHECKGROUP) {
        SetButtonStyle(nIndex, style ^ TBBS_CHECKED);
        return;
    }
    // In a group of check buttons exactly one stays down: the neighbours of the same group let go.
    auto inGroup = [this](int i) { return (GetButtonStyle(i) & TBBS_CHECKGROUP) == TBBS_CHECKGROUP; };
    // A group is an unbroken run of neighbours with the group style; the first button without it,
    // or the end of the row, stops the walk on that side.
    for (int i = nIndex - 1; IsValidIndex(i) && inGroup(i); --i)
        SetButtonStyle(i, GetButtonStyle(i) & ~TBBS_CHECKED);
    for (int i = nIndex + 1; IsValidIndex(i) && inGroup(i); ++i)
        SetButtonStyle(i, GetButtonStyle(i) & ~TBBS_CHECKED);
    // The bit is set, not toggled, so clicking the button that is already down leaves it down.
    SetButtonStyle(nIndex, style | TBBS_CHECKED);
}

void CToolBar::ClickButton(int nIndex)
{
    UINT id = GetItemID(nIndex);
    CheckClicked(nIndex);
    // The new check state is painted before the owner starts on the command, which may take long.
    UpdateWindow();
    CWnd* owner = GetOwner();
    // The send comes last because the command may change or remove buttons; neither this method
    // nor OnLButtonUp reads them afterwards.
    if (owner != nullptr && id != 0)
        owner->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), reinterpret_cast<LPARAM>(m_hWnd));
}

void CToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    int index = ButtonIndexAt(point);
    // A press on a gap or separator belongs to the bar itself, so the base class gets it.
    if (index < 0) {
        CControlBar::OnLButtonDown(nFlags, point);
        return;
    }
    // A disabled button takes the press and does nothing with it.
    if ((GetButtonStyle(index) & TBBS_DISABLED) != 0)
        return;
    // The capture keeps moves and the release coming here when the mouse leaves the bar, so the
    // press always has an end.
    m_nPressed = index;
    SetCapture();
    SetPressed(index, TRUE);
}

void CToolBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // The second press of a quick pair arrives as a double click; treating it as a plain press
    // makes fast clicking count every time.
    if (ButtonIndexAt(point) >= 0)
        OnLButtonDown(nFlags, point);
    else
        CControlBar::OnLButtonDblClk(nFlags, point);
}

void CToolBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_nPressed < 0 || size_t(m_nPressed) >= m_itemRects.size()) {
        CControlBar::OnMouseMove(nFlags, point);
        return;
    }
    // Dragged off, the button pops up; back on, it goes down again.
    SetPressed(m_nPressed, m_itemRects[size_t(m_nPressed)].PtInRect(point));
}

void CToolBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_nPressed < 0) {
        CControlBar::OnLButtonUp(nFlags, point);
        return;
    }
    int index = m_nPressed;
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED: OnCaptureChanged must find no
    // press left to cancel.
    m_nPressed = -1;
    bool inside = size_t(index) < m_itemRects.size() && m_itemRects[size_t(index)].PtInRect(point);
    ::ReleaseCapture();
    SetPressed(index, FALSE);
    // The button may have been disabled while it was held, so the state is read again; a release
    // outside it sends nothing.
    if (inside && (GetButtonStyle(index) & TBBS_DISABLED) == 0)
        ClickButton(index);
}

void CToolBar::OnCaptureChanged(CWnd* pWnd)
{
    // Losing the capture to another window cancels the press: the button comes up, and a later
    // release finds m_nPressed at -1 and sends no command.
    if (m_nPressed >= 0 && pWnd != this) {
        int index = m_nPressed;
        m_nPressed = -1;
        SetPressed(index, FALSE);
    }
    CControlBar::OnCaptureChanged(pWnd);
}
