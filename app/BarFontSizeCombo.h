// The text format bar's size box: the dialogs' size box with the bar's text, two decimals for a
// size between whole points, and the size last shown, which a rejected entry is put back to.
#pragma once

#include "dialogs/FontSizeCombo.h"

class CBarFontSizeCombo : public CFontSizeCombo {
public:
    // Empty below 0; "%3.2f" of the points for a size between whole points, else the points.
    static CString FormatSize(int twips);
    // Shows the size unless the box reads it already, and remembers it.
    void SetSize(int twips);
    int GetLastSize() const { return m_nBarLastSize; }
    // The standard sizes when the DC knows the face; nothing without a DC.
    void FillSizes(CDC* pDC, const CString& face);

    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    int m_nBarLastSize = 0;
};
