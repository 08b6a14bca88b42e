// The Bitmap Export and Select Transparent Color dialogs of File > Export.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/BitmapExportDlg.h"
#include "dialogs/ColorPanelHost.h"
#include "dialogs/TransparentColorDlg.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/WindowSystem.h"
#include "tests/model/SharedDibTestSupport.h"

namespace bitmap_export_dlg_tests {

using dib_test::MakeDib;

namespace {

// Runs the two dialogs through DoModal and checks what they show and what they keep. A test hook
// is called while the dialog is up; it works the controls through window messages, reads them, and
// then sends the command that closes the dialog, so DoModal can return. Values on screen have to
// be collected inside the hook, whereas the dialog's own members are checked after it has closed.
// The hook is global state and is cleared before the locals it refers to go away.
struct Shown {
    std::string width, height, size;
    std::vector<std::string> colours;
    bool transparencyVisible = false;
};

// Opens the dialog, lets the step act on it, reads what it shows and closes it with the button.
Shown RunDialog(CDialog& dialog, const std::function<void(CDialog*)>& step, int button)
{
    Shown shown;
    // The hook holds references to shown and step, so it must not outlive this call; it is cleared
    // below before returning.
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        auto* dlg = static_cast<CDialog*>(wnd);
        if (step)
            step(dlg);
        CString text;
        dlg->GetDlgItemText(CBitmapExportDlg::kWidthText, text);
        shown.width = text.GetString();
        dlg->GetDlgItemText(CBitmapExportDlg::kHeightText, text);
        shown.height = text.GetString();
        dlg->GetDlgItemText(CBitmapExportDlg::kFileSizeText, text);
        shown.size = text.GetString();
        auto* list = static_cast<CComboBox*>(dlg->GetDlgItem(CBitmapExportDlg::kColorList));
        if (list)
            for (int i = 0; i < list->GetCount(); ++i) {
                list->GetLBText(i, text);
                shown.colours.push_back(text.GetString());
            }
        // The box may exist and still be hidden, so its visibility is read, not just its presence.
        if (CWnd* box = dlg->GetDlgItem(CBitmapExportDlg::kTransparentBackgroundBox))
            shown.transparencyVisible = box->IsWindowVisible() != FALSE;
        // The closing command comes last because the reads above need the controls alive.
        dlg->SendMessage(WM_COMMAND, static_cast<WPARAM>(button), 0);
    });
    dialog.DoModal();
    ModalLoop::SetTestHook({});
    return shown;
}

void Click(CDialog* dlg, int id)
{
    // Just the notification reaches the dialog; the control gets no mouse input, so any change of
    // state has to come from the dialog's handler. The id must name an existing control, as its
    // window is dereferenced.
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(dlg->GetDlgItem(id)->m_hWnd));
}

void ChooseItem(CDialog* dlg, int id, int item)
{
    dlg->SendDlgItemMessage(id, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
    // CB_SETCURSEL sends no notification of its own, so the dialog would not notice the new choice
    // without this message.
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(dlg->GetDlgItem(id)->m_hWnd));
}

}  // namespace

TEST(BitmapExportDialog, SizesFollowTheAreaResolutionAndColourMode)
{
    CBitmapExportDlg dialog;
    // The area is in twips, 1440 to the inch: 1 x 0.5 inch at 72 dpi is 72 x 36 pixels, and at 3
    // bytes each 7776 bytes.
    dialog.SetExportArea(CRect(0, 0, 1440, 720), "page.png", FALSE);
    dialog.m_strFileType = "PNG";
    const Shown rgb = RunDialog(dialog, [](CDialog* dlg) { ChooseItem(dlg, CBitmapExportDlg::kResolutionList, 0); },
                                IDOK);
    EXPECT_EQ(rgb.width, "72");
    EXPECT_EQ(rgb.height, "36");
    EXPECT_EQ(rgb.size, "7776  bytes");
    EXPECT_EQ(rgb.colours, (std::vector<std::string>{"Grayscale (8-bit)", "Paletted (8-bit)", "RGB Color (24-bit)"}));
    EXPECT_FALSE(rgb.transparencyVisible);
    EXPECT_EQ(dialog.m_nResolution, 72);
    // The mode is the position in the list above, here RGB, which the test never chose itself.
    EXPECT_EQ(dialog.m_nColorMode, 2);

    CBitmapExportDlg grey;
    grey.SetExportArea(CRect(0, 0, 1440, 720), "page.png", FALSE);
    const Shown g = RunDialog(grey, [](CDialog* dlg) {
        ChooseItem(dlg, CBitmapExportDlg::kResolutionList, 0);
        ChooseItem(dlg, CBitmapExportDlg::kColorList, 0);
    }, IDOK);
    // One byte per pixel: 72 x 36 = 2592.
    EXPECT_EQ(g.size, "2592  bytes");
    EXPECT_EQ(grey.m_nColorMode, 0);

    // 300 dpi: 1440 x 720 twips are 300 x 150 pixels.
    CBitmapExportDlg fine;
    fine.SetExportArea(CRect(0, 0, 1440, 720), "page.png", FALSE);
    const Shown f = RunDialog(fine, [](CDialog* dlg) { ChooseItem(dlg, CBitmapExportDlg::kResolutionList, 5); }, IDOK);
    EXPECT_EQ(f.width, "300");
    EXPECT_EQ(f.height, "150");

    // A poster of 100 x 50 inches at 600 dpi in RGB: 60000 x 30000 x 3 bytes, past 32 bits.
    CBitmapExportDlg poster;
    poster.SetExportArea(CRect(0, 0, 144000, 72000), "poster.png", FALSE);
    poster.m_strFileType = "PNG";
    const Shown p = RunDialog(poster, [](CDialog* dlg) { ChooseItem(dlg, CBitmapExportDlg::kResolutionList, 6); },
                              IDOK);
    // Kept in 32 bits, the size would wrap to 1105032704.
    EXPECT_EQ(p.size, "5400000000  bytes");
}

TEST(BitmapExportDialog, AGifOffersTwoColourModesAndExclusiveTransparency)
{
    CBitmapExportDlg dialog;
    dialog.SetExportArea(CRect(0, 0, 1440, 1440), "page.gif", FALSE);
    // The mode is already Paletted here, before the file type is set, so it comes from the call
    // with the .gif name.
    EXPECT_EQ(dialog.m_nColorMode, 1);
    dialog.m_strFileType = "GIF";
    dialog.m_bShowTransparency = TRUE;
    const Shown shown = RunDialog(dialog, [](CDialog* dlg) {
        // The order matters: the second click has to clear the choice made by the first.
        Click(dlg, CBitmapExportDlg::kPickTransparentColorBox);
        Click(dlg, CBitmapExportDlg::kTransparentBackgroundBox);
    }, IDOK);
    EXPECT_EQ(shown.colours, (std::vector<std::string>{"Grayscale (8-bit)", "Paletted (8-bit)"}));
    EXPECT_TRUE(shown.transparencyVisible);
    EXPECT_TRUE(dialog.m_bTransparentBackground);
    EXPECT_FALSE(dialog.m_bPickTransparentColor);

    // Selected only switches between the two areas.
    CBitmapExportDlg areas;
    areas.SetExportArea(CRect(0, 0, 1440, 1440), "page.png", FALSE);
    // The selection is 1440 twips wide, 72 pixels, where the whole area would give 144. The first
    // area set has the same width, so it is the height of 720 in m_rcExport that proves the
    // switch.
    areas.m_rcAll = CRect(0, 0, 2880, 2880);
    areas.m_rcSelection = CRect(0, 0, 1440, 720);
    const Shown a = RunDialog(areas, [](CDialog* dlg) {
        ChooseItem(dlg, CBitmapExportDlg::kResolutionList, 0);
        Click(dlg, CBitmapExportDlg::kSelectedOnlyBox);
    }, IDOK);
    EXPECT_EQ(a.width, "72");
    EXPECT_TRUE(areas.m_bSelectedOnly);
    EXPECT_EQ(areas.m_rcExport, CRect(0, 0, 1440, 720));
}

namespace {

// The transparent-colour dialog rewrites the application's picture colour table, as the export
// does; the table goes back as it was for the tests that follow.
class KeptPictureTable {
public:
    KeptPictureTable()
    {
        // Without a host there is no table to keep, and the array stays zero.
        if (CColorPanelHost* host = CColorPanelHost::Find())
            for (int i = 0; i < CColorPanelHost::kPictureColorCount; ++i)
                m_colours[i] = host->GetPictureColor(i);
    }
    // Runs at the end of the test's scope, also when a fatal assertion leaves it early. The host
    // is looked up afresh instead of being remembered.
    ~KeptPictureTable()
    {
        if (CColorPanelHost* host = CColorPanelHost::Find())
            for (int i = 0; i < CColorPanelHost::kPictureColorCount; ++i)
                host->SetPictureColor(i, m_colours[i]);
    }

private:
    COLORREF m_colours[CColorPanelHost::kPictureColorCount] = {};
};

}  // namespace

TEST(TransparentColorDialog, ListsFrequentColoursFirstAndReadsOnlyThePalette)
{
    // Declared before the dialog, so the table is copied before SetPicture can change it and
    // restored after the dialog is gone.
    KeptPictureTable kept;
    // 100 pixels: index 5 in 50, index 2 in 3, the rest 0; index 9 holds index 5's colour too.
    std::vector<COLORREF> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = RGB(i, 0, 0);
    table[9] = table[5];
    std::vector<DWORD> pixels(100, 0);
    for (int i = 0; i < 50; ++i)
        pixels[i] = 5;
    pixels[60] = pixels[61] = pixels[62] = 2;
    HGLOBAL hDib = MakeDib(10, 10, 8, table, pixels, 0);
    CTransparentColorDlg dialog;
    dialog.SetPicture(hDib);
    // The three used colours lead, in palette order and not by count: index 0 with 47 pixels, 2
    // with 3 and 5 with 50. The unused ones follow from index 1.
    EXPECT_EQ(dialog.GetColor(0), table[0]);
    EXPECT_EQ(dialog.GetColor(1), table[2]);
    EXPECT_EQ(dialog.GetColor(2), table[5]);
    EXPECT_EQ(dialog.GetColor(3), table[1]);
    EXPECT_EQ(dialog.GetColor(255), table[255]);
    dialog.SelectCell(2);
    // A cell number is not a palette index: cell 2 holds entry 5.
    EXPECT_EQ(dialog.GetPaletteIndex(), 5);
    const void* pDib = GlobalLock(hDib);
    // Entries 5 and 9 share a colour and the lower one is found. A colour that is not in the table
    // gives 0.
    EXPECT_EQ(CTransparentColorDlg::FindPaletteIndex(pDib, table[9]), 5);
    EXPECT_EQ(CTransparentColorDlg::FindPaletteIndex(pDib, RGB(1, 2, 3)), 0);
    GlobalUnlock(hDib);
    GlobalFree(hDib);

    // A colours-used count larger than the depth allows reads no further than the table.
    HGLOBAL hSmall = MakeDib(2, 1, 1, {RGB(0, 0, 0), RGB(255, 255, 255)}, {1, 1}, 2);
    auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(hSmall));
    // Written into the finished header: a 1-bit picture has two entries at most, whatever this
    // count says.
    header->biClrUsed = 100000;
    GlobalUnlock(hSmall);
    CTransparentColorDlg small;
    small.SetPicture(hSmall);
    EXPECT_EQ(small.GetColor(0), RGB(255, 255, 255));
    // Cell 2 lies past the two entries and must come back black.
    EXPECT_EQ(small.GetColor(2), RGB(0, 0, 0));
    GlobalFree(hSmall);
}

TEST(TransparentColorDialog, RemoveEndsWithOkAndCancelIsOffered)
{
    KeptPictureTable kept;
    // The only pixel uses the only entry, so its colour is the current one as soon as the dialog
    // opens.
    HGLOBAL hDib = MakeDib(1, 1, 8, {RGB(10, 20, 30)}, {0}, 0);
    CTransparentColorDlg remove;
    remove.SetPicture(hDib);
    ModalLoop::SetTestHook([](CWnd* wnd) {
        auto* dlg = static_cast<CDialog*>(wnd);
        CString text;
        dlg->GetDlgItemText(CTransparentColorDlg::kColorText, text);
        EXPECT_STREQ(text, "RGB (10, 20, 30)");
        // The button closes the dialog by itself, so no OK is sent here. Since the result is IDOK,
        // m_bRemove is what tells removal from an ordinary choice.
        Click(dlg, CTransparentColorDlg::kRemoveTransparency);
    });
    EXPECT_EQ(remove.DoModal(), IDOK);
    EXPECT_TRUE(remove.m_bRemove);

    CTransparentColorDlg cancel;
    cancel.SetPicture(hDib);
    // Replaces the first hook, so none needs clearing in between.
    ModalLoop::SetTestHook([](CWnd* wnd) {
        auto* dlg = static_cast<CDialog*>(wnd);
        EXPECT_NE(dlg->GetDlgItem(IDCANCEL), nullptr);
        dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(cancel.DoModal(), IDCANCEL);
    EXPECT_FALSE(cancel.m_bRemove);
    ModalLoop::SetTestHook({});
    GlobalFree(hDib);
}

TEST(TransparentColorDialog, TheGridShowsThePictureColoursAndAClickChoosesOne)
{
    KeptPictureTable kept;
    std::vector<COLORREF> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = RGB(0, i, 255 - i);
    std::vector<DWORD> pixels(100, 7);
    HGLOBAL hDib = MakeDib(10, 10, 8, table, pixels, 0);
    CTransparentColorDlg dialog;
    dialog.SetPicture(hDib);
    ModalLoop::SetTestHook([&](CWnd*) {
        ASSERT_NE(dialog.m_grid.GetSafeHwnd(), nullptr);
        EXPECT_EQ(dialog.GetDlgItem(CTransparentColorDlg::kGrid), &dialog.m_grid);
        // The most used colour first, then the palette in order, as the grid paints them.
        EXPECT_EQ(dialog.m_grid.GetCellColor(0), table[7]);
        EXPECT_EQ(dialog.m_grid.GetCellColor(1), table[0]);
        EXPECT_EQ(dialog.m_grid.GetCellColor(255), table[255]);
        // The click goes to the grid window itself, at the middle of the cell, clear of its
        // borders.
        const CPoint at = dialog.m_grid.GetCellRect(18).CenterPoint();
        dialog.m_grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        CString text;
        dialog.GetDlgItemText(CTransparentColorDlg::kColorText, text);
        EXPECT_STREQ(text, "RGB (0, 18, 237)");
        dialog.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ModalLoop::SetTestHook({});
    // The choice must survive the closing of the dialog, since the caller reads it afterwards.
    EXPECT_EQ(dialog.GetCurrentCell(), 18);
    EXPECT_EQ(dialog.GetPaletteIndex(), 18);
    GlobalFree(hDib);
}

}  // namespace bitmap_export_dlg_tests
