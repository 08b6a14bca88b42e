// The modal Full Palette that the colour drop-downs' "More Color..." opens next to their button;
// the opener reads the colour after OK.
#pragma once

#include "dialogs/FullPaletteBase.h"

class CFullPaletteDlg : public CFullPaletteBase {
public:
    static constexpr UINT kTemplateId = 394;
    static constexpr int kGridPlace = 1441;
    static constexpr UINT kGridControlId = 173;
    static constexpr int kModel = 1442;
    static constexpr int kReadout = 1443;

    CFullPaletteDlg(int left, int top, int right, int bottom, BOOL bColourIsSet, CWnd* pParent);
    explicit CFullPaletteDlg(CWnd* pParent);

protected:
    void OnModelSelChange() { OnModelChange(); }
    DECLARE_MESSAGE_MAP()
};
