// Table > Format Table...: the grid lines, the shading, the cell size and the gutters of a table
// or of its selected cells. The caller has the table fill m_info, calls LoadSettings before
// DoModal and SaveSettings after IDOK, and hands m_info back to the table. A cell size or shade
// that differs across the cells concerned opens blank and is left out of the result's mask until
// the user sets it.
#pragma once

#include "core/TableFormatInfo.h"
#include "dialogs/ColorButton.h"
#include "dialogs/SampleButton.h"
#include "platform/ui/Dialog.h"

class CDataExchange;
class CScrollBar;

class CTableFmt : public CDialog {
public:
    static constexpr UINT kTemplateId = 276;
    static constexpr int kGridWidthList = 1180;
    static constexpr int kGridSwatch = 1181;
    static constexpr int kGridArrow = 1182;
    static constexpr int kShadeSwatch = 1183;
    static constexpr int kShadeArrow = 1184;
    static constexpr int kCellWidthEdit = 1185;
    static constexpr int kCellWidthSpin = 1186;
    static constexpr int kCellHeightEdit = 1187;
    static constexpr int kCellHeightSpin = 1188;
    static constexpr int kGutterXEdit = 1189;
    static constexpr int kGutterXSpin = 1190;
    static constexpr int kGutterYEdit = 1191;
    static constexpr int kGutterYSpin = 1192;
    static constexpr int kNoFillCheck = 1428;
    static constexpr int kNoGridCheck = 1429;
    static constexpr int kUnitLabels[4] = {1487, 1488, 1489, 1490};

    static constexpr int kGridWidthCount = 8;
    static const LONG kGridWidths[kGridWidthCount];
    static const char* const kGridWidthNames[kGridWidthCount];

    // What OK found wrong: nothing, or the box whose limit message shows.
    enum Check { kCheckPassed = 0, kCellWidthBox = 1, kCellHeightBox = 2, kGutterXBox = 3, kGutterYBox = 4 };

    explicit CTableFmt(CWnd* pParent = nullptr);

    // The dialog's values from m_info, in the current measurement unit.
    void LoadSettings();
    // m_info from the dialog's values, in twips.
    void SaveSettings();
    // Reads the four length boxes as OK does; kCheckPassed with m_info's mask made, else the
    // code of the box to report (a text with a letter is reported here already).
    int Validate();
    // The limit message of a box code.
    CString LimitMessage(int nCode) const;

    CColorButton m_shadeArrow;
    CSampleButton m_shadeSwatch;
    CColorButton m_gridArrow;
    CSampleButton m_gridSwatch;
    double m_dCellHeight = 0.25;   // current unit
    double m_dCellWidth = 0.25;
    double m_dGutterX = 0.0;
    double m_dGutterY = 0.0;
    int m_bNoFill = 0;
    int m_bNoGrid = 0;
    COLORREF m_crShade = 0;
    COLORREF m_crGrid = 0;
    int m_nGridWidthIndex = 0;
    CTableFormatInfo m_info;
    double m_dGutterLow;
    double m_dGutterHigh;
    double m_dCellLow;
    double m_dCellHigh;
    double m_dScale;               // spin positions per unit

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnLengthChange(UINT nId);
    void OnGridWidthChange();
    void OnGridColor();
    void OnShadeColor();
    void OnNoFill();
    void OnNoGrid();
    DECLARE_MESSAGE_MAP()

private:
    // One length box with its spin, value, limits and the mask bit a change of it sets (0: none).
    struct LengthField {
        int edit;
        int spin;
        double CTableFmt::*value;
        double CTableFmt::*low;
        double CTableFmt::*high;
        DWORD maskBit;
        int code;
    };
    static const LengthField kFields[4];
    static const LengthField* FieldOfControl(int nId);

    int SpinPosition(const LengthField& field, double value) const;
    void SetUpField(const LengthField& field, BOOL bShowValue);
    void EnableControls(const int* ids, int count, BOOL bEnable);
    void ShowSwatch(CSampleButton& swatch, const COLORREF* pColour);
    // The twips of a value; the record's own twips while the value is the one it gave.
    LONG ToTwips(double value, double loaded, LONG original) const;

    // While the dialog writes its own boxes, their change notes are not the user's.
    BOOL m_bFilling = FALSE;
    double m_loaded[4] = {};       // cell width, cell height, gutters as LoadSettings made them
    CTableFormatInfo m_loadedInfo;
};
