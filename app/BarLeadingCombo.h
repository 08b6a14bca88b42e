// The text format bar's leading box: "Auto" and the standard sizes; an automatic leading (one
// that follows the size) is shown in parentheses.
#pragma once

#include "app/BarDataComboBox.h"

class CBarLeadingCombo : public CBarDataComboBox {
public:
    // What GetLeading gives for the text "Auto".
    static constexpr int kAutoLeading = -3;
    static constexpr const char* kAutoText = "Auto";

    CString FormatLeading(int twips) const;
    // Twips, kAutoLeading for "Auto", -1 for an empty box, -2 for a text that is not a number;
    // one pair of parentheses around the number is passed over.
    int GetLeading() const;
    void SetLeading(int twips);
    int GetLastLeading() const { return m_nLastLeading; }
    // "Auto" and the standard sizes, nothing selected.
    void FillLeadings();

    BOOL m_bAutoLeading = FALSE;

private:
    int m_nLastLeading = 0;
};
