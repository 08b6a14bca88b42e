/*
 * Turns an area in twips, a resolution and a colour mode into a pixel size and a byte count, and
 * keeps these in step with the dialog's controls. The caller sets the areas, the file type and the
 * flags first; OnInitDialog then fills both lists and picks their starting entries. Each list or
 * selection handler changes one input and ends in UpdateSizeTexts, which recomputes all the
 * results from the members. The two transparency boxes share one toggle routine and do not affect
 * the size.
 */
#include "dialogs/BitmapExportDlg.h"

#include "platform/gdi/mfc/DC.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/FrameworkStrings.h"

namespace {

// A twip is 1/1440 inch, so twips * dpi / 1440 gives pixels.
constexpr int kBitmapTwipsPerInch = 1440;
// These are positions in the colour list and also values of m_nColorMode; position 0 is the
// grayscale entry. The order of the string resource must match them.
constexpr int kPalettedItem = 1;
constexpr int kRgbItem = 2;

}  // namespace

BEGIN_MESSAGE_MAP(CBitmapExportDlg, CDialog)
    ON_CBN_SELCHANGE(CBitmapExportDlg::kColorList, OnSelchangeColor)
    ON_CBN_SELCHANGE(CBitmapExportDlg::kResolutionList, OnSelchangeResolution)
    ON_BN_CLICKED(CBitmapExportDlg::kSelectedOnlyBox, OnSelectedOnly)
    ON_BN_CLICKED(CBitmapExportDlg::kTransparentBackgroundBox, OnTransparentBackground)
    ON_BN_CLICKED(CBitmapExportDlg::kPickTransparentColorBox, OnPickTransparentColor)
END_MESSAGE_MAP()

CBitmapExportDlg::CBitmapExportDlg(CWnd* pParent)
    : CDialog(kTemplateId, pParent),
      m_bTransparentBackground(FALSE),
      m_bPickTransparentColor(FALSE),
      m_resolutions{72, 96, 120, 150, 200, 300, 600},
      m_nResolution(300),
      m_nPixelWidth(0),
      m_nPixelHeight(0),
      m_nColorMode(kRgbItem),
      m_nFileSize(0),
      m_bSpecialFill(FALSE),
      m_bSelectedOnly(FALSE),
      m_bShowTransparency(FALSE)
{
}

// Sets only the current area. m_rcAll and m_rcSelection must be filled separately, because
// OnSelectedOnly replaces m_rcExport with one of them.
void CBitmapExportDlg::SetExportArea(CRect rect, CString fileName, BOOL bSpecialFill)
{
    m_rcExport = rect;
    m_nColorMode = kRgbItem;
    m_bSpecialFill = bSpecialFill;
    m_bSelectedOnly = FALSE;
    const int dot = fileName.ReverseFind('.');
    if (dot >= 0) {
        // Four characters are kept so that a longer extension such as "gifx" does not pass for
        // GIF; the case of the name does not matter.
        CString extension = fileName.Mid(dot + 1).Left(4);
        extension.MakeUpper();
        if (extension == "GIF")
            m_nColorMode = kPalettedItem;
    }
}

BOOL CBitmapExportDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the button members; the ShowWindow and
    // SetCheck calls below need them attached.
    CDialog::OnInitDialog();
    FillColorList();
    SelectScreenResolution();
    const int show = m_bShowTransparency ? SW_SHOW : SW_HIDE;
    m_transparentBox.ShowWindow(show);
    m_pickColorBox.ShowWindow(show);
    m_transparentBox.SetCheck(m_bTransparentBackground ? BST_CHECKED : BST_UNCHECKED);
    m_pickColorBox.SetCheck(m_bPickTransparentColor ? BST_CHECKED : BST_UNCHECKED);
    UpdateSizeTexts();
    return TRUE;
}

void CBitmapExportDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kPickTransparentColorBox, m_pickColorBox);
    DDX_Control(pDX, kTransparentBackgroundBox, m_transparentBox);
    DDX_Control(pDX, kSelectedOnlyBox, m_selectedOnlyBox);
    // Only this box is exchanged with its flag here. The two transparency flags are kept by their
    // click handlers and shown by OnInitDialog.
    DDX_Check(pDX, kSelectedOnlyBox, m_bSelectedOnly);
}

void CBitmapExportDlg::FillColorList()
{
    CString items;
    items.LoadString(kColorModesString);
    CString item;
    // The resource string ends in a semicolon, so the empty item after the last one also ends the
    // loop.
    for (int i = 0; AfxExtractSubString(item, items, i, ';') && !item.IsEmpty(); ++i)
        SendDlgItemMessage(kColorList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(item)));
    // The mode chosen here follows m_strFileType and replaces the one SetExportArea took from the
    // file name.
    if (m_strFileType == "GIF") {
        // A GIF file holds at most 256 colours.
        SendDlgItemMessage(kColorList, CB_DELETESTRING, kRgbItem, 0);
        SendDlgItemMessage(kColorList, CB_SETCURSEL, kPalettedItem, 0);
        m_nColorMode = kPalettedItem;
    } else {
        SendDlgItemMessage(kColorList, CB_SETCURSEL, kRgbItem, 0);
        m_nColorMode = kRgbItem;
    }
}

void CBitmapExportDlg::SelectScreenResolution()
{
    CDC screen;
    // A memory DC made from no other DC is compatible with the screen. If it cannot be made, 0
    // matches no entry and the default index 5, 300 dpi, stays.
    const int dpi = screen.CreateCompatibleDC(nullptr) ? screen.GetDeviceCaps(LOGPIXELSX) : 0;
    int index = kDefaultResolutionIndex;
    for (int i = 0; i < kResolutionCount; ++i)
        if (m_resolutions[i] == dpi)
            index = i;
    // Entries are added in array order, so a list position can index m_resolutions directly in
    // OnSelchangeResolution.
    for (int resolution : m_resolutions) {
        CString text;
        text.Format("%d dpi", resolution);
        SendDlgItemMessage(kResolutionList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text)));
    }
    SendDlgItemMessage(kResolutionList, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    m_nResolution = m_resolutions[index];
}

void CBitmapExportDlg::UpdateSizeTexts()
{
    // The product is formed in 64 bits because a large area times the dpi can exceed an int. An
    // area 8640 twips wide (6 inches) at 300 dpi gives 1800 pixels.
    m_nPixelWidth = static_cast<int>(static_cast<long long>(m_rcExport.Width()) * m_nResolution / kBitmapTwipsPerInch);
    m_nPixelHeight = static_cast<int>(static_cast<long long>(m_rcExport.Height()) * m_nResolution / kBitmapTwipsPerInch);
    // Both 8-bit modes take one byte a pixel and RGB takes three: 1800 x 2400 pixels give
    // 4,320,000 or 12,960,000 bytes. Row padding, palette and headers are not counted.
    if (m_nColorMode == 0 || m_nColorMode == 1)
        m_nFileSize = static_cast<LONGLONG>(m_nPixelWidth) * m_nPixelHeight;
    else if (m_nColorMode == kRgbItem)
        m_nFileSize = static_cast<LONGLONG>(m_nPixelWidth) * m_nPixelHeight * 3;
    // The results are computed before this test, so the members are also valid while no window
    // exists.
    if (!GetSafeHwnd())
        return;
    CString text;
    text.Format("%d", m_nPixelWidth);
    SetDlgItemText(kWidthText, text);
    text.Format("%d", m_nPixelHeight);
    SetDlgItemText(kHeightText, text);
    text.Format("%lld  bytes", static_cast<long long>(m_nFileSize));
    SetDlgItemText(kFileSizeText, text);
}

void CBitmapExportDlg::OnSelchangeColor()
{
    const int sel = static_cast<int>(SendDlgItemMessage(kColorList, CB_GETCURSEL, 0, 0));
    // With a special fill the choice is reduced to grayscale or RGB. Otherwise the position is the
    // mode, and CB_ERR (-1) leaves the mode as it was.
    if (m_bSpecialFill)
        m_nColorMode = sel == 0 ? 0 : kRgbItem;
    else if (sel >= 0 && sel <= kRgbItem)
        m_nColorMode = sel;
    UpdateSizeTexts();
}

void CBitmapExportDlg::OnSelchangeResolution()
{
    const int sel = static_cast<int>(SendDlgItemMessage(kResolutionList, CB_GETCURSEL, 0, 0));
    if (sel >= 0 && sel < kResolutionCount)
        m_nResolution = m_resolutions[sel];
    UpdateSizeTexts();
}

void CBitmapExportDlg::OnSelectedOnly()
{
    m_bSelectedOnly = !m_bSelectedOnly;
    m_selectedOnlyBox.SetCheck(m_bSelectedOnly ? BST_CHECKED : BST_UNCHECKED);
    // The flag must be flipped before this line, since it decides which area the new size is
    // computed from.
    m_rcExport = m_bSelectedOnly ? m_rcSelection : m_rcAll;
    UpdateSizeTexts();
}

// Ticking one box clears the other, but unticking one leaves the other alone, so both may be off.
// SetCheck is called explicitly to make the box show the flag's new state.
void CBitmapExportDlg::ToggleTransparency(BOOL& bClicked, CButton& clicked, BOOL& bOther, CButton& other)
{
    bClicked = !bClicked;
    clicked.SetCheck(bClicked ? BST_CHECKED : BST_UNCHECKED);
    if (bClicked && bOther) {
        bOther = FALSE;
        other.SetCheck(BST_UNCHECKED);
    }
}

void CBitmapExportDlg::OnTransparentBackground()
{
    ToggleTransparency(m_bTransparentBackground, m_transparentBox, m_bPickTransparentColor, m_pickColorBox);
}

void CBitmapExportDlg::OnPickTransparentColor()
{
    ToggleTransparency(m_bPickTransparentColor, m_pickColorBox, m_bTransparentBackground, m_transparentBox);
}
