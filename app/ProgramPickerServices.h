// What the program gives the pickers, sample windows, Color Mixer and Options dialog: the active
// view, the application's settings, fonts, list presets and fill renderers.
#pragma once

#include "dialogs/PickerServices.h"

class CProgramPickerServices : public CPickerServices {
public:
    CWnd* GetActiveView() override;
    BOOL GetSelectionFill(FillRecord* pFill) override;
    int GetColorModel() override;
    void SetColorModel(int nModel) override;
    void UpdateColorPanels() override;
    int GetCurrentUnitTwips() override;
    CString GetUnitName(int nUnit) override;
    LOGFONT GetDefaultLogFont() override;
    LOGFONT MakeBulletLogFont(const BulletFormat& format) override;
    LOGFONT MakeLogFont(const CharFormat& format) override;
    BulletFormat GetBulletPreset(int nIndex) override;
    BulletFormat GetNumberingPreset(int nIndex) override;
    BulletFormat GetDefaultBullet() override;
    int DrawFillPolygon(CDC* pDC, const FillPointList* pPoints, const FillRecord* pFill, CRect bounds) override;
};
