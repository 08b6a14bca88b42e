// The text format bar's font box: the dialogs' font list, in which a face offered in more than
// one script is told apart by its script name, each entry drawn in its own face after a TrueType
// or device mark.
#pragma once

#include "dialogs/FontNameCombo.h"

class CBarFontNameCombo : public CFontNameCombo {
public:
    // The height MeasureItem gives at least: the bar's stock font's character height.
    static int s_nItemHeight;

    // FillFonts, with a face offered more than once entered as the face and its script name.
    void FillBarFonts(CDC* pPrinterHolder, BYTE nCharSet);
    // The entry of that face and character set (1 for any), else the entry of that text.
    void SelectFaceAndCharset(const CString& face, int nCharSet);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    void NameRepeatedFacesByScript();
    void DrawKindMark(CDC* pDC, const CRect& item, DWORD nKind) const;
};
