// The text format bar's size box: the standard sizes of the face shown, its text read back in
// twips, and the size last shown, which a rejected entry is put back to.
#pragma once

#include "app/BarDataComboBox.h"

class CDC;

class CBarFontSizeCombo : public CBarDataComboBox {
    DECLARE_DYNAMIC(CBarFontSizeCombo)
public:
    // Empty below 0; two decimals for a size between whole points, else the whole points.
    static CString FormatSize(int twips);
    // Twips; -1 for an empty box, -2 for a text that is not a number.
    int GetSize() const { return ReadPointText(GetBoxText()); }
    // Shows the size unless the box reads it already, and remembers it.
    void SetSize(int twips);
    int GetLastSize() const { return m_nLastSize; }
    // The standard sizes when the DC knows the face; nothing without a DC or a face.
    void FillSizes(CDC* pDC, const CString& face);
    // The standard sizes alone, nothing selected.
    void FillStandardSizes();

private:
    int m_nLastSize = 0;
};
