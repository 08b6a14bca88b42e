/*
 * Places a popup beside its button, builds a grid over the template's placeholder and ends the
 * dialog on a pick. The derived class supplies the grid through Grid(), which must already be
 * usable when OnInitDialog runs. A pick comes back as the grid's message: OnGridPicked copies the
 * cell into m_nSelection, lets OnPicked derive more from it, then closes with OK.
 */
#include "dialogs/GridPopupDlg.h"

#include "dialogs/GridPickerWnd.h"
#include "platform/ui/WindowApi.h"

BEGIN_MESSAGE_MAP(CGridPopupDlg, CDialog)
    ON_MESSAGE(CGridPickerWnd::kPickedMessage, OnGridPicked)
END_MESSAGE_MAP()

CGridPopupDlg::CGridPopupDlg(UINT nTemplateId, UINT nPlaceholderId, UINT nNotifyMessage, WORD nNotifyCode,
                             const CRect& button, int nSelection, CWnd* pParent)
    : CDialog(nTemplateId, pParent),
      m_buttonRect(button),
      m_nSelection(nSelection),
      m_nPlaceholderId(nPlaceholderId),
      m_nNotifyMessage(nNotifyMessage),
      m_nNotifyCode(nNotifyCode),
      m_bFramed(nTemplateId != kFramelessTemplateId)
{
}

CGridPopupDlg::CGridPopupDlg(UINT nTemplateId, UINT nPlaceholderId, UINT nNotifyMessage, WORD nNotifyCode,
                             CWnd* pParent)
    : CGridPopupDlg(nTemplateId, nPlaceholderId, nNotifyMessage, nNotifyCode, CRect(0, 0, 0, 0), 0, pParent)
{
}

CPoint CGridPopupDlg::PlacePopup(const CRect& button, int nWidth, int nHeight, const CRect& workArea)
{
    CPoint at(button.left, nHeight < workArea.bottom - button.bottom ? button.bottom : button.top);
    // Sideways the popup is shifted, not shrunk: 200 wide from x 900 in a work area ending at
    // 1024, it starts at 824.
    if (at.x < workArea.left)
        at.x = workArea.left;
    else if (at.x + nWidth > workArea.right)
        at.x = workArea.right - nWidth;
    return at;
}

BOOL CGridPopupDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlaceUnderButton();
    CreateGrid();
    return TRUE;
}

void CGridPopupDlg::PlaceUnderButton()
{
    CRect window;
    GetWindowRect(&window);
    CRect workArea;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
    const CPoint at = PlacePopup(m_buttonRect, window.Width(), window.Height(), workArea);
    // SWP_NOSIZE makes the two zero sizes ignored, so the template's own size stays.
    SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CGridPopupDlg::CreateGrid()
{
    CWnd* pPlaceholder = GetDlgItem(static_cast<int>(m_nPlaceholderId));
    if (pPlaceholder == nullptr)
        return;
    CRect place;
    pPlaceholder->GetWindowRect(&place);
    // A child window is created in its parent's client coordinates, while GetWindowRect gives
    // screen ones.
    ScreenToClient(&place);
    // The grid is placed as if a 4-pixel dialog frame lay around every popup: over the
    // placeholder in the framed templates, 4 pixels left of and above it in the frameless one.
    const int shift = m_bFramed ? 0 : 4;
    const CRect rect(place.left - shift, place.top - shift, place.right - shift, place.bottom - shift);
    CGridPickerWnd& grid = Grid();
    // Cells are sized before the window exists, from the same rectangle Create gets below.
    grid.SetupGrid(rect, m_nSelection, m_nNotifyMessage, m_nNotifyCode, FALSE);
    grid.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, this, m_nPlaceholderId);
}

LRESULT CGridPopupDlg::OnGridPicked(WPARAM, LPARAM)
{
    // The selection must be copied before OnPicked, since an override may read m_nSelection.
    m_nSelection = Grid().m_nSelection;
    OnPicked();
    OnOK();
    return 0;
}
