// The text format bar's leading box's base, and the bar's keys that all three of its boxes
// share: Tab moves on, Escape puts the selection's values back, Enter hands the keyboard to the
// view, and the arrows open the list.
#pragma once

#include "dialogs/DataComboBox.h"

class CTextFormatBar;

class CBarDataComboBox : public CDataComboBox {
public:
    // TRUE when the key was the bar's (and is consumed).
    static BOOL TranslateBarKey(CComboBox& box, MSG* pMsg);
    // Selects the entry of exactly this text (case aside), else puts the text in the field.
    static void ShowText(CComboBox& box, const CString& text);

    BOOL PreTranslateMessage(MSG* pMsg) override;
};
