// File > Export's settings for a picture: colour mode, resolution, the selection or the page,
// and for GIF files a transparent background or a transparent colour picked afterwards. It shows
// the picture's pixel size and its uncompressed size as they follow from the choices.
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"

class CDataExchange;

class CBitmapExportDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 354;
    static constexpr int kColorList = 1315;
    static constexpr int kResolutionList = 1317;
    static constexpr int kFileSizeText = 1321;
    static constexpr int kWidthText = 1322;
    static constexpr int kHeightText = 1323;
    static constexpr int kSelectedOnlyBox = 1454;
    static constexpr int kTransparentBackgroundBox = 1505;
    static constexpr int kPickTransparentColorBox = 1512;
    // "Grayscale (8-bit);Paletted (8-bit);RGB Color (24-bit);"
    static constexpr UINT kColorModesString = 4;
    static constexpr int kResolutionCount = 7;
    // The choice made when the screen's resolution is none of the list's.
    static constexpr int kDefaultResolutionIndex = 5;

    explicit CBitmapExportDlg(CWnd* pParent = nullptr);

    // Starts with the area, RGB colour (paletted for a GIF file) and the selection box clear.
    void SetExportArea(CRect rect, CString fileName, BOOL bSpecialFill);
    // Width and height of the area at the resolution (twips to pixels, truncated) and the bytes
    // of the uncompressed picture; the three texts follow when the dialog is open.
    void UpdateSizeTexts();

    CButton m_pickColorBox;
    CButton m_transparentBox;
    CButton m_selectedOnlyBox;
    BOOL m_bTransparentBackground;
    BOOL m_bPickTransparentColor;
    CRect m_rcExport;
    CRect m_rcAll;
    CRect m_rcSelection;
    int m_resolutions[kResolutionCount];
    int m_nResolution;
    int m_nPixelWidth;
    int m_nPixelHeight;
    int m_nColorMode;
    LONGLONG m_nFileSize;   // a large page at 600 dpi passes 2 GB
    CString m_strFileType;
    BOOL m_bSpecialFill;
    BOOL m_bSelectedOnly;
    BOOL m_bShowTransparency;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelchangeColor();
    void OnSelchangeResolution();
    void OnSelectedOnly();
    void OnTransparentBackground();
    void OnPickTransparentColor();
    DECLARE_MESSAGE_MAP()

private:
    void FillColorList();
    void SelectScreenResolution();
    // The two transparency boxes exclude each other.
    void ToggleTransparency(BOOL& bClicked, CButton& clicked, BOOL& bOther, CButton& other);
};
