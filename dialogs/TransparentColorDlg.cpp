/*
 * Offers a palette picture's colours as cells and tells which table entry the chosen one is.
 * SetPicture reads the picture and fills m_colors, frequent colours first, so a cell number is not
 * a table index; GetPaletteIndex finds the entry again by colour. It should run before the dialog
 * opens, since OnInitDialog selects cell 0 from that list. The handle is kept but not freed here,
 * and must stay valid until the last GetPaletteIndex.
 */
#include "dialogs/TransparentColorDlg.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "dialogs/ColorMessages.h"
#include "dialogs/ColorPanelHost.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/WindowMapEntries.h"
#include "platform/win/GlobalMemory.h"

namespace {

// The colour table of an 8-bit (or smaller) picture with a 40-byte header: the entries the
// header promises, 256 when it says 0 as the format means and never more than the depth allows,
// and only as many as the block holds.
struct PaletteView {
    // Points into the caller's block, so it is valid only while that block stays locked. Null
    // means the picture was refused.
    const RGBQUAD* table = nullptr;
    int entries = 0;
    // Null when the block is too short for all rows; the table can still be used then.
    const BYTE* bits = nullptr;
    int width = 0;
    int height = 0;
    int bitCount = 0;
    size_t rowBytes = 0;
};

PaletteView ReadPalette(const void* pDib, size_t size)
{
    PaletteView view;
    if (!pDib || size < sizeof(BITMAPINFOHEADER))
        return view;
    BITMAPINFOHEADER header;
    std::memcpy(&header, pDib, sizeof header);
    // Deeper pictures are refused here, as are empty ones. A negative height passes: it marks rows
    // stored top-down.
    if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biSize > size || header.biBitCount > 8 ||
        header.biBitCount == 0 || header.biWidth <= 0 || header.biHeight == 0)
        return view;
    const int maxEntries = 1 << header.biBitCount;
    // A 4-bit picture has 16 entries when biClrUsed is 0 or 20, and 10 when it is 10.
    int entries = header.biClrUsed == 0 || header.biClrUsed > static_cast<DWORD>(maxEntries)
                      ? maxEntries
                      : static_cast<int>(header.biClrUsed);
    const size_t tableBytes = static_cast<size_t>(entries) * sizeof(RGBQUAD);
    if (header.biSize + tableBytes > size)
        return view;
    view.table = reinterpret_cast<const RGBQUAD*>(static_cast<const BYTE*>(pDib) + header.biSize);
    view.entries = entries;
    view.width = header.biWidth;
    view.height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    view.bitCount = header.biBitCount;
    // Rows are padded to 32 bits: 10 pixels of 4 bits are 40 bits, which take 8 bytes.
    view.rowBytes = (static_cast<size_t>(view.width) * view.bitCount + 31) / 32 * 4;
    const size_t bitsOffset = header.biSize + tableBytes;
    if (bitsOffset + view.rowBytes * view.height <= size)
        view.bits = static_cast<const BYTE*>(pDib) + bitsOffset;
    return view;
}

COLORREF EntryColor(const RGBQUAD& entry) { return RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue); }

int PixelIndex(const PaletteView& view, const BYTE* row, int x)
{
    switch (view.bitCount) {
    case 8:
        return row[x];
    case 4:
        // The left pixel of each pair is in the high half of the byte.
        return (row[x / 2] >> ((x & 1) ? 0 : 4)) & 0x0F;
    case 1:
        // The leftmost pixel is the top bit: x = 10 reads byte 1, shifted right by 5.
        return (row[x / 8] >> (7 - (x & 7))) & 1;
    default:
        return 0;
    }
}

}  // namespace

BEGIN_MESSAGE_MAP(CTransparentColorDlg, CDialog)
    ON_MESSAGE(ColorMessages::kChosen, OnColorPicked)
    ON_BN_CLICKED(CTransparentColorDlg::kRemoveTransparency, OnRemoveTransparency)
END_MESSAGE_MAP()

CTransparentColorDlg::CTransparentColorDlg(CWnd* pParent)
    : CDialog(kTemplateId, pParent), m_bRemove(FALSE), m_crChosen(0), m_hPicture(nullptr), m_colors{}, m_nCell(0)
{
}

void CTransparentColorDlg::SetPicture(HGLOBAL hDib)
{
    m_hPicture = hDib;
    const void* pDib = hDib ? GlobalLock(hDib) : nullptr;
    // A null handle or a failed lock still rebuilds the list, all black, so no colours of an
    // earlier picture remain.
    BuildColorList(pDib, pDib ? GlobalSize(hDib) : 0);
    if (pDib)
        GlobalUnlock(hDib);
}

void CTransparentColorDlg::BuildColorList(const void* pDib, size_t size)
{
    // Cells past the picture's last entry stay black.
    std::fill(std::begin(m_colors), std::end(m_colors), RGB(0, 0, 0));
    const PaletteView view = ReadPalette(pDib, size);
    if (!view.table) {
        WritePictureTable();
        return;
    }
    std::vector<long long> counts(static_cast<size_t>(view.entries), 0);
    if (view.bits) {
        for (int y = 0; y < view.height; ++y) {
            const BYTE* row = view.bits + view.rowBytes * y;
            for (int x = 0; x < view.width; ++x) {
                const int index = PixelIndex(view, row, x);
                // A pixel can name an entry beyond a short table, such as 12 when there are 10; it
                // is not counted.
                if (index < view.entries)
                    ++counts[static_cast<size_t>(index)];
            }
        }
    }
    const double pixels = static_cast<double>(view.width) * view.height;
    int next = 0;
    // The first pass takes the entries with at least kFrequentShare of the pixels, the second the
    // rest, each in table order. If only 3 and 7 qualify, the cells hold 3, 7, 0, 1, 2, 4 and so
    // on. Every entry is placed once, equal colours included. With no pixel rows all counts are 0
    // and the table order remains.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < view.entries; ++i) {
            const BOOL frequent = pixels > 0 && counts[static_cast<size_t>(i)] / pixels >= kFrequentShare;
            if (frequent == (pass == 0))
                m_colors[next++] = EntryColor(view.table[i]);
        }
    }
    WritePictureTable();
}

// Cell i goes to the host's picture colour i, so both lists keep the same order.
void CTransparentColorDlg::WritePictureTable() const
{
    if (CColorPanelHost* pHost = CColorPanelHost::Find())
        for (int i = 0; i < kCells; ++i)
            pHost->SetPictureColor(i, m_colors[i]);
}

// The result 0 means either the first entry or no match. pDib must hold at least a full header.
int CTransparentColorDlg::FindPaletteIndex(const void* pDib, COLORREF colour)
{
    if (!pDib)
        return 0;
    // The caller's block is whole; its header tells how far the table goes.
    BITMAPINFOHEADER header;
    std::memcpy(&header, pDib, sizeof header);
    // No block size is passed in, so one is made up that has room for kCells entries. Pixel rows
    // may not fit in it, but only the table is read.
    const size_t size = header.biSize + static_cast<size_t>(kCells) * sizeof(RGBQUAD);
    const PaletteView view = ReadPalette(pDib, size);
    for (int i = 0; i < view.entries; ++i)
        if (EntryColor(view.table[i]) == colour)
            return i;
    return 0;
}

int CTransparentColorDlg::GetPaletteIndex() const
{
    const void* pDib = m_hPicture ? GlobalLock(m_hPicture) : nullptr;
    if (!pDib)
        return 0;
    const PaletteView view = ReadPalette(pDib, GlobalSize(m_hPicture));
    int found = 0;
    // Counting down leaves the lowest match, as FindPaletteIndex does: if entries 3 and 7 share
    // the colour, the answer is 3.
    for (int i = view.entries - 1; i >= 0; --i)
        if (EntryColor(view.table[i]) == m_colors[m_nCell])
            found = i;
    GlobalUnlock(m_hPicture);
    return found;
}

BOOL CTransparentColorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The grid must exist before SelectCell, or the selection would not be marked in it.
    CreateGrid();
    SelectCell(0);
    return TRUE;
}

void CTransparentColorDlg::CreateGrid()
{
    CWnd* pPlaceholder = GetDlgItem(kGrid);
    if (pPlaceholder == nullptr)
        return;
    CRect rect;
    pPlaceholder->GetWindowRect(&rect);
    // GetWindowRect gives screen coordinates, while a child is placed in its parent's client
    // coordinates.
    ScreenToClient(&rect);
    // The grid takes the placeholder's id; the placeholder would only hide it.
    pPlaceholder->ShowWindow(SW_HIDE);
    pPlaceholder->SetDlgCtrlID(0);
    m_grid.SetupGrid(rect, 0, FALSE, 0, FALSE);
    m_grid.CreateGrid(this, kGrid);
}

void CTransparentColorDlg::ShowColorText()
{
    // The text is kept even without a window; only the control's update needs one.
    m_strColorText.Format("RGB (%d, %d, %d)", GetRValue(m_crChosen), GetGValue(m_crChosen), GetBValue(m_crChosen));
    if (GetSafeHwnd())
        SetDlgItemText(kColorText, m_strColorText);
}

// A cell outside the list changes nothing. The cell, its colour, the text and the grid's mark are
// set together so that they agree.
void CTransparentColorDlg::SelectCell(int nCell)
{
    if (nCell < 0 || nCell >= kCells)
        return;
    m_nCell = nCell;
    m_crChosen = m_colors[nCell];
    ShowColorText();
    if (m_grid.GetSafeHwnd()) {
        m_grid.m_nSelected = nCell;
        m_grid.Invalidate(FALSE);
    }
}

LRESULT CTransparentColorDlg::OnColorPicked(WPARAM, LPARAM)
{
    // GetPaletteIndex works from m_nCell, so the cell must follow the grid's selection as well as
    // the colour.
    if (m_grid.m_nSelected >= 0 && m_grid.m_nSelected < kCells)
        m_nCell = m_grid.m_nSelected;
    m_crChosen = m_grid.m_crChosen;
    ShowColorText();
    return 1;
}

void CTransparentColorDlg::OnRemoveTransparency()
{
    // The dialog ends with IDOK here as well, so the caller needs this flag to tell removal from a
    // chosen colour.
    m_bRemove = TRUE;
    EndDialog(IDOK);
}
