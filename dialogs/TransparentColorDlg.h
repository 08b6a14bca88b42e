// File > Export's choice of the colour of an 8-bit picture that a GIF file makes transparent: the
// picture's 256 palette colours in a 16 x 16 grid, the most used ones first. "Remove Transparency"
// exports without one; Cancel abandons the export.
#pragma once

#include "dialogs/PictureColorGridWnd.h"
#include "platform/ui/Dialog.h"

class CTransparentColorDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 419;
    static constexpr int kGrid = 1502;
    static constexpr int kColorText = 1503;
    static constexpr int kRemoveTransparency = 1506;
    static constexpr int kColumns = 16;
    static constexpr int kCells = 256;
    // A colour is listed first when at least this share of the pixels holds it.
    static constexpr double kFrequentShare = 0.03;

    explicit CTransparentColorDlg(CWnd* pParent = nullptr);

    // The picture whose palette is offered; the caller keeps it alive while the dialog runs.
    void SetPicture(HGLOBAL hDib);
    // The colour table from a packed DIB: the colours of the frequent palette indexes in index
    // order, then all the others in index order, as COLORREFs; 256 entries, black past the end of
    // a shorter palette. A picture without a palette gives black entries. The application's
    // picture colour table, which the grid shows, becomes the same.
    void BuildColorList(const void* pDib, size_t size);
    // The first palette index whose colour is the given one; 0 when none is.
    static int FindPaletteIndex(const void* pDib, COLORREF colour);
    // The palette index of the current cell's colour in the picture.
    int GetPaletteIndex() const;
    // The grid's current cell.
    void SelectCell(int nCell);
    int GetCurrentCell() const { return m_nCell; }
    COLORREF GetColor(int nCell) const { return m_colors[nCell]; }

    BOOL m_bRemove;
    CString m_strColorText;
    COLORREF m_crChosen;
    CPictureColorGridWnd m_grid;

protected:
    BOOL OnInitDialog() override;
    // WM_USER+36 from the grid: its cell becomes the current one.
    LRESULT OnColorPicked(WPARAM wParam, LPARAM lParam);
    void OnRemoveTransparency();
    DECLARE_MESSAGE_MAP()

private:
    void CreateGrid();
    void ShowColorText();
    void WritePictureTable() const;

    HGLOBAL m_hPicture;
    COLORREF m_colors[kCells];
    int m_nCell;
};
